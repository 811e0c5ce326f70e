// The PP30 window's controls: the header tab, the items of the month and
// the late or additional filing, and the hidden boxes of the columns the
// user works through lists and check boxes.

#include "vat/pp30/frmPP30.h"

#include "platform/forms/Constants.h"
#include "vat/pp30data/Pp30CheckRules.h"
#include "vat/pp30data/Pp30Computation.h"

namespace {

constexpr int kOneLine = 315;
constexpr int kLabelHeight = 285;
// Rows 360 apart leave 45 between boxes of height 315. A label set 30 below its box's top ends
// level with it, since 30 + 285 = 315.
constexpr int kRow = 360;
constexpr int kAmountWidth = 1600;

// Chooses which amount boxes layOut locks and colours. Keep the list in step with the items a
// computation pass writes; a worked-out item left out here would stay open to typing, and the next
// pass would overwrite what was typed.
bool isComputed(int item)
{
    return item == 4 || item == 8 || item == 9 || item == 11 || item == 12 || item == 15 || item == 16;
}

}  // namespace

// Works from the outside in: window size, title band, tab strip, then the three tabs. The steps
// that address boxes and labels by number come last, because they need all 54 of each to exist.
void frmPP30::layOut()
{
    setMDIChild(true);
    setBorderStyle(forms::vbFixedSingle);
    setMaxButton(false);
    setCaption(QStringLiteral("แบบภาษี ภ.พ.30"));
    Move(0, 0, 11900, 7300);
    // The band's result plus a gap of 60 is the top of the tab strip, which fills the rest of the
    // window with a margin of 60 at the left, right and bottom. The window's own Move has to come
    // first, as ScaleWidth and ScaleHeight follow from it.
    const int band = layTitleBand(QStringLiteral(" แบบยื่นรายการภาษีเงินได้ ภ.พ.30")) + 60;
    SSTab1.Move(60, band, ScaleWidth() - 120, ScaleHeight() - band - 60);
    SSTab1.setTabCaption(0, QStringLiteral("ข้อมูลหลัก"));
    SSTab1.setTabCaption(1, QStringLiteral("เลือกรายการภาษีที่ต้องการยื่น"));
    SSTab1.setTabCaption(2, QStringLiteral("ยื่นเกินกำหนด / ยื่นเพิ่มเติม"));
    fraHidden.setVisible(false);
    Adodc2.setVisible(false);
    // These calls must precede the loop over BoxCount. Run after it, they would find their box
    // numbers already taken by boxes in fraHidden.
    layOutHeaderTab();
    layOutItemsTab();
    layOutLateTab();
    // checkBox() turns a pp30checks::Box straight into an index here, so the order must match that
    // enum; two entries swapped would make a rule act on the wrong check box. Until this line runs
    // the slots are null.
    m_checks = {&Check1, &Check2, &Check3,  &Check4,  &Check5,  &Check6,  &Check7,
                &Check8, &Check9, &Check10, &Check11, &Check12, &Check13, &Check14};
    // The columns no one types into, and labels for the boxes without one.
    for (int i = 0; i < BoxCount; ++i) {
        // Box and label are tested apart because some boxes were added without a label: the filing
        // date, the branch number, the additional filing's number and items 11 and 12. Those get
        // only a hidden label, while the month, the year and the address parts get both.
        if (!txtFieldData.Exists(i))
            txtFieldData.add(i, fraHidden);
        if (!lblName.Exists(i))
            lblName.add(i, fraHidden).setVisible(false);
    }
    // Read-only: the company block, the filing date (set by its picker)
    // and the computed items, these on the tooltip colour.
    for (int box : {int(BoxCompanyName), int(BoxLocationName), int(BoxVatId), int(BoxBranch), int(BoxDate)})
        txtFieldData(box).setLocked(true);
    // Typed and computed items share the format and alignment, so 1234.5 shows as 1,234.50 in
    // either kind; only the computed ones are locked as well.
    for (int item = 1; item <= 16; ++item) {
        forms::TextBox& amount = txtFieldData(pp30computation::fieldIndex(item));
        amount.setDataFormat(QStringLiteral("#,##0.00"));
        amount.setAlignment(forms::vbRightJustify);
        if (isComputed(item)) {
            amount.setLocked(true);
            amount.setBackColor(forms::vbInfoBackground);
        }
    }
    txtFieldData(BoxDate).setAlignment(forms::vbCenter);
    // The message of an empty return number.
    lblName(BoxNumber).setTag(QStringLiteral("11091"));
}

// Positions are relative to the frame, not the tab. The frames stand 120 apart (Frame1 ends at 480
// + 2660 = 3140 and Frame4 starts at 3260), so a taller frame means moving those below it.
void frmPP30::layOutHeaderTab()
{
    // Adds a label and its box under the same number, the box 30 to the right of the label. With
    // left 120 and label width 1700 the box starts at 1850. The box is returned so that the
    // address can be made multi-line.
    const auto place = [this](int box, forms::Container& frame, const QString& caption, int left, int top,
                              int labelWidth, int boxWidth, int height = kOneLine) -> forms::TextBox& {
        forms::Label& name = lblName.add(box, frame);
        name.setCaption(caption);
        name.Move(left, top + 30, labelWidth, kLabelHeight);
        forms::TextBox& entry = txtFieldData.add(box, frame);
        entry.Move(left + labelWidth + 30, top, boxWidth, height);
        return entry;
    };
    Frame1.setCaption(QStringLiteral("ข้อมูลผู้ประกอบการ"));
    Frame1.Move(120, 480, 6600, 2660);
    place(BoxCompanyName, Frame1, QStringLiteral("ชื่อผู้ประกอบการ"), 120, 330, 1700, 4600);
    place(BoxLocationName, Frame1, QStringLiteral("ชื่อสถานประกอบการ"), 120, 730, 1700, 4600);
    place(BoxVatId, Frame1, QStringLiteral("เลขผู้เสียภาษี"), 120, 1130, 1700, 2000);
    place(BoxBranch, Frame1, QStringLiteral("สาขาที่"), 4000, 1130, 700, 1000);
    forms::TextBox& address = place(BoxAddress, Frame1, QStringLiteral("ที่ตั้งสำนักงาน"), 120, 1530, 1700, 4600, 960);
    address.setMultiLine(true);
    address.setScrollBars(2);  // vertical

    Frame3.setCaption(QStringLiteral("วันที่ยื่นใบภาษี"));
    Frame3.Move(6840, 480, 4720, 780);
    txtFieldData.add(BoxDate, Frame3).Move(160, 330, 2300, kOneLine);
    // The index 6 is what cmdListCompType_Click receives, so change it only together with that
    // handler.
    forms::CommandButton& calendar = cmdListCompType.add(6, Frame3);
    calendar.setCaption(QStringLiteral("..."));
    calendar.Move(2560, 325, 420, 330);

    Frame5.setCaption(QStringLiteral("ผู้ประกอบการ"));
    Frame5.Move(6840, 1380, 4720, 780);
    lblPayPerson.setCaption(QStringLiteral("ชื่อผู้จ่าย"));
    lblPayPerson.Move(160, 360, 900, kLabelHeight);
    // BoxPayer gets no place on this tab, so layOut puts it in fraHidden and the combo is what the
    // user sees.
    DcboPayPerson.Move(1080, 330, 3400, kOneLine);

    Frame2.setCaption(QStringLiteral("การยื่นแบบแสดงรายการ กรณีมีสาขา"));
    Frame2.Move(6840, 2280, 4720, 2460);
    lblJoint.setCaption(QStringLiteral("ยื่นรวมกันที่"));
    lblJoint.Move(160, 300, 4000, kLabelHeight);
    Check1.setCaption(pp30checks::caption(pp30checks::Box::Check1));
    Check1.Move(360, 620, 3000, kLabelHeight);
    Check2.setCaption(pp30checks::caption(pp30checks::Box::Check2));
    Check2.Move(360, 960, 1300, kLabelHeight);
    // Check2's caption serves as this box's label: the check box ends at 1660 and the box starts
    // at 1700.
    txtFieldData.add(BoxBranchNumber, Frame2).Move(1700, 940, 1000, kOneLine);
    lblSeparate.setCaption(QStringLiteral("แยกยื่นเป็นรายสถานประกอบการ"));
    lblSeparate.Move(160, 1380, 4000, kLabelHeight);
    Check3.setCaption(pp30checks::caption(pp30checks::Box::Check3));
    Check3.Move(360, 1700, 3000, kLabelHeight);
    Check4.setCaption(pp30checks::caption(pp30checks::Box::Check4));
    Check4.Move(360, 2040, 3000, kLabelHeight);

    Frame4.setCaption(QStringLiteral("ภาษีประจำเดือน/ปี"));
    Frame4.Move(120, 3260, 6600, 2100);
    lblMonth.setCaption(QStringLiteral("ประจำเดือน"));
    lblMonth.Move(160, 360, 1000, kLabelHeight);
    // A drop-down list takes picks only, so no month or year outside the list can be typed.
    CboMonth.setStyle(forms::vbComboDropdownList);
    CboMonth.Move(1200, 330, 2000, kOneLine);
    lblYear.setCaption(QStringLiteral("ปีภาษี"));
    lblYear.Move(3500, 360, 700, kLabelHeight);
    CboYear.setStyle(forms::vbComboDropdownList);
    CboYear.Move(4240, 330, 1200, kOneLine);
    Check5.setCaption(pp30checks::caption(pp30checks::Box::Check5));
    Check5.Move(160, 800, 1300, kLabelHeight);
    Check6.setCaption(pp30checks::caption(pp30checks::Box::Check6));
    Check6.Move(1560, 800, 1900, kLabelHeight);
    // Sits between Check6, which ends at 3460, and lblFiledBefore at 4300, so the three read as
    // one sentence.
    txtFieldData.add(BoxAdditionalNumber, Frame4).Move(3500, 780, 700, kOneLine);
    lblFiledBefore.setCaption(QStringLiteral("ของ ภ.พ.30 ซึ่งยื่นไว้"));
    lblFiledBefore.Move(4300, 800, 2100, kLabelHeight);
    Check7.setCaption(pp30checks::caption(pp30checks::Box::Check7));
    Check7.Move(1560, 1160, 1900, kLabelHeight);
    Check8.setCaption(pp30checks::caption(pp30checks::Box::Check8));
    Check8.Move(3500, 1160, 2100, kLabelHeight);
    CmdImp.setCaption(QStringLiteral("นำเข้ายอดซื้อขายประจำเดือน"));
    CmdImp.Move(160, 1560, 3300, 375);
}

// Takes the item's number on the form and looks up its box number, which differs from it. For item
// 1 the label starts at 120 with width 3700, so the box runs from 3880 to 5480. Call it once per
// item, as it adds the controls.
void frmPP30::placeItem(int item, forms::Container& frame, int top, int labelWidth, int labelLeft)
{
    const int box = pp30computation::fieldIndex(item);
    forms::Label& name = lblName.add(box, frame);
    name.setCaption(pp30computation::caption(item));
    name.Move(labelLeft, top + 30, labelWidth, kLabelHeight);
    txtFieldData.add(box, frame).Move(labelLeft + labelWidth + 60, top, kAmountWidth, kOneLine);
}

void frmPP30::layOutItemsTab()
{
    constexpr int kLeftWidth = 3700;
    Frame6.setCaption(QStringLiteral("ภาษีขาย"));
    Frame6.Move(120, 480, 5700, 2560);
    placeItem(1, Frame6, 330, kLeftWidth);
    Check9.setCaption(pp30checks::caption(pp30checks::Box::Check9));
    Check9.Move(360, 330 + kRow, 2500, kLabelHeight);
    Check10.setCaption(pp30checks::caption(pp30checks::Box::Check10));
    Check10.Move(2960, 330 + kRow, 2500, kLabelHeight);
    placeItem(2, Frame6, 330 + 2 * kRow, kLeftWidth);
    placeItem(3, Frame6, 330 + 3 * kRow, kLeftWidth);
    placeItem(4, Frame6, 330 + 4 * kRow, kLeftWidth);
    placeItem(5, Frame6, 330 + 5 * kRow, kLeftWidth);

    Frame8.setCaption(QStringLiteral("ภาษีซื้อ"));
    Frame8.Move(5940, 480, 5620, 2560);
    // The label is 100 narrower than in Frame6 because Frame8 is narrower; the box ends at 5380 of
    // 5620.
    placeItem(6, Frame8, 330, kLeftWidth - 100);
    lblItem6Line2.setCaption(QStringLiteral("มาหักในการคำนวณภาษีเดือนนี้"));
    // Item 6's caption runs on over two more labels, at 660 and 945. The last ends at 1230, which
    // is why the check boxes wait until the fourth row, at 1410.
    lblItem6Line2.Move(300, 330 + kRow - 30, kLeftWidth - 280, kLabelHeight);
    lblItem6Line3.setCaption(QStringLiteral("(ตามหลักฐานใบกำกับภาษีของยอดซื้อตาม 6.)"));
    lblItem6Line3.Move(300, 330 + kRow - 30 + kLabelHeight, 5000, kLabelHeight);
    Check11.setCaption(pp30checks::caption(pp30checks::Box::Check11));
    Check11.Move(360, 330 + 3 * kRow, 2500, kLabelHeight);
    Check12.setCaption(pp30checks::caption(pp30checks::Box::Check12));
    Check12.Move(2960, 330 + 3 * kRow, 2500, kLabelHeight);
    placeItem(7, Frame8, 330 + 4 * kRow, kLeftWidth - 100);

    Frame7.setCaption(QStringLiteral("สรุปภาษีมูลค่าเพิ่ม"));
    Frame7.Move(120, 3160, 5700, 1900);
    placeItem(8, Frame7, 330, kLeftWidth);
    placeItem(9, Frame7, 330 + kRow, kLeftWidth);
    placeItem(10, Frame7, 330 + 2 * kRow, kLeftWidth);
    cmdImpAccum.setCaption(QStringLiteral("นำเข้าจากเดือนที่แล้ว"));
    cmdImpAccum.Move(120, 330 + 3 * kRow + 60, 2600, 375);

    Frame9.setCaption(QStringLiteral("ภาษีสุทธิ"));
    Frame9.Move(5940, 3160, 5620, 1900);
    Check13.setCaption(pp30checks::caption(pp30checks::Box::Check13));
    Check13.Move(120, 360, kLeftWidth - 100, kLabelHeight);
    // Items 11 and 12 bypass placeItem because Check13 and Check14 carry their captions. Left 3780
    // lines the boxes up with items 6 and 7 in the frame above.
    txtFieldData.add(pp30computation::fieldIndex(11), Frame9).Move(kLeftWidth + 80, 330, kAmountWidth, kOneLine);
    Check14.setCaption(pp30checks::caption(pp30checks::Box::Check14));
    Check14.Move(120, 360 + kRow + 60, kLeftWidth - 100, kLabelHeight);
    txtFieldData.add(pp30computation::fieldIndex(12), Frame9)
        .Move(kLeftWidth + 80, 330 + kRow + 60, kAmountWidth, kOneLine);
    lblNetNote.setCaption(QStringLiteral("((ถ้า 10. มากกว่า 8.) หรือ (9. รวมกับ 10.))"));
    lblNetNote.Move(400, 360 + 2 * kRow + 60, 5000, kLabelHeight);
}

void frmPP30::layOutLateTab()
{
    Frame10.setCaption(QStringLiteral("กรณียื่นแบบแสดงรายการและชำระภาษีเกินกำหนดเวลา/ยื่นเพิ่มเติม"));
    Frame10.Move(120, 480, 9000, 1900);
    // Item 13 lands at 360 and item 16 at 1440, ending at 1755 inside the frame's 1900. Items 15
    // and 16 are locked afterwards by layOut.
    for (int item = 13; item <= 16; ++item)
        placeItem(item, Frame10, 360 + (item - 13) * kRow, 7000);
}
