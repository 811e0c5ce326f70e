// The PND54 window's pages, frames and boxes, placed in twips.
#include "withholding/pnd54/frmPND54.h"

#include "platform/forms/Constants.h"

using namespace pnd54;

namespace {

// Height of a one-line text box. A label is 30 twips shorter, and placeBox sets it 30 lower, so
// the two end on the same line.
constexpr int kOneLine = 315;
constexpr int kLabelHeight = 285;
constexpr int kButtonWidth = 420;
// The inside of the window.
constexpr int kClientWidth = 10560;
constexpr int kClientHeight = 7200;
// The column widths depend on each other: two halves and the 120 gap make 5040 + 120 + 5040 =
// 10200, the full width. The right column therefore starts at 5280 and ends at 10320, where a
// full-width frame ends too. Change one and the others must follow.
constexpr int kFrameLeft = 120;
constexpr int kFullWidth = 10200;
constexpr int kHalfWidth = 5040;
constexpr int kRightColumn = kFrameLeft + kHalfWidth + 120;
// The top of a frame's first row: below the frame's caption, whose Thai
// marks reach lower than its letters.
constexpr int kFirstRow = 300;
// The top of a frame's first option: below the line the frame draws under
// its caption.
constexpr int kFirstOption = 375;

// Entry k is the caption of option box 18 + k, so the order must stay that of the Box enum.
// layOutIncomeTypes reads exactly eleven entries; the text is UTF-8 and goes through
// QString::fromUtf8.
const char* const kIncomeTypes[] = {
    "1.1   ค่าธรรมเนียมค่านายหน้าหรือค่าอย่างอื่น ตามมาตรา 40(2)",
    "1.2   ค่าสิทธิในงานวรรณกรรม ศิลป และวิทยาศาสตร์",
    "1.3   ค่าสิทธิในสิทธิบัตร สูตรหรือกรรมวิธี  ตามมาตรา 40(3)",
    "1.4   ค่าสิทธิอย่างอื่น ตามมาตรา 40(3)",
    "1.5   ดอกเบี้ยตามมาตรา 40(4)(ก) ที่จ่ายให้แกธนาคาร ประกัน",
    "1.6   ดอกเบี้ยอื่นๆ ตามาตรา 40(4)(ก)",
    "1.7   เงินปันผล ตามาตรา 40(4)(ข)",
    "1.8   เงินได้อื่นๆ ตามาตรา 40(4)  (ระบุ...)",
    "1.9   ค่าเช่าเรือเดินทะเล ฯ ตามกฏหมาย",
    "1.10 ค่าเช่าหรือประโยชน์อย่างอื่น ตามมาตรา 40(5)",
    "1.11 เงินได้วิชาชีพอิสระ  ตามาตรา 40(6)  (ระบุ...)",
};

}  // namespace

// Builds the window in an order that matters: the window gets its size before the tab is fitted to
// it, and the three pages place their boxes before the loop at the end fills the indexes they left
// free. Locking the computed boxes comes last, when they exist.
void frmPND54::layOut()
{
    setMDIChild(true);
    setBorderStyle(forms::vbFixedSingle);
    setMaxButton(false);
    setMinButton(false);
    setCaption(QStringLiteral("แบบภาษี ภ.ง.ด.54"));
    // The inside is the window's size; the frame and caption come on top.
    Move(0, 0, kClientWidth, kClientHeight);
    // The first Move made the outer size equal to the client size, so the inside fell short by the
    // borders. Adding that shortfall corrects it: were ScaleWidth() 10500, the new width would be
    // 2 * 10560 - 10500 = 10620, which leaves 10560 inside. It must read the scale after the first
    // Move.
    Move(0, 0, 2 * kClientWidth - ScaleWidth(), 2 * kClientHeight - ScaleHeight());
    const int band = layTitleBand(QStringLiteral(" แบบยื่นรายการภาษีเงินได้ ภ.ง.ด.54")) + 60;
    // Fills what the title band leaves, with a margin of 60 on the left, right and bottom.
    SSTab1.Move(60, band, ScaleWidth() - 120, ScaleHeight() - band - 60);
    SSTab1.setTabCaption(PageMain, QStringLiteral("ข้อมูลหลัก"));
    SSTab1.setTabCaption(Page70, QStringLiteral("ส่วน ก (มาตรา 70)"));
    SSTab1.setTabCaption(Page70Bis, QStringLiteral("ส่วน ข (มาตรา 70 ทวิ)"));
    fraHidden.setVisible(false);
    layOutMainPage();
    layOutSection70Page();
    layOutSection70BisPage();
    // The boxes no one types into. The number and the filing date have
    // hidden labels: an empty one is reported by its name.
    for (int i = 0; i < BoxCount; ++i) {
        // Boxes already placed on a page are skipped, so this has to run after the pages.
        // Afterwards txtFieldData has a box for every index from 0 to 62, even those shown as
        // option buttons, such as 2, 3 and 18 to 28.
        if (!txtFieldData.Exists(i))
            txtFieldData.add(i, fraHidden);
    }
    for (int box : {BoxId, BoxPrintDate}) {
        forms::Label& name = lblName.add(box, fraHidden);
        name.setCaption(BoxName(box));
        name.setVisible(false);
    }
    // The tax and totals are computed, never typed.
    for (int box : {BoxTax70, BoxTotal70, BoxTax70Bis, BoxTotal70Bis})
        txtFieldData(box).setLocked(true);
}

// Adds the label and the text box under the same index, so that a box's label can be found by its
// number. An empty caption adds no label, yet labelWidth still shifts the box. The box is returned
// so that a caller can go on to set its length, alignment or height.
forms::TextBox& frmPND54::placeBox(forms::Frame& frame, int box, const QString& caption, int left, int top,
                                   int labelWidth, int boxWidth)
{
    if (!caption.isEmpty()) {
        forms::Label& name = lblName.add(box, frame);
        name.setCaption(caption);
        name.Move(left, top + 30, labelWidth, kLabelHeight);
    }
    forms::TextBox& entry = txtFieldData.add(box, frame);
    entry.Move(left + labelWidth, top, boxWidth, kOneLine);
    return entry;
}

// The button takes the index of the box it serves. Its top is fixed for a box in a frame's first
// row at 300: it spans 295 to 625 around a box that spans 300 to 615.
void frmPND54::addPickButton(forms::Frame& frame, int box, int left)
{
    forms::CommandButton& pick = CmdField.add(box, frame);
    pick.setCaption(QStringLiteral("..."));
    pick.Move(left, 295, kButtonWidth, 330);
}

// Lays a date box and its button without a label, as the frame's caption names the date. The
// button ends at 1900 + 420 = 2320, so the frame must be wider than that; the narrowest one passed
// here is 2460.
void frmPND54::layOutDate(forms::Frame& frame, int box)
{
    forms::TextBox& date = txtFieldData.add(box, frame);
    date.Move(160, 300, 1700, kOneLine);
    date.setAlignment(forms::vbCenter);
    addPickButton(frame, box, 1900);
}

void frmPND54::layOutMainPage()
{
    FrameWithholder.setCaption(QStringLiteral("ผู้นำส่งภาษี"));
    FrameWithholder.Move(kFrameLeft, 420, kFullWidth, 1880);
    placeBox(FrameWithholder, BoxWithholder, QStringLiteral("* ผู้มีหน้าที่หักภาษี"), 160, 300, 1800, 6000);
    addPickButton(FrameWithholder, BoxWithholder, 8000);
    placeBox(FrameWithholder, BoxVatId, QStringLiteral("* เลขผู้เสียภาษี"), 160, 700, 1800, 2000)
        .setMaxLength(13);
    placeBox(FrameWithholder, BoxBranch, QStringLiteral("สาขาที่"), 4200, 700, 800, 1200);
    forms::TextBox& address = placeBox(FrameWithholder, BoxAddress, QStringLiteral("ที่อยู่ตามทะเบียน"), 160, 1100,
                                       1800, 8000);
    // The address overrides the one-line height placeBox gave it. It ends at 1100 + 640 = 1740,
    // inside the frame's 1880.
    address.setMultiLine(true);
    address.setHeight(640);

    FrameSection.setCaption(QStringLiteral("นำส่งภาษีกรณี"));
    FrameSection.Move(kFrameLeft, 2380, 6600, 960);
    forms::OptionButton& section70 = radioField.add(BoxSection70, FrameSection);
    section70.setCaption(QStringLiteral("(1) หักภาษีจากเงินได้ที่จ่าย ตามมาตรา 70 "));
    section70.Move(160, kFirstOption, 6300, 260);
    // The second option starts 270 below the first and ends at 375 + 270 + 260 = 905, within the
    // frame's 960.
    forms::OptionButton& section70Bis = radioField.add(BoxSection70Bis, FrameSection);
    section70Bis.setCaption(QStringLiteral("(2) จำหน่ายเงินกำไรหรือที่ถือได้ว่าเป็นกำไร ตามาตรา 70 ทวิ "));
    section70Bis.Move(160, kFirstOption + 270, 6300, 260);

    FrameFilingDate.setCaption(QStringLiteral("วันที่ยื่นใบภาษี"));
    FrameFilingDate.Move(6840, 2380, 3480, 900);
    layOutDate(FrameFilingDate, BoxPrintDate);

    forms::Frame* signers[] = {&FrameSigner1, &FrameSigner2};
    for (int i = 0; i < 2; ++i) {
        forms::Frame& frame = *signers[i];
        // Only the name box is chosen here; the position box is reached as nameBox + 1, which
        // relies on 31, 32 and 33, 34 being neighbours in the Box enum.
        const int nameBox = i == 0 ? BoxSignerName1 : BoxSignerName2;
        frame.setCaption(QStringLiteral("ผู้ลงชื่อรับรอง %1").arg(i + 1));
        frame.Move(i == 0 ? kFrameLeft : kRightColumn, 3360, kHalfWidth, 1100);
        placeBox(frame, nameBox, QStringLiteral("ชื่อผู้รับรอง"), 160, 300, 1200, 3100);
        addPickButton(frame, nameBox, 4480);
        placeBox(frame, nameBox + 1, QStringLiteral("ตำแหน่ง"), 160, 700, 1200, 3100);
    }
}

// Lays the frames both section pages share: payee with office, payment date and document. What
// differs between the sections comes in `p`; the positions are common, so a change here moves both
// pages.
void frmPND54::layOutPayment(const PaymentFrames& p)
{
    p.payee.setCaption(p.payeeCaption);
    p.payee.Move(kFrameLeft, 400, kFullWidth, 1480);
    placeBox(p.payee, p.nameBox, p.nameCaption, 160, 300, 1500, 7600);
    addPickButton(p.payee, p.nameBox, 9300);
    p.office.setCaption(QStringLiteral("สำนักงานตั้งอยู่"));
    p.office.Move(160, 730, 1500, kLabelHeight);
    // The four office boxes follow the name box in the enum: number, road, city, country. For
    // section 70 they are 5 to 8, for section 70 bis 12 to 15.
    placeBox(p.payee, p.nameBox + 1, QStringLiteral("เลขที่"), 1660, 700, 600, 1500);
    placeBox(p.payee, p.nameBox + 2, QStringLiteral("ถนน"), 3900, 700, 600, 5400);
    placeBox(p.payee, p.nameBox + 3, QStringLiteral("เมือง"), 1660, 1100, 600, 3500);
    placeBox(p.payee, p.nameBox + 4, QStringLiteral("ประเทศ"), 5900, 1100, 700, 3000);

    p.date.setCaption(p.dateCaption);
    p.date.Move(kFrameLeft, 1940, 2460, 700);
    layOutDate(p.date, p.dateBox);
    p.document.setCaption(QStringLiteral("เลขที่เอกสารแลกเปลี่ยนเงินตรา "));
    p.document.Move(2700, 1940, p.documentWidth, 700);
    // Leaves 160 on each side of the box: a frame 2460 wide gets a box of 2140.
    txtFieldData.add(p.documentBox, p.document).Move(160, 300, p.documentWidth - 320, kOneLine);
}

void frmPND54::layOutSection70Page()
{
    // The document width of 2460 ends that frame at 2700 + 2460 = 5160, which leaves room for the
    // payment form frame at 5280 in the same row.
    layOutPayment({FramePayee70, QStringLiteral("ผู้ได้รับเงินได้ตาม มาตรา  70 "), lblOffice70, BoxPayee70,
                   QStringLiteral("ชื่อผู้รับเงินได้"), FramePayDate70, QStringLiteral("วันที่จ่ายเงินได้ "),
                   BoxPayDate70, FrameDocument70, BoxDocument70, 2460});

    FramePaymentForm.setCaption(QStringLiteral("แบบการจ่ายเงิน "));
    FramePaymentForm.Move(kRightColumn, 1940, kHalfWidth, 700);
    forms::OptionButton& withheld = radioField.add(BoxWithheld, FramePaymentForm);
    withheld.setCaption(QStringLiteral("(1) หักภาษี ณ ที่จ่าย"));
    withheld.Move(160, kFirstOption, 2300, 260);
    forms::OptionButton& borne = radioField.add(BoxBorne, FramePaymentForm);
    borne.setCaption(QStringLiteral("(2) ออกภาษีให้"));
    borne.Move(2600, kFirstOption, 2300, 260);

    layOutIncomeTypes();

    FrameTax70.setCaption(QStringLiteral("การคำนวนภาษี"));
    FrameTax70.Move(kFrameLeft, 5050, kFullWidth, 1260);
    placeBox(FrameTax70, BoxIncome70, QStringLiteral("1. จำนวนเงินได้พึงประเมินจ่าย"), 160, kFirstRow, 3780, 1500);
    // Placed by hand, since the rate box and its word stand between this two-line label and the
    // tax box. Across the row: label to 2940, rate 2980 to 3440, word 3460 to 3980, tax from 3990.
    // The label still takes the tax box's index, as placeBox would have given it.
    forms::Label& taxName = lblName.add(BoxTax70, FrameTax70);
    taxName.setCaption(QStringLiteral("2. จำนวนเงินภาษีที่ต้องหักไว้ ณ ที่จ่าย            และนำส่งในอัตรา"));
    taxName.setWordWrap(true);
    taxName.Move(160, 640, 2780, 2 * kLabelHeight);
    txtFieldData.add(BoxRate, FrameTax70).Move(2980, 780, 460, kOneLine);
    txtFieldData(BoxRate).setAlignment(forms::vbRightJustify);
    lblPercent.setCaption(QStringLiteral("ร้อยละ"));
    lblPercent.Move(3460, 810, 520, kLabelHeight);
    txtFieldData.add(BoxTax70, FrameTax70).Move(3990, 780, 1500, kOneLine);
    placeBox(FrameTax70, BoxSurcharge70, QStringLiteral("3. เงินเพิ่ม(ถ้ามี)"), 5700, kFirstRow, 2600, 1600);
    placeBox(FrameTax70, BoxTotal70, QStringLiteral("4. รวมเป็นเงินทั้งสิ้น"), 5700, 780, 2600, 1600);
    for (int box : {BoxIncome70, BoxTax70, BoxSurcharge70, BoxTotal70})
        txtFieldData(box).setAlignment(forms::vbRightJustify);
}

void frmPND54::layOutIncomeTypes()
{
    // Types 1.1 to 1.6 on the left, 1.7 to 1.11 on the right, where the
    // descriptions of 1.8 and 1.11 have a row of their own below the type,
    // a box as high as Thai letters with marks above and below need.
    constexpr int kRow = 280;
    constexpr int kDetailHeight = 300;
    FrameIncomeType.setCaption(QStringLiteral("ประเภทเงินได้ที่จ่าย"));
    // Seven rows are the right column's need: five types and two descriptions. The height is 375 +
    // 1960 + 45 = 2380, so the frame ends at 5040, just above the tax frame at 5050.
    FrameIncomeType.Move(kFrameLeft, 2660, kFullWidth, kFirstOption + 7 * kRow + 45);
    int rightRow = 0;
    for (int k = 0; k < 11; ++k) {
        const int option = BoxFirstIncomeType + k;
        const bool left = k < 6;
        const int x = left ? 160 : 5160;
        // rightRow advances only for right-hand types, and once more below for a description.
        // Types 1.7 and 1.8 take rows 0 and 1, the description row 2, types 1.9 to 1.11 rows 3 to
        // 5, the last description row 6.
        const int top = kFirstOption + kRow * (left ? k : rightRow++);
        forms::OptionButton& type = radioField.add(option, FrameIncomeType);
        type.setCaption(QString::fromUtf8(kIncomeTypes[k]));
        type.Move(x, top, 4900, 250);
        if (option == BoxOtherIncome || option == BoxLastIncomeType) {
            const int detail = option == BoxOtherIncome ? BoxOtherIncomeDetail : BoxProfessionDetail;
            // Aligned to the bottom of the next row, because the box is higher than a row: it
            // starts at top + 260, just below the option's end at top + 250.
            txtFieldData.add(detail, FrameIncomeType).Move(x + 300, top + 2 * kRow - kDetailHeight, 4600, kDetailHeight);
            ++rightRow;
        }
    }
}

void frmPND54::layOutSection70BisPage()
{
    layOutPayment({FramePayee70Bis, QStringLiteral("ผู้ได้รับเงินกำไรตาม มาตรา  70 ทวิ"), lblOffice70Bis,
                   BoxPayee70Bis, QStringLiteral("ชื่อผู้รับเงินกำไร"), FramePayDate70Bis,
                   QStringLiteral("วันที่จ่ายเงินกำไร"), BoxPayDate70Bis, FrameDocument70Bis, BoxDocument70Bis, 3600});

    // This page has no income types or payment form, so the tax frame follows the payment frames
    // directly, which end at 1940 + 700 = 2640.
    FrameTax70Bis.setCaption(QStringLiteral("การคำนวนภาษี"));
    FrameTax70Bis.Move(kFrameLeft, 2760, kFullWidth, 1900);
    const std::pair<int, const char*> rows[] = {
        {BoxProfit70Bis, "1. จำนวนเงินกำไรหรือที่ถือได้ว่าเป็นเงินกำไรที่จำหน่าย"},
        {BoxTax70Bis, "2. จำนวนเงินภาษีที่ต้องเสียและนำส่ง..........................."},
        {BoxSurcharge70Bis, "3. เงินเพิ่ม(ถ้ามี)..........................................................."},
        {BoxTotal70Bis, "4. รวมเป็นเงินทั้งสิ้น...................................................."},
    };
    int top = 300;
    // Rows start at 300, 690, 1080 and 1470; the last box ends at 1785, inside the frame's 1900. A
    // fifth row would need a higher frame.
    for (const auto& [box, caption] : rows) {
        placeBox(FrameTax70Bis, box, QString::fromUtf8(caption), 160, top, 5400, 2000)
            .setAlignment(forms::vbRightJustify);
        top += 390;
    }
}
