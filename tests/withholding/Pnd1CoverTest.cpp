// The PND1 cover: its table reaches exactly the form's 88 texts and 16
// pictures, on a stand-in layout that has no others; filled from the
// header boxes by their columns: the withholder, the amounts split in baht
// and satang, the surcharge as typed, the tax-id cells by length, the
// postcode cells, the ticks and the month picked.
#include "Pnd1TestLines.h"
#include "ReturnCoverNames.h"

#include "platform/reports/LayoutParser.h"
#include "platform/reports/Report.h"
#include "platform/vb/Error.h"

#include <gtest/gtest.h>

using namespace pnd1test;
using returns::numberedObjects;

namespace {

QStringList pnd1CoverTexts()
{
    // The groups add up to 1 + 10 + 5 + 2 + 10 + 13 + 25 + 22 = 88, the count the first test
    // asserts.
    QStringList names = {QStringLiteral("TextPuharkName")};
    names << numberedObjects(QStringLiteral("TextAddr"), 1, 10) << numberedObjects(QStringLiteral("TextP"), 1, 5);
    // The address texts skip 11, because PUHARK_ADDR11 is the postcode and goes into TextP1 to
    // TextP5, one character a cell.
    names << QStringLiteral("TextAddr12") << QStringLiteral("TextBranch");
    // Two separate sets of tax-id cells, ten and thirteen long with both ends included; the length
    // of the id decides which set is filled.
    names << numberedObjects(QStringLiteral("Text"), 15, 24) << numberedObjects(QStringLiteral("TextVatId"), 1301, 1313);
    // The first digit is the income type and the second the column; a trailing "c" marks the
    // satang beside its baht. Column 1 is a count and so has no "c" text. For type 3, TextAmount32
    // takes "1,250,000" and TextAmount32c takes "50".
    for (int type = 1; type <= 5; ++type) {
        const QString t = QStringLiteral("TextAmount%1").arg(type);
        names << t + "1" << t + "2" << t + "2c" << t + "3" << t + "3c";
    }
    for (const char* name : {"TextGAmount1", "TextGAmount2", "TextGAmount2c", "TextGAmount3", "TextGAmount3c",
                             "TextOther", "TextOther2", "TextTotal", "TextTotal2", "TextTotalThai", "TextYear",
                             "TextPayDay", "TextPayMonth", "TextPayYear", "TextPayName", "TextPosition",
                             "TextAdditional", "TextMT2Detail", "TextMT2Detail2", "TextBookNumber", "TextBookDate",
                             "TextPages"})
        names << QString::fromLatin1(name);
    return names;
}

QStringList pnd1CoverPictures()
{
    // These four ticks come from header flags, while the twelve PicM pictures follow the month
    // picked, so the two groups are tested with different inputs.
    QStringList names = {QStringLiteral("PicMT1"), QStringLiteral("PicMT2"), QStringLiteral("PicNormal"),
                         QStringLiteral("PicAddi")};
    return names << numberedObjects(QStringLiteral("PicM"), 1, 12);
}

// The form's objects and no others: texts show "-" until set, pictures
// start hidden.
std::unique_ptr<reports::Report> pnd1StandInCover()
{
    QStringList layout = {QStringLiteral("layout 1"), QStringLiteral("page A4 portrait"), QStringLiteral("margins 0"),
                          QStringLiteral("section PageHeader height=250")};
    const QStringList texts = pnd1CoverTexts();
    // Rows are 2.5 apart and 2 high, so the last of the 88 texts starts at 217.5 and still ends
    // inside the section's height of 250. More texts need a check against that height.
    for (qsizetype i = 0; i < texts.size(); ++i)
        layout << QStringLiteral("text %1 0 %2 150 2 \"-\"").arg(texts[i]).arg(2.5 * double(i));
    const QStringList pictures = pnd1CoverPictures();
    // The ticks stand at 180, to the right of the texts. The suppress word hides them at the
    // start, so a picture found shown later was shown by the fill.
    for (qsizetype i = 0; i < pictures.size(); ++i)
        layout << QStringLiteral("tick %1 180 %2 3 3 mark=check suppress").arg(pictures[i]).arg(4 * i);
    return std::make_unique<reports::Report>(reports::LayoutParser::parse(
        layout.join(QLatin1Char('\n')) + QLatin1Char('\n'), QStringLiteral("reportpnd1head.rpt"), {}));
}

// The cover of a return with `changes` over its header, the month picked
// at `monthIndex` and `pages` attachment pages.
std::unique_ptr<reports::Report> filledPnd1Cover(const QHash<QString, QString>& changes = {}, int monthIndex = 2,
                                                 int pages = 3)
{
    auto report = pnd1StandInCover();
    // The grid has no lines, so the counts and amounts found on the cover must come from the
    // header boxes and not from adding up lines.
    const LineTable lines = grid({});
    const lineentry::PrintInput input{lines, boxes(header(changes)), monthIndex};
    // The cover table asks for values by source name and the lambda looks each one up. It holds
    // input and pages by reference, so it must not outlive this call. An error thrown while a
    // value is worked out passes through to the test.
    returns::fillCover(*report, pnd1CoverTable(), [&](const QString& source) {
        return lineentry::coverValue(pnd1::printSource(), input, source, pages);
    });
    return report;
}

}  // namespace

TEST(Pnd1Cover, TheTableReachesExactlyTheFormsObjects)
{
    EXPECT_EQ(pnd1CoverTexts().size(), 88);
    EXPECT_EQ(pnd1CoverPictures().size(), 16);
    // Compared as sets, so order does not matter, but a name missing on either side fails: a table
    // entry without an object as well as an object the table never reaches.
    EXPECT_EQ(coverTableObjects(pnd1CoverTable()), nameSet(pnd1CoverTexts() + pnd1CoverPictures()));
    // Boxes are found by position, so a column added or moved in the middle would shift every
    // later value without an error. The checks below pin the size and some positions; address part
    // n sits n - 1 after the first, which puts PUHARK_ADDR12 at + 11.
    const QStringList& columns = lineentry::headerColumns(lineentry::HeaderKind::Monthly);
    EXPECT_EQ(columns.size(), 51);
    EXPECT_EQ(columns.at(pnd1::BoxPrintDate), QStringLiteral("PRINT_DATE"));
    EXPECT_EQ(columns.at(33), QStringLiteral("OTHER_MONEY"));
    EXPECT_EQ(columns.at(pnd1::BoxFirstAddressPart + 11), QStringLiteral("PUHARK_ADDR12"));
    EXPECT_EQ(columns.at(pnd1::BoxVatId), QStringLiteral("PUHARK_VATID"));
    EXPECT_EQ(columns.at(pnd1::BoxAddress), QStringLiteral("PUHARK_ADDR"));
}

TEST(Pnd1Cover, AReturnFillsEveryObject)
{
    const auto report = filledPnd1Cover();
    // Text15 keeps its "-" because the default tax id goes to the thirteen cells, whereas
    // TextAdditional and the two TextMT2Detail texts are set to empty. TextPages shows the page
    // count passed in, 3 by default.
    expectCoverTexts(*report, {
        {"TextPuharkName", "บริษัท ทดสอบเงินเดือน จำกัด"}, {"TextAddr1", "อาคารสาทร"}, {"TextAddr4", "99/9"},
        {"TextAddr5", "-"}, {"TextAddr10", "กรุงเทพมหานคร"}, {"TextAddr12", "02-111-2222"},
        {"TextP1", "1"}, {"TextP2", "0"}, {"TextP3", "2"}, {"TextP4", "0"}, {"TextP5", "0"},
        {"TextBranch", "0001"},
        {"TextAmount11", "2"}, {"TextAmount12", "30,000"}, {"TextAmount12c", "00"}, {"TextAmount13", "500"},
        {"TextAmount13c", "00"}, {"TextAmount21", "0"}, {"TextAmount22", "0"}, {"TextAmount22c", "00"},
        {"TextAmount31", "1"}, {"TextAmount32", "1,250,000"}, {"TextAmount32c", "50"},
        {"TextAmount33", "12,345"}, {"TextAmount33c", "67"}, {"TextAmount53c", "00"},
        {"TextGAmount1", "3"}, {"TextGAmount2", "1,280,000"}, {"TextGAmount2c", "50"},
        {"TextGAmount3", "12,845"}, {"TextGAmount3c", "67"},
        {"TextOther", "5"}, {"TextOther2", "00"}, {"TextTotal", "12,850"}, {"TextTotal2", "67"},
        {"TextTotalThai", "***หนึ่งหมื่นสองพันแปดร้อยห้าสิบบาทหกสิบเจ็ดสตางค์***"},
        {"TextYear", "2567"}, {"TextPayDay", "15"}, {"TextPayMonth", "มีนาคม"}, {"TextPayYear", "2567"},
        {"TextPayName", "นางผู้จ่าย เงินเดือน"}, {"TextPosition", "ผู้จัดการ"},
        {"TextAdditional", ""}, {"TextMT2Detail", ""}, {"TextMT2Detail2", ""},
        {"TextBookNumber", "กค 0702/123"}, {"TextBookDate", "01/02/2566"}, {"TextPages", "3"},
        {"TextVatId1301", "0"}, {"TextVatId1304", "5"}, {"TextVatId1313", "7"}, {"Text15", "-"},
    });
    // The month index counts from 0, so the default 2 shows PicM3. Going through the whole list
    // also proves that the other thirteen pictures stay hidden.
    for (const QString& picture : pnd1CoverPictures()) {
        const bool shown = picture == QLatin1String("PicMT1") || picture == QLatin1String("PicNormal")
                           || picture == QLatin1String("PicM3");
        EXPECT_EQ(report->isSuppressed(picture), !shown) << picture.toStdString();
    }
}

TEST(Pnd1Cover, TaxIdCellsByLength)
{
    // The two flags say which set of cells is filled. An id of twelve characters fits neither, so
    // both sets must keep their "-" instead of taking part of it.
    struct Case {
        const char* vatId;
        bool ten;
        bool thirteen;
    } cases[] = {{"1234567890", true, false}, {"0105551234567", false, true}, {"010555123456", false, false},
                 {"", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vatId);
        const QString vatId = QString::fromLatin1(c.vatId);
        const auto report = filledPnd1Cover({{"PUHARK_VATID", vatId}});
        const QStringList ten = numberedObjects(QStringLiteral("Text"), 15, 24);
        const QStringList thirteen = numberedObjects(QStringLiteral("TextVatId"), 1301, 1313);
        // Character i goes to cell i: "1234567890" puts "1" in Text15 and "0" in Text24.
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(report->text(ten[i]), c.ten ? vatId.mid(i, 1) : QStringLiteral("-")) << i;
        for (int i = 0; i < 13; ++i)
            EXPECT_EQ(report->text(thirteen[i]), c.thirteen ? vatId.mid(i, 1) : QStringLiteral("-")) << i;
    }
}

TEST(Pnd1Cover, PostcodeCells)
{
    // A postcode that is too short still sets all five cells, the last one to empty, while an
    // empty postcode touches none of them.
    struct Case {
        const char* postcode;
        const char* cells;  // TextP1..TextP5, "-" untouched
    } cases[] = {{"10200", "1|0|2|0|0"}, {"1020", "1|0|2|0|"}, {"", "-|-|-|-|-"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.postcode);
        const auto report = filledPnd1Cover({{"PUHARK_ADDR11", QString::fromLatin1(c.postcode)}});
        // split keeps empty parts, so "1|0|2|0|" yields five entries and cells[4] exists for the
        // short postcode.
        const QStringList cells = QString::fromLatin1(c.cells).split(QLatin1Char('|'));
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(report->text(QStringLiteral("TextP%1").arg(i + 1)), cells[i]) << i + 1;
    }
}

TEST(Pnd1Cover, AmountsSurchargeAndTheTotalInWords)
{
    // The surcharge is regrouped whatever way it was typed: "1200.5" becomes "1,200" and "50". The
    // total and its words follow GRAND_TOTAL as given and are not added up here, which is why the
    // second case can hold a grand total equal to its surcharge. An amount without satang ends in
    // "ถ้วน" in words.
    struct Case {
        const char* surcharge;
        const char* grandTotal;
        const char* other;
        const char* other2;
        const char* total;
        const char* total2;
        const char* words;
    } cases[] = {
        {"5", "12,850.67", "5", "00", "12,850", "67", "***หนึ่งหมื่นสองพันแปดร้อยห้าสิบบาทหกสิบเจ็ดสตางค์***"},
        {"1200.5", "1,200.50", "1,200", "50", "1,200", "50", "***หนึ่งพันสองร้อยบาทห้าสิบสตางค์***"},
        {"0.00", "0.00", "0", "00", "0", "00", "***ศูนย์บาทถ้วน***"},
        {"1,234.50", "1,250,000.50", "1,234", "50", "1,250,000", "50",
         "***หนึ่งล้านสองแสนห้าหมื่นบาทห้าสิบสตางค์***"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.surcharge);
        const auto report = filledPnd1Cover({{"OTHER_MONEY", QString::fromLatin1(c.surcharge)},
                                             {"GRAND_TOTAL", QString::fromLatin1(c.grandTotal)}});
        expectCoverTexts(*report, {{"TextOther", c.other}, {"TextOther2", c.other2}, {"TextTotal", c.total},
                                   {"TextTotal2", c.total2}, {"TextTotalThai", c.words}});
    }
}

TEST(Pnd1Cover, FilingDateParts)
{
    // The day loses its leading zero and the month becomes its Thai name. A Gregorian year is
    // turned into the Buddhist one, 2006 + 543 = 2549, while a year already Buddhist is kept.
    struct Case {
        const char* date;
        const char* day;
        const char* month;
        const char* year;
    } cases[] = {{"05/03/2549", "5", "มีนาคม", "2549"}, {"05/03/2006", "5", "มีนาคม", "2549"},
                 {"31/12/2567", "31", "ธันวาคม", "2567"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        const auto report = filledPnd1Cover({{"PRINT_DATE", QString::fromLatin1(c.date)}});
        expectCoverTexts(*report, {{"TextPayDay", c.day}, {"TextPayMonth", c.month}, {"TextPayYear", c.year}});
    }
}

TEST(Pnd1Cover, TicksOfFilingMediaAndTheMonthPicked)
{
    // Index 0 shows PicM1, 11 shows PicM12 and -1 shows no month. In the last case "true" and " 1"
    // do not count as set; the cases that tick a flag use a plain "1".
    struct Case {
        QHash<QString, QString> flags;
        int monthIndex;
        QStringList shown;
    } cases[] = {
        {{{"M1", "1"}, {"M2", "0"}, {"TYPE1", "1"}, {"TYPE2", "0"}}, 11, {"PicMT1", "PicNormal", "PicM12"}},
        {{{"M1", "0"}, {"M2", "1"}, {"TYPE1", "0"}, {"TYPE2", "1"}}, 0, {"PicMT2", "PicAddi", "PicM1"}},
        {{{"M1", ""}, {"M2", "true"}, {"TYPE1", " 1"}, {"TYPE2", "0"}}, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.join(QLatin1Char(' ')).toStdString());
        const auto report = filledPnd1Cover(c.flags, c.monthIndex);
        for (const QString& picture : pnd1CoverPictures())
            EXPECT_EQ(report->isSuppressed(picture), !c.shown.contains(picture)) << picture.toStdString();
    }
}

TEST(Pnd1Cover, AnAmountThatCannotBeSplitIsNamed)
{
    // One column from each kind of amount: an income type, the totals row, the grand total and the
    // typed surcharge.
    for (const char* column : {"AMOUNT12", "GAMOUNT3", "GRAND_TOTAL", "OTHER_MONEY"}) {
        SCOPED_TRACE(column);
        try {
            filledPnd1Cover({{QString::fromLatin1(column), QStringLiteral("ห้าบาท")}});
            // Reached when the fill did not throw; without it a missing error would pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const vb::Error& e) {
            // The message must carry the column's name, since that tells which of the many amounts
            // is wrong.
            EXPECT_TRUE(e.description().contains(QString::fromLatin1(column))) << e.description().toStdString();
        }
    }
}
