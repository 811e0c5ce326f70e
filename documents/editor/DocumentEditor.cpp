#include "documents/editor/DocumentEditor.h"

#include "core/data/sysQueries.h"
#include "core/lookup/clsListView.h"
#include "core/lookup/clsListViewVatBuy.h"
#include "core/lookup/clsMonthView.h"
#include "core/messages/ErrorMessageDialog.h"
#include "core/printing/PrintPreviewWindow.h"
#include "core/startup/sysGlobal.h"
#include "core/text/DateEntry.h"
#include "core/text/ThaiDate.h"
#include "core/values/IdentityNumber.h"
#include "core/values/modGen_Func.h"
#include "documents/editor/DocumentAmounts.h"
#include "documents/editor/DocumentEntryChecks.h"
#include "documents/editor/DocumentPickers.h"
#include "documents/editor/DocumentTotals.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/reports/Report.h"
#include "platform/forms/Constants.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MDIForm.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Date.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/MsgBox.h"

#include <QDate>
#include <QScopedValueRollback>

#include <algorithm>

namespace {

const QString kCheckTitle = QStringLiteral("พบข้อผิดพลาด");
const QString kResultTitle = QStringLiteral("ผลการทำงาน");
constexpr int kOneLine = 315;
constexpr int kVerticalScrollBar = 2;

const QString kGoods = QStringLiteral("สินค้า");
const QString kServices = QStringLiteral("บริการ");

void refuse(const QString& message)
{
    vb::MsgBox(message, vb::vbExclamation | vb::vbOKOnly, kCheckTitle);
}

QString todayText()
{
    QString date = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    return FormatDateText(date, 4);
}

}  // namespace

DocumentEditor::DocumentEditor(DocumentMembers members)
    : DataEntryForm(members.windowName),
      lineFrame(SSTab1.Page(1), members.lineFrameName),
      m_members(std::move(members)),
      m_numbering(m_members.headerTable, m_members.numberColumn, m_members.prefixColumn),
      m_lines(m_members.lineTable, m_members.lineNumberColumn),
      m_grid(MSHFlexGrid1, m_members.wideNameWidth, m_members.narrowNameWidth)
{
    m_grid.setAmountWidth(m_members.amountWidth);
    m_grid.setNameHeaderLeft(m_members.nameHeaderLeft);
    layOutWindow();
    m_grid.setUp();
    m_entry = std::make_unique<LineEntry>(
        LineEntryControls{txtFieldListName, txtFieldDescription, txtFieldAmount, txtFieldUOM, txtFieldUnit, Command1,
                          CmdEdit, Command2},
        m_grid, [this] { ComputeTotals(); });
    m_entry->setTotalsCheck([this](const std::vector<QString>& amountCells) {
        const DocumentBoxes& b = m_members.boxes;
        return doctotals::computeWithin(amountCells, text(b.discountPercent), text(b.discountAmount),
                                        ChkField(b.useVat).Value() == forms::vbChecked, text(b.vatRate))
            .has_value();
    });
    // The record.
    requiredBoxes = m_members.requiredBoxes;
    keyBoxes = {m_members.boxes.number};
    mapped.checkBoxes = &ChkField;
    mapped.comboBoxes = &CboField;
    mapped.buttons = &CmdField;
    wireEvents();
}

// ---------------------------------------------------------------------------
// Layout

void DocumentEditor::layOutWindow()
{
    setMDIChild(true);
    setBorderStyle(forms::vbFixedSingle);
    setMaxButton(false);
    setCaption(m_members.designCaption);
    Move(0, 0, 10080, 8400 + contactRowsHeight() + supplierRowHeight());
    // The seller's tax id, and the invoice a document is filled from.
    const int band = layTitleBand(m_members.title) + 60;
    fraSellerTaxId.setCaption(QStringLiteral("เลขประจำตัวผู้เสียภาษี"));
    fraSellerTaxId.Move(60, band, 3000, 660);
    if (m_members.boxes.sellerTaxId >= 0)
        txtFieldData.add(m_members.boxes.sellerTaxId, fraSellerTaxId).Move(120, 260, 2760, kOneLine);
    else
        fraSellerTaxId.setVisible(false);
    fraImport.setCaption(QStringLiteral("นำเข้าข้อมูลจากใบแจ้งหนี้"));
    fraImport.Move(3180, band, 5200, 660);
    if (m_members.import == DocumentImport::FromInvoice) {
        const int source = m_members.boxes.sourceInvoice;
        placeBox(fraImport, source, source, QStringLiteral("เลขที่ใบแจ้งหนี้"), 120, 260, 1500, 2600);
        forms::CommandButton& pick = CmdField.add(source, fraImport);
        pick.Move(4260, 255, 420, 330);
        pick.setCaption(QStringLiteral("..."));
    } else {
        fraImport.setVisible(false);
    }
    // The copy of an earlier invoice, shown while a new one is written.
    Adodc2.setVisible(false);
    lblCopy.setCaption(m_members.copyCaption);
    lblCopy.Move(3300, band + 260, 1900, 285);
    Combo1.Move(5220, band + 230, 2200, kOneLine);
    CmdImport.Move(7500, band + 200, 975, 375);
    CmdImport.setCaption(QStringLiteral("นำเข้า"));
    if (m_members.boxes.sellerTaxId < 0) {
        // Without the seller's tax id the band is free from its left.
        lblCopy.Move(120, band + 260, 2600, 285);
        Combo1.Move(2760, band + 230, 2200, kOneLine);
        CmdImport.Move(5040, band + 200, 975, 375);
    }
    lblCopy.setVisible(false);
    Combo1.setVisible(false);
    CmdImport.setVisible(false);
    Type_Paper2.setVisible(false);

    const int tabTop = band + 720;
    SSTab1.Move(60, tabTop, ScaleWidth() - 120, ScaleHeight() - tabTop - 60);
    SSTab1.setTabCaption(0, m_members.headerPageCaption);
    SSTab1.setTabCaption(1, m_members.linesPageCaption);
    layOutHeader();
    layOutLines();
}

void DocumentEditor::placeBox(forms::Container& container, int box, int label, const QString& caption, int left,
                              int top, int labelWidth, int boxWidth, int boxHeight)
{
    if (box < 0)
        return;
    forms::Label& name = lblName.add(label, container);
    name.setCaption(caption);
    name.Move(left, top + 30, labelWidth, 285);
    forms::TextBox& entry = txtFieldData.add(box, container);
    entry.Move(left + labelWidth, top, boxWidth, boxHeight);
    if (boxHeight > kOneLine) {
        entry.setMultiLine(true);
        entry.setScrollBars(kVerticalScrollBar);
    }
}

void DocumentEditor::layOutHeader()
{
    const DocumentBoxes& b = m_members.boxes;
    const int width = SSTab1.Width() - 240;
    // The seller's tax id has a frame for a label.
    if (b.sellerTaxId >= 0)
        lblName.add(b.sellerTaxId, fraSellerTaxId).setVisible(false);

    Frame1.setCaption(QStringLiteral("ข้อมูลทั่วไป"));
    Frame1.Move(120, 420, width, 1140);
    placeBox(Frame1, b.number, b.number, m_members.numberCaption, 120, 300, 1800, 2200);
    placeBox(Frame1, b.paymentTerm, b.paymentTerm, QStringLiteral("Payment Term"), 4400, 300, 1500, 3300);
    placeBox(Frame1, b.poReference, b.poReference, m_members.poCaption, 120, 700, 1800, 2200);
    placeBox(Frame1, b.date, b.date, m_members.dateCaption, 4400, 700, 1500, 1500);
    forms::CommandButton& datePick = CmdField.add(b.date, Frame1);
    datePick.Move(7460, 695, 420, 330);
    datePick.setCaption(QStringLiteral("..."));

    Frame3.setCaption(m_members.buyerFrameCaption);
    Frame3.Move(120, 1640, width, 2340);
    placeBox(Frame3, b.name, b.name, m_members.nameCaption, 120, 300, 1800, 5900);
    forms::CommandButton& buyerPick = CmdField.add(b.name, Frame3);
    buyerPick.Move(7860, 295, 420, 330);
    buyerPick.setCaption(QStringLiteral("..."));
    placeBox(Frame3, b.address, b.address, QStringLiteral("ที่อยู่"), 120, 700, 1800, 6360, 700);
    placeBox(Frame3, b.phone, b.phone, QStringLiteral("โทรศัพท์"), 120, 1480, 1800, 2200);
    placeBox(Frame3, b.fax, b.fax, QStringLiteral("โทรสาร"), 4400, 1480, 1000, 2700);
    placeBox(Frame3, b.buyerTaxId, b.buyerTaxId, QStringLiteral("เลขประจำตัวผู้เสียภาษี"), 120, 1880, 1800, 2200);
    placeBox(Frame3, b.buyerBranch, b.buyerBranch, QStringLiteral("สาขา"), 4400, 1880, 1000, 2700);

    Frame4.setCaption(m_members.typeFrameCaption);
    Frame4.Move(120, 4060, 3000, 760);
    lblType.setCaption(QStringLiteral("ประเภท"));
    lblType.Move(120, 330, 800, 285);
    if (m_members.kindOfSaleCombo) {
        forms::ComboBox& kind = CboField.add(b.type, Frame4);
        kind.Move(950, 300, 1900, kOneLine);
        kind.AddItem(kGoods);
        kind.AddItem(kServices);
    } else {
        Frame4.setVisible(false);
    }
    // The kind's box is only the combo's store.
    if (b.type >= 0)
        txtFieldData.add(b.type, Frame4).setVisible(false);

    Frame6.setCaption(QStringLiteral("หมายเหตุ"));
    Frame6.Move(3240, 4060, width - 3120, 1300);
    txtFieldData.add(b.comment, Frame6).Move(120, 280, width - 3360, 900);
    txtFieldData(b.comment).setMultiLine(true);
    txtFieldData(b.comment).setScrollBars(kVerticalScrollBar);
    if (!m_members.kindOfSaleCombo) {
        // The comment takes the kind's place.
        Frame6.Move(120, Frame6.Top(), width, Frame6.Height());
        txtFieldData(b.comment).setWidth(width - 240);
    }
    layOutContactAndSigner();
    layOutSupplierRow();
    // Labels the controller reads for the message codes of boxes without
    // a caption of their own.
    for (int i = 0; i < m_members.boxCount; ++i) {
        if (!lblName.Exists(i))
            lblName.add(i, Frame6).setVisible(false);
    }
    for (const auto& [index, code] : m_members.labelCodes)
        lblName(index).setTag(code);
}

int DocumentEditor::contactRowsHeight() const
{
    const DocumentBoxes& b = m_members.boxes;
    return b.validity >= 0 || b.contact >= 0 || m_members.signerFrame ? 1140 : 0;
}

int DocumentEditor::supplierRowHeight() const
{
    const DocumentBoxes& b = m_members.boxes;
    return b.attention >= 0 || b.email >= 0 ? 400 : 0;
}

// The supplier's contact person and e-mail in a row under the buyer's
// boxes: the buyer's frame grows and the frames under it move down.
void DocumentEditor::layOutSupplierRow()
{
    const DocumentBoxes& b = m_members.boxes;
    const int extra = supplierRowHeight();
    if (extra == 0)
        return;
    Frame3.setHeight(Frame3.Height() + extra);
    for (forms::Frame* below : {&Frame4, &Frame6})
        below->setTop(below->Top() + extra);
    placeBox(Frame3, b.attention, b.attention, QStringLiteral("Attn:"), 120, 2280, 1800, 2200);
    placeBox(Frame3, b.email, b.email, QStringLiteral("อีเมลล์"), 4400, 2280, 1000, 2700);
}

// The validity and the contact under the number and the date, the use-sign
// box beside the contact, the signer's frame below: the general frame grows
// and the frames under it move down.
void DocumentEditor::layOutContactAndSigner()
{
    const DocumentBoxes& b = m_members.boxes;
    const int extra = contactRowsHeight();
    if (!m_members.signerFrame)
        FrmSign.setVisible(false);
    if (extra == 0)
        return;
    Frame1.setHeight(Frame1.Height() + extra);
    for (forms::Frame* below : {&Frame3, &Frame4, &Frame6})
        below->setTop(below->Top() + extra);
    placeBox(Frame1, b.validity, b.validity, m_members.validityCaption, 120, 700, 1800, 2200);
    if (b.contact >= 0) {
        placeBox(Frame1, b.contact, b.contact, m_members.contactCaption, 120, 1100, 1800, 1780);
        forms::CommandButton& pick = CmdField.add(b.contact, Frame1);
        pick.Move(3740, 1095, 420, 330);
        pick.setCaption(QStringLiteral("..."));
    }
    if (m_members.signerFrame) {
        forms::CheckBox& useSign = ChkField.add(b.useSign, Frame1);
        useSign.setCaption(m_members.useSignCaption);
        useSign.Move(4400, 1100, 3400, kOneLine);
        // The flag's box is only the check box's store.
        txtFieldData.add(b.useSign, Frame1).setVisible(false);
        FrmSign.Move(120, 1440, Frame1.Width() - 240, 700);
        placeBox(FrmSign, b.signer, b.signer, m_members.signerCaption, 120, 260, 1680, 4380);
        forms::CommandButton& pick = CmdField.add(b.signer, FrmSign);
        pick.Move(6220, 255, 420, 330);
        pick.setCaption(QStringLiteral("..."));
        FrmSign.setEnabled(false);
    }
}

void DocumentEditor::layOutLines()
{
    const DocumentBoxes& b = m_members.boxes;
    lineFrame.Move(120, 420, SSTab1.Width() - 240, 5300);
    const int right = lineFrame.Width() - 120;

    Label1.setCaption(QStringLiteral("สินค้า/บริการ :"));
    Label1.Move(120, 270, 1300, 285);
    txtFieldListName.Move(1450, 240, 3900, kOneLine);
    if (m_members.itemHistory) {
        txtFieldListName.setWidth(3420);
        forms::CommandButton& history = CmdDetail.add(0, lineFrame);
        history.Move(4930, 235, 420, 330);
        history.setCaption(QStringLiteral("..."));
        history.setEnabled(false);
    }
    Label2.setCaption(QStringLiteral("รายละเอียด :"));
    Label2.Move(120, 630, 1300, 285);
    txtFieldDescription.Move(1450, 600, 3900, 1000);
    Quantity.setCaption(QStringLiteral("จำนวน :"));
    Quantity.Move(5550, 270, 1300, 285);
    txtFieldAmount.Move(6880, 240, right - 6880, kOneLine);
    Label3.setCaption(QStringLiteral("หน่วย :"));
    Label3.Move(5550, 630, 1300, 285);
    txtFieldUOM.Move(6880, 600, right - 6880, kOneLine);
    Label4.setCaption(QStringLiteral("ราคาต่อหน่วย :"));
    Label4.Move(5550, 990, 1300, 285);
    txtFieldUnit.Move(6880, 960, right - 6880, kOneLine);
    Picture1.Move(right - 2925, 1320, 2925, 375);
    Picture1.setBorderStyle(0);
    CmdEdit.Move(0, 0, 975, 375);
    CmdEdit.setCaption(m_members.editCaption);
    Command1.Move(975, 0, 975, 375);
    Command1.setCaption(m_members.addCaption);
    Command2.Move(1950, 0, 975, 375);
    Command2.setCaption(m_members.deleteCaption);

    MSHFlexGrid1.Move(120, 1760, m_members.gridWidth, 1935);

    const int amountLeft = right - 2000;
    const auto amountBox = [&](int index, int top) {
        forms::TextBox& box = txtFieldData.add(index, lineFrame);
        box.Move(amountLeft, top, 2000, kOneLine);
        box.setAlignment(forms::vbRightJustify);
    };
    lblGrandTotal.setCaption(QStringLiteral("จำนวนเงิน / Grand Total"));
    lblGrandTotal.setAlignment(forms::vbRightJustify);
    lblGrandTotal.Move(amountLeft - 3100, 3810, 3000, 285);
    amountBox(b.grandTotal, 3780);

    lblDiscount.setCaption(QStringLiteral("ส่วนลด"));
    lblDiscount.setAlignment(forms::vbRightJustify);
    lblDiscount.Move(amountLeft - 3100, 4170, 1100, 285);
    forms::TextBox& percent = txtFieldData.add(b.discountPercent, lineFrame);
    percent.Move(amountLeft - 1900, 4140, 1000, kOneLine);
    percent.setAlignment(forms::vbRightJustify);
    lblDiscountPercent.setCaption(QStringLiteral("%"));
    lblDiscountPercent.Move(amountLeft - 820, 4170, 300, 285);
    amountBox(b.discountAmount, 4140);

    forms::CheckBox& vat = ChkField.add(b.useVat, lineFrame);
    vat.setCaption(QStringLiteral("จำนวนภาษีมูลค่าเพิ่ม / VAT"));
    vat.Move(amountLeft - 4900, 4500, 2900, kOneLine);
    forms::TextBox& rate = txtFieldData.add(b.vatRate, lineFrame);
    rate.Move(amountLeft - 1900, 4500, 1000, kOneLine);
    rate.setAlignment(forms::vbCenter);
    lblVatPercent.setCaption(QStringLiteral("%"));
    lblVatPercent.Move(amountLeft - 820, 4530, 300, 285);
    amountBox(b.vat, 4500);
    // The VAT flag's box is only the check box's store.
    txtFieldData.add(b.useVat, lineFrame).setVisible(false);

    lblNetTotal.setCaption(QStringLiteral("จำนวนเงินรวมทั้งสิ้น / Net Total"));
    lblNetTotal.setAlignment(forms::vbRightJustify);
    lblNetTotal.Move(amountLeft - 3100, 4890, 3000, 285);
    amountBox(b.netTotal, 4860);
}

void DocumentEditor::wireEvents()
{
    Activate = [this] { Form_Activate(); };
    txtFieldData.handle(&forms::TextBox::GotFocus, [this](int Index) { txtFieldData_GotFocus(Index); });
    txtFieldData.handle(&forms::TextBox::Change, [this](int Index) { txtFieldData_Change(Index); });
    txtFieldData.handle(&forms::TextBox::KeyPress,
                        [this](int Index, int& KeyAscii) { txtFieldData_KeyPress(Index, KeyAscii); });
    txtFieldData.handle(&forms::TextBox::LostFocus, [this](int Index) { txtFieldData_LostFocus(Index); });
    ChkField.handle(&forms::CheckBox::Click, [this](int Index) { ChkField_Click(Index); });
    CmdField.handle(&forms::CommandButton::Click, [this](int Index) { CmdField_Click(Index); });
    CmdImport.Click = [this] { CmdImport_Click(); };
    CmdDetail.handle(&forms::CommandButton::Click, [this](int Index) { CmdDetail_Click(Index); });
}

// ---------------------------------------------------------------------------
// Load

QString DocumentEditor::recordSource() const
{
    QString sql = m_members.selectList + m_members.fromText;
    if (!m_singleDocument.isEmpty())
        sql += QStringLiteral("  WHERE ") + m_members.numberColumn + QStringLiteral(" = ?");
    return sql + m_members.orderText;
}

std::vector<vb::Variant> DocumentEditor::recordSourceParameters() const
{
    if (m_singleDocument.isEmpty())
        return {};
    return {vb::Variant(m_singleDocument)};
}

void DocumentEditor::beforeLoad()
{
    // A print run names one document: this load shows only it, and the
    // name serves this load alone.
    if (m_members.printGlobal) {
        m_singleDocument = *m_members.printGlobal;
        m_members.printGlobal->clear();
    }
}

void DocumentEditor::afterLoad()
{
    if (const forms::MDIForm* main = forms::FormRegistry::instance().mdiForm())
        setIcon(main->Icon());
    LoadItems();
}


// ---------------------------------------------------------------------------
// Boxes

const forms::TextBox& DocumentEditor::box(int index) const
{
    return txtFieldData(index);
}

QString DocumentEditor::text(int index) const
{
    return index >= 0 && txtFieldData.Exists(index) ? txtFieldData(index).Text() : QString();
}

void DocumentEditor::setText(int index, const QString& value)
{
    if (index >= 0 && txtFieldData.Exists(index))
        txtFieldData(index).setText(value);
}

void DocumentEditor::setEnableControl(bool enabled)
{
    lineFrame.setEnabled(enabled);
    if (m_members.signerFrame && ChkField(m_members.boxes.useSign).Value() == forms::vbChecked)
        FrmSign.setEnabled(enabled);
}

void DocumentEditor::useSignChanged()
{
    const DocumentBoxes& b = m_members.boxes;
    const bool signs = ChkField(b.useSign).Value() == forms::vbChecked;
    FrmSign.setEnabled(signs);
    if (!signs)
        setText(b.signer, QString());
}

void DocumentEditor::setItemHistoryEnabled(bool enabled)
{
    if (m_members.itemHistory)
        CmdDetail(0).setEnabled(enabled);
}

void DocumentEditor::setTotalsEnabled(bool enabled)
{
    const DocumentBoxes& b = m_members.boxes;
    box(b.grandTotal).setEnabled(enabled);
    box(b.vat).setEnabled(enabled);
    box(b.netTotal).setEnabled(enabled);
}

void DocumentEditor::Form_Activate()
{
    m_entry->activate();
    m_grid.layOut();
}

// ---------------------------------------------------------------------------
// Lines

void DocumentEditor::LoadItems()
{
    m_grid.showLines(m_lines.load(text(m_members.boxes.number)));
}

void DocumentEditor::reloadLines()
{
    LoadItems();
    m_grid.applyNameWidth();
}

void DocumentEditor::SaveItems()
{
    std::vector<DocumentLine> lines = m_grid.lines();
    m_lines.save(text(m_members.boxes.number), lines);
}

void DocumentEditor::writeRelatedRows()
{
    SaveItems();
}

void DocumentEditor::deleteRelatedRows()
{
    m_lines.remove(text(m_members.boxes.number));
}

// ---------------------------------------------------------------------------
// Totals

void DocumentEditor::ComputeTotals()
{
    const DocumentBoxes& b = m_members.boxes;
    const bool vatCharged = ChkField(b.useVat).Value() == forms::vbChecked;
    const TotalsTexts totals = doctotals::compute(m_grid.amountCells(), text(b.discountPercent),
                                                  text(b.discountAmount), vatCharged, text(b.vatRate));
    setText(b.grandTotal, totals.grandTotal);
    setText(b.discountAmount, totals.discountAmount);
    setText(b.vat, totals.vat);
    setText(b.netTotal, totals.netTotal);
}

void DocumentEditor::ClearTotals()
{
    const DocumentBoxes& b = m_members.boxes;
    const QString zero = QStringLiteral("0.00");
    setText(b.grandTotal, zero);
    setText(b.vat, zero);
    setText(b.netTotal, zero);
    setText(b.discountAmount, zero);
    setText(b.discountPercent, QString());
}

void DocumentEditor::ComputeNetTotal()
{
    const DocumentBoxes& b = m_members.boxes;
    setText(b.netTotal, doctotals::netTotal(text(b.grandTotal), text(b.discountAmount), text(b.vat)));
}

void DocumentEditor::UpdateVatFieldState()
{
    const DocumentBoxes& b = m_members.boxes;
    box(b.vat).setEnabled(ChkField(b.useVat).Value() == forms::vbChecked);
    if (!box(b.discountAmount).Enabled())
        box(b.vat).setEnabled(false);
}

bool DocumentEditor::IsVatHandEdited() const
{
    const DocumentBoxes& b = m_members.boxes;
    return doctotals::isVatHandEdited(text(b.vatRate), text(b.grandTotal), text(b.discountAmount), text(b.vat));
}

void DocumentEditor::ChkField_Click(int Index)
{
    if (m_members.signerFrame && Index == m_members.boxes.useSign) {
        // A record shown only shows its flag.
        if (isAddEdit)
            useSignChanged();
        return;
    }
    if (Index != m_members.boxes.useVat)
        return;
    if (isAddEdit)
        ComputeTotals();
    UpdateVatFieldState();
}

void DocumentEditor::txtFieldData_GotFocus(int Index)
{
    const auto& boxes = m_members.selectOnFocus;
    if (std::find(boxes.begin(), boxes.end(), Index) == boxes.end())
        return;
    forms::TextBox& b = box(Index);
    b.setSelStart(0);
    b.setSelLength(int(b.Text().size()));
}

void DocumentEditor::txtFieldData_Change(int Index)
{
    const DocumentBoxes& b = m_members.boxes;
    if (Index == b.type) {
        if (m_members.kindOfSaleCombo)
            CboField(b.type).setText(text(b.type));
        return;
    }
    // The discount rules are the user's: a record shown by a move keeps
    // the texts it stored.
    if (!isAddEdit)
        return;
    if (Index == b.discountAmount && text(b.discountAmount).isEmpty())
        setText(b.discountPercent, QString());
    else if (Index == b.discountPercent && text(b.discountPercent).isEmpty() && !m_typingAmount)
        setText(b.discountAmount, QStringLiteral("0.00"));
}

void DocumentEditor::txtFieldData_KeyPress(int Index, int& KeyAscii)
{
    const DocumentBoxes& b = m_members.boxes;
    if (Index != b.vat && Index != b.discountPercent && Index != b.discountAmount)
        return;
    if (!doctotals::keepsAmountKey(KeyAscii))
        KeyAscii = 0;
    // Typing an amount gives the discount as an amount.
    if (Index == b.discountAmount && isAddEdit) {
        const QScopedValueRollback typing(m_typingAmount, true);
        setText(b.discountPercent, QString());
    }
}

void DocumentEditor::txtFieldData_LostFocus(int Index)
{
    // Search criteria are no amounts to work out.
    if (!isAddEdit)
        return;
    const DocumentBoxes& b = m_members.boxes;
    if (Index == b.vat) {
        ComputeNetTotal();
    } else if (Index == b.discountAmount) {
        const std::optional<Money> amount = docamounts::read(text(b.discountAmount));
        if (!amount) {
            setText(b.discountAmount, QStringLiteral("0"));
            setText(b.discountPercent, QString());
        } else if (amount->isZero()) {
            setText(b.discountPercent, QString());
        }
        ComputeTotals();
    } else if (Index == b.discountPercent) {
        setText(b.discountPercent, doctotals::cappedPercent(text(b.discountPercent)));
        if (text(b.discountPercent).isEmpty())
            return;
        ComputeTotals();
    }
}

// ---------------------------------------------------------------------------
// Numbering

std::optional<QString> DocumentEditor::getKey() const
{
    return m_numbering.getKey();
}

qint32 DocumentEditor::CheckKey() const
{
    return m_numbering.CheckKey(text(m_members.boxes.number));
}

bool DocumentEditor::duplicateNumberStep()
{
    if (CheckKey() < 1)
        return true;
    const int answer = vb::MsgBox(
        QStringLiteral("รหัสนี้มีอยู่แล้วในระบบ คุณต้องการให้ระบบสร้างรหัสอัตโนมัติให้หรือไม่"),
        vb::vbInformation | vb::vbYesNo, kResultTitle);
    if (answer != vb::vbYes)
        return false;
    const std::optional<QString> fresh = getKey();
    if (!fresh) {
        refuse(QStringLiteral("ไม่พบข้อมูลบริษัท กรุณาบันทึกข้อมูลบริษัทก่อน"));
        return false;
    }
    if (*fresh != text(m_members.boxes.number))
        setText(m_members.boxes.number, *fresh);
    return true;
}

// ---------------------------------------------------------------------------
// Toolbar

bool DocumentEditor::checkBuyerTaxId()
{
    const QString id = text(m_members.boxes.buyerTaxId);
    if (id.isEmpty())
        return true;
    if (!IsDigitsOnly(id)) {
        ShowMessage(QStringLiteral("11006"));
        return false;
    }
    if (id.size() < 13) {
        ShowMessage(QStringLiteral("11027"));
        return false;
    }
    return true;
}

// The date must be one of the calendar (it is stored as "dd/mm/yyyy" in the
// Buddhist era, what the summaries count by), the VAT rate a percentage and
// each total as wide as its column at most.
bool DocumentEditor::checkValues()
{
    const DocumentBoxes& b = m_members.boxes;
    const QString date = text(b.date);
    // An empty required date is the controller's to report.
    const bool required = std::find(requiredBoxes.begin(), requiredBoxes.end(), b.date) != requiredBoxes.end();
    if (!(date.isEmpty() && required)) {
        const std::optional<QString> stored = StoredDateText(date);
        if (!stored) {
            refuse(docentry::notADate(m_members.dateCaption));
            SSTab1.setTab(0);
            box(b.date).SetFocus();
            return false;
        }
        setText(b.date, *stored);
    }
    if (!docentry::isVatRate(text(b.vatRate), ChkField(b.useVat).Value() == forms::vbChecked)) {
        refuse(docentry::notAVatRate());
        SSTab1.setTab(1);
        box(b.vatRate).SetFocus();
        return false;
    }
    // A discount or VAT typed may still make a total wider than its column.
    const std::optional<QString> wide = docentry::tooWideTotal({
        {lblGrandTotal.Caption(), text(b.grandTotal)},
        {lblDiscount.Caption(), text(b.discountAmount)},
        {ChkField(b.useVat).Caption(), text(b.vat)},
        {lblNetTotal.Caption(), text(b.netTotal)},
    });
    if (wide) {
        refuse(docentry::totalTooWide(*wide));
        SSTab1.setTab(1);
        return false;
    }
    return true;
}

bool DocumentEditor::passesSaveChecks()
{
    const DocumentBoxes& b = m_members.boxes;
    if (CountItems() < 1) {
        refuse(QStringLiteral("กรุณา ใส่รายการสินค้า/บริการ ก่อนที่บันทึกข้อมูล"));
        SSTab1.setTab(1);
        txtFieldListName.SetFocus();
        return false;
    }
    for (const FilledCheck* check : {&m_members.nameCheck, &m_members.addressCheck}) {
        if (check->box >= 0 && text(check->box).isEmpty()) {
            refuse(check->message);
            SSTab1.setTab(0);
            box(check->box).SetFocus();
            return false;
        }
    }
    if (m_members.checksBuyerTaxId && !checkBuyerTaxId())
        return false;
    if (!checkValues())
        return false;
    if (ChkField(b.useVat).Value() == forms::vbChecked && IsVatHandEdited()) {
        const int answer = vb::MsgBox(
            QStringLiteral("คุณได้ทำการแก้ไขจำนวนภาษีมูลค่าเพิ่มเอง คุณต้องการบันทึกข้อมูล หรือไม่?"),
            vb::vbQuestion | vb::vbYesNo);
        if (answer != vb::vbYes)
            return false;
    }
    if (m_entry->editShown()) {
        m_entry->ConfirmItemEdit();
        // A line taken over with a quantity or price that is no number was
        // refused: the save waits for it.
        if (m_entry->isItemEditPending())
            return false;
    }
    if (m_members.kindOfSaleCombo)
        setText(b.type, CboField(b.type).Text());
    // Only a new document's number can be taken: a stored one is never
    // replaced.
    if (PrimaryCLS->IsAddRec() && !duplicateNumberStep())
        return false;
    return true;
}

bool DocumentEditor::beforeToolbarAction(RecordAction action)
{
    switch (action) {
    case RecordAction::Save:
        m_savingFound = PrimaryCLS->IsSearch();
        return passesSaveChecks();
    case RecordAction::Add:
        // Numbering and the seller's details come from the company row.
        if (!m_numbering.stem(qint16(QDate::currentDate().year()))) {
            refuse(QStringLiteral("ไม่พบข้อมูลบริษัท กรุณาบันทึกข้อมูลบริษัทก่อน"));
            return false;
        }
        return true;
    default:
        return true;
    }
}

void DocumentEditor::afterToolbarAction(RecordAction action, bool done)
{
    if (!done)
        return;
    const DocumentBoxes& b = m_members.boxes;
    switch (action) {
    case RecordAction::Edit:
        setTotalsEnabled(false);
        box(b.discountPercent).setEnabled(true);
        setItemHistoryEnabled(true);
        if (m_members.vatTypedAfterEdit)
            UpdateVatFieldState();
        break;
    case RecordAction::Add:
        defaultsOfNewDocument();
        break;
    case RecordAction::Save:
        showImportControls(false);
        m_entry->ClearItemEntry();
        box(b.discountPercent).setEnabled(false);
        setItemHistoryEnabled(false);
        if (m_savingFound)
            reloadLines();
        break;
    case RecordAction::Search:
        setTotalsEnabled(false);
        // Applied criteria show another document: its lines with it.
        if (PrimaryCLS->mode() == RecordMode::SearchResults)
            reloadLines();
        break;
    case RecordAction::Cancel:
        reloadLines();
        m_entry->ClearItemEntry();
        showImportControls(false);
        setItemHistoryEnabled(false);
        break;
    case RecordAction::Delete:
        LoadItems();
        break;
    case RecordAction::Print:
        // A kind without a printed title of its own prints the layout's.
        if (!m_members.printKind.isEmpty())
            gHeaderTitle = GetHeaderTitle(m_members.printKind, CboField(b.type).Text());
        cmdPrint();
        break;
    case RecordAction::FirstRecord:
    case RecordAction::PreviousRecord:
    case RecordAction::NextRecord:
    case RecordAction::LastRecord:
        reloadLines();
        break;
    default:
        break;
    }
}

void DocumentEditor::defaultsOfNewDocument()
{
    const DocumentBoxes& b = m_members.boxes;
    if (m_members.kindOfSaleCombo)
        CboField(b.type).setText(kGoods);
    m_grid.clearGrid();
    ClearTotals();
    setText(b.date, todayText());
    setText(b.sellerTaxId, GetCompanyVatId());
    setText(b.vatRate, GetCompanyField(QStringLiteral("VAT_AMOUNT")));
    if (const std::optional<QString> number = getKey())
        setText(b.number, *number);
    // The header's page, the number ready to be typed over.
    SSTab1.setTab(0);
    forms::TextBox& number = box(b.number);
    number.SetFocus();
    number.setSelStart(0);
    number.setSelLength(int(number.Text().size()));
    m_entry->ClearItemEntry();
    if (m_members.signerFrame) {
        // A new document starts without a signer.
        ChkField(b.useSign).setValue(forms::vbUnchecked);
        FrmSign.setEnabled(false);
    }
    setItemHistoryEnabled(true);
    ChkField(b.useVat).setValue(forms::vbChecked);
    showImportControls(true);
    box(b.discountPercent).setEnabled(true);
    setTotalsEnabled(false);
    UpdateVatFieldState();
}

void DocumentEditor::showImportControls(bool shown)
{
    if (m_members.import != DocumentImport::CopyEarlierInvoice)
        return;
    if (shown) {
        // The documents of the kind stored now.
        Adodc2.setConnectionString(GetConnectionString());
        Adodc2.setRecordSource(QStringLiteral("select * from ") + m_members.headerTable + QStringLiteral("  order by ")
                               + m_members.numberColumn + QStringLiteral(" desc "));
        Adodc2.Refresh();
        Combo1.setRowSource(&Adodc2);
        Combo1.setListField(m_members.numberColumn);
        Combo1.ReFill();
        Combo1.setText(QString());
    }
    lblCopy.setVisible(shown);
    Combo1.setVisible(shown);
    CmdImport.setVisible(shown);
}

// ---------------------------------------------------------------------------
// Print data

std::shared_ptr<ado::Recordset> DocumentEditor::printData(int paper) const
{
    return DocumentPrintData::build(m_members.printFields, DocumentPrintData::copies(paper, m_members.numberedCopies),
                                    gHeaderTitle,
                                    m_grid.lines(), [this](int index) { return text(index); });
}

void DocumentEditor::cmdPrint()
{
    if (m_members.printsOneSet) {
        showPrintData(createRecordset());
        return;
    }
    ado::Recordset company;
    company.Open(QStringLiteral("select  * from company "), *gConnection, ado::adOpenStatic, ado::adLockReadOnly,
                 ado::adCmdText);
    if (company.IsEOF())
        vb::Raise(vb::ErrNo::InvalidProcedureCall, QStringLiteral("ไม่พบข้อมูลบริษัท กรุณาบันทึกข้อมูลบริษัทก่อน"));
    QString paperText = NullToEmpty(company.value(QStringLiteral("Type_Paper2")));
    company.Close();
    if (m_members.keepsPaperSetting) {
        Type_Paper2.setText(paperText);
        paperText = Type_Paper2.Text();
    }
    bool whole = false;
    const int paper = paperText.trimmed().toInt(&whole);
    if (!whole)
        vb::Raise(vb::ErrNo::TypeMismatch,
                  QStringLiteral("ชนิดกระดาษของเอกสารในข้อมูลบริษัท \"%1\" ไม่ใช่ตัวเลข").arg(paperText));
    showPrintData(printData(paper));
}

void DocumentEditor::showPrintData(const std::shared_ptr<ado::Recordset>& data)
{
    PrintPreviewWindow& window = m_members.printWindow();
    window.Report().SetText(m_members.vatCaptionObject, QStringLiteral("จำนวนภาษีมูลค่าเพิ่ม / VAT ")
                                                            + text(m_members.boxes.vatRate) + QStringLiteral(" %"));
    gReportRecordset = data;
    window.showPrintData();
}

std::shared_ptr<ado::Recordset> DocumentEditor::createRecordset() const
{
    return printData(m_members.printsOneSet ? 1 : 0);
}

std::shared_ptr<ado::Recordset> DocumentEditor::createRecordset2() const
{
    return printData(1);
}

// ---------------------------------------------------------------------------
// Pickers and filling from an invoice

void DocumentEditor::CmdField_Click(int Index)
{
    const DocumentBoxes& b = m_members.boxes;
    for (const PickList& list : m_members.pickLists) {
        if (list.button == Index) {
            pick(list);
            return;
        }
    }
    if (Index == b.date)
        pickDate();
    else if (Index == b.name)
        pickBuyer();
    else if (Index == b.sourceInvoice && m_members.import == DocumentImport::FromInvoice)
        pickInvoice();
    else if (Index == b.contact)
        pickEmployee(m_members.contactListTitle, b.contact);
    else if (m_members.signerFrame && Index == b.signer)
        pickEmployee(m_members.signerListTitle, b.signer);
}

void DocumentEditor::pick(const PickList& pickList)
{
    clsListView list;
    list.setTitle(pickList.title);
    list.AssignCon(gConnectionString);
    list.Header_Name = pickList.header;
    list.setColumnID(pickList.idColumn);
    list.setColumnName(pickList.nameColumn);
    list.AssignSQL(pickList.sql);
    list.Initialize();
    if (list.GetCode().isEmpty())
        return;
    for (const auto& [target, column] : pickList.targets)
        setText(target, list.GetDescA(column));
}

void DocumentEditor::pickEmployee(const QString& title, int target)
{
    if (const std::optional<QString> name = docpick::employeeName(title))
        setText(target, *name);
}

void DocumentEditor::CmdDetail_Click(int Index)
{
    if (Index != 0 || !m_members.itemHistory)
        return;
    clsListViewVatBuy list;
    list.setTitle(QStringLiteral("สินค้า / บริการ"));
    list.AssignCon(gConnectionString);
    list.Header_Name = QStringLiteral(
        "  ชื่อ สินค้า / บริการ:5500,ชื่อ Supplier:0,ที่อยู่:1,เบอร์โทร:1,โทรสาร:1, email:1, Contact:1, TaxID:1");
    list.setColumnID(QStringLiteral("SUPPLIER_NO"));
    list.setColumnName(QStringLiteral("NAME"));
    // The line stored last of each item name.
    list.AssignSQL(QStringLiteral("select Itemname,ItemDescription,ItemQuantity,ItemUnitPrice,ItemUOM  from ")
                   + m_members.lineTable + QStringLiteral("  where itemid in (  SELECT max( ItemId) FROM ")
                   + m_members.lineTable + QStringLiteral("  group by itemname) "));
    list.Initialize();
    if (list.GetCode().isEmpty())
        return;
    txtFieldListName.setText(list.GetCode());
    txtFieldDescription.setText(list.GetDescA(1));
    txtFieldAmount.setText(list.GetDescA(2));
    txtFieldUnit.setText(list.GetDescA(3));
    txtFieldUOM.setText(list.GetDescA(4));
}

void DocumentEditor::pickDate()
{
    if (const std::optional<QString> date = docpick::dateText())
        setText(m_members.boxes.date, *date);
}

void DocumentEditor::pickBuyer()
{
    const DocumentBoxes& b = m_members.boxes;
    const std::optional<std::array<QString, 6>> picked = docpick::customer(m_members.customerSql);
    if (!picked)
        return;
    const int targets[] = {b.name, b.address, b.phone, b.fax, b.buyerTaxId, b.buyerBranch};
    for (size_t i = 0; i < 6; ++i)
        setText(targets[i], (*picked)[i]);
}

void DocumentEditor::pickInvoice()
{
    clsListView list;
    list.setTitle(QStringLiteral("ข้อมูลรายการใบแจ้งหนี้"));
    list.AssignCon(gConnectionString);
    list.Header_Name = m_members.invoiceListHeader;
    list.setColumnID(QStringLiteral("InvoiceNo"));
    list.setColumnName(QStringLiteral("InvoiceName"));
    list.AssignSQL(m_members.invoiceListSql);
    list.Initialize();
    if (list.GetCode().isEmpty())
        return;
    const QString number = list.GetDescA(1);
    // The link is kept even when the import is declined.
    setText(m_members.boxes.sourceInvoice, number);
    const int answer = vb::MsgBox(QStringLiteral("คุณต้องการนำเข้าข้อมูลจากใบแจ้งหนี้หรือไม่"),
                                  vb::vbQuestion | vb::vbYesNo, QStringLiteral("Question"));
    if (answer == vb::vbYes)
        ImportInvoice(number);
}

void DocumentEditor::ImportInvoice(const QString& number)
{
    const DocumentBoxes& b = m_members.boxes;
    try {
        ado::Recordset header;
        header.Open(QStringLiteral("select  * from Invoice where InvoiceNo = ?"), *gConnection, ado::adOpenStatic,
                    ado::adLockReadOnly, ado::adCmdText, {vb::Variant(number)});
        if (header.IsEOF())
            return;
        setText(b.sourceInvoice, number);
        for (const auto& [column, target] : m_members.importedColumns) {
            if (target == b.date)
                setText(target, todayText());
            else
                setText(target, NullToEmpty(header.value(column)));
        }
        header.Close();

        m_grid.clearGrid();
        const std::vector<DocumentLine> lines = LineStore(QStringLiteral("ItemInvoice"), QStringLiteral("InvoiceNo"))
                                                    .load(number);
        for (const DocumentLine& source : lines) {
            m_grid.RenumberRows();
            int row = m_grid.grid().Rows() - 1;
            if (!m_grid.isEmptyRow(row)) {
                m_grid.grid().setRows(row + 2);
                ++row;
            }
            DocumentLine line = source;
            line.itemNo = QString::number(row);
            line.quantity = docamounts::formatText(source.quantity);
            line.unitPrice = docamounts::formatText(source.unitPrice);
            const std::optional<Money> amount = docamounts::lineAmount(line.quantity, line.unitPrice);
            line.amount = docamounts::format(amount.value_or(Money()));
            m_grid.writeLine(row, line);
        }
        if (!lines.empty())
            ComputeTotals();
        vb::MsgBox(QStringLiteral("นำเข้าข้อมูลจากใบแจ้งหนี้เรียบร้อย"), vb::vbInformation | vb::vbOKOnly,
                   QStringLiteral("Information"));
    } catch (const vb::Error& e) {
        vb::MsgBox(e.description(), vb::vbCritical | vb::vbOKOnly, QStringLiteral("Error"));
    }
}

void DocumentEditor::CmdImport_Click()
{
    // Only a listed invoice is copied.
    const vb::Variant chosen = Combo1.BoundText();
    if (chosen.isNull() || chosen.isEmpty())
        return;
    const QString number = vb::CStr(chosen);
    if (number.isEmpty())
        return;
    LoadImportItems(number);
    LoadImportHeader(number);
    ComputeTotals();
}

void DocumentEditor::LoadImportItems(const QString& number)
{
    m_grid.showLines(m_members.copiesLinesInNumericOrder ? m_lines.load(number) : m_lines.loadInTextOrder(number));
}

void DocumentEditor::LoadImportHeader(const QString& number)
{
    const DocumentBoxes& b = m_members.boxes;
    ado::Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM ") + m_members.headerTable + QStringLiteral(" where ")
                + m_members.numberColumn + QStringLiteral(" = ?"),
            *gConnection, ado::adOpenStatic, ado::adLockOptimistic, ado::adCmdText, {vb::Variant(number)});
    if (rs.IsEOF())
        return;
    for (const auto& [column, target] : m_members.copiedColumns) {
        const vb::Variant value = rs.value(column);
        // A Null column leaves its box as it is.
        if (value.isNull() || value.isEmpty())
            continue;
        if (target == b.type && m_members.kindOfSaleCombo) {
            CboField(b.type).setText(vb::CStr(value));
        } else if (target == b.useVat) {
            const QString flag = vb::CStr(value).trimmed();
            if (flag == QStringLiteral("1"))
                ChkField(b.useVat).setValue(forms::vbChecked);
            else if (flag == QStringLiteral("0"))
                ChkField(b.useVat).setValue(forms::vbUnchecked);
        } else {
            setText(target, vb::CStr(value));
        }
    }
    if (m_members.signerFrame) {
        // A signer's name, not the stored flag, decides; a Null name is none.
        for (const auto& [column, target] : m_members.copiedColumns) {
            if (target != b.signer)
                continue;
            const vb::Variant name = rs.value(column);
            const bool named = !name.isNull() && !name.isEmpty() && !vb::CStr(name).isEmpty();
            ChkField(b.useSign).setValue(named ? forms::vbChecked : forms::vbUnchecked);
        }
    }
    rs.Close();
}
