// The layout of the certificate window: where each box, label, option and
// frame stands (twips).
#include "withholding/certificatewindows/frmBiNaTiJai5.h"

#include "platform/forms/Constants.h"
#include "platform/forms/TabChain.h"
#include "withholding/certificates/CertificateRows.h"
#include "withholding/certificates/CertificateSaveRules.h"

namespace {

// Height of a one-line text box, and the limit above which text() wraps a caption: a caption 285
// high stays on one line, one of 480 or 510 wraps.
constexpr int kOneLine = 315;
// layIncomeRows adds 15 after each row, so one-line rows start 345 apart and a box 315 high leaves
// 30 clear before the next.
constexpr int kRowHeight = 330;
constexpr int kTwoLineRow = 540;
// The columns of the income rows within their frame.
constexpr int kCaptionLeft = 120;
// The columns must not overlap: the rate ends at 5580 + 780 = 6360, the amount runs from 6420 to
// 7980 and the tax from 8040 to 9600, inside a frame 9760 wide. Widening one means moving its
// neighbours.
constexpr int kRateLeft = 5580;
constexpr int kRateWidth = 780;
constexpr int kAmountLeft = 6420;
constexpr int kAmountWidth = 1560;
constexpr int kTaxLeft = 8040;
constexpr int kTaxWidth = 1560;

}  // namespace

// Adds a plain caption to lblText. Its index depends on the order of the calls, so a caller that
// needs the label again uses the returned reference, as the calls to enterBoxThrough and nameBoxBy
// do.
forms::Label& frmBiNaTiJai5::text(forms::Container& in, const QString& caption, int left, int top, int width,
                                  int height)
{
    // The count serves as the next free index, which holds while labels are added one after
    // another and none is removed.
    forms::Label& label = lblText.add(lblText.Count(), in);
    label.setCaption(caption);
    label.setWordWrap(height > kOneLine);
    label.Move(left, top, width, height);
    return label;
}

// Adds a name label and a text box under the same index, so lblName(box) is the name of
// txtFieldData(box). The box starts 60 past the label: left 120 with a label 1500 wide puts it at
// 1680.
forms::TextBox& frmBiNaTiJai5::labelledBox(forms::Container& in, int box, const QString& caption, int left, int top,
                                           int labelWidth, int boxWidth)
{
    forms::Label& label = lblName.add(box, in);
    label.setCaption(caption);
    label.Move(left, top + 30, labelWidth, 285);
    forms::TextBox& b = txtFieldData.add(box, in);
    b.Move(left + labelWidth + 60, top, boxWidth, kOneLine);
    return b;
}

// Adds a box that the user never sees, so that a value set through another control still has its
// place in txtFieldData. DataCombo1_Change, for one, writes the agent's name into such a box.
forms::TextBox& frmBiNaTiJai5::hiddenBox(int index)
{
    forms::TextBox& b = txtFieldData.add(index, *this);
    b.Move(0, 0, 600, kOneLine);
    b.setVisible(false);
    return b;
}

// Creates the indexed boxes as well as placing them, so it must run before code that reaches them
// by index, such as LoadDefaultRates. The hidden boxes come first because layMainTab ties the
// agent and payee lists to two of them.
void frmBiNaTiJai5::layOut()
{
    setMDIChild(true);
    setBorderStyle(forms::vbFixedSingle);
    setMaxButton(false);
    setCaption(QStringLiteral("หนังสือรับรองการหักภาษี ณ ที่จ่าย"));
    Move(0, 0, 10245, 7680);
    const int band = layTitleBand(QStringLiteral(" หนังสือรับรองการหักภาษี ณ ที่จ่าย"));
    // The data controls stay out of sight, but the agent and payee handlers filter their
    // recordsets.
    Adodc1.setVisible(false);
    Adodc2.setVisible(false);
    SSTab1.Move(60, band + 60, 10000, 6180);
    SSTab1.setTabCaption(0, QStringLiteral("ข้อมูลหลัก"));
    SSTab1.setTabCaption(1, QStringLiteral("ประเภทเงินได้ข้อ 1-4"));
    SSTab1.setTabCaption(2, QStringLiteral("ประเภทเงินได้ข้อ 5-6"));
    SSTab1.setTabCaption(3, QStringLiteral("เงินสมทบกองทุน"));
    // The boxes the user works on through options, check boxes and lists.
    for (int box : {certificate::PayeeNameBox, certificate::AgentNameBox, certificate::UsePspBox,
                    certificate::UseSlcBox})
        hiddenBox(box);
    for (int box : certificate::kFormFlagBoxes)
        hiddenBox(box);
    for (int box : certificate::kPayTypeBoxes)
        hiddenBox(box);
    // The income tabs have no date column, so each row's date box is held hidden.
    for (const IncomeRow& row : certificate::IncomeRows())
        hiddenBox(row.dateBox);
    layMainTab();
    Frame1.Move(120, 420, 9760, 5620);
    Frame3.Move(120, 420, 9760, 5620);
    // The two calls split the rows at kLastFirstTabRow without overlap, so no row adds its boxes
    // to the control arrays twice.
    layIncomeRows(Frame1, 1, certificate::kLastFirstTabRow, 0);
    layIncomeRows(Frame3, certificate::kLastFirstTabRow + 1, certificate::kRows, 0);
    layFunds();
}

// Lays the page in two columns: the left one runs from 120 to 6270, the right one from 6420 to
// 9880, within a tab 10000 wide. On the left, frames follow 80 apart, so a taller frame pushes
// down those below it.
void frmBiNaTiJai5::layMainTab()
{
    forms::TabPage& page = SSTab1.Page(0);
    // The payer, or the agent acting for it.
    SSTab2.Move(120, 420, 6150, 1860);
    SSTab2.setTabCaption(0, QStringLiteral("ผู้มีหน้าที่หักภาษี ณ ที่จ่าย"));
    SSTab2.setTabCaption(1, QStringLiteral("กระทำการแทน"));
    Frame2.Move(60, 360, 6030, 1440);
    Frame9.Move(60, 360, 6030, 1440);
    labelledBox(Frame2, certificate::PayerNameBox, QStringLiteral("ผู้มีหน้าที่หักภาษี"), 120, 240, 1500, 4200);
    labelledBox(Frame2, certificate::PayerVatIdBox, QStringLiteral("เลขผู้เสียภาษี"), 120, 620, 1500, 2000);
    labelledBox(Frame2, certificate::PayerAddressBox, QStringLiteral("ที่อยู่ตามทะเบียน"), 120, 1000, 1500, 4200);
    // The agent and the payee are picked from their lists, which stand for
    // their hidden name boxes.
    enterBoxThrough(certificate::AgentNameBox, DataCombo1, text(Frame9, QStringLiteral("ชื่อ"), 120, 270, 1500));
    // Left 1680 is where labelledBox puts the two boxes below (120 + 1500 + 60), which keeps the
    // three in line.
    DataCombo1.Move(1680, 240, 4200, kOneLine);
    labelledBox(Frame9, certificate::AgentVatIdBox, QStringLiteral("เลขผู้เสียภาษี"), 120, 620, 1500, 2000);
    labelledBox(Frame9, certificate::AgentAddressBox, QStringLiteral("ที่อยู่ตามทะเบียน"), 120, 1000, 1500, 4200);
    // The payee.
    Frame4.setCaption(QStringLiteral("ผู้ถูกหักภาษี ณ ที่จ่าย"));
    Frame4.Move(120, 2360, 6150, 1820);
    enterBoxThrough(certificate::PayeeNameBox, DataCombo2, text(Frame4, QStringLiteral("* ผู้ถูกหักภาษี"), 120, 270, 3000));
    DataCombo2.Move(3180, 240, 2340, kOneLine);
    // The button takes the index of the box it serves, and cmdListCompType_Click compares that
    // index to decide which picker to open. The calendar button further down follows the same
    // rule.
    forms::CommandButton& payees = cmdListCompType.add(certificate::PayeeNameBox, Frame4);
    payees.setCaption(QStringLiteral("..."));
    payees.Move(5580, 225, 420, 345);
    forms::TextBox& payeeVatId =
        labelledBox(Frame4, certificate::PayeeVatIdBox, QStringLiteral("เลขประจำตัวผู้เสียภาษีอากร"), 120, 620, 3000, 1800);
    forms::TextBox& payeeCardId = labelledBox(Frame4, certificate::PayeeCardIdBox,
                                              QStringLiteral("เลขประจำตัวผู้เสียภาษีอากร (13 หลัก)"), 120, 1000, 3000, 1800);
    forms::TextBox& payeeAddress =
        labelledBox(Frame4, certificate::PayeeAddressBox, QStringLiteral("ที่อยู่ตามทะเบียน"), 120, 1380, 3000, 2850);
    // The payment condition.
    Frame6.setCaption(QStringLiteral("แบบการจ่ายเงิน"));
    Frame6.Move(120, 4260, 6150, 1100);
    Option8.setCaption(QStringLiteral("(1) ออกภาษีให้ครั้งเดียว"));
    Option8.Move(120, 300, 2700, 300);
    // The numbers run down the columns, (1) and (2) on the left, (3) and (4) on the right. The tab
    // chain below therefore takes Option9 before Option10, to follow the numbers.
    Option10.setCaption(QStringLiteral("(3) หักภาษี ณ ที่จ่าย"));
    Option10.Move(3000, 300, 2700, 300);
    Option9.setCaption(QStringLiteral("(2) ออกภาษีให้ตลอดไป"));
    Option9.Move(120, 660, 2700, 300);
    Option11.setCaption(QStringLiteral("(4) อื่นๆ ระบุ..."));
    Option11.Move(3000, 660, 1500, 300);
    forms::TextBox& payType4Detail = txtFieldData.add(certificate::PayType4DetailBox, Frame6);
    payType4Detail.Move(4560, 650, 1470, kOneLine);
    // Tab walks the payee's list, its button and boxes, then the payment
    // condition.
    forms::ChainTabOrder({&DataCombo2, &payees, &payeeVatId, &payeeCardId, &payeeAddress, &Option8, &Option9,
                          &Option10, &Option11, &payType4Detail});
    // Book and number, date, return form.
    Frame8.setCaption(QStringLiteral("เล่มที่/เลขที่"));
    Frame8.Move(6420, 420, 3460, 720);
    labelledBox(Frame8, certificate::BookBox, QStringLiteral("เล่มที่"), 120, 300, 600, 900);
    labelledBox(Frame8, certificate::NumberBox, QStringLiteral("เลขที่"), 1800, 300, 600, 900);
    lblName(certificate::BookBox).setTag(QStringLiteral("10034"));
    lblName(certificate::NumberBox).setTag(QStringLiteral("10034"));
    Frame7.setCaption(QStringLiteral("วันที่หักภาษี"));
    Frame7.Move(6420, 1220, 3460, 720);
    // The frame's caption already shows these words, so the label is hidden. It is still added, so
    // that the date box has its name in lblName like the boxes made by labelledBox.
    forms::Label& dateName = lblName.add(certificate::CreateDateBox, Frame7);
    dateName.setCaption(QStringLiteral("วันที่หักภาษี"));
    dateName.setVisible(false);
    txtFieldData.add(certificate::CreateDateBox, Frame7).Move(120, 300, 1800, kOneLine);
    forms::CommandButton& calendar = cmdListCompType.add(certificate::CreateDateBox, Frame7);
    calendar.setCaption(QStringLiteral("..."));
    calendar.Move(1980, 285, 420, 345);
    Frame5.setCaption(QStringLiteral("แบบภาษี"));
    Frame5.Move(6420, 2020, 3460, 2160);
    // This caption comes from text() and has no entry in lblName under the box's index, so the box
    // is tied to its name here.
    nameBoxBy(certificate::OrderBox, text(Frame5, QStringLiteral("ลำดับที่"), 120, 330, 700));
    txtFieldData.add(certificate::OrderBox, Frame5).Move(840, 300, 900, kOneLine);
    text(Frame5, QStringLiteral("ในแบบ"), 1800, 330, 800);
    // The two arrays are paired by position and the loop runs to a fixed 8, so a new option needs
    // a caption at the same place and a new limit. Option12 is the eighth, right after Option7.
    forms::OptionButton* options[] = {&Option1, &Option2, &Option3, &Option4, &Option5, &Option6, &Option7, &Option12};
    const char* captions[] = {"(1) ภ.ง.ด 1ก", "(2) ภ.ง.ด 1ก พิเศษ", "(3) ภ.ง.ด 2", "(4) ภ.ง.ด 2ก",
                              "(5) ภ.ง.ด 3",  "(6) ภ.ง.ด 6ก",        "(7) ภ.ง.ด 53", "(8) ภ.ง.ด 54"};
    for (int i = 0; i < 8; ++i) {
        options[i]->setCaption(QString::fromUtf8(captions[i]));
        // Even positions go left, odd ones right, two to a line. For i = 5 that gives left 1740
        // and top 700 + 2 * 340 = 1380; the last line ends at 2020, inside the frame's 2160.
        options[i]->Move(i % 2 == 0 ? 90 : 1740, 700 + (i / 2) * 340, 1650, 300);
    }
    // The totals.
    text(page, QStringLiteral("รวมยอดเงินได้ทั้งสิ้น"), 6420, 4330, 1900);
    text(page, QStringLiteral("รวมยอดภาษีที่นำส่งทั้งสิ้น"), 6420, 4830, 1900);
    forms::TextBox& amounts = txtLevelData.add(AmountTotalBox, page);
    amounts.Move(8340, 4260, 1540, 405);
    forms::TextBox& taxes = txtLevelData.add(TaxTotalBox, page);
    taxes.Move(8340, 4760, 1540, 405);
    // The totals are for reading: locked against typing and passed over by Tab.
    for (forms::TextBox* total : {&amounts, &taxes}) {
        total->setAlignment(forms::vbRightJustify);
        total->setLocked(true);
        total->setTabStop(false);
    }
}

// Lays the rows first to last under one line of column headings, with top as a running cursor that
// each heading and row moves down. From top 0 the headings start at 180 and the first row, or its
// heading, at 720.
void frmBiNaTiJai5::layIncomeRows(forms::Frame& frame, int first, int last, int top)
{
    top += 180;
    text(frame, QStringLiteral("อัตราภาษี(%)"), kRateLeft - 240, top + 150, kRateWidth + 240);
    text(frame, QStringLiteral("จำนวนเงินที่จ่าย     "), kAmountLeft, top + 150, kAmountWidth);
    forms::Label& taxHeading = text(frame, QStringLiteral("     ภาษีที่หัก          และนำส่งไว้    "), kTaxLeft, top,
                                    kTaxWidth, 480);
    taxHeading.setAlignment(forms::vbCenter);
    top += 540;
    // Moves the cursor past the heading it writes, so the row that follows needs no offset of its
    // own: two headings 285 high move it by 600.
    const auto heading = [&](const QString& caption, int height) {
        text(frame, caption, kCaptionLeft, top + 30, kRateLeft - kCaptionLeft - 120, height);
        top += height + 15;
    };
    for (int k = first; k <= last; ++k) {
        const IncomeRow& row = certificate::Row(k);
        // Section headings hang on the row they precede, not on the tab, so they move with the row
        // if the split between the tabs changes.
        if (k == 5) {
            heading(QStringLiteral("4. (ข) เงินปันผล เงินส่วนแบ่งกำไร  ฯลฯ ตามมาตรา 40(4)(ข) ที่จ่ายจาก"), 285);
            heading(QStringLiteral("         (1) กิจการที่ต้องเสียภาษีเงินได้นิติบุคคลในอัตราดังนี้"), 285);
        }
        if (k == 11)
            heading(QStringLiteral("5. การจ่ายเงินได้ที่ต้องหักภาษี ณ ที่จ่ายตามคำสั่งกรมสรรพกรที่ออกตาม       มาตรา 3 เตรส เช่น"),
                    510);
        // The captions of these rows need two lines. Their boxes drop by 120, which centres a box
        // 315 high in a row of 540 to within a few twips.
        const bool twoLines = k == 9 || k == 10 || k == 11;
        const int height = twoLines ? kTwoLineRow : kRowHeight;
        const int captionWidth = kRateLeft - kCaptionLeft - 120;
        // This caption has a box in its middle: text from 120 to 2520, the box from 2580 to 3580,
        // then the closing words from 3640 to 5460. That is where the other captions end too, 120
        // short of the rate column.
        if (k == 8) {
            text(frame, row.captionText(), kCaptionLeft, top + 30, 2400);
            txtFieldData.add(certificate::OtherRateDetailBox, frame).Move(kCaptionLeft + 2460, top, 1000, kOneLine);
            text(frame, QStringLiteral("  ของกำไรสุทธิ        "), kCaptionLeft + 3520, top + 30, captionWidth - 3520);
        } else if (k == 19) {
            // A short caption leaves room for a box that takes the rest of the column: from 1380,
            // 5340 - 1260 = 4080 wide, again ending at 5460.
            text(frame, row.captionText(), kCaptionLeft, top + 30, 1200);
            txtFieldData.add(certificate::OtherIncomeDetailBox, frame)
                .Move(kCaptionLeft + 1260, top, captionWidth - 1260, kOneLine);
        } else {
            text(frame, row.captionText(), kCaptionLeft, top + 30, captionWidth, twoLines ? 510 : 285);
        }
        const int boxTop = twoLines ? top + 120 : top;
        // Rate and amount go into txtFieldData under the indexes the row names. The range check
        // below holds k by value, because it runs when the user types, after this loop has ended.
        forms::TextBox& rate = txtFieldData.add(row.rateBox, frame);
        rate.Move(kRateLeft, boxTop, kRateWidth, kOneLine);
        rate.setAlignment(forms::vbRightJustify);
        rate.setDataFormat(QStringLiteral("0.00"));
        // A percentage, refused where it is typed.
        refuseTypedText(row.rateBox, [k](const QString& typed) { return certificate::RateOutOfRange(k, typed); });
        forms::TextBox& amount = txtFieldData.add(row.amountBox, frame);
        amount.Move(kAmountLeft, boxTop, kAmountWidth, kOneLine);
        amount.setAlignment(forms::vbRightJustify);
        amount.setDataFormat(QStringLiteral("#,##0.00"));
        // The tax boxes are indexed by row number, not by a box constant; showStored and
        // typedTaxes reach them as row.k. They start disabled, and enableBoxes switches them on or
        // off together.
        forms::TextBox& tax = txtHarkWi.add(k, frame);
        tax.Move(kTaxLeft, boxTop, kTaxWidth, kOneLine);
        tax.setAlignment(forms::vbRightJustify);
        tax.setFigureEntry(true);
        tax.setText(QStringLiteral("0"));
        tax.setEnabled(false);
        top += height + 15;
    }
}

// Each tick box stands above the frame that its click handler enables or disables: Check_PSP over
// Frame11, Check_SLC over Frame10.
void frmBiNaTiJai5::layFunds()
{
    Check_PSP.setCaption(QStringLiteral("กองทุนประกันสังคม "));
    Check_PSP.Move(240, 480, 3000, 300);
    Frame11.Move(240, 820, 9520, 1480);
    labelledBox(Frame11, certificate::PspIdBox, QStringLiteral("เลขที่บัตรประกันสังคม"), 120, 300, 2100, 2400);
    // This box belongs to Frame11 and is filled and emptied by Check_PSP_Click, not by
    // Check_SLC_Click.
    labelledBox(Frame11, certificate::SlcBankBox, QStringLiteral("เลขที่บัญชีนายจ้าง"), 120, 680, 2100, 2400);
    labelledBox(Frame11, certificate::PspAmountBox, QStringLiteral("จำนวนเงิน"), 120, 1060, 2100, 1800)
        .setDataFormat(QStringLiteral("#,##0.00"));
    Check_SLC.setCaption(QStringLiteral("กองทุนสำรองเลี้ยงชีพ"));
    Check_SLC.Move(240, 2520, 3000, 300);
    Frame10.Move(240, 2860, 9520, 1100);
    labelledBox(Frame10, certificate::SlcIdBox, QStringLiteral("ใบอนุญาติเลขที่"), 120, 300, 2100, 2400);
    labelledBox(Frame10, certificate::SlcAmountBox, QStringLiteral("จำนวนเงิน"), 120, 680, 2100, 1800)
        .setDataFormat(QStringLiteral("#,##0.00"));
}
