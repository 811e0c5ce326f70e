#pragma once

// The certificate tests: the shipped database with its rows (the company,
// the default rates), payees and agents, the message catalogue beside it,
// scripted message boxes and dialogs, and the window driven as a user
// drives it.

// The core's record tests lend their helpers: enabledButtons, click.
#include "RecordTestSupport.h"
#include "WindowFixture.h"

#include "withholding/certificatewindows/frmBiNaTiJai5.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace certtest {

class CertificateFixture : public windowtest::WindowFixture {
protected:
    // The database on this engine with the company, its default rates and
    // three payees.
    void setUpOn(TestEngine engine) override;
    void TearDown() override;

    // The window, loaded and shown (for the focus and the keyboard).
    frmBiNaTiJai5& window();

    // A stored certificate: book, number, payee, amounts of rows 1 and 13
    // at 3 %, with the tax of row 1 as given.
    static void storeCertificate(const QString& book, const QString& number, const QString& amount1 = "1,000.00",
                                 const QString& tax1 = "30.00", const QString& amount13 = "0.00");
    static void run(const QString& sql, const std::vector<vb::Variant>& values = {});
    static int rowCount(const QString& sql);
    static QString stored(const QString& column, const QString& book, const QString& number);

    // Fills a new certificate that passes every check: payee "บริษัท ก", an
    // amount in row 1.
    void fillNew(frmBiNaTiJai5& w, const QString& amount = QStringLiteral("10,000.00"));

    // A text typed into an amount box of a new certificate: a row's paid
    // amount or tax, or the social-security fund's amount.
    enum class AmountBox { Amount, Tax, Fund };
    struct AmountCase {
        const char* what;
        AmountBox where;
        int k;  // the row, for an amount or a tax
        const char* typed;
        const char* refusal;  // the box's name in the refusal; none: taken
        const char* kept;     // the box's text once left
        int tab;              // the tab the save's refusal shows
    };
    // Each case typed and left (a refusal is shown and the box keeps its
    // amount, a refused row's tax following it), then typed again and
    // saved (the refusal again, on its tab, nothing stored and the typing
    // kept; or the certificate saved). `refusalOf` gives the whole message
    // from the box's name and the text typed; `saveSaysOnlyThat`: the save
    // shows no other message after it.
    void expectAmountCases(const std::vector<AmountCase>& cases, QString (*refusalOf)(const char*, const char*),
                           bool saveSaysOnlyThat = true);
};

// The same on both engines.
using EngineCertificateFixture = windowtest::OnBothEngines<CertificateFixture>;

using recordtest::click;
using recordtest::enabledButtons;

}  // namespace certtest
