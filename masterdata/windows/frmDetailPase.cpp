/*
 * Builds a two-tab sheet of percentage rates from tables of line descriptions and checks each rate
 * both when typed and when saved. The constructor describes the lines, and layRates turns them
 * into labels and boxes while noting each rate's name and tab in m_rows. A failed check ends in
 * showCheckFailure, which reads m_rows to bring up the right tab and name the row. The layout must
 * therefore run before any box is filled or any check can report.
 */
#include "masterdata/windows/frmDetailPase.h"

#include "core/messagewindow/ErrorMessageDialog.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/forms/Constants.h"
#include "platform/forms/FormRegistry.h"

namespace {

// Boxes are 315 high, so this step leaves a gap of 30 between rows.
constexpr int kLineHeight = 345;
constexpr int kFirstLine = 480;
constexpr int kRateLeft = 7140;
constexpr int kRateWidth = 900;
constexpr int kIndent = 300;

}  // namespace

frmDetailPase::frmDetailPase() : MasterDataForm(QStringLiteral("frmDetailPase"))
{
    // Layout: box i shows column i. The key box stays out of sight.
    layWindow(9000, 7560, QStringLiteral(" รายละเอียดอัตราการหักภาษี ณ ที่จ่าย"));
    Frame1.setCaption(QStringLiteral("อัตราการหัก ณ ที่จ่าย แยกตามประเภท"));
    // Frame1 has its size only after layWindow. The margins are 120 at the left, right and bottom,
    // and 300 at the top.
    SSTab1.Move(120, 300, Frame1.Width() - 240, Frame1.Height() - 420);
    SSTab1.setTabCaption(0, QStringLiteral("ข้อ 1-4"));
    SSTab1.setTabCaption(1, QStringLiteral("ข้อ 5-6"));
    // The key box is added by hand because layRates creates only rate and wording boxes.
    txtFieldData.add(0, Frame1).setVisible(false);
    layRates(0, {
        rate(1, QStringLiteral("1. เงินเดือน ค่าจ้าง เบี้ยเลี้ยง โบนัส ฯลฯ ตามมาตรา 40(1)")),
        rate(2, QStringLiteral("2. ค่าธรรมเนียม ค่านายหน้า ฯลฯ ตามมาตรา 40(2)")),
        rate(3, QStringLiteral("3. ค่าแห่งลิขสิทธิ์ ฯลฯ ตามมาตรา 40(3)")),
        rate(4, QStringLiteral("4. (ก) ค่าดอกเบี้ย ฯลฯ ตามมาตรา 40(4)(ก)")),
        heading(QStringLiteral("4. (ข) เงินปันผล เงินส่วนแบ่งกำไร  ฯลฯ ตามมาตรา 40(4)(ข) ที่จ่ายจาก")),
        heading(QStringLiteral("(1) กิจการที่ต้องเสียภาษีเงินได้นิติบุคคลในอัตราดังนี้"), 1),
        rate(5, QStringLiteral("(1.1) อัตราร้อยละ 30 ของกำไรสุทธิ"), 2),
        rate(6, QStringLiteral("(1.2) อัตราร้อยละ 25 ของกำไรสุทธิ"), 2),
        rate(7, QStringLiteral("(1.3) อัตราร้อยละ 20 ของกำไรสุทธิ"), 2),
        statedRate(8, QStringLiteral("(1.4) อัตราอื่นๆ (ระบุ)"), 2, 9, QStringLiteral("ของกำไรสุทธิ")),
        heading(QStringLiteral("(2) กิจการที่ได้รับการยกเว้นภาษีเงินได้นิติบุคคลซึ่งผู้รับเงินไม่ได้"), 1),
        continuedRate(10, QStringLiteral("รับเครดิตภาษี"), 1),
        heading(QStringLiteral("(3) กำไรเฉพาะส่วนที่ได้รับการยกเว้นไม่ต้องนำมารวมคำนวนภาษี"), 1),
        continuedRate(11, QStringLiteral("เงินได้นิติบุคคลซึ่งผู้รับเงินปันผลไม่ได้รับเครดิตภาษี"), 1),
    });
    // The box numbers run on from the first tab, since both tabs share the one txtFieldData array
    // and the one record.
    layRates(1, {
        heading(QStringLiteral("5. การจ่ายเงินได้ที่ต้องหักภาษี ณ ที่จ่ายตามคำสั่งกรมสรรพกรที่ออกตามมาตรา 3 เตรส เช่น")),
        heading(QStringLiteral("- รางวัล ส่วนลดหรือประโยชน์ใดๆ เนื่องจากการส่งเสริมการขาย รางวัลในการ"), 1),
        continuedRate(12, QStringLiteral("ประกวด การแข่งขัน การชิงโชค"), 1),
        rate(13, QStringLiteral("- ค่าแสดงของนักแสดงสาธารณะ"), 1),
        rate(14, QStringLiteral("- ค่าจ้างทำของ"), 1),
        rate(15, QStringLiteral("- ค่าโฆษณา"), 1),
        rate(16, QStringLiteral("- ค่าเช่า"), 1),
        rate(17, QStringLiteral("- ค่าขนส่ง"), 1),
        rate(18, QStringLiteral("- ค่าบริการ"), 1),
        rate(19, QStringLiteral("- ค่าเบี้ยประกันวินาศภัย ฯลฯ"), 1),
        statedRate(20, QStringLiteral("6. อื่นๆ (ระบุ)"), 0, 21, QString()),
    });
    // Boxes 9 and 21 hold the wordings of rates 8 and 20. They exist only once layRates has run.
    txtFieldData(9).setText(QStringLiteral("---"));
    txtFieldData(21).setText(QStringLiteral("-----"));
    // The record.
    requiredBoxes = {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    keyBoxes = {0};
    hasPrint = false;
    printVisible = true;
    keepsSingleRecord = true;
    // Every rate, also those not shaded as required; the two wordings are text.
    // A rate that is none is refused where it is typed too, with the same
    // message.
    for (int box = 1; box <= 20; ++box) {
        // Box 9 is a wording, not a rate. The other wording, box 21, lies beyond the loop's end.
        if (box == 9)
            continue;
        saveChecks.push_back(SaveCheck::rate(box, QStringLiteral("11017"), QStringLiteral("11020")));
        // The failure handler captures its own copy of the check just added. A reference into
        // saveChecks could dangle when a later push_back moves the elements.
        refuseTypedTextShownBy(
            box,
            [](const QString& text) {
                return SaveCheck::TypedRateCode(text, QStringLiteral("11017"), QStringLiteral("11020"));
            },
            [this, check = saveChecks.back()](const QString& code) { showCheckFailure(check, code); });
    }
}

// Leaves box at -1, which is how layRates tells a heading from a rate.
frmDetailPase::RateLine frmDetailPase::heading(const QString& caption, int indent)
{
    RateLine line;
    line.caption = caption;
    line.indent = indent;
    return line;
}

frmDetailPase::RateLine frmDetailPase::rate(int box, const QString& caption, int indent)
{
    RateLine line = heading(caption, indent);
    line.box = box;
    return line;
}

frmDetailPase::RateLine frmDetailPase::continuedRate(int box, const QString& caption, int indent)
{
    RateLine line = rate(box, caption, indent);
    line.continuesHeading = true;
    return line;
}

// An empty `after` lets the wording box stretch up to the rate column instead of leaving room for
// a closing label.
frmDetailPase::RateLine frmDetailPase::statedRate(int box, const QString& caption, int indent, int detailBox,
                                                  const QString& after)
{
    RateLine line = rate(box, caption, indent);
    line.detailBox = detailBox;
    line.after = after;
    return line;
}

// Places the lines from top to bottom, one row each, in the order given. The order matters beyond
// looks, because a continued rate takes its name from the nearest heading before it.
void frmDetailPase::layRates(int tab, const std::vector<RateLine>& lines)
{
    forms::Container& page = SSTab1.Page(tab);
    int top = kFirstLine;
    QString lastHeading;
    for (const RateLine& line : lines) {
        // Indent 2, for example, gives 180 + 2 * 300 = 780.
        const int left = 180 + line.indent * kIndent;
        if (line.box < 0) {
            // Count() gives the next free index. Headings and closing labels of both tabs share
            // this array, so fixed indexes would have to be kept from clashing.
            forms::Label& heading = lblHeading.add(lblHeading.Count(), page);
            heading.setCaption(line.caption);
            // With no rate box in its row, a heading may run across the rate column to 8340, where
            // the "%" labels end.
            heading.Move(left, top + 30, kRateLeft + kRateWidth + 300 - left, 285);
            lastHeading = line.caption;
            top += kLineHeight;
            continue;
        }
        // Box 10's caption is only the tail of a sentence, so its stored name is the heading
        // above, a space and the caption. Wording boxes get no entry.
        m_rows[line.box] = {line.continuesHeading ? lastHeading + QLatin1Char(' ') + line.caption : line.caption, tab};
        forms::Label& label = lblName.add(line.box, page);
        label.setCaption(line.caption);
        label.setTag(QStringLiteral("10034"));
        if (line.detailBox < 0) {
            label.Move(left, top + 30, kRateLeft - left - 60, 285);
        } else {
            // Caption, the user's wording, then what follows it.
            label.Move(left, top + 30, 2000, 285);
            const int detailLeft = left + 2000;
            // Box 21 has nothing after it: it starts at 2180 and is 7140 - 120 - 2180 = 4840 wide.
            // Box 8 starts at 2780 and keeps 2400, which leaves its closing label 1810 wide from
            // 5270.
            const int detailWidth = line.after.isEmpty() ? kRateLeft - 120 - detailLeft : 2400;
            forms::TextBox& detail = txtFieldData.add(line.detailBox, page);
            detail.Move(detailLeft, top, detailWidth, 315);
            if (!line.after.isEmpty()) {
                forms::Label& after = lblHeading.add(lblHeading.Count(), page);
                after.setCaption(line.after);
                after.Move(detailLeft + detailWidth + 90, top + 30, kRateLeft - detailLeft - detailWidth - 150, 285);
            }
        }
        forms::TextBox& rate = txtFieldData.add(line.box, page);
        rate.Move(kRateLeft, top, kRateWidth, 315);
        rate.setText(QStringLiteral("0"));
        forms::Label& percent = lblPercent.add(line.box, page);
        percent.setCaption(QStringLiteral("%"));
        percent.setTag(QStringLiteral("10036"));
        percent.Move(kRateLeft + kRateWidth + 60, top + 30, 240, 285);
        top += kLineHeight;
    }
}

QString frmDetailPase::recordSource() const
{
    // Column order must match the box numbers: TYPE4_2_1_4 is column 8, its DETAIL 9, and
    // TYPE6_detail 21. A column inserted midway would shift the boxes behind it.
    return QStringLiteral("SELECT ID, TYPE1 , TYPE2 ,TYPE3, TYPE4_1,  TYPE4_2_1_1,TYPE4_2_1_2,TYPE4_2_1_3,"
                          "TYPE4_2_1_4 ,TYPE4_2_1_4_DETAIL , ")
        + QStringLiteral("TYPE4_2_2, TYPE4_2_3,TYPE5_1 ,TYPE5_2 ,TYPE5_3,TYPE5_4 ,TYPE5_5 ,TYPE5_6,TYPE5_7, "
                         "TYPE5_8,TYPE6 ,TYPE6_detail ")
        + QStringLiteral(" FROM DetailPase")
        // The number's order (1, 2, ..., 10), not its text's; a key that is
        // no number reads as 0 and comes first, in text order.
        + QStringLiteral(" ORDER BY Val(ID), ID");
}

QString frmDetailPase::RowName(int box) const
{
    // Looks up with find, so asking for a box without an entry adds nothing to the map and yields
    // an empty name.
    const auto row = m_rows.find(box);
    return row == m_rows.end() ? QString() : row->second.name;
}

int frmDetailPase::RowTab(int box) const
{
    const auto row = m_rows.find(box);
    // A box without an entry counts as being on the first tab.
    return row == m_rows.end() ? 0 : row->second.tab;
}

bool frmDetailPase::ValidateRates()
{
    return passesSaveChecks();
}

// Serves both the typed-text refusal and the check run, so the two report a faulty rate alike.
void frmDetailPase::showCheckFailure(const SaveCheck& check, const QString& code)
{
    const int box = check.box();
    const int tab = RowTab(box);
    // The tab is switched first so that the box is on the visible page when it takes the focus.
    SSTab1.setTab(tab);
    txtFieldData(box).SetFocus();
    const CatalogueMessage message = ReadCatalogueMessage(code);
    auto& dialog = forms::Default<frmErrorMsg>();
    forms::Load(dialog);
    dialog.txtFielddata(0).setText(message.code);
    // arg applies to the tab text alone, not to the joined string, so a percent mark in the
    // catalogue's description is left as it is.
    dialog.txtFielddata(1).setText(message.description + QStringLiteral("\nแท็บ \"%1\"").arg(SSTab1.TabCaption(tab)));
    dialog.txtFielddata(2).setText(QStringLiteral("แถว \"%1\"").arg(RowName(box)));
    // Shown last and modally, after its three boxes have been filled.
    dialog.Show(forms::vbModal);
}
