/*
 * Places the document window's controls in code, from the box indices, captions and switches held
 * in m_members. Sizes flow downwards: layOutWindow sizes the form, the tab control takes what the
 * title band leaves of it, and layOutHeader and layOutLines measure their frames from the tab
 * control. A box index below zero means the kind of document lacks that box. Optional rows are
 * made by shifting: contactRowsHeight and supplierRowHeight give an extra height that is added
 * both to the form and to the frames, so those figures must stay in step with the rows they make
 * room for.
 */
#include "documents/editor/DocumentEditor.h"

#include "documents/editor/DocumentEditorParts.h"
#include "platform/forms/Constants.h"

using namespace doceditor;

// The document editor's layout: the header's frames and boxes, the lines'
// frame with its entry boxes, grid and totals, placed by the kind's members.

void DocumentEditor::layOutWindow()
{
    setMDIChild(true);
    setBorderStyle(forms::vbFixedSingle);
    setMaxButton(false);
    setCaption(m_members.designCaption);
    // The optional rows are added here because the tab control's height follows from the form's.
    // With both of them the form is 8400 + 1140 + 400 = 9940 high.
    Move(0, 0, 10080, 8400 + contactRowsHeight() + supplierRowHeight());
    // The seller's tax id, and the invoice a document is filled from.
    const int band = layTitleBand(m_members.title) + 60;
    fraSellerTaxId.setCaption(QStringLiteral("เลขประจำตัวผู้เสียภาษี"));
    fraSellerTaxId.Move(60, band, 3000, 660);
    if (m_members.boxes().sellerTaxId >= 0)
        txtFieldData.add(m_members.boxes().sellerTaxId, fraSellerTaxId).Move(120, 260, 2760, kOneLine);
    else
        fraSellerTaxId.setVisible(false);
    fraImport.setCaption(QStringLiteral("นำเข้าข้อมูลจากใบแจ้งหนี้"));
    fraImport.Move(3180, band, 5200, 660);
    if (m_members.import == DocumentImport::FromInvoice) {
        const int source = m_members.boxes().sourceInvoice;
        // The box starts at 120 + 1500 = 1620 and ends at 4220, just short of the button at 4260.
        // The button is added under the same index as the box it serves, as the other pick buttons
        // are.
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
    if (m_members.boxes().sellerTaxId < 0) {
        // Without the seller's tax id the band is free from its left.
        lblCopy.Move(120, band + 260, 2600, 285);
        Combo1.Move(2760, band + 230, 2200, kOneLine);
        CmdImport.Move(5040, band + 200, 975, 375);
    }
    lblCopy.setVisible(false);
    Combo1.setVisible(false);
    CmdImport.setVisible(false);
    Type_Paper2.setVisible(false);

    // The band's frames are 660 high, so 720 leaves a gap of 60 above the tabs. The tab control
    // needs its size before layOutHeader and layOutLines run, as both read its width.
    const int tabTop = band + 720;
    SSTab1.Move(60, tabTop, ScaleWidth() - 120, ScaleHeight() - tabTop - 60);
    SSTab1.setTabCaption(0, m_members.headerPageCaption);
    SSTab1.setTabCaption(1, m_members.linesPageCaption);
    layOutHeader();
    layOutLines();
}

// Adds a caption and its entry box side by side, the box starting where the label's width ends:
// left 120 and labelWidth 1800 put it at 1920. `box` and `label` are the indices in txtFieldData
// and lblName; the callers here pass the same number for both.
void DocumentEditor::placeBox(forms::Container& container, int box, int label, const QString& caption, int left,
                              int top, int labelWidth, int boxWidth, int boxHeight)
{
    // Lets callers pass the index of an optional box untested: for a kind without it, neither
    // label nor box is created. Code that adds to the control arrays directly has to make this
    // test itself.
    if (box < 0)
        return;
    forms::Label& name = lblName.add(label, container);
    name.setCaption(caption);
    name.Move(left, top + 30, labelWidth, 285);
    forms::TextBox& entry = txtFieldData.add(box, container);
    entry.Move(left + labelWidth, top, boxWidth, boxHeight);
    // Of the calls here only the address passes a height of its own, 700, and so becomes a box of
    // several lines with a scroll bar.
    if (boxHeight > kOneLine) {
        entry.setMultiLine(true);
        entry.setScrollBars(kVerticalScrollBar);
    }
}

void DocumentEditor::layOutHeader()
{
    const DocumentBoxes& b = m_members.boxes();
    const int width = SSTab1.Width() - 240;
    // The seller's tax id has a frame for a label.
    if (b.sellerTaxId >= 0)
        lblName.add(b.sellerTaxId, fraSellerTaxId).setVisible(false);

    Frame1.setCaption(QStringLiteral("ข้อมูลทั่วไป"));
    Frame1.Move(120, 420, width, 1140);
    placeBox(Frame1, b.number, b.number, m_members.caption(DocumentPart::Number), 120, 300, 1800, 2200);
    placeBox(Frame1, b.paymentTerm, b.paymentTerm, QStringLiteral("Payment Term"), 4400, 300, 1500, 3300);
    placeBox(Frame1, b.poReference, b.poReference, m_members.caption(DocumentPart::PoReference), 120, 700, 1800, 2200);
    placeBox(Frame1, b.date, b.date, m_members.caption(DocumentPart::Date), 4400, 700, 1500, 1500);
    forms::CommandButton& datePick = CmdField.add(b.date, Frame1);
    // The date and buyer buttons are added without a test of the index, unlike the boxes beside
    // them, so a kind has to provide both the date and the name.
    datePick.Move(7460, 695, 420, 330);
    datePick.setCaption(QStringLiteral("..."));

    Frame3.setCaption(m_members.buyerFrameCaption);
    Frame3.Move(120, 1640, width, 2340);
    placeBox(Frame3, b.name, b.name, m_members.caption(DocumentPart::Name), 120, 300, 1800, 5900);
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
    // Frame4 is hidden in this case, so the comment's frame moves to its left edge and takes the
    // full width. The box is widened to match, keeping 120 free on either side.
    if (!m_members.kindOfSaleCombo) {
        // The comment takes the kind's place.
        Frame6.Move(120, Frame6.Top(), width, Frame6.Height());
        txtFieldData(b.comment).setWidth(width - 240);
    }
    // Both calls move frames relative to where they stand, so the frames must have their basic
    // positions by now. The shifts add up: with both rows present Frame4 ends at 4060 + 1140 + 400
    // = 5600.
    layOutContactAndSigner();
    layOutSupplierRow();
    // Labels the controller reads for the message codes of boxes without
    // a caption of their own.
    for (int i = 0; i < m_members.boxCount(); ++i) {
        // This has to follow every placeBox call of the header, or an index would be taken here
        // before its visible label is added. The totals' boxes get their hidden labels here too,
        // since layOutLines adds none to lblName.
        if (!lblName.Exists(i))
            lblName.add(i, Frame6).setVisible(false);
    }
    // Runs after the loop above, which makes sure that each index below boxCount() has a label to
    // carry the code.
    for (const auto& [index, code] : m_members.labelCodes())
        lblName(index).setTag(code);
}

int DocumentEditor::contactRowsHeight() const
{
    const DocumentBoxes& b = m_members.boxes();
    // The condition covers all three tests before the `?`, so any one of them reserves the whole
    // 1140, even if the kind has only the validity. Used for the form's height and for the shift
    // in layOutContactAndSigner.
    return b.validity >= 0 || b.contact >= 0 || m_members.signerFrame ? 1140 : 0;
}

int DocumentEditor::supplierRowHeight() const
{
    const DocumentBoxes& b = m_members.boxes();
    // One row holds both boxes, so either of them costs the same 400.
    return b.attention >= 0 || b.email >= 0 ? 400 : 0;
}

// The supplier's contact person and e-mail in a row under the buyer's
// boxes: the buyer's frame grows and the frames under it move down.
void DocumentEditor::layOutSupplierRow()
{
    const DocumentBoxes& b = m_members.boxes();
    const int extra = supplierRowHeight();
    if (extra == 0)
        return;
    // The frame grows from 2340 to 2740, which holds the new row at 2280.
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
    const DocumentBoxes& b = m_members.boxes();
    const int extra = contactRowsHeight();
    // Stands before the early return so that the signer's frame is hidden even for a kind that has
    // none of these rows.
    if (!m_members.signerFrame)
        FrmSign.setVisible(false);
    if (extra == 0)
        return;
    // Frame1 grows from 1140 to 2280, enough for the signer's frame, which ends at 1440 + 700 =
    // 2140.
    Frame1.setHeight(Frame1.Height() + extra);
    for (forms::Frame* below : {&Frame3, &Frame4, &Frame6})
        below->setTop(below->Top() + extra);
    // This is the spot layOutHeader gives the PO reference, so the two would cover each other in a
    // kind that had both.
    placeBox(Frame1, b.validity, b.validity, m_members.caption(DocumentPart::Validity), 120, 700, 1800, 2200);
    if (b.contact >= 0) {
        // Narrower than the number's box to leave room for the button: it ends at 120 + 1800 +
        // 1780 = 3700, the button runs from 3740 to 4160, and the use-sign box begins at 4400.
        placeBox(Frame1, b.contact, b.contact, m_members.caption(DocumentPart::Contact), 120, 1100, 1800, 1780);
        forms::CommandButton& pick = CmdField.add(b.contact, Frame1);
        pick.Move(3740, 1095, 420, 330);
        pick.setCaption(QStringLiteral("..."));
    }
    if (m_members.signerFrame) {
        forms::CheckBox& useSign = ChkField.add(b.useSign, Frame1);
        useSign.setCaption(m_members.caption(DocumentPart::UseSign));
        useSign.Move(4400, 1100, 3400, kOneLine);
        // The flag's box is only the check box's store.
        txtFieldData.add(b.useSign, Frame1).setVisible(false);
        FrmSign.Move(120, 1440, Frame1.Width() - 240, 700);
        placeBox(FrmSign, b.signer, b.signer, m_members.caption(DocumentPart::Signer), 120, 260, 1680, 4380);
        forms::CommandButton& pick = CmdField.add(b.signer, FrmSign);
        pick.Move(6220, 255, 420, 330);
        pick.setCaption(QStringLiteral("..."));
        // The signer's box and button start out disabled along with their frame.
        FrmSign.setEnabled(false);
    }
}

void DocumentEditor::layOutLines()
{
    const DocumentBoxes& b = m_members.boxes();
    lineFrame.Move(120, 420, SSTab1.Width() - 240, 5300);
    // The right-hand column and the totals are measured back from this edge, so they follow the
    // frame's width, while the left-hand column stays fixed.
    const int right = lineFrame.Width() - 120;

    Label1.setCaption(QStringLiteral("สินค้า/บริการ :"));
    Label1.Move(120, 270, 1300, 285);
    txtFieldListName.Move(1450, 240, 3900, kOneLine);
    if (m_members.itemHistory) {
        // Shortens the name box to make room for the history button without moving the column's
        // edge: 1450 + 3420 = 4870, and the button ends at 4930 + 420 = 5350, where the full-width
        // box would.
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
    // The picture box holds three buttons of 975 side by side, hence 2925; changing a button's
    // width means changing this and the buttons' offsets.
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
    // Gives the amounts one right-aligned column. The index is not tested, so a kind must have all
    // the boxes of the totals.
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

    // The check box and the hidden text box added below share the index useVat, each in its own
    // control array.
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
