#pragma once

#include "documents/editor/LineEntry.h"
#include "documents/editor/LineGrid.h"
#include "documents/onestep/OneStepSettings.h"
#include "platform/forms/Adodc.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/SSTab.h"
#include "platform/forms/TextBox.h"

#include <memory>

struct OneStepSale;

// A one-step sales screen: a sale typed once (or taken from a quotation)
// and saved as an invoice, a receipt and a delivery note under one common
// running number, then offered for printing. An unbound child window with
// no record controller: it only creates documents. The goods and the
// service screen are this window with their OneStepSettings; each open
// screen keeps its own entries, lines and flags.
class OneStepSalesForm : public forms::Form {
public:
    forms::Label lblTitle{*this, QStringLiteral("lblTitle")};
    forms::SSTab SSTab1{*this, QStringLiteral("SSTab1"), 2};

    // Page 0: the buyer, the general data, the number and the comment.
    forms::Label Label12{SSTab1.Page(0), QStringLiteral("Label12")};
    forms::Frame fraBuyer{SSTab1.Page(0), QStringLiteral("fraBuyer")};
    forms::Label lblName{fraBuyer, QStringLiteral("lblName")};
    forms::TextBox txtName{fraBuyer, QStringLiteral("txtName")};
    forms::ControlArray<forms::CommandButton> cmdListUnit{*this, QStringLiteral("cmdListUnit")};
    forms::Label lblAddress{fraBuyer, QStringLiteral("lblAddress")};
    forms::TextBox txtAddress{fraBuyer, QStringLiteral("txtAddress")};
    forms::Label lblPhone{fraBuyer, QStringLiteral("lblPhone")};
    forms::TextBox txtPhone{fraBuyer, QStringLiteral("txtPhone")};
    forms::Label lblFax{fraBuyer, QStringLiteral("lblFax")};
    forms::TextBox txtFAX{fraBuyer, QStringLiteral("txtFAX")};
    forms::Label lblCustTaxID{fraBuyer, QStringLiteral("lblCustTaxID")};
    forms::TextBox TxtCustTaxID{fraBuyer, QStringLiteral("TxtCustTaxID")};
    forms::Label lblCustBranch{fraBuyer, QStringLiteral("lblCustBranch")};
    forms::TextBox TxtCustBranch{fraBuyer, QStringLiteral("TxtCustBranch")};

    forms::Frame fraGeneral{SSTab1.Page(0), QStringLiteral("fraGeneral")};
    forms::Label lblDate{fraGeneral, QStringLiteral("lblDate")};
    forms::TextBox txtDate{fraGeneral, QStringLiteral("txtDate")};
    forms::CommandButton cmdListCompType{fraGeneral, QStringLiteral("cmdListCompType")};
    forms::Label lblContact{fraGeneral, QStringLiteral("lblContact")};
    forms::TextBox txtContactName{fraGeneral, QStringLiteral("txtContactName")};
    forms::Label lblPONO{fraGeneral, QStringLiteral("lblPONO")};
    forms::TextBox txtPONO{fraGeneral, QStringLiteral("txtPONO")};
    forms::Label lblPaymentTerm{fraGeneral, QStringLiteral("lblPaymentTerm")};
    forms::TextBox txtPaymentTerm{fraGeneral, QStringLiteral("txtPaymentTerm")};

    forms::Frame fraDocNo{SSTab1.Page(0), QStringLiteral("fraDocNo")};
    forms::Label lblDocNo{fraDocNo, QStringLiteral("lblDocNo")};
    forms::TextBox TxtDocNo{fraDocNo, QStringLiteral("TxtDocNo")};
    forms::Label lblDocNoShape{fraDocNo, QStringLiteral("lblDocNoShape")};

    forms::Frame fraComment{SSTab1.Page(0), QStringLiteral("fraComment")};
    forms::TextBox txtComment{fraComment, QStringLiteral("txtComment")};

    // Page 1: the lines and the totals.
    forms::Label Label1{SSTab1.Page(1), QStringLiteral("Label1")};
    forms::Frame fraLines{SSTab1.Page(1), QStringLiteral("fraLines")};
    forms::FlexGrid MSHFlexGrid1{fraLines, QStringLiteral("MSHFlexGrid1")};
    forms::Label lblListName{fraLines, QStringLiteral("lblListName")};
    forms::TextBox txtFieldListName{fraLines, QStringLiteral("txtFieldListName")};
    forms::Label lblDescription{fraLines, QStringLiteral("lblDescription")};
    forms::TextBox txtFieldDescription{fraLines, QStringLiteral("txtFieldDescription")};
    forms::Label lblQuantity{fraLines, QStringLiteral("lblQuantity")};
    forms::TextBox txtFieldAmount{fraLines, QStringLiteral("txtFieldAmount")};  // quantity
    forms::Label lblUOM{fraLines, QStringLiteral("lblUOM")};
    forms::TextBox txtFieldUOM{fraLines, QStringLiteral("txtFieldUOM")};
    forms::Label lblUnit{fraLines, QStringLiteral("lblUnit")};
    forms::TextBox txtFieldUnit{fraLines, QStringLiteral("txtFieldUnit")};  // unit price
    forms::PictureBox picLineButtons{fraLines, QStringLiteral("picLineButtons")};
    forms::CommandButton CmdEdit{picLineButtons, QStringLiteral("CmdEdit")};
    forms::CommandButton Command6{picLineButtons, QStringLiteral("Command6")};  // add
    forms::CommandButton Command5{picLineButtons, QStringLiteral("Command5")};  // delete
    forms::Label lblGrandTotal{fraLines, QStringLiteral("lblGrandTotal")};
    forms::TextBox txtGrandTotal{fraLines, QStringLiteral("txtGrandTotal")};
    forms::Label lblDiscount{fraLines, QStringLiteral("lblDiscount")};
    forms::TextBox TxtSalePercen{fraLines, QStringLiteral("TxtSalePercen")};
    forms::Label lblDiscountPercent{fraLines, QStringLiteral("lblDiscountPercent")};
    forms::TextBox TxtSale{fraLines, QStringLiteral("TxtSale")};
    forms::ControlArray<forms::CheckBox> ChkField{fraLines, QStringLiteral("ChkField")};
    forms::ControlArray<forms::TextBox> txtFieldData{fraLines, QStringLiteral("txtFieldData")};
    forms::Label lblVatPercent{fraLines, QStringLiteral("lblVatPercent")};
    forms::TextBox txtVat{fraLines, QStringLiteral("txtVat")};
    forms::Label lblNetTotal{fraLines, QStringLiteral("lblNetTotal")};
    forms::TextBox txtNetTotal{fraLines, QStringLiteral("txtNetTotal")};

    // Outside the tabs: the quotation import over both pages, the notes,
    // save and close; the hidden numbers and the quotation list's source.
    forms::Adodc Adodc1{*this, QStringLiteral("Adodc1")};
    forms::DataCombo Combo1{*this, QStringLiteral("Combo1")};
    forms::CommandButton CmdImport{*this, QStringLiteral("CmdImport")};
    forms::Label Label8{*this, QStringLiteral("Label8")};
    forms::Label Label11{*this, QStringLiteral("Label11")};
    forms::CommandButton CmdSave{*this, QStringLiteral("CmdSave")};
    forms::CommandButton Command3{*this, QStringLiteral("Command3")};
    forms::TextBox txtInvoiceID{*this, QStringLiteral("txtInvoiceID")};
    forms::TextBox txtReceiptID{*this, QStringLiteral("txtReceiptID")};
    forms::TextBox txtDeliveryOrderID{*this, QStringLiteral("txtDeliveryOrderID")};

    static constexpr int VatCheck = 14;
    static constexpr int VatRate = 15;
    static constexpr int ContactPick = 0;
    static constexpr int BuyerPick = 1;

    const OneStepSettings& settings() const { return m_settings; }
    LineGrid& lineGrid() { return m_grid; }
    LineEntry& lineEntry() { return *m_entry; }
    bool quotationImported() const { return m_quotationImported; }

    // The three numbers and the common one into their boxes; all empty
    // when they cannot be worked out.
    void NewDocumentNumbers();
    void ComputeTotals();
    int CountItems() const { return m_grid.CountItems(); }
    void ClearDocument();

protected:
    explicit OneStepSalesForm(OneStepSettings settings);

private:
    void layOutWindow();
    void layOutHeaderPage();
    void layOutLinesPage();
    void placeLabel(forms::Label& label, const QString& caption, int left, int top, int width);
    void applyTabOrder();
    forms::Control& stop(OneStepStop which);
    void wireEvents();

    void Form_Load();
    void Form_Activate();
    void pickBuyer();
    void pickContact();
    void pickDate();
    void CmdImport_Click();
    void LoadImportHeader(const QString& number);
    void TxtSale_KeyPress(int& KeyAscii);
    void TxtSale_LostFocus();
    void TxtSalePercen_KeyPress(int& KeyAscii);
    void TxtSalePercen_LostFocus();
    // The refusal of the discount box as it stands, empty when the sale
    // takes it; and the box left with one, told and the focus brought back.
    QString discountRefusal(const forms::TextBox& box) const;
    bool discountLeftRefused(forms::TextBox& box);
    void CmdSave_Click();
    // A buyer typed or a line added: what closing would throw away.
    bool holdsTyping() const;
    void Command3_Click();
    void Form_QueryUnload(int& Cancel, int UnloadMode);
    bool passesChecks();
    bool passesValueChecks();
    bool MarkQuotationUsed();
    bool numbersFree();
    OneStepSale sale() const;
    void offerPrint();
    void setDiscountEnabled(bool enabled);

    const OneStepSettings m_settings;
    LineGrid m_grid;
    std::unique_ptr<LineEntry> m_entry;
    bool m_quotationImported = false;
    // The quotation the lines and buyer came from, kept at the import.
    QString m_importedQuotation;
    // A refused discount told as its box was left, and the focus being
    // brought back meanwhile: the Save the same click runs tells it no more.
    bool m_discountTold = false;
    bool m_refusing = false;
};
