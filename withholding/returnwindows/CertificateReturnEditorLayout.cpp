// The certificate return window's boxes, frames and grid, placed in twips.
#include "withholding/returnwindows/CertificateReturnEditor.h"

#include "platform/forms/Constants.h"

#include <algorithm>
#include <functional>

namespace {

// A label is 285 high and is placed 30 below its box's top, so both end on the same line: 30 + 285
// = 315.
constexpr int kCertificateReturnOneLine = 315;
constexpr int kCertificateReturnLabelHeight = 285;
// The notice of certificates changed since the save: three lines beside
// the export button.
constexpr int kChangedNoticeHeight = 780;
// The window's height around a grid of kShortestGrid; a taller grid makes
// the window as much taller, so the totals, the export button and the
// notice below it stay on the tab.
constexpr int kWindowHeight = 11200 + kChangedNoticeHeight - 375;
// The smallest grid height the window's height is reckoned for. A shorter grid leaves the window
// at kWindowHeight, because the difference is held at 0 or more.
constexpr int kShortestGrid = 2895;

}  // namespace

// The four section methods create the boxes that are seen; the loop at the end gives every other
// box number a hidden one. That loop has to stay last, or a box would be made in fraHidden before
// its own section could place it.
void CertificateReturnEditor::layOut()
{
    setMDIChild(true);
    setBorderStyle(forms::vbFixedSingle);
    setMaxButton(false);
    setCaption(m_members.caption);
    // kWindowHeight comes to 11605. A grid of 3495 is 600 over the shortest, so the window becomes
    // 12205 high.
    Move(0, 0, 10800, kWindowHeight + std::max(0, m_members.gridHeight - kShortestGrid));
    // The tab starts at this height and gives it up again from its own height, which leaves a
    // margin of 60 below it, the same as at its sides.
    const int band = layTitleBand(m_members.title) + 60;
    SSTab1.Move(60, band, ScaleWidth() - 120, ScaleHeight() - band - 60);
    SSTab1.setTabCaption(0, QStringLiteral("ข้อมูลหลัก"));
    fraHidden.setVisible(false);
    Adodc2.setVisible(false);
    layOutWithholder();
    layOutFiling();
    layOutPeriodAndSigner();
    layOutCertificates();
    // The boxes no one types into, and labels for the boxes without one.
    for (int i = 0; i < BoxCount; ++i) {
        // After the loop each number from 0 to BoxCount - 1 has a text box and a label, so code
        // can read and write any of them by number without asking whether it is on the tab.
        if (!txtFieldData.Exists(i))
            txtFieldData.add(i, fraHidden);
        if (!lblName.Exists(i))
            lblName.add(i, fraHidden).setVisible(false);
    }
}

void CertificateReturnEditor::layOutWithholder()
{
    FrameWithholderKind.setCaption(QStringLiteral("เลือกประเภทผู้มีหน้าที่หักภาษี"));
    FrameWithholderKind.Move(120, 480, 3300, 1000);
    // An option button takes the number of the box it stands for as its index. saveChecks relies
    // on this when it answers a rule's question about a box with radioField(box).
    forms::OptionButton& own = radioField.add(BoxOwnCompany, FrameWithholderKind);
    own.setCaption(QStringLiteral("กรณีปกติ"));
    own.Move(160, 330, 2900, kCertificateReturnLabelHeight);
    forms::OptionButton& agent = radioField.add(BoxAgent, FrameWithholderKind);
    agent.setCaption(QStringLiteral("กรณีกระทำการแทน"));
    agent.Move(160, 630, 2900, kCertificateReturnLabelHeight);
    Label2.setCaption(
        QStringLiteral("หมายเหตุ : ให้เลือกประเภทผู้มีหน้าที่หักภาษี ก่อนที่จะเลือกผู้มีหน้าที่หักภาษี"));
    Label2.setForeColor(0x000000C0);
    Label2.Move(120, 1560, 3300, 720);

    FrameWithholder.setCaption(QStringLiteral("ผู้มีหน้าที่หักภาษี ณ ที่จ่าย"));
    FrameWithholder.Move(3540, 480, 6900, 1980);
    // Places a label and its box side by side under one number, the box starting where the label
    // ends. The withholder's box starts at 120 + 1700 = 1820 and ends at 6320, just short of the
    // pick button at 6360. The box is returned through std::ref because a plain auto return would
    // try to copy the control.
    const auto place = [this](int box, const QString& caption, int left, int top, int labelWidth, int boxWidth,
                              int height = kCertificateReturnOneLine) {
        forms::Label& name = lblName.add(box, FrameWithholder);
        name.setCaption(caption);
        name.Move(left, top + 30, labelWidth, kCertificateReturnLabelHeight);
        forms::TextBox& entry = txtFieldData.add(box, FrameWithholder);
        entry.Move(left + labelWidth, top, boxWidth, height);
        return std::ref(entry);
    };
    place(BoxWithholder, QStringLiteral("ผู้มีหน้าที่หักภาษี"), 120, 330, 1700, 4500);
    forms::CommandButton& pick = CmdField.add(2, FrameWithholder);
    pick.setCaption(QStringLiteral("..."));
    pick.Move(6360, 325, 420, 330);
    place(BoxBranch, QStringLiteral("สาขาที่"), 120, 730, 1700, 1200);
    place(BoxVatId, QStringLiteral("เลขผู้เสียภาษี"), 3200, 730, 1300, 2000);
    forms::TextBox& address = place(BoxAddress, QStringLiteral("ที่อยู่ตามทะเบียน"), 120, 1130, 1700, 4900, 720);
    address.setMultiLine(true);
}

void CertificateReturnEditor::layOutFiling()
{
    FrameFiling.setCaption(QStringLiteral("แบบการยื่นภาษี"));
    FrameFiling.Move(120, 2580, 3300, 1100);
    forms::OptionButton& normal = radioField.add(BoxNormalFiling, FrameFiling);
    normal.setCaption(QStringLiteral("(1) ยื่นปกติ"));
    normal.Move(160, 330, 2900, kCertificateReturnLabelHeight);
    forms::OptionButton& additional = radioField.add(BoxAdditionalFiling, FrameFiling);
    additional.setCaption(QStringLiteral("(2) ยื่นเพิ่มเติมครั้งที่..."));
    // Narrower than the option above it: it ends at 160 + 2250 = 2410, which leaves room for the
    // number box at 2450 on the same line.
    additional.Move(160, 680, 2250, kCertificateReturnLabelHeight);
    txtFieldData.add(BoxAdditionalNumber, FrameFiling).Move(2450, 660, 700, kCertificateReturnOneLine);
    // The number box has no visible label of its own, so the option beside it is given as its
    // name.
    nameBoxBy(BoxAdditionalNumber, additional);

    FrameSection.setCaption(QStringLiteral("นำส่งภาษีตาม"));
    FrameSection.Move(3540, 2580, 3200, 1100);
    // The three section boxes must be numbered in a row from BoxSection1, and sectionCaptions must
    // hold three texts. The tops are 330, 570 and 810, so the last option ends at 1050, inside the
    // frame's 1100.
    for (int i = 0; i < 3; ++i) {
        forms::OptionButton& section = radioField.add(BoxSection1 + i, FrameSection);
        section.setCaption(m_members.sectionCaptions[size_t(i)]);
        section.Move(160, 330 + 240 * i, 2950, 240);
    }
}

void CertificateReturnEditor::layOutPeriodAndSigner()
{
    FramePeriod.setCaption(QStringLiteral("ภาษีประจำเดือน/ปี"));
    FramePeriod.Move(6860, 2580, 3580, 1100);
    lblMonth.setCaption(QStringLiteral("ประจำเดือน"));
    lblMonth.Move(160, 330, 1100, kCertificateReturnLabelHeight);
    // Index 0 is the month and index 1 the year. Both are drop-down lists without free typing, so
    // the period can only be one of the listed entries.
    forms::ComboBox& month = CboField.add(0, FramePeriod);
    month.setStyle(forms::vbComboDropdownList);
    month.Move(1300, 300, 2100, kCertificateReturnOneLine);
    lblYear.setCaption(QStringLiteral("ปีภาษี"));
    lblYear.Move(160, 710, 1100, kCertificateReturnLabelHeight);
    forms::ComboBox& year = CboField.add(1, FramePeriod);
    year.setStyle(forms::vbComboDropdownList);
    year.Move(1300, 680, 2100, kCertificateReturnOneLine);

    FrameDate.setCaption(QStringLiteral("วันที่ยื่นใบภาษี"));
    FrameDate.Move(120, 3800, 3300, 780);
    txtFieldData.add(BoxPrintDate, FrameDate).Move(160, 330, 2300, kCertificateReturnOneLine);
    txtFieldData(BoxPrintDate).setAlignment(forms::vbCenter);
    // The calendar button carries the number of the date box beside it.
    forms::CommandButton& calendar = CmdField.add(BoxPrintDate, FrameDate);
    calendar.setCaption(QStringLiteral("..."));
    calendar.Move(2560, 325, 420, 330);

    FramePayer.setCaption(QStringLiteral("ผู้จ่ายเงิน"));
    FramePayer.Move(3540, 3800, 6900, 780);
    lblPayPerson.setCaption(QStringLiteral("ชื่อผู้จ่าย"));
    lblPayPerson.Move(160, 360, 900, kCertificateReturnLabelHeight);
    DcboPayPerson.Move(1080, 330, 2700, kCertificateReturnOneLine);
    forms::Label& position = lblName.add(BoxPayPosition, FramePayer);
    position.setCaption(QStringLiteral("ตำแหน่ง"));
    position.Move(3920, 360, 800, kCertificateReturnLabelHeight);
    txtFieldData.add(BoxPayPosition, FramePayer).Move(4740, 330, 2000, kCertificateReturnOneLine);
}

// Everything under the grid is placed from the grid's height. With 2895 the totals start at 600 +
// 2895 + 120 = 3615, Frame1 ends at 4700 + 4515 = 9215, and the export button and the notice start
// 100 below it, at 9315.
void CertificateReturnEditor::layOutCertificates()
{
    const int top = 4700;
    const int gridTop = 600;
    const int totalsTop = gridTop + m_members.gridHeight + 120;
    Frame1.Move(120, top, 10320, totalsTop + 900);
    Label1.setCaption(QStringLiteral("ข้อมูลภาษีของเดือน ดดดด ปี ปปปป"));
    Label1.setFontBold(true);
    Label1.Move(120, 260, 6400, kCertificateReturnLabelHeight);
    SelectAll.setCaption(QStringLiteral("เลือกทั้งหมด"));
    SelectAll.setForeColor(0x00C00000);
    SelectAll.Move(7400, 260, 1200, kCertificateReturnLabelHeight);
    ClearAll.setCaption(QStringLiteral("ยกเลิกทั้งหมด"));
    ClearAll.setForeColor(0x00C00000);
    ClearAll.Move(8700, 260, 1400, kCertificateReturnLabelHeight);
    MSHFlexGrid1.Move(120, gridTop, 9855, m_members.gridHeight);
    MSHFlexGrid1.setEnabled(false);

    // The box starts 60 after its label. In the left column that is 2780 to 4380, clear of the
    // right column at 4440; in the right column it is 8420 to 10020, inside the frame's 10320.
    const auto total = [this](int box, const QString& caption, int left, int top, int labelWidth) {
        forms::Label& name = lblName.add(box, Frame1);
        name.setCaption(caption);
        name.setAlignment(forms::vbRightJustify);
        name.Move(left, top + 30, labelWidth, kCertificateReturnLabelHeight);
        forms::TextBox& entry = txtFieldData.add(box, Frame1);
        entry.Move(left + labelWidth + 60, top, 1600, kCertificateReturnOneLine);
        entry.setAlignment(forms::vbRightJustify);
        // The totals are computed from the ticks; only the surcharge is typed.
        if (box != BoxSurcharge)
            entry.setLocked(true);
    };
    total(BoxIncomeTotal, QStringLiteral("1. รวมยอดเงินได้ทั้งสิ้น"), 120, totalsTop, 2600);
    total(BoxTaxTotal, QStringLiteral("2. รวมยอดภาษีที่นำส่งทั้งสิ้น"), 4440, totalsTop, 3920);
    total(BoxSurcharge, QStringLiteral("3. เงินเพิ่ม(ถ้ามี)"), 120, totalsTop + 420, 2600);
    total(BoxTaxAndSurcharge, QStringLiteral("4. รวมยอดภาษีที่นำส่งทั้งสิ้น และเงินเพิ่ม (2+3)"), 4440,
          totalsTop + 420, 3920);

    CommandExport.setCaption(QStringLiteral("สร้างเอกสารนำส่งภาษี online"));
    CommandExport.Move(120, top + totalsTop + 1000, 3300, 375);
    CommandExport.setVisible(false);

    // Starts to the right of the export button, which ends at 3420. It is hidden until there is
    // something to tell.
    lblChanged.Move(3540, top + totalsTop + 1000, 6900, kChangedNoticeHeight);
    lblChanged.setWordWrap(true);
    lblChanged.setForeColor(0x000000C0);
    lblChanged.setVisible(false);
}
