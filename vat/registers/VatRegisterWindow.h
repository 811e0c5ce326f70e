#pragma once

#include "core/linegrid/BoxEntry.h"
#include "core/record/DataEntryForm.h"
#include "core/returnwindow/PeriodLists.h"
#include "vat/registers/VatLineGrid.h"
#include "core/data/LinesAsRead.h"
#include "vat/registerdata/VatLineStore.h"
#include "vat/registers/VatRegisterMembers.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/SSTab.h"
#include "platform/forms/TextBox.h"

#include <memory>
#include <optional>
#include <vector>

namespace ado {
class Recordset;
}

// What a register's window derives from its controller's mode.
namespace vatregister {

// A stored register is being edited (at Save it keeps its number).
bool isEditing(RecordMode mode);
// A register is being added or edited.
bool isChanging(RecordMode mode);

}  // namespace vatregister

// A monthly VAT register: the header of one tax month (company snapshot,
// period, filing date, the month's value and VAT totals) bound to
// txtFieldData(0..23) through the record controller, and the month's
// tax-invoice lines in a grid, typed through seven entry boxes. The sales
// register (frmVatsale) and the purchase register (frmVatBuy) are this
// window with their VatRegisterMembers.
//
// The window keeps no mode of its own: it reads the controller's. Each
// stored register shown (at load, after a move, a save, a cancel, a
// delete, a search's results: recordShown) brings its lines, its period
// and a cleared line entry; an add fills the defaults of a new register
// and an edit closes the totals when editing begins (editingChanged).
//
// The line table (VatLineGrid) is the working copy of the lines, shown by
// the grid: every register shown fills it from the stored lines, the entry
// boxes (BoxEntry) and the import change only it, and Save writes exactly
// its lines under the register number in the header's transaction (a
// refused header write keeps the stored lines). The totals follow every
// change of the lines. What only one of the two registers has is a
// VatRegisterFeature of its members.
class VatRegisterWindow : public DataEntryForm {
public:
    // Header boxes.
    enum Box : int {
        BoxCompanyName = 0,
        BoxLocationName = 1,
        BoxVatId = 2,
        BoxAddress = 3,
        BoxBranch = 4,
        BoxDate = 5,
        BoxMonth = 6,
        BoxYear = 7,
        BoxNumber = 8,
        BoxFirstAddressPart = 9,
        BoxValueTotal = 21,
        BoxVatTotal = 22,
        BoxCompanyBranch = 23,
        BoxCount = 24,
    };

    forms::SSTab SSTab1{*this, QStringLiteral("SSTab1"), 2};
    // Main page: the operator, the filing date, the tax month.
    forms::Frame Frame1{SSTab1.Page(0), QStringLiteral("Frame1")};
    forms::Frame Frame7{SSTab1.Page(0), QStringLiteral("Frame7")};
    forms::Frame Frame8{SSTab1.Page(0), QStringLiteral("Frame8")};
    forms::ControlArray<forms::CommandButton> CmdField{Frame7, QStringLiteral("CmdField")};
    forms::Label lblMonth{Frame8, QStringLiteral("lblMonth")};
    forms::ComboBox CboMonth{Frame8, QStringLiteral("CboMonth")};
    forms::Label lblYear{Frame8, QStringLiteral("lblYear")};
    forms::ComboBox CboYear{Frame8, QStringLiteral("CboYear")};
    // Boxes 6 to 20 are never shown: they lie here, hidden.
    forms::Frame fraHidden{*this, QStringLiteral("fraHidden")};

    // Lines page.
    forms::Frame Frame2{SSTab1.Page(1), QStringLiteral("Frame2")};
    forms::FlexGrid MSHFlexGrid1{Frame2, QStringLiteral("MSHFlexGrid1")};
    forms::Label lblTaxInvoiceNo{Frame2, QStringLiteral("lblTaxInvoiceNo")};
    forms::TextBox txtTaxInvoiceNo{Frame2, QStringLiteral("txtTaxInvoiceNo")};
    forms::Label lblTaxInvoiceDetail{Frame2, QStringLiteral("lblTaxInvoiceDetail")};
    forms::TextBox txtTaxInvoiceDetail{Frame2, QStringLiteral("txtTaxInvoiceDetail")};
    forms::ControlArray<forms::CommandButton> CmdVatBuy{Frame2, QStringLiteral("CmdVatBuy")};
    forms::Label lblPartnerTaxId{Frame2, QStringLiteral("lblPartnerTaxId")};
    forms::TextBox txtPartnerTaxId;  // txtCustTaxID / txtTaxInvoiceCustTaxID
    forms::Label lblPartnerBranch{Frame2, QStringLiteral("lblPartnerBranch")};
    forms::TextBox txtPartnerBranch;  // txtCustBranch / txtTaxInvoiceCustBranch
    forms::Label lblTaxInvoiceDate{Frame2, QStringLiteral("lblTaxInvoiceDate")};
    forms::TextBox txtTaxInvoiceDate{Frame2, QStringLiteral("txtTaxInvoiceDate")};
    forms::Label lblValue{Frame2, QStringLiteral("lblValue")};
    forms::TextBox txtValue;  // txtSale_Total / txtBuy_Total
    forms::Label lblVat{Frame2, QStringLiteral("lblVat")};
    forms::TextBox txtVat_Total{Frame2, QStringLiteral("txtVat_Total")};
    forms::CommandButton CmdEdit{Frame2, QStringLiteral("CmdEdit")};
    forms::CommandButton CmdAdd{Frame2, QStringLiteral("CmdAdd")};
    forms::CommandButton CmdDelete{Frame2, QStringLiteral("CmdDelete")};
    forms::CheckBox CheckCalculateVat{Frame2, QStringLiteral("CheckCalculateVat")};
    forms::CommandButton CmdInputData{Frame2, QStringLiteral("CmdInputData")};

    const VatRegisterMembers& members() const { return m_members; }
    VatLineGrid& lineGrid() { return m_grid; }
    int selectedItemRow() const { return lineGridRow(m_entry.pickedLine()); }

    void setEnableControl(bool enabled) override;

    // Read off the controller's mode: a stored register is being edited
    // (at Save it keeps its number); a register is being added or edited.
    bool isEditing() const;
    bool isChanging() const;

    // Header.
    void PrepareData();
    qint16 getMinYear() const;
    void ShowPeriod();
    int CountItems() const { return m_grid.CountItems(); }

    // Lines and totals.
    void LoadRegisterLines();
    void SaveRegisterLines();
    void getCompanyData();
    void ClearTotals();
    void sumTotals();

    // Line entry.
    void ClearItemEntry();
    // Writes a pending change of a picked line back after asking; false
    // while the change is still pending (a No, or a value or VAT that is no
    // number).
    bool ConfirmItemEdit();

    // The grid's lines replaced (an import): any pick ends, the totals
    // follow.
    void replaceLines(const std::vector<VatLine>& lines);

    // The print data of the register as the window shows it.
    std::shared_ptr<ado::Recordset> createRecordset() const;
    void printRegister();

protected:
    explicit VatRegisterWindow(VatRegisterMembers members);

    QString recordSource() const override;
    bool beforeToolbarAction(RecordAction action) override;
    void afterToolbarAction(RecordAction action, bool done) override;
    void recordShown() override;
    void editingChanged(bool editing) override;
    void writeRelatedRows() override;
    void deleteRelatedRows() override;
    void afterLoad() override;

private:
    // Layout (VatRegisterLayout.cpp).
    void layOutWindow();
    void layOutMainPage();
    void layOutLinesPage();
    void wireEvents();

    QString text(int index) const { return txtFieldData(index).Text(); }
    void setText(int index, const QString& value) { txtFieldData(index).setText(value); }
    bool passesSaveChecks();
    void defaultsOfNewRegister();
    void endPick();
    void showStoredRegister();
    void beginEdit();
    bool partnerOptional() const;
    void newRegisterNumber();
    QString todayText() const;

    bool entryComplete() const;
    void updateAddButton();
    bool entryAmountsReadable();
    BoxEntry::Hooks entryHooks();
    std::optional<LineRow> typedLine();
    void showInBoxes(const LineRow& row);
    void clearEntryBoxes(bool partnerToo);
    void afterLineChange(BoxEntryChange change);

    void Form_Activate();
    void CboMonth_Click();
    void CboYear_Click();
    void CmdField_Click(int Index);
    void txtFieldData_Change(int Index);
    void amountKeyPress(int& KeyAscii);

    const VatRegisterMembers m_members;
    VatLineStore m_lines;
    // The lines of the register shown, as read when it was shown: a save or
    // delete over lines another machine changed since is refused.
    LinesAsRead m_linesAsRead;
    VatLineGrid m_grid;
    BoxEntry m_entry;
    bool m_periodFilled = false;
    // The number whose lines the save under way wrote from the grid: the
    // register it shows next is that one, and its grid already holds them.
    QString m_wroteLinesOf;
    // The years come from the stored registers; a pick reaches the boxes
    // except while browsing.
    returns::PeriodLists m_period{{returns::PeriodKind::MonthAndYear, 0, 0, returns::PeriodReload::Never,
                                   returns::PeriodCopy::OnPickUnlessBrowsing, false},
                                  &CboMonth, &CboYear};
    // Made last: they lay out and wire controls of their own.
    std::vector<std::unique_ptr<VatRegisterFeature>> m_features;
};
