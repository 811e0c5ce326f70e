#include "documents/onestep/OneStepSalesForm.h"

#include "core/data/CompanyRow.h"
#include "core/data/sysQueries.h"
#include "core/messages/DatabaseFailureBox.h"
#include "core/record/CloseQuestion.h"
#include "core/lookup/clsListView.h"
#include "core/lookup/clsMonthView.h"
#include "core/messagewindow/ErrorMessageDialog.h"
#include "core/globals/sysGlobal.h"
#include "core/startup/MainWindowCalls.h"
#include "core/text/EditKeys.h"
#include "core/text/ThaiDate.h"
#include "documents/documentdata/DiscountLimit.h"
#include "documents/documentdata/DocumentAmounts.h"
#include "documents/documentdata/DocumentEntryChecks.h"
#include "documents/documentdata/DocumentTotals.h"
#include "documents/documentdata/LineStore.h"
#include "documents/editor/DocumentPickers.h"
#include "documents/frmPrintChoice.h"
#include "documents/onestepdata/OneStepNumbers.h"
#include "documents/onestepdata/OneStepSale.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/Connection.h"
#include "platform/forms/Constants.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MDIForm.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Date.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/MsgBox.h"
#include "platform/vb/ScopedFlag.h"

#include <QDate>

#include <utility>

namespace {

constexpr int kOneLine = 315;
constexpr int kVerticalScrollBar = 2;
constexpr int kNameWide = 3550;
constexpr int kNameNarrow = 3310;
constexpr qint32 kRequiredColor = 0x00D0FFFF;
constexpr qint32 kTitleBack = 0x00808080;
constexpr qint32 kTitleText = 0x00FFFFFF;

const QString kCheckTitle = QStringLiteral("พบข้อผิดพลาด");
const QString kResultTitle = QStringLiteral("ผลการทำงาน");
const QString kStateTitle = QStringLiteral("สถานะการทำงาน");
const QString kNoNumbers = QStringLiteral("ไม่สามารถสร้างเลขที่เอกสารได้ กรุณาตรวจสอบข้อมูลบริษัท");

QString todayText()
{
    QString date = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    return FormatDateText(date, 4);
}

void showError(const vb::Error& e, DatabaseStep step = DatabaseStep::Read)
{
    ShowDatabaseFailure(e, step, kStateTitle);
}

}  // namespace

OneStepSalesForm::OneStepSalesForm(OneStepSettings settings)
    : Form(settings.windowName), m_settings(std::move(settings)), m_grid(MSHFlexGrid1, kNameWide, kNameNarrow)
{
    layOutWindow();
    m_grid.setUp();
    m_grid.setNamesCentred(true);
    m_grid.setShowsStoredPriceTexts(true);
    m_entry = std::make_unique<LineEntry>(
        LineEntryControls{txtFieldListName, txtFieldDescription, txtFieldAmount, txtFieldUOM, txtFieldUnit, Command6,
                          CmdEdit, Command5},
        m_grid, [this] { ComputeTotals(); });
    m_entry->setTotalsCheck([this](const std::vector<Money>& lineAmounts) {
        return doctotals::computeWithin(lineAmounts, TxtSalePercen.Text(), TxtSale.Text(),
                                        ChkField(VatCheck).Value() == forms::vbChecked, txtFieldData(VatRate).Text())
            .has_value();
    });
    m_entry->setConfirmsItemEdit(false);
    m_entry->setUnitPriceTakesMinus(false);
    applyTabOrder();
    wireEvents();
}

// ---------------------------------------------------------------------------
// Layout

void OneStepSalesForm::placeLabel(forms::Label& label, const QString& caption, int left, int top, int width)
{
    label.setCaption(caption);
    label.Move(left, top + 30, width, 285);
}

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
    CmdImport.Move(60 + 5400, tabTop + 420, 975, 375);
    CmdImport.setCaption(QStringLiteral("นำเข้า"));
    Adodc1.setVisible(false);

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

void OneStepSalesForm::layOutHeaderPage()
{
    const int width = SSTab1.Width() - 240;
    placeLabel(Label12, QStringLiteral("นำเข้าข้อมูลจากใบเสนอราคา =>"), 120, 450, 2900);

    fraBuyer.setCaption(QStringLiteral("ข้อมูลผู้ซื้อ"));
    fraBuyer.Move(120, 900, width, 2340);
    placeLabel(lblName, QStringLiteral("ชื่อผู้ซื้อ"), 120, 300, 1800);
    txtName.Move(1920, 300, 5900, kOneLine);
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
    for (forms::TextBox* box : {&txtPONO, &txtPaymentTerm, &txtContactName})
        box->setAlignment(m_settings.referenceAlignment);
    // What the three documents' columns store (InvoiceName, InvoiceAddress,
    // ...; the receipt's and delivery note's are as wide).
    const std::pair<forms::TextBox*, int> widths[] = {
        {&txtName, 150}, {&txtAddress, 255}, {&txtPhone, 50},  {&txtFAX, 50},
        {&txtPONO, 50},  {&txtPaymentTerm, 100}, {&txtComment, 255},
    };
    for (const auto& [box, width] : widths)
        box->setMaxLength(width);

    fraDocNo.setCaption(QStringLiteral("เลขที่เอกสาร"));
    fraDocNo.Move(120, 4540, 4000, 1300);
    placeLabel(lblDocNo, QStringLiteral("เลขที่เอกสาร"), 120, 330, 1300);
    TxtDocNo.Move(1500, 330, 2300, kOneLine);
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
    const int listed = int(m_settings.tabOrder.size());
    for (size_t i = 0; i < all.size(); ++i)
        all[i]->setTabIndex(listed + int(i));
    for (int i = 0; i < listed; ++i)
        stop(m_settings.tabOrder[size_t(i)]).setTabIndex(i);
}

void OneStepSalesForm::wireEvents()
{
    Load = [this] { Form_Load(); };
    Activate = [this] { Form_Activate(); };
    cmdListUnit.handle(&forms::CommandButton::Click, [this](int Index) {
        if (Index == BuyerPick)
            pickBuyer();
        else
            pickContact();
    });
    cmdListCompType.Click = [this] { pickDate(); };
    CmdImport.Click = [this] { CmdImport_Click(); };
    TxtSale.setFigureEntry(true);
    TxtSalePercen.setFigureEntry(true);
    TxtSale.KeyPress = [this](int& KeyAscii) { TxtSale_KeyPress(KeyAscii); };
    TxtSale.LostFocus = [this] { TxtSale_LostFocus(); };
    TxtSalePercen.KeyPress = [this](int& KeyAscii) { TxtSalePercen_KeyPress(KeyAscii); };
    TxtSalePercen.LostFocus = [this] { TxtSalePercen_LostFocus(); };
    ChkField.handle(&forms::CheckBox::Click, [this](int Index) {
        if (Index == VatCheck)
            ComputeTotals();
    });
    CmdSave.Click = [this] { CmdSave_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    QueryUnload = [this](int& Cancel, int UnloadMode) { Form_QueryUnload(Cancel, UnloadMode); };
    // The header's boxes are typed over whole, reached by a click as by Tab.
    for (forms::TextBox* box : {&txtName, &txtAddress, &txtPhone, &txtFAX, &TxtCustTaxID, &TxtCustBranch, &txtPONO,
                                &txtPaymentTerm, &txtContactName, &txtComment}) {
        box->GotFocus = [box] {
            box->setSelStart(0);
            box->setSelLength(int(box->Text().size()));
        };
    }
}

// ---------------------------------------------------------------------------
// Close

bool OneStepSalesForm::holdsTyping() const
{
    for (const forms::TextBox* box : {&txtName, &txtAddress, &txtPhone, &txtFAX, &TxtCustTaxID, &TxtCustBranch}) {
        if (!box->Text().trimmed().isEmpty())
            return true;
    }
    return CountItems() > 0;
}

void OneStepSalesForm::Command3_Click()
{
    // The button is the user's close: a sale typed is not thrown away unasked.
    if (holdsTyping() && !MayCloseWithoutSaving())
        return;
    forms::Unload(*this);
}

void OneStepSalesForm::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    // Code that unloads the screen means to (the close button asked already).
    if (Cancel != 0 || UnloadMode == forms::vbFormCode)
        return;
    if (holdsTyping() && !MayCloseWithoutSaving())
        Cancel = 1;
}

// ---------------------------------------------------------------------------
// Load and activation

void OneStepSalesForm::Form_Load()
{
    try {
        Adodc1.setConnectionString(GetConnectionString());
        Adodc1.setRecordSource(QStringLiteral("select QuotationNo from Quotation Quotation Order by QuotationNo desc"));
        Adodc1.Refresh();
        Combo1.setRowSource(&Adodc1);
        Combo1.setListField(QStringLiteral("QuotationNo"));
    } catch (const vb::Error& e) {
        showError(e);
    }
    if (const forms::MDIForm* main = forms::FormRegistry::instance().mdiForm())
        setIcon(main->Icon());
    SetStatusText(2, m_settings.windowName);
    m_grid.clearGrid();
    txtDate.setText(todayText());
    for (forms::TextBox* total : {&txtGrandTotal, &TxtSale, &txtVat, &txtNetTotal})
        total->setText(QStringLiteral("0"));
    NewDocumentNumbers();
    m_quotationImported = false;
    m_importedQuotation.clear();
    try {
        txtFieldData(VatRate).setText(GetCompanyField(QStringLiteral("VAT_AMOUNT")));
    } catch (const vb::Error&) {
        // Without a company row there is no rate; the save refuses for want
        // of numbers anyway.
        txtFieldData(VatRate).setText(QString());
    }
    txtContactName.setTag(QStringLiteral("[Required]"));
    txtContactName.setBackColor(kRequiredColor);
}

void OneStepSalesForm::Form_Activate()
{
    m_entry->activate();
}

// ---------------------------------------------------------------------------
// Numbers and totals

void OneStepSalesForm::NewDocumentNumbers()
{
    const OneStepNumberSet numbers = onestepnumbers::NewDocumentNumbers().value_or(OneStepNumberSet{});
    txtInvoiceID.setText(numbers.invoice);
    txtReceiptID.setText(numbers.receipt);
    txtDeliveryOrderID.setText(numbers.deliveryOrder);
    TxtDocNo.setText(numbers.docNo);
}

void OneStepSalesForm::ComputeTotals()
{
    const TotalsTexts totals =
        doctotals::compute(m_grid.amounts(), TxtSalePercen.Text(), TxtSale.Text(),
                           ChkField(VatCheck).Value() == forms::vbChecked, txtFieldData(VatRate).Text());
    txtGrandTotal.setText(totals.grandTotal);
    TxtSale.setText(totals.discountAmount);
    txtVat.setText(totals.vat);
    txtNetTotal.setText(totals.netTotal);
}

void OneStepSalesForm::setDiscountEnabled(bool enabled)
{
    TxtSalePercen.setEnabled(enabled);
    TxtSale.setEnabled(enabled);
}

void OneStepSalesForm::TxtSale_KeyPress(int& KeyAscii)
{
    if (!doctotals::keepsAmountKey(KeyAscii))
        KeyAscii = 0;
    // Typing an amount gives the discount as an amount; a key the box drops,
    // or one that only selects or copies, leaves the percent as it is.
    if (editkeys::changesText(KeyAscii))
        TxtSalePercen.setText(QString());
}

QString OneStepSalesForm::discountRefusal(const forms::TextBox& box) const
{
    if (&box == &TxtSalePercen)
        return discountlimit::percentRefusal(lblDiscount.Caption(), TxtSalePercen.Text());
    return discountlimit::amountRefusal(lblDiscount.Caption(), TxtSale.Text(), txtGrandTotal.Text());
}

bool OneStepSalesForm::discountLeftRefused(forms::TextBox& box)
{
    // The focus brought back to a refused box leaves the box it reached.
    if (m_refusing)
        return true;
    const QString refusal = discountRefusal(box);
    m_discountTold = !refusal.isEmpty();
    if (refusal.isEmpty())
        return false;
    // The discount stays as typed, the totals as they were, the focus back
    // in the box for the user to mend it.
    const vb::ScopedFlag refusing(m_refusing);
    SSTab1.setTab(1);
    vb::MsgBox(refusal, vb::vbExclamation | vb::vbOKOnly, kCheckTitle);
    if (box.Visible() && box.Enabled())
        box.SetFocus();
    return true;
}

void OneStepSalesForm::TxtSale_LostFocus()
{
    if (discountLeftRefused(TxtSale))
        return;
    const std::optional<Money> amount = docamounts::read(TxtSale.Text());
    if (!amount) {
        TxtSale.setText(QStringLiteral("0"));
        TxtSalePercen.setText(QString());
    } else if (amount->isZero()) {
        TxtSalePercen.setText(QString());
    }
    ComputeTotals();
}

void OneStepSalesForm::TxtSalePercen_KeyPress(int& KeyAscii)
{
    if (!doctotals::keepsAmountKey(KeyAscii))
        KeyAscii = 0;
}

void OneStepSalesForm::TxtSalePercen_LostFocus()
{
    if (discountLeftRefused(TxtSalePercen))
        return;
    TxtSalePercen.setText(doctotals::cappedPercent(TxtSalePercen.Text()));
    // An emptied percent leaves the amount it gave as a fixed amount.
    if (TxtSalePercen.Text().isEmpty())
        return;
    ComputeTotals();
}

// ---------------------------------------------------------------------------
// Pickers

void OneStepSalesForm::pickBuyer()
{
    const std::optional<std::array<QString, 6>> picked = docpick::customer(QStringLiteral(
        "SELECT CUSTOMER_NO ,  NAME , ADDRESS,TELNO ,FAX , CUST_TAXID, CUST_BRANCH FROM CUSTOMER ORDER BY CUSTOMER_NO"));
    if (!picked)
        return;
    forms::TextBox* targets[] = {&txtName, &txtAddress, &txtPhone, &txtFAX, &TxtCustTaxID, &TxtCustBranch};
    for (size_t i = 0; i < 6; ++i)
        targets[i]->setText((*picked)[i]);
}

void OneStepSalesForm::pickContact()
{
    if (const std::optional<QString> name = docpick::employeeName(QStringLiteral("ข้อมูลรายชื่อพนักงาน")))
        txtContactName.setText(*name);
}

void OneStepSalesForm::pickDate()
{
    if (const std::optional<QString> date = docpick::dateText())
        txtDate.setText(*date);
}

// ---------------------------------------------------------------------------
// Quotation import

void OneStepSalesForm::CmdImport_Click()
{
    const QString number = Combo1.Text();
    if (number.isEmpty())
        return;
    m_quotationImported = true;
    m_importedQuotation = number;
    try {
        // LoadImportItems: the lines in the numeric order of their numbers.
        m_grid.clearGrid();
        m_grid.fill(LineStore(QStringLiteral("Item"), QStringLiteral("QuotationNo")).load(number));
        LoadImportHeader(number);
    } catch (const vb::Error& e) {
        showError(e);
    }
    ComputeTotals();
    setDiscountEnabled(true);
}

void OneStepSalesForm::LoadImportHeader(const QString& number)
{
    ado::Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM Quotation where quotationno = ?"), *gConnection, ado::adOpenStatic,
            ado::adLockReadOnly, ado::adCmdText, {vb::Variant(number)});
    if (rs.IsEOF()) {
        rs.Close();
        return;
    }
    const std::pair<const char*, forms::TextBox*> copies[] = {
        {"QuotationName", &txtName},         {"QuotationAddress", &txtAddress},
        {"QuotationPhone", &txtPhone},       {"QuotationFax", &txtFAX},
        {nullptr, &txtDate},                 {"QuotationContactName", &txtContactName},
        {"QuotationComment", &txtComment},   {"QuotationSale", &TxtSale},
        {"SalePercen", &TxtSalePercen},      {"QuotationCustTaxID", &TxtCustTaxID},
        {"QuotationCustBranch", &TxtCustBranch},
    };
    for (const auto& [column, box] : copies) {
        if (!column) {
            box->setText(todayText());
            continue;
        }
        // A Null column leaves its box as it is.
        const vb::Variant value = rs.value(QString::fromLatin1(column));
        if (!value.isNull() && !value.isEmpty())
            box->setText(vb::CStr(value));
    }
    rs.Close();
}

// ---------------------------------------------------------------------------
// Save

bool OneStepSalesForm::passesChecks()
{
    const std::pair<QString, const char*> checks[] = {
        {txtName.Text(), "11060"},
        {txtDate.Text(), "11064"},
        {txtContactName.Text(), "11062"},
    };
    for (const auto& [text, code] : checks) {
        if (text.trimmed().isEmpty()) {
            ShowMessage(QString::fromLatin1(code));
            return false;
        }
    }
    if (CountItems() <= 0) {
        ShowMessage(QStringLiteral("10006"));
        return false;
    }
    return true;
}

bool OneStepSalesForm::passesValueChecks()
{
    // The date is stored as "dd/mm/yyyy" in the Buddhist era, what the
    // summaries count by; the rate is printed and charged as a percentage.
    const std::optional<QString> date = StoredThaiDate(txtDate.Text());
    if (!date) {
        vb::MsgBox(docentry::notADate(lblDate.Caption()), vb::vbExclamation | vb::vbOKOnly, kCheckTitle);
        SSTab1.setTab(0);
        return false;
    }
    txtDate.setText(*date);
    if (!docentry::isVatRate(txtFieldData(VatRate).Text(), ChkField(VatCheck).Value() == forms::vbChecked)) {
        vb::MsgBox(docentry::notAVatRate(), vb::vbExclamation | vb::vbOKOnly, kCheckTitle);
        SSTab1.setTab(1);
        return false;
    }
    // No sale goes below zero.
    const std::optional<discountlimit::Refusal> belowZero =
        discountlimit::refusal(lblDiscount.Caption(), lblNetTotal.Caption(),
                               {txtGrandTotal.Text(), TxtSalePercen.Text(), TxtSale.Text(), txtNetTotal.Text()});
    if (belowZero) {
        vb::MsgBox(belowZero->message, vb::vbExclamation | vb::vbOKOnly, kCheckTitle);
        SSTab1.setTab(1);
        if (belowZero->box == discountlimit::Box::Percent)
            TxtSalePercen.SetFocus();
        else if (belowZero->box == discountlimit::Box::Amount)
            TxtSale.SetFocus();
        return false;
    }
    // A discount typed may still make a total wider than its column.
    const std::optional<QString> refused = docentry::totalsRefusal({
        {lblGrandTotal.Caption(), txtGrandTotal.Text()},
        {lblDiscount.Caption(), TxtSale.Text()},
        {ChkField(VatCheck).Caption(), txtVat.Text()},
        {lblNetTotal.Caption(), txtNetTotal.Text()},
    });
    if (refused) {
        vb::MsgBox(*refused, vb::vbExclamation | vb::vbOKOnly, kCheckTitle);
        SSTab1.setTab(1);
        return false;
    }
    return true;
}

bool OneStepSalesForm::MarkQuotationUsed()
{
    if (!m_quotationImported || m_importedQuotation.isEmpty())
        return true;
    // A quotation deleted since the import is not asked about.
    if (onestepsale::quotationFlag(m_importedQuotation).value_or(QStringLiteral("0")) != QStringLiteral("1"))
        return true;
    const int answer =
        vb::MsgBox(QStringLiteral("ใบเสนอราคานี้เคยถูกทำรายการมาก่อนแล้วคุณต้องการทำรายการต่อหรือไม่?"),
                   vb::vbInformation | vb::vbYesNo | vb::vbDefaultButton2);
    return answer == vb::vbYes;
}

bool OneStepSalesForm::numbersFree()
{
    const OneStepNumberSet shown{txtInvoiceID.Text(), txtReceiptID.Text(), txtDeliveryOrderID.Text(),
                                 TxtDocNo.Text()};
    if (!onestepsale::numbersTaken(shown))
        return true;
    const int answer = vb::MsgBox(
        QStringLiteral("รหัสนี้มีอยู่แล้วในระบบ คุณต้องการให้ระบบสร้างรหัสอัตโนมัติให้หรือไม่"),
        vb::vbInformation | vb::vbYesNo, kResultTitle);
    if (answer != vb::vbYes)
        return false;
    NewDocumentNumbers();
    if (txtInvoiceID.Text().isEmpty()) {
        vb::MsgBox(kNoNumbers, vb::vbExclamation | vb::vbOKOnly, kCheckTitle);
        return false;
    }
    return true;
}

OneStepSale OneStepSalesForm::sale() const
{
    OneStepSale s;
    s.kind = m_settings.kind;
    s.numbers = {txtInvoiceID.Text(), txtReceiptID.Text(), txtDeliveryOrderID.Text(), TxtDocNo.Text()};
    s.paymentTerm = txtPaymentTerm.Text();
    s.poNumber = txtPONO.Text();
    s.date = txtDate.Text();
    s.name = txtName.Text();
    s.address = txtAddress.Text();
    s.phone = txtPhone.Text();
    s.fax = txtFAX.Text();
    s.comment = txtComment.Text();
    s.grandTotal = txtGrandTotal.Text();
    s.vat = txtVat.Text();
    s.netTotal = txtNetTotal.Text();
    s.useVat = ChkField(VatCheck).Value() == forms::vbChecked ? QStringLiteral("1") : QStringLiteral("0");
    s.vatRate = txtFieldData(VatRate).Text();
    s.discountAmount = TxtSale.Text();
    s.discountPercent = TxtSalePercen.Text();
    s.buyerTaxId = TxtCustTaxID.Text();
    s.buyerBranch = TxtCustBranch.Text();
    s.lines = m_grid.lines();
    if (m_quotationImported)
        s.quotationNo = m_importedQuotation;
    return s;
}

void OneStepSalesForm::CmdSave_Click()
{
    // The click that left a refused discount was answered there.
    if (std::exchange(m_discountTold, false) && (!discountRefusal(TxtSale).isEmpty()
                                                 || !discountRefusal(TxtSalePercen).isEmpty()))
        return;
    if (!passesChecks())
        return;
    // No document goes under an empty or partial number.
    if (txtInvoiceID.Text().isEmpty() || txtReceiptID.Text().isEmpty() || txtDeliveryOrderID.Text().isEmpty())
        NewDocumentNumbers();
    if (txtInvoiceID.Text().isEmpty()) {
        vb::MsgBox(kNoNumbers, vb::vbExclamation | vb::vbOKOnly, kCheckTitle);
        return;
    }
    if (!passesValueChecks())
        return;
    if (!MarkQuotationUsed())
        return;
    try {
        if (!numbersFree())
            return;
        onestepsale::SaveSalesDocuments(sale());
    } catch (const vb::Error& e) {
        if (ado::IsKeyViolation(e))
            vb::MsgBox(QStringLiteral("รหัสเอกสารนี้มีอยู่แล้วในระบบ กรุณาเพิ่มข้อมูลใหม่อีกครั้ง"),
                       vb::vbInformation | vb::vbOKOnly, kStateTitle);
        else
            showError(e, DatabaseStep::Save);
        return;
    }
    ClearDocument();
    offerPrint();
    m_entry->ClearItemEntry();
    NewDocumentNumbers();
    m_quotationImported = false;
    m_importedQuotation.clear();
    setDiscountEnabled(false);
}

void OneStepSalesForm::offerPrint()
{
    const int answer = vb::MsgBox(QStringLiteral("คุณต้องการพิมพ์เอกสารเดี๋ยวนี้หรือไม่?"),
                                  vb::vbInformation | vb::vbYesNo | vb::vbDefaultButton2,
                                  QStringLiteral("พิมพ์เอกสาร"));
    if (answer != vb::vbYes)
        return;
    frmPrintChoice& choice = forms::New<frmPrintChoice>();
    choice.invoiceid = txtInvoiceID.Text();
    choice.receiptid = txtReceiptID.Text();
    choice.deliveryOrderid = txtDeliveryOrderID.Text();
    choice.itemType = m_settings.kind;
    choice.Show();
}

void OneStepSalesForm::ClearDocument()
{
    for (forms::TextBox* box : {&txtName, &txtAddress, &txtFAX, &txtPhone, &txtComment, &txtContactName, &txtPONO,
                                &txtPaymentTerm})
        box->setText(QString());
    for (forms::TextBox* box : {&txtGrandTotal, &txtNetTotal, &txtVat, &TxtSale})
        box->setText(QStringLiteral("0.00"));
    for (forms::TextBox* box : {&TxtSalePercen, &TxtCustTaxID, &TxtCustBranch})
        box->setText(QString());
    m_grid.clearGrid();
}
