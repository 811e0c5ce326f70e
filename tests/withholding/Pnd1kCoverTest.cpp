// The PND1K cover: its table reaches exactly the annual form's 86 texts
// and 6 pictures (no surcharge, grand total or month), filled from the
// annual header's boxes: the total tax in words, the revenue offices'
// texts and ticks, and an amount box too short to split printed empty.
#include "LineReturnCoverChecks.h"
#include "Pnd1kTestLines.h"

#include "platform/reports/LayoutParser.h"
#include "platform/reports/Report.h"
#include "platform/vb/Error.h"

#include <gtest/gtest.h>

using namespace pnd1ktest;
using returns::numberedObjects;

namespace {

// Derived from the list the line returns share, so a name added there arrives here too and then
// shows up in the count of 86 checked below. The four names taken out are the surcharge and grand
// total pairs; the two added are the revenue offices' texts.
QStringList annualTexts()
{
    QStringList names = lineReturnCoverTexts();
    for (const char* name : {"TextOther", "TextOther2", "TextTotal", "TextTotal2"})
        names.removeAll(QString::fromLatin1(name));
    return names << QStringLiteral("TextPT1") << QStringLiteral("TextPT2");
}

// PT1 and PT2 are picture names here and also header column names; the offices' texts carry the
// Text prefix, so the three uses stay apart.
const QStringList kPictures = {"PicMT1", "PicMT2", "PicNormal", "PicAddi", "PT1", "PT2"};

// The monthly objects the annual form lacks, as a stand-in layout still
// offering them: set or shown, they would show here.
QStringList monthlyOnly()
{
    // Order matters: callers cut this list by position, mid(0, 4) for the texts and mid(4) for the
    // month pictures. A text added to the first part needs both cuts moved, or it would be laid
    // out as a tick.
    return QStringList({"TextOther", "TextOther2", "TextTotal", "TextTotal2"})
           << numberedObjects(QStringLiteral("PicM"), 1, 12);
}

// Builds the layout in memory, with the annual objects and the monthly ones side by side, so a
// fill that reaches too far leaves a visible trace instead of failing on an unknown name.
std::unique_ptr<reports::Report> pnd1kStandInCover()
{
    QStringList layout = {"layout 1", "page A4 portrait", "margins 0", "section PageHeader height=280"};
    const QStringList texts = annualTexts() + monthlyOnly().mid(0, 4);
    // Each text starts as "-", which tells one never set from one set to empty. The 90 texts step
    // down by 2.5, so the last starts at 222.5 and still lies within the section's 280.
    for (qsizetype i = 0; i < texts.size(); ++i)
        layout << QStringLiteral("text %1 0 %2 150 2 \"-\"").arg(texts[i]).arg(2.5 * double(i));
    const QStringList pictures = kPictures + monthlyOnly().mid(4);
    // Ticks start suppressed, so one found showing was shown by the fill.
    for (qsizetype i = 0; i < pictures.size(); ++i)
        layout << QStringLiteral("tick %1 180 %2 3 3 mark=check suppress").arg(pictures[i]).arg(4 * i);
    return std::make_unique<reports::Report>(reports::LayoutParser::parse(
        layout.join(QLatin1Char('\n')) + QLatin1Char('\n'), QStringLiteral("reportpnd1khead.rpt"), {}));
}

std::unique_ptr<reports::Report> filledPnd1kCover(const QHash<QString, QString>& changes = {}, int pages = 3)
{
    auto report = pnd1kStandInCover();
    const LineTable lines = annualGrid({});
    const lineentry::PrintInput input{lines, annualBoxes(annualHeader(changes)), -1};
    returns::fillCover(*report, pnd1kCoverTable(), [&](const QString& source) {
        return lineentry::coverValue(pnd1k::printSource(), input, source, pages);
    });
    return report;
}

}  // namespace

TEST(Pnd1kCover, TheTableReachesExactlyTheAnnualFormsObjects)
{
    EXPECT_EQ(annualTexts().size(), 86);
    // Compared as sets, so a missing object and a surplus one both fail, whatever the order.
    EXPECT_EQ(coverTableObjects(pnd1kCoverTable()), nameSet(annualTexts() + kPictures));
    const QStringList& columns = lineentry::headerColumns(lineentry::HeaderKind::Annual);
    // The box constants serve as indexes into this column list. A column inserted or removed
    // shifts those after it, which the count and the five spot checks catch.
    EXPECT_EQ(columns.size(), 52);
    EXPECT_EQ(columns.at(pnd1k::BoxAreaOffice), QStringLiteral("PT1"));
    EXPECT_EQ(columns.at(pnd1k::BoxYear), QStringLiteral("PND_YEAR"));
    EXPECT_EQ(columns.at(pnd1k::BoxSurcharge), QStringLiteral("OTHER_MONEY"));
    EXPECT_EQ(columns.at(pnd1k::BoxAddress), QStringLiteral("PUHARK_ADDR"));
    EXPECT_EQ(columns.at(pnd1k::BoxProvinceOffice), QStringLiteral("PT2"));
}

TEST(Pnd1kCover, AReturnFillsTheAnnualObjectsAndNoMonthlyOne)
{
    // The surcharge and grand total are given real amounts (12,845.67 + 75.00 = 12,920.67), so
    // either of them printed, or spelled in place of the tax, would differ from the expected
    // texts.
    const auto report =
        filledPnd1kCover({{"PRINT_DATE", "28/02/2568"}, {"OTHER_MONEY", "75.00"}, {"GRAND_TOTAL", "12,920.67"}});
    // TextPT2 is expected empty, not "-": the fill sets it even with no office to name. The filing
    // date 28/02/2568 comes out as day, month name and year in three texts.
    expectCoverTexts(*report, {
        {"TextPuharkName", "บริษัท ทดสอบเงินเดือน จำกัด"}, {"TextP1", "1"}, {"TextBranch", "0001"},
        {"TextAmount32", "1,250,000"}, {"TextAmount32c", "50"}, {"TextGAmount3", "12,845"}, {"TextGAmount3c", "67"},
        {"TextTotalThai", "***หนึ่งหมื่นสองพันแปดร้อยสี่สิบห้าบาทหกสิบเจ็ดสตางค์***"},
        {"TextYear", "2567"}, {"TextPayDay", "28"}, {"TextPayMonth", "กุมภาพันธ์"}, {"TextPayYear", "2568"},
        {"TextPT1", "สำนักงานสรรพากรพื้นที่กรุงเทพมหานคร 12"}, {"TextPT2", ""}, {"TextPages", "3"},
        {"TextVatId1301", "0"},
        // surcharge and grand total are printed nowhere
        {"TextOther", "-"}, {"TextOther2", "-"}, {"TextTotal", "-"}, {"TextTotal2", "-"},
    });
    // Goes through all 18 ticks, the twelve months included; PT1 shows because its office text is
    // filled, while PT2 stays hidden.
    for (const QString& picture : kPictures + monthlyOnly().mid(4)) {
        const bool shown = picture == QLatin1String("PicMT1") || picture == QLatin1String("PicNormal")
                           || picture == QLatin1String("PT1");
        EXPECT_EQ(report->isSuppressed(picture), !shown) << picture.toStdString();
    }
}

// The words spell the total tax, whatever surcharge the record holds.
TEST(Pnd1kCover, TheTotalInWordsIsTheTotalTax)
{
    // In the second row the grand total is 12,500.00 but the words still say twelve thousand; in
    // the third a surcharge of 25 leaves them at zero baht. The last row leaves surcharge and
    // grand total empty, so the words must not depend on either.
    struct Case {
        const char* totalTax;
        const char* surcharge;
        const char* grandTotal;
        const char* words;
    } cases[] = {
        {"12,000.00", "0.00", "12,000.00", "***หนึ่งหมื่นสองพันบาทถ้วน***"},
        {"12,000.00", "500.00", "12,500.00", "***หนึ่งหมื่นสองพันบาทถ้วน***"},
        {"0.00", "25", "25.00", "***ศูนย์บาทถ้วน***"},
        {"42,500.50", "", "", "***สี่หมื่นสองพันห้าร้อยบาทห้าสิบสตางค์***"},
    };
    for (const Case& c : cases) {
        // Both amounts are traced because the same total tax occurs in two rows.
        SCOPED_TRACE(c.surcharge);
        SCOPED_TRACE(c.totalTax);
        const auto report = filledPnd1kCover({{"GAMOUNT3", QString::fromLatin1(c.totalTax)},
                                              {"OTHER_MONEY", QString::fromLatin1(c.surcharge)},
                                              {"GRAND_TOTAL", QString::fromLatin1(c.grandTotal)}});
        EXPECT_EQ(report->text(QStringLiteral("TextTotalThai")), QString::fromUtf8(c.words));
    }
}

// Each office's tick shows when its text is not empty, the two apart; both
// texts are always set, an empty one included.
TEST(Pnd1kCover, RevenueOfficeTicksAndTexts)
{
    // The four rows are every combination of filled and empty, so a tick that followed the other
    // office's text would fail.
    struct Case {
        const char* pt1;
        const char* pt2;
    } cases[] = {{"สรรพากรพื้นที่ บางรัก", ""}, {"", "สรรพากรจังหวัด ลำพูน"}, {"พื้นที่ 1", "จังหวัด 2"}, {"", ""}};
    for (const Case& c : cases) {
        const QString pt1 = QString::fromUtf8(c.pt1);
        const QString pt2 = QString::fromUtf8(c.pt2);
        SCOPED_TRACE((pt1 + QLatin1Char('|') + pt2).toStdString());
        const auto report = filledPnd1kCover({{"PT1", pt1}, {"PT2", pt2}});
        EXPECT_EQ(report->isSuppressed(QStringLiteral("PT1")), pt1.isEmpty());
        EXPECT_EQ(report->isSuppressed(QStringLiteral("PT2")), pt2.isEmpty());
        // With "-" as the starting text, an empty result proves the text was set and not skipped.
        EXPECT_EQ(report->text(QStringLiteral("TextPT1")), pt1);
        EXPECT_EQ(report->text(QStringLiteral("TextPT2")), pt2);
        for (const QString& month : monthlyOnly().mid(4))
            EXPECT_TRUE(report->isSuppressed(month)) << month.toStdString();
    }
}

// An amount box shorter than three characters (a record this form never
// wrote) prints an empty baht and satang pair; a longer one that is no
// "#,##0.00" amount is still refused by name.
TEST(Pnd1kCover, AnAmountTooShortToSplitPrintsEmpty)
{
    // The rows sit around the length limit: "12" has two characters and prints empty, "0.00"
    // splits into "0" and "00", and "5.5" has exactly three, so it is past the short rule and is
    // refused for lacking two decimals.
    struct Case {
        const char* column;
        const char* value;
        const char* baht;    // nullptr: refused
        const char* satang;
        const char* bahtObject;
        const char* satangObject;
    } cases[] = {
        {"AMOUNT12", "", "", "", "TextAmount12", "TextAmount12c"},
        {"AMOUNT43", "0", "", "", "TextAmount43", "TextAmount43c"},
        {"GAMOUNT2", "12", "", "", "TextGAmount2", "TextGAmount2c"},
        {"AMOUNT22", "0.00", "0", "00", "TextAmount22", "TextAmount22c"},
        {"AMOUNT53", "5.5", nullptr, nullptr, "", ""},
        {"AMOUNT32", "ห้าบาท", nullptr, nullptr, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        SCOPED_TRACE(c.value);
        const QHash<QString, QString> changes = {{QString::fromLatin1(c.column), QString::fromUtf8(c.value)}};
        // A null baht marks a row that must be refused; its object names are left unused.
        if (!c.baht) {
            try {
                filledPnd1kCover(changes);
                // Reached only if the fill did not throw. ADD_FAILURE records the failure without
                // throwing, so the catch below sees errors from the fill alone.
                ADD_FAILURE() << "no error";
            } catch (const vb::Error& e) {
                // The message has to name the column, so that whoever reads it can find the bad
                // amount among the header's boxes.
                EXPECT_TRUE(e.description().contains(QString::fromLatin1(c.column))) << e.description().toStdString();
            }
            continue;
        }
        const auto report = filledPnd1kCover(changes);
        // For the short amounts both halves must be empty, not "-", so the pair is still set.
        expectCoverTexts(*report, {{c.bahtObject, c.baht}, {c.satangObject, c.satang}});
    }
}
