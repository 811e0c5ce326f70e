// The PND2 and PND2K covers, filled on the program folder's layouts from
// the header boxes by their columns: the tables reach exactly the forms'
// texts and pictures; the amounts split in baht and satang (PND2K without
// income type 1, the surcharge and the grand total); the surcharge as
// typed; the total in words; the month ticked on PND2 only; the revenue
// offices' pictures and names on PND2K.
#include "Pnd2TestLines.h"

#include "LaidOutPage.h"
#include "LineReturnCoverChecks.h"

#include "platform/reports/Report.h"
#include "platform/vb/Error.h"

#include <gtest/gtest.h>

using namespace pnd2test;
using returns::numberedObjects;

namespace {

// The returned name is opened by openShippedLayout, once to be filled and, in the tax id test,
// once more as the untouched reference.
const char* layoutOf(Pnd2Form form)
{
    return form == Pnd2Form::PND2 ? "reportpnd2head.rpt" : "reportpnd2khead.rpt";
}

// Builds the expected names from the list shared with the other line returns. PND2 takes it whole,
// 88 names; PND2K drops eleven and adds two, 88 - 11 + 2 = 79, which is the size the first test
// expects.
QStringList pnd2CoverTexts(Pnd2Form form)
{
    QStringList names = lineReturnCoverTexts();
    if (form == Pnd2Form::PND2K) {
        // These are the objects PND2K has no room for: the five of income type 1, the surcharge
        // and the grand total with their satang halves, and the book number and date. removeAll
        // says nothing about a name that is not in the list, so a misspelt one shows up only
        // through the count in the first test.
        for (const char* name : {"TextAmount11", "TextAmount12", "TextAmount12c", "TextAmount13", "TextAmount13c",
                                 "TextOther", "TextOther2", "TextTotal", "TextTotal2", "TextBookNumber",
                                 "TextBookDate"})
            names.removeAll(QString::fromLatin1(name));
        names << "TextPT1" << "TextPT2";
    }
    return names;
}

// Four ticks are common to both forms. PND2 adds PicM1 to PicM12, 16 in all; PND2K has no month
// ticks and adds its two office pictures, 6 in all. The tests walk this list to check the hidden
// pictures as well as the shown ones, so a picture left out here goes unchecked there.
QStringList pnd2CoverPictures(Pnd2Form form)
{
    QStringList names = {QStringLiteral("PicMT1"), QStringLiteral("PicMT2"), QStringLiteral("PicNormal"),
                         QStringLiteral("PicAddi")};
    if (form == Pnd2Form::PND2)
        return names << numberedObjects(QStringLiteral("PicM"), 1, 12);
    return names << QStringLiteral("PT1") << QStringLiteral("PT2");
}

// The shipped cover of a return with `changes` over its header, the month
// picked at `monthIndex` and `pages` attachment pages.
std::unique_ptr<reports::Report> filledPnd2Cover(Pnd2Form form, const QHash<QString, QString>& changes = {},
                                                 int monthIndex = 2, int pages = 3)
{
    auto report = openShippedLayout(layoutOf(form));
    // The cover is filled without lines of its own: the amounts expected below follow the header
    // columns, which is why a test can change a total by naming its column in `changes`.
    const LineTable lines = grid(form, {});
    const lineentry::PrintInput input{lines, boxes(form, header(form, changes)), monthIndex};
    // fillCover asks the lambda for the value of a source named in the cover table, and coverValue
    // reads it from the boxes, the month index or the page count. An amount that cannot be split
    // throws vb::Error out of this call, which the last test relies on.
    returns::fillCover(*report, pnd2::coverTable(form), [&](const QString& source) {
        return lineentry::coverValue(pnd2::printSource(form), input, source, pages);
    });
    return report;
}

using Texts = std::vector<std::pair<const char*, const char*>>;

}  // namespace

TEST(Pnd2Cover, TheTablesReachExactlyTheFormsObjects)
{
    struct Case {
        Pnd2Form form;
        int texts;
        int pictures;
        int columns;
        // The same box index, BoxMonth, is the month's column on PND2 and the first revenue
        // office's on PND2K, so code using that index must know which form it has.
        const char* firstColumn;
    } cases[] = {{Pnd2Form::PND2, 88, 16, 51, "PND_MONTH"}, {Pnd2Form::PND2K, 79, 6, 52, "PT1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(formName(c.form));
        EXPECT_EQ(pnd2CoverTexts(c.form).size(), c.texts);
        EXPECT_EQ(pnd2CoverPictures(c.form).size(), c.pictures);
        // Both sides are compared as sets, so order and repeats do not count. A name missing from
        // the table fails here, and so does an extra one.
        EXPECT_EQ(coverTableObjects(pnd2::coverTable(c.form)),
                  nameSet(pnd2CoverTexts(c.form) + pnd2CoverPictures(c.form)));
        const QStringList& columns = lineentry::headerColumns(headerKind(c.form));
        // Stops the test on a wrong count, since the at() calls below need their indexes to be in
        // range.
        ASSERT_EQ(columns.size(), c.columns);
        EXPECT_EQ(columns.at(pnd2::BoxMonth), QString::fromLatin1(c.firstColumn));
        EXPECT_EQ(columns.at(pnd2::BoxPrintDate), QStringLiteral("PRINT_DATE"));
        EXPECT_EQ(columns.at(pnd2::BoxSurcharge), QStringLiteral("OTHER_MONEY"));
        EXPECT_EQ(columns.at(pnd2::BoxGrandTotal), QStringLiteral("GRAND_TOTAL"));
        // The address parts lie in consecutive boxes: the twelfth is the first plus 11.
        EXPECT_EQ(columns.at(pnd2::BoxFirstAddressPart + 11), QStringLiteral("PUHARK_ADDR12"));
        EXPECT_EQ(columns.at(pnd2::BoxVatId), QStringLiteral("PUHARK_VATID"));
        EXPECT_EQ(columns.at(pnd2::BoxAddress), QStringLiteral("PUHARK_ADDR"));
    }
    EXPECT_EQ(lineentry::headerColumns(lineentry::HeaderKind::Annual).at(pnd2::BoxProvinceOffice), QStringLiteral("PT2"));
}

TEST(Pnd2Cover, AReturnFillsItsFormsObjects)
{
    // These hold on both forms. The tax total is 13,320 and 75 here; PND2 adds the surcharge of
    // 100 for a grand total of 13,420.75, while PND2K has no surcharge. That is why the total in
    // words differs between the two cases below.
    const Texts common = {
        {"TextPuharkName", "บริษัท ทดสอบดอกเบี้ย จำกัด"}, {"TextAddr1", "อาคารสาทร"}, {"TextAddr10", "กรุงเทพมหานคร"},
        {"TextAddr12", "02-111-2222"}, {"TextP1", "1"}, {"TextP4", "2"}, {"TextP5", "0"}, {"TextBranch", "0001"},
        {"TextAmount21", "2"}, {"TextAmount22", "1,500"}, {"TextAmount22c", "50"}, {"TextAmount23", "225"},
        {"TextAmount23c", "08"}, {"TextAmount32", "1,250,000"}, {"TextAmount33c", "67"}, {"TextAmount53c", "00"},
        {"TextGAmount1", "4"}, {"TextGAmount2", "1,256,501"}, {"TextGAmount2c", "00"}, {"TextGAmount3", "13,320"},
        {"TextGAmount3c", "75"}, {"TextYear", "2567"}, {"TextPayDay", "15"}, {"TextPayMonth", "มีนาคม"},
        {"TextPayYear", "2567"}, {"TextPayName", "นางผู้จ่าย ดอกเบี้ย"}, {"TextPosition", "ผู้จัดการ"},
        {"TextAdditional", ""}, {"TextMT2Detail", ""}, {"TextMT2Detail2", ""}, {"TextPages", "3"},
        {"TextVatId1301", "0"}, {"TextVatId1313", "7"},
    };
    struct Case {
        Pnd2Form form;
        Texts texts;
        QStringList shown;
    } cases[] = {
        {Pnd2Form::PND2,
         {{"TextAmount11", "1"}, {"TextAmount12", "5,000"}, {"TextAmount13c", "00"}, {"TextOther", "100"},
          {"TextOther2", "00"}, {"TextTotal", "13,420"}, {"TextTotal2", "75"},
          {"TextTotalThai", "***หนึ่งหมื่นสามพันสี่ร้อยยี่สิบบาทเจ็ดสิบห้าสตางค์***"},
          {"TextBookNumber", "กค 0702/123"}, {"TextBookDate", "01/02/2566"}},
         {"PicMT1", "PicNormal", "PicM3"}},
        {Pnd2Form::PND2K,
         {{"TextTotalThai", "***หนึ่งหมื่นสามพันสามร้อยยี่สิบบาทเจ็ดสิบห้าสตางค์***"},
          {"TextPT1", "สรรพากรพื้นที่กรุงเทพมหานคร 10"}, {"TextPT2", ""}},
         {"PicMT1", "PicNormal", "PT1"}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(formName(c.form));
        const auto report = filledPnd2Cover(c.form);
        expectCoverTexts(*report, common);
        expectCoverTexts(*report, c.texts);
        // Every picture of the form is checked, so one that shows without being listed fails too.
        // PicM3 comes from the default month index 2, counted from 0.
        for (const QString& picture : pnd2CoverPictures(c.form))
            EXPECT_EQ(report->isSuppressed(picture), !c.shown.contains(picture)) << picture.toStdString();
    }
}

// The PND2 surcharge is the number typed, formatted before it is split:
// "100" prints 100 and 00.
TEST(Pnd2Cover, TheSurchargeAsTypedAndTheTotalInWords)
{
    // The grand total is printed as its own column holds it and is not added up again: with a
    // surcharge of 100 the words still say 325.08, although the header's tax total is unchanged.
    // Typed without a separator, "1200.5" prints as 1,200 and 50, the same style as "1,234.50"
    // typed with one. A whole amount ends its words with ถ้วน in place of the satang.
    struct Case {
        const char* surcharge;
        const char* grandTotal;
        const char* other;
        const char* other2;
        const char* words;
    } cases[] = {
        {"100", "325.08", "100", "00", "***สามร้อยยี่สิบห้าบาทแปดสตางค์***"},
        {"1200.5", "1,200.50", "1,200", "50", "***หนึ่งพันสองร้อยบาทห้าสิบสตางค์***"},
        {"0.00", "0.00", "0", "00", "***ศูนย์บาทถ้วน***"},
        {"1,234.50", "1,234.50", "1,234", "50", "***หนึ่งพันสองร้อยสามสิบสี่บาทห้าสิบสตางค์***"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.surcharge);
        const auto report = filledPnd2Cover(Pnd2Form::PND2, {{"OTHER_MONEY", QString::fromLatin1(c.surcharge)},
                                                             {"GRAND_TOTAL", QString::fromLatin1(c.grandTotal)}});
        expectCoverTexts(*report, {{"TextOther", c.other}, {"TextOther2", c.other2}, {"TextTotalThai", c.words}});
    }
    // PND2K prints neither: its surcharge and grand total are never read.
    const auto annual = filledPnd2Cover(Pnd2Form::PND2K, {{"OTHER_MONEY", "ห้าบาท"}, {"GRAND_TOTAL", "ห้าบาท"},
                                                          {"GAMOUNT3", "0.00"}});
    // Words in an amount column would raise an error if they were read, as they do on PND2. The
    // fill going through shows both columns are passed over, and the words follow GAMOUNT3, here
    // 0.00.
    EXPECT_EQ(annual->text(QStringLiteral("TextTotalThai")), QStringLiteral("***ศูนย์บาทถ้วน***"));
}

// A tick shows only for exactly "1": an empty value, "0", "true" and " 1" leave it hidden. The
// ticks do not exclude each other, so TYPE1 and TYPE2 both at "1" show PicNormal and PicAddi
// together. An office picture shows when its name is not empty.
TEST(Pnd2Cover, TicksOfFilingMonthAndRevenueOffice)
{
    struct Case {
        Pnd2Form form;
        QHash<QString, QString> values;
        // Counted from 0, so 11 ticks PicM12 and 0 ticks PicM1; -1 means no month is picked and
        // ticks none. PND2K has no month pictures, so its index 4 changes nothing.
        int monthIndex;
        // Columns a case does not set keep the header's defaults, which is why PicMT1 and
        // PicNormal appear in PND2K cases that never mention M1 or TYPE1.
        QStringList shown;
    } cases[] = {
        {Pnd2Form::PND2, {{"M1", "1"}, {"M2", "0"}, {"TYPE1", "1"}, {"TYPE2", "1"}}, 11,
         {"PicMT1", "PicNormal", "PicAddi", "PicM12"}},
        {Pnd2Form::PND2, {{"M1", "0"}, {"M2", "1"}, {"TYPE1", "0"}, {"TYPE2", "1"}}, 0, {"PicMT2", "PicAddi", "PicM1"}},
        {Pnd2Form::PND2, {{"M1", ""}, {"M2", "true"}, {"TYPE1", " 1"}, {"TYPE2", "0"}}, -1, {}},
        {Pnd2Form::PND2K, {{"PT1", "สรรพากรพื้นที่ 1"}, {"PT2", ""}}, 4, {"PicMT1", "PicNormal", "PT1"}},
        {Pnd2Form::PND2K, {{"PT1", ""}, {"PT2", "สรรพากรจังหวัดนนทบุรี"}, {"M1", "0"}}, -1, {"PicNormal", "PT2"}},
        {Pnd2Form::PND2K, {{"PT1", "ก"}, {"PT2", "ข"}, {"TYPE1", "0"}}, -1, {"PicMT1", "PT1", "PT2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(formName(c.form));
        SCOPED_TRACE(c.shown.join(QLatin1Char(' ')).toStdString());
        const auto report = filledPnd2Cover(c.form, c.values, c.monthIndex);
        for (const QString& picture : pnd2CoverPictures(c.form))
            EXPECT_EQ(report->isSuppressed(picture), !c.shown.contains(picture)) << picture.toStdString();
        if (c.form == Pnd2Form::PND2K) {
            EXPECT_EQ(report->text(QStringLiteral("TextPT1")), c.values.value("PT1"));
            EXPECT_EQ(report->text(QStringLiteral("TextPT2")), c.values.value("PT2"));
        }
    }
}

// The length of the id picks the row of cells: ten digits go to Text15 to Text24, thirteen to
// TextVatId1301 to TextVatId1313, one digit a cell. Twelve digits fit neither row, and both keep
// what the layout holds.
TEST(Pnd2Cover, TaxIdCellsByLengthAndTheFilingDate)
{
    struct Case {
        const char* vatId;
        bool ten;
        bool thirteen;
    } cases[] = {{"1234567890", true, false}, {"0105551234567", false, true}, {"010555123456", false, false}};
    for (Pnd2Form form : kPnd2Forms) {
        SCOPED_TRACE(formName(form));
        // An unfilled copy of the layout gives the text the cells must still have when their row
        // is not used, so the test does not assume they are blank.
        const auto blank = openShippedLayout(layoutOf(form));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.vatId);
            const QString vatId = QString::fromLatin1(c.vatId);
            const auto report = filledPnd2Cover(form, {{"PUHARK_VATID", vatId}, {"PRINT_DATE", "05-03-2020"}});
            const QStringList ten = numberedObjects(QStringLiteral("Text"), 15, 24);
            const QStringList thirteen = numberedObjects(QStringLiteral("TextVatId"), 1301, 1313);
            for (int i = 0; i < 10; ++i)
                EXPECT_EQ(report->text(ten[i]), c.ten ? vatId.mid(i, 1) : blank->text(ten[i])) << i;
            for (int i = 0; i < 13; ++i)
                EXPECT_EQ(report->text(thirteen[i]), c.thirteen ? vatId.mid(i, 1) : blank->text(thirteen[i])) << i;
            // The date is read day first and loses its leading zero, and the year is printed in
            // the Buddhist era: 05-03-2020 gives 5, มีนาคม and 2020 + 543 = 2563.
            expectCoverTexts(*report, {{"TextPayDay", "5"}, {"TextPayMonth", "มีนาคม"}, {"TextPayYear", "2563"}});
        }
    }
}

// The error must carry the column's name, so that the user can tell which amount to correct. Each
// form is tried only with columns its cover reads; PND2K never reads OTHER_MONEY or GRAND_TOTAL,
// so those would raise nothing there.
TEST(Pnd2Cover, AnAmountThatCannotBeSplitIsNamed)
{
    struct Case {
        Pnd2Form form;
        const char* column;
    } cases[] = {{Pnd2Form::PND2, "AMOUNT12"}, {Pnd2Form::PND2, "GRAND_TOTAL"}, {Pnd2Form::PND2, "OTHER_MONEY"},
                 {Pnd2Form::PND2K, "AMOUNT22"}, {Pnd2Form::PND2K, "GAMOUNT3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(formName(c.form));
        SCOPED_TRACE(c.column);
        try {
            filledPnd2Cover(c.form, {{QString::fromLatin1(c.column), QStringLiteral("ห้าบาท")}});
            // Reached only when the fill did not throw; without it a missing error would pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const vb::Error& e) {
            EXPECT_TRUE(e.description().contains(QString::fromLatin1(c.column))) << e.description().toStdString();
        }
    }
}
