#pragma once

#include "core/record/DataEntryForm.h"
#include "core/returnwindow/PeriodLists.h"
#include "platform/forms/Adodc.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/SSTab.h"
#include "vat/pp30data/Pp30CheckRules.h"
#include "vat/pp30data/Pp30Computation.h"
#include "vat/pp30data/Pp30Imports.h"
#include "vat/pp30/Pp30Print.h"

#include <array>
#include <functional>
#include <optional>

// The monthly VAT return PP30: one row of `PP30` per return, its 54
// columns bound to txtFieldData(0..53) in the record source's order. The
// company block, the period (month and year lists), the filing kind and
// branch choice (check boxes whose flags the hidden boxes hold), the payer
// (a data combo over EMPLOYEE) and the sixteen amount items of the form.
//
// The items 4, 8, 9, 11, 12, 15 and 16 are worked out by
// pp30computation whenever a box loses the focus, from the net-tax boxes
// and after the month's totals are imported; a text that is no amount
// stops the pass with a message and the focus back in its box. An amount
// the form cannot print, or a typed item below zero, is refused where it
// is typed and at Save. Save asks whether to print the return just
// written; Delete removes every row of the return's number in the record's
// transaction.
class frmPP30 : public DataEntryForm {
public:
    // Bound boxes the window works with by name (the items' boxes come
    // from pp30computation::fieldIndex).
    enum Box : int {
        BoxNumber = 0,
        BoxCompanyName = 1,
        BoxLocationName = 2,
        BoxVatId = 3,
        BoxBranch = 4,
        BoxAddress = 5,
        BoxDate = 6,
        BoxMonth = 7,
        BoxYear = 8,
        BoxAdditionalNumber = 10,
        BoxBranchNumber = 15,
        BoxPayer = 19,
        BoxFirstAddressPart = 42,  // 42..53: Addr1 .. Addr12
        BoxCount = 54,
    };

    frmPP30();

    forms::Adodc Adodc2{*this, QStringLiteral("Adodc2")};  // the payers (EMPLOYEE)
    forms::SSTab SSTab1{*this, QStringLiteral("SSTab1"), 3};
    // Tab 0: the return's header.
    forms::Frame Frame1{SSTab1.Page(0), QStringLiteral("Frame1")};
    forms::Frame Frame3{SSTab1.Page(0), QStringLiteral("Frame3")};
    forms::ControlArray<forms::CommandButton> cmdListCompType{Frame3, QStringLiteral("cmdListCompType")};
    forms::Frame Frame4{SSTab1.Page(0), QStringLiteral("Frame4")};
    forms::Label lblMonth{Frame4, QStringLiteral("lblMonth")};
    forms::ComboBox CboMonth{Frame4, QStringLiteral("CboMonth")};
    forms::Label lblYear{Frame4, QStringLiteral("lblYear")};
    forms::ComboBox CboYear{Frame4, QStringLiteral("CboYear")};
    forms::CheckBox Check5{Frame4, QStringLiteral("Check5")};
    forms::CheckBox Check6{Frame4, QStringLiteral("Check6")};
    forms::CheckBox Check7{Frame4, QStringLiteral("Check7")};
    forms::CheckBox Check8{Frame4, QStringLiteral("Check8")};
    forms::Label lblFiledBefore{Frame4, QStringLiteral("lblFiledBefore")};
    forms::CommandButton CmdImp{Frame4, QStringLiteral("CmdImp")};
    forms::Frame Frame5{SSTab1.Page(0), QStringLiteral("Frame5")};
    forms::Label lblPayPerson{Frame5, QStringLiteral("lblPayPerson")};
    forms::DataCombo DcboPayPerson{Frame5, QStringLiteral("DcboPayPerson")};
    forms::Frame Frame2{SSTab1.Page(0), QStringLiteral("Frame2")};
    forms::Label lblJoint{Frame2, QStringLiteral("lblJoint")};
    forms::CheckBox Check1{Frame2, QStringLiteral("Check1")};
    forms::CheckBox Check2{Frame2, QStringLiteral("Check2")};
    forms::Label lblSeparate{Frame2, QStringLiteral("lblSeparate")};
    forms::CheckBox Check3{Frame2, QStringLiteral("Check3")};
    forms::CheckBox Check4{Frame2, QStringLiteral("Check4")};
    // Tab 1: the items of the month.
    forms::Frame Frame6{SSTab1.Page(1), QStringLiteral("Frame6")};
    forms::CheckBox Check9{Frame6, QStringLiteral("Check9")};
    forms::CheckBox Check10{Frame6, QStringLiteral("Check10")};
    forms::Frame Frame8{SSTab1.Page(1), QStringLiteral("Frame8")};
    forms::Label lblItem6Line2{Frame8, QStringLiteral("lblItem6Line2")};
    forms::Label lblItem6Line3{Frame8, QStringLiteral("lblItem6Line3")};
    forms::CheckBox Check11{Frame8, QStringLiteral("Check11")};
    forms::CheckBox Check12{Frame8, QStringLiteral("Check12")};
    forms::Frame Frame7{SSTab1.Page(1), QStringLiteral("Frame7")};
    forms::CommandButton cmdImpAccum{Frame7, QStringLiteral("cmdImpAccum")};
    forms::Frame Frame9{SSTab1.Page(1), QStringLiteral("Frame9")};
    forms::CheckBox Check13{Frame9, QStringLiteral("Check13")};
    forms::CheckBox Check14{Frame9, QStringLiteral("Check14")};
    forms::Label lblNetNote{Frame9, QStringLiteral("lblNetNote")};
    // Tab 2: a late or additional filing.
    forms::Frame Frame10{SSTab1.Page(2), QStringLiteral("Frame10")};
    // The columns the user works through the lists, boxes and combo.
    forms::Frame fraHidden{*this, QStringLiteral("fraHidden")};

    // Procedures of the window.
    void PrepareData();
    void ClearAmounts();
    void saveCheckFlags();
    void loadCheckFlags();
    void EnableEntry();
    void DisableEntry();
    void ShowPeriod();
    void ShowPayPerson();
    void applyPayPerson();
    // One computation pass over the items on screen.
    // One pass of the computation; false when an item is no amount (the
    // message shown, the focus back in its box).
    bool calculatePP30();
    // The return on the official form, from the boxes as they stand.
    void printPP30();

    // The check box of a group rule.
    forms::CheckBox& checkBox(pp30checks::Box box) const { return *m_checks.at(size_t(box)); }
    // Editing a stored return: its number stays at Save; in any other mode
    // Save takes the number again.
    bool editMark() const { return PrimaryCLS && PrimaryCLS->IsEditRec(); }

    // The print start; tests put a stand-in here.
    std::function<void(const pp30print::Pp30Texts&)> printer = pp30print::printPP30;

protected:
    QString recordSource() const override;
    void beforeLoad() override;
    void afterLoad() override;
    bool beforeToolbarAction(RecordAction action) override;
    void afterToolbarAction(RecordAction action, bool done) override;
    void deleteRowsAfterRecord() override;

private:
    // Layout (frmPP30Layout.cpp).
    void layOut();
    void layOutHeaderTab();
    void layOutItemsTab();
    void layOutLateTab();
    void placeItem(int item, forms::Container& frame, int top, int labelWidth, int labelLeft = 120);
    void wireEvents();

    QString text(int box) const { return txtFieldData(box).Text(); }
    void setText(int box, const QString& value) { txtFieldData(box).setText(value); }
    pp30checks::Ticks ticks() const;
    void setTicks(const pp30checks::Ticks& ticks);
    Pp30Items items() const;
    // Runs a pass over the items; a fault is shown and the focus goes back
    // to the item's box; otherwise the items and net-tax boxes are written.
    bool runPass(const std::function<std::optional<Pp30Fault>(Pp30Items&)>& pass);
    // The worked-out items and net-tax boxes of a pass.
    void showItems(const Pp30Items& now);
    // Tells a fault, its item's box brought into view.
    void showFault(const Pp30Fault& fault);
    // Shows an import's message and writes its items; true when it wrote them.
    bool showImport(const pp30imports::Import& result, int firstItem, int secondItem);
    void defaultsOfNewReturn();
    void selectPeriod(const QString& monthName, const QString& year);

    void Form_Unload(int& Cancel);
    void CboMonth_Click();
    void CboYear_Click();
    void cmdListCompType_Click(int Index);
    void CheckRule(pp30checks::Box box);
    void CmdImp_Click();
    void cmdImpAccum_Click();
    void txtFieldData_KeyPress(int Index, int& KeyAscii);
    void txtFieldData_GotFocus(int Index);
    void txtFieldData_LostFocus(int Index);
    // An item's amount that its box on the form cannot print, or a typed
    // item's amount below zero, is refused as the box is left: told, and
    // the box takes back the amount it held.
    void refuseUnprintable(int Index);
    void DcboPayPerson_Change();

    // Twenty years back and twenty on; a pick reaches the boxes at once.
    returns::PeriodLists m_period{{returns::PeriodKind::MonthAndYear, -19, 20, returns::PeriodReload::Never,
                                   returns::PeriodCopy::OnPick, false},
                                  &CboMonth, &CboYear};
    std::array<forms::CheckBox*, pp30checks::BoxCount> m_checks{};
    // True while the window sets check boxes itself: their Click is then
    // no user's choice.
    bool m_settingTicks = false;
    bool m_showingPayer = false;
    bool m_computing = false;
    // The box last entered and the text it held then.
    int m_enteredBox = -1;
    QString m_enteredText;
    // The number of the return being deleted.
    std::optional<qint32> m_deletedNumber;
};
