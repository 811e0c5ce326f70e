#pragma once

#include "platform/forms/ComboBox.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/PictureBox.h"
#include "socialsecurity/window/SocialSecurityForm.h"
#include "socialsecurity/sps110/Sps110Boxes.h"
#include "socialsecurity/sps110/Sps110Contribution.h"
#include "socialsecurity/sps110window/Sps110EmployeeGrid.h"

#include <functional>

// The SPS1-10 monthly contribution return: the header (period, employer
// block with its rates, submission medium, signer, filing date, the four
// totals) bound to txtFieldData(0..27), and on the second tab the grid of
// insured employees in which the user ticks those the return includes.
// The ticks are the return's lines (SPS110_DETAIL): a save writes the
// header and makes its lines exactly the ticked employees in one
// transaction. The totals follow the ticks while the return is open for
// change.
class frmSPS110 : public SocialSecurityForm {
public:
    enum Box : int {
        BoxMonth = 0,
        BoxYear = 1,
        BoxEmployer = 2,
        BoxType1 = 3,
        BoxType1Detail = 4,
        BoxType2 = 5,
        BoxType2Detail = 6,
        BoxType3 = 7,
        BoxType4 = 8,
        BoxType4Detail = 9,
        BoxPayName = 10,
        BoxPayPosition = 11,
        BoxPrintDate = 12,
        BoxSalaryTotal = 13,
        BoxEmployeeTotal = 14,
        BoxCompanyTotal = 15,
        BoxGrandTotal = 16,
        BoxId = 17,
        BoxAddress = 18,
        BoxPostcode = 19,
        BoxPhone = 20,
        BoxFax = 21,
        BoxBranch = 22,
        BoxAccount = 23,
        BoxAccountBranch = 24,
        BoxRate = 25,
        BoxInsuredRate = 26,
        BoxEmployerRate = 27,
        BoxCount = 28,
    };

    frmSPS110();

    forms::Adodc AdodcDetail{*this, QStringLiteral("AdodcDetail")};  // the lines of the return shown
    forms::Frame Frame8{SSTab1.Page(0), QStringLiteral("Frame8")};
    forms::ComboBox CboMonth{Frame8, QStringLiteral("CboMonth")};
    forms::ComboBox CboYear{Frame8, QStringLiteral("CboYear")};
    forms::PictureBox Picture1{SSTab1.Page(0), QStringLiteral("Picture1")};
    forms::OptionButton Option1{Picture1, QStringLiteral("Option1")};
    forms::OptionButton Option2{Picture1, QStringLiteral("Option2")};
    forms::OptionButton Option3{Picture1, QStringLiteral("Option3")};
    forms::OptionButton Option4{Picture1, QStringLiteral("Option4")};
    forms::Frame Frame5{SSTab1.Page(0), QStringLiteral("Frame5")};
    forms::Label Label1{Frame1, QStringLiteral("Label1")};
    forms::Label SelectAll{Frame1, QStringLiteral("SelectAll")};
    forms::Label ClearAll{Frame1, QStringLiteral("ClearAll")};
    forms::FlexGrid MSHFlexGrid1{Frame1, QStringLiteral("MSHFlexGrid1")};

    // The wage floor and ceiling of the company profile, read at load and
    // at every Add.
    sps110::CompanyWageLimits wageLimits;

    // The window's state beside the controller's mode: search criteria are
    // being typed (a pick in the period lists rebuilds nothing);
    bool isSearchMode() const { return mode() == RecordMode::SearchCriteria; }
    // the return is open for change (added, edited or found): the totals
    // follow the ticks.
    bool isCalcEnabled() const;

    // The period.
    void PrepareData();
    void ShowPeriod();
    // The submission medium: the option of the stored flags (none when no
    // flag is "1"), and the flags of the option chosen.
    void ShowSendType();
    void StoreSendType();
    // The wage limits from the company profile.
    void getLowHiData();

    // The grid.
    const Sps110EmployeeGrid& employeeGrid() const { return m_grid; }
    void LoadEmployeeGrid();
    void clearGrid();
    int FindEmployeeRow(const QString& code) const { return m_grid.FindEmployeeRow(code); }
    void ToggleTick(int row);
    // Changes the ticks (`change` answers whether it did) and recomputes
    // the totals; when they cannot be computed with the new ticks, the
    // ticks go back as they were (the totals stay theirs) and the reason
    // is told.
    void changeTicks(const std::function<bool()>& change);
    void SelectAll_Click();
    void ClearAll_Click();
    qint16 CountTickedRows() const override;

    // The totals: boxes 13 to 16 from the ticked rows while the return is
    // open for change (a failure raises and writes nothing), or "0.00".
    void CalcContributionTotals();
    void ClearTotals();

    // Part 1 and part 2 of the return shown, each in a new viewer; a
    // report or value the print cannot use stops it with its reason and
    // leaves no viewer.
    void PrintSPS110();
    void printReturn() override { PrintSPS110(); }

protected:
    void showOwnLoad() override;
    void showOwnRecord() override;
    void reloadLines() override { LoadEmployeeGrid(); }
    void storeOwnEntries() override { StoreSendType(); }
    bool ownSaveChecks() override;
    void beforeOwnAction(RecordAction action) override;
    void addOwnDefaults() override;
    void companyRead(const ado::Recordset& company) override;
    void writeLines() override;
    void afterToolbarAction(RecordAction action, bool done) override;

private:
    // Layout (frmSPS110Layout.cpp).
    void layOutPeriodAndMedium();
    void layOutEmployees();

    // The contribution rule of the return shown: the limits and its
    // insured rate (box 26).
    sps110::ContributionRule contributionRule() const;
    // Says once what the company profile lacks for the contributions.
    void tellMissingSetting(const sps110::ContributionRule& rule);
    void copyPeriod();
    // The line source holds the saved lines of the return shown.
    void queryLines();
    sps110::BoxReader boxReader() const;

    void Form_Activate();
    void SSTab1_Click(int PreviousTab);
    void CboMonth_Click();
    void CboYear_Click();
    // A pick in the period lists: the grid listed again (not while a record
    // is being shown), its saved lines the ones a save compares with.
    void reloadForPeriod();
    void Option_Click(int option);
    void MSHFlexGrid1_KeyPress(int& KeyAscii);
    void MSHFlexGrid1_MouseDown(int Button, int Shift, float X, float Y);

    Sps110EmployeeGrid m_grid;
    QString m_toldMissing;
};
