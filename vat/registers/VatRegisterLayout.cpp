/*
 * Builds the register window's controls in code: position, size, caption and starting state.
 * layOutWindow() sizes the window first, then the tab control from it, and then runs the two page
 * methods. Numbered boxes and their labels go into the arrays txtFieldData and lblName under the
 * Box constants, so that the rest of the window reaches them by index. Texts that differ between
 * registers come from m_members.
 */
#include "vat/registers/VatRegisterWindow.h"

#include "platform/forms/Constants.h"

// The window's layout: the title band, the main page with the company
// block, the filing date and the tax month, and the lines page with its
// entry boxes, the grid and the totals.

namespace {

constexpr int kRegisterOneLine = 315;
constexpr int kVerticalScrollBar = 2;

}  // namespace

void VatRegisterWindow::layOutWindow()
{
    setMDIChild(true);
    setBorderStyle(forms::vbFixedSingle);
    setMaxButton(false);
    setCaption(QStringLiteral("รายงานภาษี"));
    Move(0, 0, 14100, 9300);
    const int band = layTitleBand(m_members.title) + 60;
    // The tab control starts 60 below the title band and leaves 60 free at the sides and bottom,
    // so a taller title band shrinks the pages instead of pushing them out of the window.
    SSTab1.Move(60, band, ScaleWidth() - 120, ScaleHeight() - band - 60);
    SSTab1.setTabCaption(0, QStringLiteral("ข้อมูลหลัก"));
    SSTab1.setTabCaption(1, m_members.linesTab);
    fraHidden.setVisible(false);
    layOutMainPage();
    layOutLinesPage();
    // Labels the controller reads for the boxes without a caption.
    for (int i = 0; i < BoxCount; ++i) {
        // This has to follow both page methods: an index they have already added is skipped, and
        // the rest get a hidden label so that a lookup by box index succeeds.
        if (!lblName.Exists(i))
            lblName.add(i, fraHidden).setVisible(false);
    }
    // Every box is disabled until Add, Edit or Search.
    CmdEdit.setVisible(false);
    CmdAdd.setEnabled(false);
    CmdDelete.setEnabled(false);
    CmdInputData.setEnabled(false);
}

void VatRegisterWindow::layOutMainPage()
{
    // Puts a label and its box side by side. The box starts where the label's width ends: for the
    // tax id, 120 + 1800 gives 1920, and its width of 2300 ends it at 4220, short of the branch
    // label at 4400.
    const auto place = [this](forms::Container& frame, int box, const QString& caption, int left, int top,
                              int labelWidth, int boxWidth, int boxHeight = kRegisterOneLine) {
        forms::Label& name = lblName.add(box, frame);
        name.setCaption(caption);
        name.Move(left, top + 30, labelWidth, 285);
        forms::TextBox& entry = txtFieldData.add(box, frame);
        entry.Move(left + labelWidth, top, boxWidth, boxHeight);
        // Only a box taller than one line wraps and scrolls; on this page that is the address, at
        // 1200 against 315.
        if (boxHeight > kRegisterOneLine) {
            entry.setMultiLine(true);
            entry.setScrollBars(kVerticalScrollBar);
        }
    };
    Frame1.setCaption(QStringLiteral("ข้อมูลผู้ประกอบการ"));
    Frame1.Move(120, 420, 8000, 3300);
    place(Frame1, BoxCompanyName, QStringLiteral("ชื่อผู้ประกอบการ"), 120, 300, 1800, 5900);
    place(Frame1, BoxLocationName, QStringLiteral("สถานประกอบการ"), 120, 700, 1800, 5900);
    place(Frame1, BoxVatId, QStringLiteral("เลขที่ผู้เสียภาษี"), 120, 1100, 1800, 2300);
    place(Frame1, BoxBranch, QStringLiteral("สาขาที่"), 4400, 1100, 1000, 2500);
    place(Frame1, BoxCompanyBranch, QStringLiteral("สาขา"), 120, 1500, 1800, 5900);
    place(Frame1, BoxAddress, QStringLiteral("ที่อยู่ตามทะเบียน"), 120, 1900, 1800, 5900, 1200);

    Frame7.setCaption(QStringLiteral("วันที่ยื่นใบภาษี"));
    Frame7.Move(8300, 420, 4200, 860);
    forms::TextBox& date = txtFieldData.add(BoxDate, Frame7);
    date.Move(240, 360, 2400, kRegisterOneLine);
    date.setAlignment(forms::vbCenter);
    forms::CommandButton& pick = CmdField.add(BoxDate, Frame7);
    pick.Move(2700, 355, 420, 330);
    pick.setCaption(QStringLiteral("..."));

    Frame8.setCaption(QStringLiteral("ภาษีประจำเดือน/ปี"));
    Frame8.Move(8300, 1400, 4200, 1260);
    lblMonth.setCaption(QStringLiteral("ประจำเดือน"));
    lblMonth.Move(240, 390, 1200, 285);
    CboMonth.setStyle(forms::vbComboDropdownList);
    CboMonth.Move(1500, 360, 2400, kRegisterOneLine);
    lblYear.setCaption(QStringLiteral("ปีภาษี"));
    lblYear.Move(240, 790, 1200, 285);
    CboYear.setStyle(forms::vbComboDropdownList);
    CboYear.Move(1500, 760, 2400, kRegisterOneLine);

    // Period, number and address parts: never shown.
    for (int i = BoxMonth; i <= BoxFirstAddressPart + 11; ++i) {
        // BoxDate is skipped because its box was already added to Frame7, and an index can be used
        // once.
        if (i != BoxDate)
            txtFieldData.add(i, fraHidden);
    }
}

void VatRegisterWindow::layOutLinesPage()
{
    // Measured from the tab control, which layOutWindow() must have sized before.
    Frame2.Move(120, 420, SSTab1.Width() - 240, SSTab1.Height() - 540);
    // Unlike the main page's helper, this one places boxes that already exist and leaves 50
    // between label and box: the invoice number box starts at 120 + 2000 + 50 = 2170 and ends at
    // 4470, short of the date label at 4550.
    const auto place = [](forms::Label& label, const QString& caption, forms::TextBox& box, int left, int top,
                          int labelWidth, int boxWidth, int boxHeight = kRegisterOneLine) {
        label.setCaption(caption);
        label.Move(left, top + 30, labelWidth, 285);
        box.Move(left + labelWidth + 50, top, boxWidth, boxHeight);
    };
    place(lblTaxInvoiceNo, QStringLiteral("เลขที่ใบกำกับภาษี :"), txtTaxInvoiceNo, 120, 300, 2000, 2300);
    place(lblTaxInvoiceDate, m_members.dateCaption, txtTaxInvoiceDate, 4550, 300, 1300, 1700);
    place(lblValue, m_members.valueCaption, txtValue, 7800, 300, 1300, 1800);
    place(lblPartnerTaxId, QStringLiteral("เลขประจำตัวผู้เสียภาษี :"), txtPartnerTaxId, 120, 700, 2000, 2300);
    place(lblPartnerBranch, QStringLiteral("สาขา :"), txtPartnerBranch, 4550, 700, 1300, 1700);
    place(lblVat, m_members.vatCaption, txtVat_Total, 7800, 700, 1300, 1800);
    place(lblTaxInvoiceDetail, m_members.detailCaption, txtTaxInvoiceDetail, 120, 1100, 2000, 5430, 700);
    txtTaxInvoiceNo.setMaxLength(20);
    txtTaxInvoiceDetail.setMaxLength(250);
    txtTaxInvoiceDetail.setMultiLine(true);
    txtTaxInvoiceDetail.setScrollBars(kVerticalScrollBar);
    // Both limits come from the register's members, where 0 stands for no limit.
    txtPartnerTaxId.setMaxLength(m_members.taxIdMaxLength);
    txtPartnerBranch.setMaxLength(m_members.branchMaxLength);
    txtTaxInvoiceDate.setMaxLength(20);
    txtTaxInvoiceDate.setAlignment(forms::vbCenter);
    txtValue.setAlignment(forms::vbCenter);
    txtVat_Total.setAlignment(forms::vbCenter);
    CmdEdit.setCaption(QStringLiteral("แก้ไขข้อมูล"));
    CmdEdit.Move(7800, 1400, 1300, 375);
    CmdAdd.setCaption(QStringLiteral("เพิ่มข้อมูล"));
    CmdAdd.Move(9150, 1400, 1300, 375);
    CmdDelete.setCaption(QStringLiteral("ลบข้อมูล"));
    CmdDelete.Move(10500, 1400, 1300, 375);
    CmdInputData.setCaption(QStringLiteral("นำเข้าข้อมูล"));
    CmdInputData.Move(12050, 270, 1400, 375);
    // Shown by the register's own pieces.
    CmdInputData.setVisible(false);

    // The grid takes the height left between the entry boxes, which end at 1800, and the totals
    // row, with 120 kept free above the totals.
    const int gridTop = 1950;
    const int totalsTop = Frame2.Height() - 480;
    MSHFlexGrid1.Move(120, gridTop, Frame2.Width() - 240, totalsTop - gridTop - 120);

    CheckCalculateVat.setCaption(QStringLiteral("คำนวณภาษีจากยอดรวมมูลค่า"));
    CheckCalculateVat.Move(120, totalsTop, 3600, kRegisterOneLine);
    CheckCalculateVat.setVisible(false);
    // Added to lblName before layOutWindow() fills the gaps, so the totals keep these visible
    // captions instead of getting hidden labels.
    forms::Label& valueLabel = lblName.add(BoxValueTotal, Frame2);
    valueLabel.setCaption(QStringLiteral("รวมมูลค่า"));
    valueLabel.setAlignment(forms::vbRightJustify);
    valueLabel.Move(6000, totalsTop + 30, 1300, 285);
    txtFieldData.add(BoxValueTotal, Frame2).Move(7350, totalsTop, 2000, kRegisterOneLine);
    forms::Label& vatLabel = lblName.add(BoxVatTotal, Frame2);
    vatLabel.setCaption(QStringLiteral("รวมภาษี"));
    vatLabel.setAlignment(forms::vbRightJustify);
    vatLabel.Move(9450, totalsTop + 30, 1000, 285);
    txtFieldData.add(BoxVatTotal, Frame2).Move(10500, totalsTop, 2000, kRegisterOneLine);
    txtFieldData(BoxValueTotal).setAlignment(forms::vbRightJustify);
    txtFieldData(BoxVatTotal).setAlignment(forms::vbRightJustify);
}
