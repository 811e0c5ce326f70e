#pragma once

#include "core/record/DataEntryForm.h"
#include "documents/documentdata/DiscountRules.h"
#include "documents/documentdata/DocumentLine.h"
#include "documents/documentdata/DocumentMembers.h"
#include "documents/documentdata/DocumentSaveRules.h"
#include "documents/documentdata/DocumentNumbering.h"
#include "core/data/LinesAsRead.h"
#include "documents/documentdata/LineStore.h"
#include "documents/editor/LineEntry.h"
#include "documents/editor/LineGrid.h"
#include "platform/forms/Adodc.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/SSTab.h"
#include "platform/forms/TextBox.h"

#include <memory>
#include <optional>
#include <vector>

// The window of a business document: a header of entry boxes bound to one
// row of the document's table through the record controller, a grid of
// lines typed through five entry boxes, totals with discount and VAT, a
// running number, pickers for the buyer and the date, and the filling of
// a new document from an invoice. Each kind of document (invoice, receipt,
// delivery note, ...) is this window with its DocumentMembers; it adds no
// code of its own.
//
// The grid is the window's working copy of the document's lines: a load
// fills it from the line table (the window's load, Cancel, Delete, the
// moves and an applied search), and Save writes exactly its rows back, in
// the header's transaction. The totals are bound boxes: a move shows the
// stored texts; every change of the lines or the discount recomputes them.
class DocumentEditor : public DataEntryForm {
public:
    // Header frames: on the first page of the tab control, the seller's tax
    // id and the invoice import above it.
    forms::Frame fraSellerTaxId{*this, QStringLiteral("fraSellerTaxId")};
    forms::Frame fraImport{*this, QStringLiteral("fraImport")};
    forms::SSTab SSTab1{*this, QStringLiteral("SSTab1"), 2};
    forms::Frame Frame1{SSTab1.Page(0), QStringLiteral("Frame1")};  // general
    forms::Frame Frame3{SSTab1.Page(0), QStringLiteral("Frame3")};  // buyer
    forms::Frame Frame4{SSTab1.Page(0), QStringLiteral("Frame4")};  // kind of sale
    forms::Frame Frame6{SSTab1.Page(0), QStringLiteral("Frame6")};  // comment

    // The lines' frame: grid, entry, totals.
    forms::Frame lineFrame;
    forms::FlexGrid MSHFlexGrid1{lineFrame, QStringLiteral("MSHFlexGrid1")};
    forms::Label Label1{lineFrame, QStringLiteral("Label1")};
    forms::Label Label2{lineFrame, QStringLiteral("Label2")};
    forms::Label Quantity{lineFrame, QStringLiteral("Quantity")};
    forms::Label Label3{lineFrame, QStringLiteral("Label3")};
    forms::Label Label4{lineFrame, QStringLiteral("Label4")};
    forms::TextBox txtFieldListName{lineFrame, QStringLiteral("txtFieldListName")};
    forms::TextBox txtFieldDescription{lineFrame, QStringLiteral("txtFieldDescription")};
    forms::TextBox txtFieldAmount{lineFrame, QStringLiteral("txtFieldAmount")};  // quantity
    forms::TextBox txtFieldUOM{lineFrame, QStringLiteral("txtFieldUOM")};
    forms::TextBox txtFieldUnit{lineFrame, QStringLiteral("txtFieldUnit")};      // unit price
    forms::PictureBox Picture1{lineFrame, QStringLiteral("Picture1")};
    forms::CommandButton CmdEdit{Picture1, QStringLiteral("CmdEdit")};
    forms::CommandButton Command1{Picture1, QStringLiteral("Command1")};
    forms::CommandButton Command2{Picture1, QStringLiteral("Command2")};
    forms::Label lblGrandTotal{lineFrame, QStringLiteral("lblGrandTotal")};
    forms::Label lblDiscount{lineFrame, QStringLiteral("lblDiscount")};
    forms::Label lblDiscountPercent{lineFrame, QStringLiteral("lblDiscountPercent")};
    forms::Label lblVatPercent{lineFrame, QStringLiteral("lblVatPercent")};
    forms::Label lblNetTotal{lineFrame, QStringLiteral("lblNetTotal")};

    forms::ControlArray<forms::CheckBox> ChkField{lineFrame, QStringLiteral("ChkField")};
    forms::ControlArray<forms::ComboBox> CboField{Frame4, QStringLiteral("CboField")};
    forms::ControlArray<forms::CommandButton> CmdField{Frame1, QStringLiteral("CmdField")};
    forms::Label lblType{Frame4, QStringLiteral("lblType")};
    // The signer's frame (signerFrame) and the item history (itemHistory).
    forms::Frame FrmSign{Frame1, QStringLiteral("FrmSign")};
    forms::ControlArray<forms::CommandButton> CmdDetail{lineFrame, QStringLiteral("CmdDetail")};

    // The copy of an earlier invoice: the invoices listed from Adodc2.
    forms::Adodc Adodc2{*this, QStringLiteral("Adodc2")};
    forms::Label lblCopy{*this, QStringLiteral("lblCopy")};
    forms::DataCombo Combo1{*this, QStringLiteral("Combo1")};
    forms::CommandButton CmdImport{*this, QStringLiteral("CmdImport")};
    // The paper setting of the latest print, where the kind keeps it
    // (hidden; nothing else reads or writes it).
    forms::TextBox Type_Paper2{*this, QStringLiteral("Type_Paper2")};

    const DocumentMembers& members() const { return m_members; }
    LineGrid& lineGrid() { return m_grid; }
    LineEntry& lineEntry() { return *m_entry; }

    // The lines query's rows into the grid, for the document in the number box.
    void LoadItems();
    // The grid's rows into the line table under the number in the number box.
    void SaveItems();
    int CountItems() const { return m_grid.CountItems(); }
    bool IsVatHandEdited() const;
    // The user typed into discount box `Index`: the totals, VAT and net
    // follow at once (an emptied box counting as 0), unless what was typed
    // is refused, from which nothing is worked out.
    void followTypedDiscount(int Index);

    void ComputeTotals();
    void ClearTotals();
    void ComputeNetTotal();
    void UpdateVatFieldState();

    // The next number of the kind, or nothing without a company row.
    std::optional<QString> getKey() const;
    qint32 CheckKey() const;

    // The print data of the document as the window shows it, titled with
    // gHeaderTitle: the kind's numbered copies, or one set numbered "0".
    std::shared_ptr<ado::Recordset> createRecordset() const;
    std::shared_ptr<ado::Recordset> createRecordset2() const;
    // Prints the document as the window shows it, under gHeaderTitle: its
    // print data by the company's paper setting, shown in its print
    // window. A failure is raised with its cause; the print data of
    // before stays and no window opens.
    void cmdPrint();

    // Fills the document from the invoice `number` (receipt, delivery note).
    // An invoice line whose quantity or unit price is no number refuses the
    // import with a message naming the line; the window stays as it was.
    void ImportInvoice(const QString& number);
    // Copies the invoice chosen in Combo1 (invoice window).
    void CmdImport_Click();

    void setEnableControl(bool enabled) override;

protected:
    explicit DocumentEditor(DocumentMembers members);

    QString recordSource() const override;
    std::vector<vb::Variant> recordSourceParameters() const override;
    bool beforeToolbarAction(RecordAction action) override;
    void afterToolbarAction(RecordAction action, bool done) override;
    void showRefusedBox(int box) override;
    void writeRelatedRows() override;
    void deleteRelatedRows() override;
    void beforeLoad() override;
    void afterLoad() override;

private:
    void layOutWindow();
    void layOutHeader();
    void layOutLines();
    void placeBox(forms::Container& container, int box, int label, const QString& caption, int left, int top,
                  int labelWidth, int boxWidth, int boxHeight = 315);
    void wireEvents();

    bool passesSaveChecks();
    // A save check's refusal: its message, its tab, the focus where it sends the user.
    void showRefusal(const docsave::Refusal& refusal);
    docsave::Input saveCheckInput() const;
    bool duplicateNumberStep();
    void defaultsOfNewDocument();
    void showImportControls(bool shown);
    void reloadLines();
    void setTotalsEnabled(bool enabled);

    void Form_Activate();
    void txtFieldData_GotFocus(int Index);
    void txtFieldData_Change(int Index);
    void txtFieldData_KeyPress(int Index, int& KeyAscii);
    void txtFieldData_LostFocus(int Index);
    // The discount box `Index` is, if any, and a discount rule's step applied.
    std::optional<discountrules::Box> discountBox(int Index) const;
    void applyDiscountStep(const discountrules::Step& step);
    // The refusal of `typed` in the discount box `Index`, empty when the
    // document takes it.
    QString discountRefusal(int Index, const QString& typed) const;
    void ChkField_Click(int Index);
    void CmdField_Click(int Index);
    void pickDate();
    void pickBuyer();
    void pickInvoice();
    void pickEmployee(const QString& title, int target);
    void CmdDetail_Click(int Index);
    void useSignChanged();
    void layOutContactAndSigner();
    int contactRowsHeight() const;
    void layOutSupplierRow();
    int supplierRowHeight() const;
    void pick(const PickList& list);
    void setItemHistoryEnabled(bool enabled);
    void showPrintData(const std::shared_ptr<ado::Recordset>& data);
    void LoadImportItems(const QString& number);
    void LoadImportHeader(const QString& number);
    std::shared_ptr<ado::Recordset> printData(int paper) const;

    forms::TextBox& box(int index) { return txtFieldData(index); }
    const forms::TextBox& box(int index) const;
    QString text(int index) const;
    void setText(int index, const QString& text);

    const DocumentMembers m_members;
    // The one document of a print run (emptied from its global at load).
    QString m_singleDocument;
    // A save of a document found by a search: the controller shows the
    // document of before the search afterwards.
    bool m_savingFound = false;
    // The amount box empties the percent as it is typed into: the amount
    // typed stays.
    bool m_typingAmount = false;
    // The window itself writes the totals' boxes: their Change is none of
    // the user's typing.
    bool m_settingTotals = false;
    // The VAT box was typed into since the totals were last worked out: a
    // save asks whether the VAT typed is meant.
    bool m_vatTyped = false;
    // The discount as it stood when its box was entered: the totals go
    // back to it while what is typed is refused.
    struct EnteredDiscount {
        QString percent;
        QString amount;
    };
    EnteredDiscount m_enteredDiscount;
    DocumentNumbering m_numbering;
    LineStore m_lines;
    // The lines of the document shown, as read when they were shown: a
    // save or delete over lines another machine changed since is refused.
    LinesAsRead m_linesAsRead;
    LineGrid m_grid;
    std::unique_ptr<LineEntry> m_entry;
};
