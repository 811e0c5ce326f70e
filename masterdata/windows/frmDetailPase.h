#pragma once

#include "masterdata/windows/MasterDataForm.h"
#include "platform/forms/Label.h"
#include "platform/forms/SSTab.h"

#include <map>

// The default withholding rate, in percent, of each income row of the
// withholding-tax certificate, with the wording of the two rows the user
// states (a dividend taxed at another rate, other income). One row is
// kept: it is edited, never added, deleted or searched for.
class frmDetailPase : public MasterDataForm {
public:
    frmDetailPase();

    forms::SSTab SSTab1{Frame1, QStringLiteral("SSTab1"), 2};
    // The "%" after each rate box, by the box's index.
    forms::ControlArray<forms::Label> lblPercent{*this, QStringLiteral("lblPercent")};
    // Headings of rows whose rates follow below them.
    forms::ControlArray<forms::Label> lblHeading{*this, QStringLiteral("lblHeading")};

    // True when every rate is a number from 0 to 100. Otherwise one
    // message, "11017" (no number) or "11020" (out of range), names the
    // first faulty rate's row and tab, the tab is brought to the front and
    // the box takes the focus.
    bool ValidateRates();

    // The row of a rate box as the message names it, and its tab.
    QString RowName(int box) const;
    int RowTab(int box) const;

protected:
    QString recordSource() const override;
    void showCheckFailure(const SaveCheck& check, const QString& code) override;

private:
    // One line of a tab: a rate box with its caption, or a heading alone
    // (box -1). A rate whose wording the user types has its text box
    // between the caption and `after`. A rate whose caption goes on from
    // the heading above it is named by both.
    struct RateLine {
        int box = -1;
        QString caption;
        int indent = 0;
        int detailBox = -1;
        QString after;
        bool continuesHeading = false;
    };
    static RateLine heading(const QString& caption, int indent = 0);
    static RateLine rate(int box, const QString& caption, int indent = 0);
    static RateLine continuedRate(int box, const QString& caption, int indent);
    static RateLine statedRate(int box, const QString& caption, int indent, int detailBox, const QString& after);
    void layRates(int tab, const std::vector<RateLine>& lines);

    struct Row {
        QString name;
        int tab = 0;
    };
    std::map<int, Row> m_rows;
};
