// The layout of the one-step sales screen: where each box, label and
// button of its two pages stands (twips), and the order Tab walks them in.
#include "documents/onestep/OneStepSalesForm.h"

#include "platform/forms/Constants.h"

#include <utility>
#include <vector>

namespace {

// Height of a one-line box; placeLabel counts on it, since a label 285 high set 30 lower ends
// level with such a box.
constexpr int kOneLine = 315;
constexpr int kVerticalScrollBar = 2;
constexpr qint32 kTitleBack = 0x00808080;
constexpr qint32 kTitleText = 0x00FFFFFF;

}  // namespace

// Takes the top of the box beside the label, not the label's own, so a caller gives both the same
// number. For a box at 300 the label runs from 330 to 615, and the box, 315 high, also ends at
// 615.
void OneStepSalesForm::placeLabel(forms::Label& label, const QString& caption, int left, int top, int width)
{
    label.setCaption(caption);
    label.Move(left, top + 30, width, 285);
}

// Works from the outside in, since each step measures the one before: Move fixes the size
// ScaleWidth reports, SSTab1 is sized from that, and the two page methods read SSTab1.Width().
// Those methods also add the control array elements, so code that reaches for them has to run
// later.
void OneStepSalesForm::layOutWindow()
{
    setMDIChild(true);
    setBorderStyle(forms::vbFixedSingle);
    setMaxButton(false);
    setCaption(m_settings.windowName + QStringLiteral(":") + m_settings.captionTitle);
    Move(0, 0, 10080, 8280);

    lblTitle.setCaption(m_settings.title);
    lblTitle.setFontName(QStringLiteral("Tahoma"));
    lblTitle.setFontSize(12);
    lblTitle.setBackColor(kTitleBack);
    lblTitle.setForeColor(kTitleText);
    lblTitle.setBorderStyle(forms::vbFixedSingle);
    lblTitle.Move(0, 0, ScaleWidth(), 375);

    const int tabTop = 435;
    SSTab1.Move(60, tabTop, ScaleWidth() - 120, 6400);
    SSTab1.setTabCaption(0, QStringLiteral("ข้อมูลหลัก"));
    SSTab1.setTabCaption(1, QStringLiteral("รายการสินค้า"));
    layOutHeaderPage();
    layOutLinesPage();

    // The import lies over both pages, where their labels point.
    Combo1.Move(60 + 3120, tabTop + 450, 2200, kOneLine);
    // Combo1 and CmdImport are children of the window, not of a page, so switching pages leaves
    // them in place. Their positions are page positions plus the tab's own 60 and tabTop: the page
    // label ends at 3020, the list runs from 3120 to 5320 and the button starts at 5400.
    CmdImport.Move(60 + 5400, tabTop + 420, 975, 375);
    CmdImport.setCaption(QStringLiteral("นำเข้า"));
    Adodc1.setVisible(false);

    // First free line under the tabs, 435 + 6400 + 90 = 6925 with the sizes above. The notes and
    // both buttons hang from it, so a taller SSTab1 pushes them down while the window height stays
    // as given to Move.
    const int below = tabTop + SSTab1.Height() + 90;
    Label8.setCaption(
        QStringLiteral("หมายเหตุ :1. เอกสาร ประกอบด้วย Invoice , Receipt/Tax Invoice , Delivery Order"));
    Label8.Move(120, below, 7200, 285);
    Label11.setCaption(QStringLiteral(": 2. เลขที่เอกสารถูกสร้างขึ้นอัตโนมัติ โดยทุกเอกสารจะมีหมายเลขตรงกัน"));
    Label11.Move(600, below + 300, 6720, 285);
    CmdSave.setCaption(QStringLiteral("บันทึกข้อมูล"));
    CmdSave.Move(ScaleWidth() - 2580, below + 60, 1200, 420);
    Command3.setCaption(QStringLiteral("ยกเลิก / ปิด"));
    Command3.Move(ScaleWidth() - 1320, below + 60, 1200, 420);
    for (forms::TextBox* hidden : {&txtInvoiceID, &txtReceiptID, &txtDeliveryOrderID})
        hidden->setVisible(false);
}

// Stacks the frames of page 0 by hand: the buyer ends at 900 + 2340 = 3240, the general data run
// from 3320 to 4460, and number and comment share the row from 4540. A frame made taller needs the
// tops below it moved too. Boxes are placed relative to their frame.
void OneStepSalesForm::layOutHeaderPage()
{
    const int width = SSTab1.Width() - 240;
    placeLabel(Label12, QStringLiteral("นำเข้าข้อมูลจากใบเสนอราคา =>"), 120, 450, 2900);

    fraBuyer.setCaption(QStringLiteral("ข้อมูลผู้ซื้อ"));
    fraBuyer.Move(120, 900, width, 2340);
    placeLabel(lblName, QStringLiteral("ชื่อผู้ซื้อ"), 120, 300, 1800);
    txtName.Move(1920, 300, 5900, kOneLine);
    // Both pick buttons live in one control array and are told apart by index, BuyerPick 1 and
    // ContactPick 0. The array is built on the window, but add puts each button in the frame
    // passed to it.
    forms::CommandButton& buyerPick = cmdListUnit.add(BuyerPick, fraBuyer);
    buyerPick.Move(7860, 295, 420, 330);
    buyerPick.setCaption(QStringLiteral("..."));
    placeLabel(lblAddress, QStringLiteral("ที่อยู่"), 120, 700, 1800);
    txtAddress.Move(1920, 700, 6360, 700);
    txtAddress.setMultiLine(true);
    txtAddress.setScrollBars(kVerticalScrollBar);
    placeLabel(lblPhone, QStringLiteral("โทรศัพท์"), 120, 1480, 1800);
    txtPhone.Move(1920, 1480, 2200, kOneLine);
    placeLabel(lblFax, QStringLiteral("โทรสาร"), 4400, 1480, 1000);
    txtFAX.Move(5400, 1480, 2880, kOneLine);
    placeLabel(lblCustTaxID, QStringLiteral("เลขประจำตัวผู้เสียภาษี"), 120, 1880, 1800);
    TxtCustTaxID.Move(1920, 1880, 2200, kOneLine);
    TxtCustTaxID.setMaxLength(13);
    placeLabel(lblCustBranch, QStringLiteral("สาขา"), 4400, 1880, 1000);
    TxtCustBranch.Move(5400, 1880, 2880, kOneLine);
    TxtCustBranch.setMaxLength(250);

    fraGeneral.setCaption(QStringLiteral("ข้อมูลทั่วไป"));
    fraGeneral.Move(120, 3320, width, 1140);
    placeLabel(lblDate, QStringLiteral("วันที่ออกเอกสาร"), 120, 300, 1800);
    txtDate.Move(1920, 300, 1500, kOneLine);
    txtDate.setAlignment(forms::vbCenter);
    // Disabled, so the date cannot be typed, and Tab passes over the box although txtDate is in
    // the tab order lists.
    txtDate.setEnabled(false);
    cmdListCompType.Move(3480, 295, 420, 330);
    cmdListCompType.setCaption(QStringLiteral("..."));
    placeLabel(lblContact, QStringLiteral("ผู้ติดต่อ"), 4400, 300, 1000);
    txtContactName.Move(5400, 300, 2400, kOneLine);
    forms::CommandButton& contactPick = cmdListUnit.add(ContactPick, fraGeneral);
    contactPick.Move(7860, 295, 420, 330);
    contactPick.setCaption(QStringLiteral("..."));
    placeLabel(lblPONO, QStringLiteral("อ้างถึงใบสั่งซื้อ"), 120, 700, 1800);
    txtPONO.Move(1920, 700, 2200, kOneLine);
    placeLabel(lblPaymentTerm, QStringLiteral("Payment Term"), 4400, 700, 1300);
    txtPaymentTerm.Move(5700, 700, 2580, kOneLine);
    // The one setting the two page methods read: centred for goods, left-aligned for services.
    for (forms::TextBox* box : {&txtPONO, &txtPaymentTerm, &txtContactName})
        box->setAlignment(m_settings.referenceAlignment);
    // What the three documents' columns store (InvoiceName, InvoiceAddress,
    // ...; the receipt's and delivery note's are as wide).
    const std::pair<forms::TextBox*, int> widths[] = {
        {&txtName, 150}, {&txtAddress, 255}, {&txtPhone, 50},  {&txtFAX, 50},
        {&txtPONO, 50},  {&txtPaymentTerm, 100}, {&txtComment, 255},
    };
    // Inside this loop width is the column width of the pair and hides the frame width declared at
    // the top; after it, fraComment is sized from the frame width again.
    for (const auto& [box, width] : widths)
        box->setMaxLength(width);

    fraDocNo.setCaption(QStringLiteral("เลขที่เอกสาร"));
    fraDocNo.Move(120, 4540, 4000, 1300);
    placeLabel(lblDocNo, QStringLiteral("เลขที่เอกสาร"), 120, 330, 1300);
    TxtDocNo.Move(1500, 330, 2300, kOneLine);
    // Locked rather than disabled: the number can still take the focus and be selected, but not
    // typed over.
    TxtDocNo.setLocked(true);
    TxtDocNo.setAlignment(forms::vbCenter);
    placeLabel(lblDocNoShape, QStringLiteral("Prefix + Year + XXX"), 1500, 730, 2300);
    lblDocNoShape.setAlignment(forms::vbCenter);

    fraComment.setCaption(QStringLiteral("หมายเหตุ"));
    fraComment.Move(4240, 4540, width - 4120, 1300);
    txtComment.Move(120, 280, width - 4360, 900);
    txtComment.setMultiLine(true);
    txtComment.setScrollBars(kVerticalScrollBar);
}

void OneStepSalesForm::layOutLinesPage()
{
    placeLabel(Label1, QStringLiteral("นำเข้าข้อมูลจากใบเสนอราคา =>"), 120, 450, 2900);
    fraLines.Move(120, 900, SSTab1.Width() - 240, 5340);
    // Right edge shared by the right-hand boxes, the line buttons and the grid, 120 inside the
    // frame. A width such as right - 6880 is the distance from a box's left to that edge.
    const int right = fraLines.Width() - 120;

    placeLabel(lblListName, QStringLiteral("ชื่อสินค้า :"), 120, 240, 1300);
    txtFieldListName.Move(1450, 240, 3900, kOneLine);
    placeLabel(lblDescription, QStringLiteral("รายละเอียด :"), 120, 600, 1300);
    txtFieldDescription.Move(1450, 600, 3900, 1000);
    placeLabel(lblQuantity, QStringLiteral("จำนวน :"), 5550, 240, 1300);
    txtFieldAmount.Move(6880, 240, right - 6880, kOneLine);
    placeLabel(lblUOM, QStringLiteral("หน่วย :"), 5550, 600, 1300);
    txtFieldUOM.Move(6880, 600, right - 6880, kOneLine);
    placeLabel(lblUnit, QStringLiteral("ราคาต่อหน่วย :"), 5550, 960, 1300);
    txtFieldUnit.Move(6880, 960, right - 6880, kOneLine);
    picLineButtons.Move(right - 2925, 1320, 2925, 375);
    picLineButtons.setBorderStyle(0);
    CmdEdit.Move(0, 0, 975, 375);
    CmdEdit.setCaption(QStringLiteral("แก้ไขข้อมูล"));
    Command6.Move(975, 0, 975, 375);
    Command6.setCaption(QStringLiteral("เพิ่มข้อมูล"));
    Command5.Move(1950, 0, 975, 375);
    Command5.setCaption(QStringLiteral("ลบข้อมูล"));

    MSHFlexGrid1.Move(120, 1760, right - 120, 1935);

    const int amountLeft = right - 2000;
    // Gives the amount column one left edge and width, and disables each box passed in, so TxtSale
    // starts out closed to typing like the totals.
    const auto amountBox = [&](forms::TextBox& box, int top) {
        box.Move(amountLeft, top, 2000, kOneLine);
        box.setAlignment(forms::vbRightJustify);
        box.setEnabled(false);
    };
    lblGrandTotal.setCaption(QStringLiteral("จำนวนเงิน / Grand Total"));
    lblGrandTotal.setAlignment(forms::vbRightJustify);
    lblGrandTotal.Move(amountLeft - 3100, 3810, 3000, 285);
    amountBox(txtGrandTotal, 3780);

    lblDiscount.setCaption(QStringLiteral("ส่วนลด"));
    lblDiscount.setAlignment(forms::vbRightJustify);
    lblDiscount.Move(amountLeft - 3100, 4170, 1100, 285);
    TxtSalePercen.Move(amountLeft - 1900, 4140, 1000, kOneLine);
    TxtSalePercen.setAlignment(forms::vbRightJustify);
    TxtSalePercen.setEnabled(false);
    lblDiscountPercent.setCaption(QStringLiteral("%"));
    lblDiscountPercent.Move(amountLeft - 820, 4170, 300, 285);
    amountBox(TxtSale, 4140);

    // VatCheck and VatRate are indexes, 14 and 15, into two different control arrays. stop() finds
    // both controls by them, so these adds have to run before applyTabOrder.
    forms::CheckBox& vat = ChkField.add(VatCheck, fraLines);
    vat.setCaption(QStringLiteral("จำนวนภาษีมูลค่าเพิ่ม / VAT"));
    vat.Move(amountLeft - 4900, 4500, 2900, kOneLine);
    vat.setValue(forms::vbChecked);
    forms::TextBox& rate = txtFieldData.add(VatRate, fraLines);
    rate.Move(amountLeft - 1900, 4500, 1000, kOneLine);
    rate.setAlignment(forms::vbCenter);
    rate.setLocked(true);
    lblVatPercent.setCaption(QStringLiteral("%"));
    lblVatPercent.Move(amountLeft - 820, 4530, 300, 285);
    amountBox(txtVat, 4500);

    lblNetTotal.setCaption(QStringLiteral("จำนวนเงินรวมทั้งสิ้น / Net Total"));
    lblNetTotal.setAlignment(forms::vbRightJustify);
    lblNetTotal.Move(amountLeft - 3100, 4890, 3000, 285);
    amountBox(txtNetTotal, 4860);
}

// Turns a settings entry into this window's control, so a tab order can be plain data. The array
// elements exist only once the pages are laid out. The switch has no default, which lets a
// compiler warn about an enumerator without a case; the return after it serves a value outside the
// enum.
forms::Control& OneStepSalesForm::stop(OneStepStop which)
{
    switch (which) {
    case OneStepStop::txtName: return txtName;
    case OneStepStop::BuyerPick: return cmdListUnit(BuyerPick);
    case OneStepStop::txtAddress: return txtAddress;
    case OneStepStop::TxtCustTaxID: return TxtCustTaxID;
    case OneStepStop::TxtCustBranch: return TxtCustBranch;
    case OneStepStop::txtPhone: return txtPhone;
    case OneStepStop::txtFAX: return txtFAX;
    case OneStepStop::txtDate: return txtDate;
    case OneStepStop::cmdListCompType: return cmdListCompType;
    case OneStepStop::txtContactName: return txtContactName;
    case OneStepStop::ContactPick: return cmdListUnit(ContactPick);
    case OneStepStop::txtPONO: return txtPONO;
    case OneStepStop::txtPaymentTerm: return txtPaymentTerm;
    case OneStepStop::TxtDocNo: return TxtDocNo;
    case OneStepStop::txtComment: return txtComment;
    case OneStepStop::txtFieldListName: return txtFieldListName;
    case OneStepStop::txtFieldDescription: return txtFieldDescription;
    case OneStepStop::txtFieldAmount: return txtFieldAmount;
    case OneStepStop::txtFieldUOM: return txtFieldUOM;
    case OneStepStop::txtFieldUnit: return txtFieldUnit;
    case OneStepStop::Combo1: return Combo1;
    case OneStepStop::CmdImport: return CmdImport;
    case OneStepStop::MSHFlexGrid1: return MSHFlexGrid1;
    case OneStepStop::txtGrandTotal: return txtGrandTotal;
    case OneStepStop::TxtSalePercen: return TxtSalePercen;
    case OneStepStop::TxtSale: return TxtSale;
    case OneStepStop::VatCheck: return ChkField(VatCheck);
    case OneStepStop::VatRate: return txtFieldData(VatRate);
    case OneStepStop::txtVat: return txtVat;
    case OneStepStop::txtNetTotal: return txtNetTotal;
    case OneStepStop::CmdSave: return CmdSave;
    case OneStepStop::Command3: return Command3;
    case OneStepStop::SSTab1: return SSTab1;
    case OneStepStop::CmdEdit: return CmdEdit;
    case OneStepStop::Command5: return Command5;
    case OneStepStop::Command6: return Command6;
    }
    return txtName;
}

void OneStepSalesForm::applyTabOrder()
{
    // The listed controls first, in their order; the rest after them.
    const std::vector<forms::Control*> all = Controls();
    // With 36 entries in the list, the first pass numbers the controls from 36 up and the second
    // gives the listed ones 0 to 35, so an unlisted control comes after them. The other way round,
    // the first pass would overwrite the listed numbers.
    const int listed = int(m_settings.tabOrder.size());
    for (size_t i = 0; i < all.size(); ++i)
        all[i]->setTabIndex(listed + int(i));
    for (int i = 0; i < listed; ++i)
        stop(m_settings.tabOrder[size_t(i)]).setTabIndex(i);
}
