#pragma once

#include "masterdata/MasterDataForm.h"
#include "platform/forms/Label.h"
#include "platform/forms/SSTab.h"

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

    // True when every rate is a number; otherwise "11017" is shown once.
    bool ValidateRates();

protected:
    QString recordSource() const override;

private:
    // One line of a tab: a rate box with its caption, or a heading alone
    // (box -1). A rate whose wording the user types has its text box
    // between the caption and `after`.
    struct RateLine {
        int box;
        QString caption;
        int indent = 0;
        int detailBox = -1;
        QString after{};
    };
    void layRates(int tab, const std::vector<RateLine>& lines);
};
