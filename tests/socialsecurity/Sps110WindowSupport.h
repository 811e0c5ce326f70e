#pragma once

// The social-security window tests: the shipped database with a company
// profile (rates 5, floor 1,650, ceiling 15,000, an address), a signer who
// is not insured and three insured employees, and the SPS1-10 window
// driven as a user drives it.

#include "RecordTestSupport.h"
#include "WindowFixture.h"

#include "socialsecurity/sps110window/frmSPS110.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace sstest {

using recordtest::click;
using recordtest::enabledButtons;

class Sps110Fixture : public windowtest::WindowFixture {
protected:
    void setUpOn(TestEngine engine) override;
    void TearDown() override;

    static void run(const QString& sql, const std::vector<vb::Variant>& values = {});
    static QString scalar(const QString& sql, const std::vector<vb::Variant>& values = {});

    frmSPS110& sps110() { return shownWindow<frmSPS110>(); }
    // Add, the signer "นาง ผู้ลงนาม": a new return listing the insured
    // employees, none ticked.
    static void addReturn(frmSPS110& w);
    // Ticks or unticks the row of the employee `code`.
    static void tick(frmSPS110& w, const QString& code);
    // The grid as "tick|card id|name|wage|contribution|return id|code"
    // rows, the tick shown "X" (ticked), "q" or as it stands.
    static QStringList gridRows(const frmSPS110& w);
    // The lines stored for a return as "code|card id|name|wage|contribution",
    // by employee code.
    static QStringList storedLines(const QString& returnId);
    // A stored return with its lines (employee codes), this month.
    static void storeReturn(const QString& id, const QStringList& codes, const QString& payName = {});
    // A new return ticking the employees given, saved, No to printing;
    // its ID.
    QString saveNew(frmSPS110& w, const QStringList& codes);
    static QStringList prompts(const vb::ScriptedMsgBox& msgs);

    // The three forms, each as a new one shown with a line ready to save
    // (SPS1-10: E1 ticked; SPS1-03/1: E1's line; SPS6-09: E1's line with
    // its reason), the signer not yet picked.
    struct FormKind {
        const char* name;
        const char* table;
        int payName;
        int payPosition;
        int branch;
        std::function<SocialSecurityForm&(Sps110Fixture&)> open;
    };
    static std::vector<FormKind> formKinds();
};

}  // namespace sstest
