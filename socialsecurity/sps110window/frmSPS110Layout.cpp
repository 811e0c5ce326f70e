// The SPS1-10 window's own frames: the period and the submission medium on
// the first tab, the employee grid and the totals on the second; twips.
#include "socialsecurity/sps110window/frmSPS110.h"

#include "platform/forms/Constants.h"
#include "socialsecurity/sps110/Sps110AmountFit.h"

namespace {

// Twips: a one-line entry is 30 higher than a caption, so a caption set 15 lower than its entry
// sits centred on it.
constexpr int kSps110OneLine = 315;
constexpr int kSps110LabelHeight = 285;
// The step between two options, used for their detail boxes too; a 315 twip box leaves 85 free
// before the next one.
constexpr int kOptionPitch = 400;

}  // namespace

// Everything here hangs below Frame4, so Frame4 must have its final position and height before
// this runs.
void frmSPS110::layOutPeriodAndMedium()
{
    const int top = Frame4.Top() + Frame4.Height() + 120;
    Frame8.setCaption(QStringLiteral("ประจำเดือน/ปี"));
    Frame8.Move(120, top, 3600, 1180);
    forms::Label& month = lblName.add(23, Frame8);
    month.setCaption(QStringLiteral("ประจำเดือน"));
    month.Move(160, 360, 1000, kSps110LabelHeight);
    CboMonth.setStyle(forms::vbComboDropdownList);
    CboMonth.Move(1200, 330, 2200, kSps110OneLine);
    forms::Label& year = lblName.add(25, Frame8);
    year.setCaption(QStringLiteral("ปี พ.ศ."));
    year.Move(160, 760, 1000, kSps110LabelHeight);
    CboYear.setStyle(forms::vbComboDropdownList);
    CboYear.Move(1200, 730, 2200, kSps110OneLine);

    // The options stand one above the other, each beside its detail box
    // in Frame5.
    constexpr int kFirstRow = 330;
    Frame5.setCaption(QStringLiteral("เอกสารแนบ"));
    // The height takes the first row's offset and four steps: 330 + 4 * 400 = 1930 twips.
    Frame5.Move(6840, top, 5040, kFirstRow + 4 * kOptionPitch);
    Picture1.setBorderStyle(forms::vbBSNone);
    // Picture1 starts kFirstRow below the top of Frame5, because its options count from its own
    // upper edge while the boxes count from the frame's.
    Picture1.Move(3840, top + kFirstRow, 2900, 4 * kOptionPitch);
    const QString captions[] = {QStringLiteral("รายละเอียดการนำส่ง"), QStringLiteral("แผ่นจานแม่เหล็ก"),
                                QStringLiteral("อินเตอร์เน็ท"), QStringLiteral("อื่น ๆ ...")};
    forms::OptionButton* options[] = {&Option1, &Option2, &Option3, &Option4};
    // Runs parallel to options; -1 marks Option3, which gets a caption but no detail box.
    const int details[] = {BoxType1Detail, BoxType2Detail, -1, BoxType4Detail};
    for (int i = 0; i < 4; ++i) {
        options[i]->setCaption(captions[i]);
        // For the second option this gives top + 330 + 15 + 400 = top + 745, and its box stands at
        // top + 730, so the two share a row.
        options[i]->Move(120, 15 + i * kOptionPitch, 2700, kSps110LabelHeight);
        if (details[i] < 0)
            continue;
        // The index given to add is the Box value, the number under which the rest of the form
        // finds this entry.
        txtFieldData.add(details[i], Frame5).Move(160, kFirstRow + i * kOptionPitch, 4720, kSps110OneLine);
        nameBoxBy(details[i], *options[i]);
    }
}

// Sizes follow the height of SSTab1, which must be set first; the grid takes what the heading and
// the totals leave.
void frmSPS110::layOutEmployees()
{
    const int height = SSTab1.Height() - 600;
    Frame1.Move(120, 480, 11760, height);
    Label1.setCaption(QStringLiteral("ข้อมูลของเดือน ดดดด ปี ปปปป"));
    Label1.setFontBold(true);
    Label1.Move(120, 260, 6400, kSps110LabelHeight);
    SelectAll.setCaption(QStringLiteral("เลือกทั้งหมด"));
    SelectAll.setForeColor(0x00C00000);
    SelectAll.Move(8600, 260, 1300, kSps110LabelHeight);
    ClearAll.setCaption(QStringLiteral("ยกเลิกทั้งหมด"));
    ClearAll.setForeColor(0x00C00000);
    ClearAll.Move(10000, 260, 1500, kSps110LabelHeight);
    // Two rows of totals fit below this line: the second starts 420 lower and ends at 735, leaving
    // 185 twips to the frame's edge.
    const int totalsTop = height - 920;
    // From 600 down to totalsTop - 120, so a gap of 120 twips stays above the totals.
    MSHFlexGrid1.Move(100, 600, 11580, totalsTop - 720);

    // Makes one total: a caption 3000 wide and its box 60 twips to the right of it. With left at
    // 5800 the caption ends at 8800 and the box runs from 8860 to 10760.
    const auto total = [this](int label, const QString& caption, int box, int left, int top) {
        forms::Label& name = lblName.add(label, Frame1);
        name.setCaption(caption);
        name.setAlignment(forms::vbRightJustify);
        name.Move(left, top + 30, 3000, kSps110LabelHeight);
        forms::TextBox& entry = txtFieldData.add(box, Frame1);
        entry.Move(left + 3060, top, 1900, kSps110OneLine);
        entry.setAlignment(forms::vbRightJustify);
        entry.setDataFormat(QStringLiteral("#,##0.00"));
        // The totals are computed from the ticked rows, so the user may not type over them.
        entry.setLocked(true);
    };
    total(1, sps110::TotalCaption(BoxSalaryTotal), BoxSalaryTotal, 120, totalsTop);
    total(3, sps110::TotalCaption(BoxEmployeeTotal), BoxEmployeeTotal, 5800, totalsTop);
    total(4, sps110::TotalCaption(BoxCompanyTotal), BoxCompanyTotal, 120, totalsTop + 420);
    total(5, sps110::TotalCaption(BoxGrandTotal), BoxGrandTotal, 5800, totalsTop + 420);
}
