// The SPS1-10 print data: the cover's table over the form's objects, and
// the attachment pages of the ticked rows, ten to a page, numbered across
// pages, with wages split into baht and satang, the limit note in "pay"
// and the page sums; a value the print cannot read stops it, naming it.
#include "socialsecurity/sps110/Sps110Print.h"

#include "core/lines/LineTable.h"
#include "platform/ado/Recordset.h"
#include "platform/reports/LayoutParser.h"
#include "platform/reports/Report.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <QHash>

#include <gtest/gtest.h>

#include "Sps110PrintNames.h"
#include "Sps110TestGrid.h"

namespace {

using sps110test::tick;
namespace Box = sps110::Box;

const char* const Untouched = "-";

// The return most cases start from; a case overwrites just the boxes it is about. The amounts
// carry separators and two decimals because the cover splits them as text.
QHash<int, QString> returnBoxes()
{
    return {
        {Box::Month, "2"}, {Box::Year, "2551"}, {Box::Puhark, "บริษัท สยามส่งออก จำกัด"},
        {Box::Type1, "0"}, {Box::Type1Detail, ""}, {Box::Type2, "1"}, {Box::Type2Detail, "2"},
        {Box::Type3, "0"}, {Box::Type4, "0"}, {Box::Type4Detail, ""},
        {Box::PayName, "นายสมชาย ใจดี"}, {Box::PayPosition, "กรรมการผู้จัดการ"}, {Box::PrintDate, "05/03/2551"},
        {Box::SalaryTotal, "30,870.00"}, {Box::EmployeeTotal, "1,327.00"}, {Box::CompanyTotal, "1,327.00"},
        {Box::GrandTotal, "2,654.00"}, {Box::Id, "7"},
        {Box::Address, " 99/1 สุขุมวิท คลองเตยเหนือ วัฒนา กรุงเทพมหานคร"}, {Box::PostCode, "10110"},
        {Box::Tel, "02-555-0101"}, {Box::Fax, "02-555-0102"}, {Box::Branch, "สาขาบางนา"},
        {Box::BookBank, "1000123456"}, {Box::BookBranch, "000001"},
        {Box::PrintedRate, "5"}, {Box::InsuredRate, "5"}, {Box::EmployerRate, "5"},
    };
}

// Floor 1,650 and ceiling 15,000: a wage outside them makes the pay text quote the limit it
// crossed.
const sps110::CompanyWageLimits Limits{true, Money::fromWhole(1650), Money::fromWhole(15000)};

// Everything one print reads, held by value so that a case can change its boxes, grid or line
// count without touching another case. Changes belong before source() is called.
struct PrintCase {
    QHash<int, QString> boxes = returnBoxes();
    LineTable grid = sps110test::threeEmployees();
    int savedLines = 3;

    // The box reader captures this, so the PrintCase must outlive the source. A box that is not in
    // the hash reads as an empty string, as QHash::value gives a default.
    sps110::PrintSource source() const
    {
        return {[this](int box) { return boxes.value(box); }, QStringLiteral("กุมภาพันธ์"), grid, Limits, savedLines};
    }
};

// Parses the layout from text, so the cover tests need no file on disk. The text objects start as
// "-" and the four pictures start hidden.
std::unique_ptr<reports::Report> coverLayout()
{
    return std::make_unique<reports::Report>(
        reports::LayoutParser::parse(sps110test::coverLayoutText(), QStringLiteral("reportsps110head.rpt"), {}));
}

// Walks the cover table and asks coverValue for each value by name. The source is captured by
// reference, which holds because the fill ends before this returns; an error thrown by a value
// passes on to the test.
std::unique_ptr<reports::Report> filledCover(const PrintCase& c)
{
    auto report = coverLayout();
    const sps110::PrintSource source = c.source();
    returns::fillCover(*report, sps110::sps110CoverTable(),
                       [&source](const QString& name) { return sps110::coverValue(source, name); });
    return report;
}

// Object names are plain ASCII, while the expected texts hold Thai and so must be read as UTF-8. A
// mismatch names its object and the remaining texts are still checked.
void expectTexts(const reports::Report& report, const std::vector<std::pair<const char*, const char*>>& texts)
{
    for (const auto& [object, text] : texts)
        EXPECT_EQ(report.text(QString::fromLatin1(object)), QString::fromUtf8(text)) << object;
}

TEST(Sps110Cover, TheTableReachesExactlyTheFormsObjects)
{
    // An entry names either one object or a list of them. Comparing whole sets catches both
    // directions: an entry whose object the form lacks, and an object that no entry fills.
    std::set<QString> reached;
    for (const returns::CoverEntry& e : sps110::sps110CoverTable()) {
        if (e.objects.isEmpty())
            reached.insert(e.object);
        for (const QString& object : e.objects)
            reached.insert(object);
    }
    // 7 single texts, 6 TextP cells, 16 more texts, 10 TextB cells and 4 last ones make 43. The
    // count is checked apart because a set would hide a name listed twice.
    EXPECT_EQ(sps110test::coverTexts().size(), 43);
    EXPECT_EQ(reached, sps110test::nameSet(sps110test::coverTexts() + sps110test::coverPictures()));
}

TEST(Sps110Cover, FillsTheFormFromTheBoxes)
{
    PrintCase c;
    // The grid holds three lines but 25 are saved, so TextRecCount "25" and TextPages "3" (25
    // lines at ten a page, rounded up) can come only from savedLines.
    c.savedLines = 25;
    const auto report = filledCover(c);
    // Amounts are split at the decimal point: "30,870.00" gives "30,870" and "00", with the
    // separator kept. The date "05/03/2551" gives day "5" without its zero, and the month as a
    // Thai name. The account number goes one digit to a cell, so "1000123456" puts "1" in TextB5
    // and "2" in TextB6.
    expectTexts(*report, {
        {"TextPuharkName", "บริษัท สยามส่งออก จำกัด"}, {"TextBranchName", "สาขาบางนา"},
        {"TextAddress", " 99/1 สุขุมวิท คลองเตยเหนือ วัฒนา กรุงเทพมหานคร"}, {"TextPostCode", "10110"},
        {"TextTel", "02-555-0101"}, {"TextFax", "02-555-0102"}, {"TextRate", "5"},
        {"TextP1", "0"}, {"TextP5", "0"}, {"TextP6", "1"},
        {"TextAmount", "30,870"}, {"TextAmount2", "00"}, {"TextHarkvi", "1,327"}, {"TextHarkvi2", "00"},
        {"TextOther", "1,327"}, {"TextOther2", "00"}, {"TextTotal", "2,654"}, {"TextTotal2", "00"},
        {"TextTotalThai", "***สองพันหกร้อยห้าสิบสี่บาทถ้วน***"},
        {"TextMonth", "กุมภาพันธ์"}, {"TextYear", "2551"},
        {"TextPayDay", "5"}, {"TextPayMonth", "มีนาคม"}, {"TextPayYear", "2551"},
        {"TextPayName", "นายสมชาย ใจดี"}, {"TextPosition", "กรรมการผู้จัดการ"},
        {"TextB1", "1"}, {"TextB2", "0"}, {"TextB5", "1"}, {"TextB6", "2"}, {"TextB10", "6"},
        {"TextDisk", "2"}, {"Texttype4detail", ""},
        {"TextPages", "3"}, {"TextRecCount", "25"},
    });
    // Suppressed means hidden. Of the four medium flags only Type2 is "1" in returnBoxes(), so
    // PicT2 alone shows.
    EXPECT_TRUE(report->isSuppressed(QStringLiteral("PicT1")));
    EXPECT_FALSE(report->isSuppressed(QStringLiteral("PicT2")));
    EXPECT_TRUE(report->isSuppressed(QStringLiteral("PicT3")));
    EXPECT_TRUE(report->isSuppressed(QStringLiteral("PicT4")));
}

TEST(Sps110Cover, ValueRulesOfTheForm)
{
    struct Case {
        const char* name;
        QHash<int, QString> changes;
        int savedLines;
        std::vector<std::pair<const char*, const char*>> texts;
    };
    // The cases tell two kinds of empty apart: an empty optional box leaves the object at "-",
    // while an account or branch number that is too short sets its spare cells to "". The year
    // 2008 becomes 2551 by adding 543, and that date also shows that dashes separate as well as
    // slashes. Page counts round up, so 0, 3, 10 and 30 lines give 0, 1, 1 and 3 pages.
    const std::vector<Case> cases = {
        {"empty optional boxes keep the layout's text",
         {{Box::Branch, ""}, {Box::Address, ""}, {Box::PostCode, ""}, {Box::Tel, ""}, {Box::Fax, ""},
          {Box::BookBranch, ""}},
         3,
         {{"TextBranchName", Untouched}, {"TextAddress", Untouched}, {"TextPostCode", Untouched},
          {"TextTel", Untouched}, {"TextFax", Untouched}, {"TextP1", Untouched}, {"TextP6", Untouched}}},
        {"the head office prints no branch name, nor the number a form stored before",
         {{Box::Branch, "00000"}}, 3, {{"TextBranchName", Untouched}, {"TextP6", "1"}}},
        {"nor the head office's name", {{Box::Branch, "สาขาสำนักงานใหญ่"}}, 3, {{"TextBranchName", Untouched}}},
        {"a short account number leaves the last cells empty", {{Box::BookBank, "123456789"}}, 3,
         {{"TextB9", "9"}, {"TextB10", ""}}},
        {"an empty account number empties every cell", {{Box::BookBank, ""}}, 3, {{"TextB1", ""}, {"TextB10", ""}}},
        {"a long account number prints its first ten", {{Box::BookBank, "12345678901"}}, 3,
         {{"TextB1", "1"}, {"TextB10", "0"}}},
        {"a short branch number fills its first cells", {{Box::BookBranch, "12"}}, 3,
         {{"TextP1", "1"}, {"TextP2", "2"}, {"TextP3", ""}, {"TextP6", ""}}},
        {"a grand total of nothing", {{Box::GrandTotal, "0.00"}}, 0,
         {{"TextTotal", "0"}, {"TextTotal2", "00"}, {"TextTotalThai", "***ศูนย์บาทถ้วน***"},
          {"TextPages", "0"}, {"TextRecCount", "0"}}},
        {"millions", {{Box::SalaryTotal, "1,234,567.89"}}, 30,
         {{"TextAmount", "1,234,567"}, {"TextAmount2", "89"}, {"TextPages", "3"}, {"TextRecCount", "30"}}},
        {"a Christian year", {{Box::PrintDate, "15-12-2008"}}, 10,
         {{"TextPayDay", "15"}, {"TextPayMonth", "ธันวาคม"}, {"TextPayYear", "2551"}, {"TextPages", "1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrintCase p;
        // Only the listed boxes are replaced; the others keep the values of returnBoxes().
        for (auto it = c.changes.begin(); it != c.changes.end(); ++it)
            p.boxes[it.key()] = it.value();
        p.savedLines = c.savedLines;
        expectTexts(*filledCover(p), c.texts);
    }
}

TEST(Sps110Cover, EveryMediumFlagShowsItsMark)
{
    // Sets one flag at a time and checks all four pictures, so a mark tied to the wrong flag fails
    // twice: once for being hidden, once for showing in another's turn.
    for (int medium = 1; medium <= 4; ++medium) {
        SCOPED_TRACE(medium);
        PrintCase p;
        // The order matters: flags[i] belongs to the picture numbered i + 1.
        const int flags[] = {Box::Type1, Box::Type2, Box::Type3, Box::Type4};
        for (int i = 0; i < 4; ++i)
            p.boxes[flags[i]] = i + 1 == medium ? QStringLiteral("1") : QStringLiteral("0");
        const auto report = filledCover(p);
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(report->isSuppressed(QStringLiteral("PicT%1").arg(i)), i != medium) << i;
    }
}

TEST(Sps110Cover, AValueTheFormCannotTakeStopsTheFillNamingIt)
{
    struct Case {
        const char* name;
        int box;
        const char* value;
        const char* named;
    };
    // The last column is the name the error text must hold, which is that of the value and not of
    // the layout object. "00" is a number, yet too short to give both a baht part and a satang
    // part.
    const Case cases[] = {
        {"a date without three parts", Box::PrintDate, "05/2551", "PRINT_DATE"},
        {"a date that is no date", Box::PrintDate, "", "PRINT_DATE"},
        {"an amount too short to split", Box::SalaryTotal, "00", "SALARY_TOTAL"},
        {"an amount that is no number", Box::CompanyTotal, "หนึ่งพัน", "COMPANY_TOTAL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrintCase p;
        p.boxes[c.box] = QString::fromUtf8(c.value);
        try {
            filledCover(p);
            // ADD_FAILURE records the failure without throwing, so the handler below cannot
            // swallow it. An exception of another type than vb::Error also fails the test.
            ADD_FAILURE() << "no error";
        } catch (const vb::Error& e) {
            EXPECT_TRUE(e.description().contains(QString::fromLatin1(c.named))) << e.description().toStdString();
        }
    }
}

// ---------------------------------------------------------------------------
// Attachment pages

LineTable employees(int count)
{
    // Builds rows E001, E002 and so on with 13-digit card numbers. The wage of 10,000.50 is chosen
    // so that satang must carry into baht: one row sums to 10000 and 50, ten rows to 100005 and
    // 00.
    LineTable grid = sps110test::emptyGrid();
    for (int i = 1; i <= count; ++i) {
        grid.addLine(sps110test::employeeRow(QStringLiteral("E%1").arg(i, 3, 10, QLatin1Char('0')),
                                             QStringLiteral("31001000%1").arg(i, 5, 10, QLatin1Char('0')),
                                             QStringLiteral("พนักงาน %1").arg(i), QStringLiteral("10,000.50"),
                                             QStringLiteral("500")));
    }
    return grid;
}

// One record of the print reduced to what the paging cases compare: its number, the row numbers it
// holds and its three sums.
struct Page {
    int id;
    std::vector<int> gids;  // of the filled slots
    QString salarysum;
    QString salarysumc;
    QString paysum;
};

std::vector<Page> readPages(ado::Recordset& rs)
{
    std::vector<Page> pages;
    // An empty recordset has no first record to move to, so it returns before MoveFirst.
    if (rs.RecordCount() == 0)
        return pages;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        Page page{vb::CInt(rs.value(QStringLiteral("id"))), {}, vb::TextOf(rs.value(QStringLiteral("salarysum"))),
                  vb::TextOf(rs.value(QStringLiteral("salarysumc"))), vb::TextOf(rs.value(QStringLiteral("paysum")))};
        // A null gid marks an unused slot, and then the name must be null too; otherwise a page
        // would print a name without a number.
        for (int slot = 1; slot <= 10; ++slot) {
            const vb::Variant gid = rs.value(QStringLiteral("gid%1").arg(slot));
            if (!gid.isNull())
                page.gids.push_back(vb::CInt(gid));
            else
                EXPECT_TRUE(rs.value(QStringLiteral("name%1").arg(slot)).isNull()) << slot;
        }
        pages.push_back(page);
    }
    return pages;
}

// Both ends are included, and a last below first gives an empty list.
std::vector<int> range(int first, int last)
{
    std::vector<int> out;
    for (int i = first; i <= last; ++i)
        out.push_back(i);
    return out;
}

TEST(Sps110Pages, TheRowHasTheFormsFieldsInOrder)
{
    PrintCase p;
    const auto rs = sps110::createRecordset(p.source());
    QStringList names;
    for (int i = 0; i < rs->fieldCount(); ++i)
        names << rs->Fields().Item(i).Name();
    // Compares the names as a list, so a field that moved fails as well as one that is missing.
    // The 73 are 6 heading fields, 10 slots of 6 fields each, and 7 closing ones.
    EXPECT_EQ(names, sps110test::pageFields());
    EXPECT_EQ(names.size(), 73);
}

TEST(Sps110Pages, TenTickedRowsToAPageNumberedAcrossPages)
{
    struct Case {
        int employees;
        std::vector<int> unticked;
        std::vector<Page> pages;
    };
    // The gid counts ticked rows and runs on across pages: with 11 rows, page 2 holds just gid 11
    // and sums only its own row, not the whole print. With 12 rows of which 1 and 12 are not
    // ticked, ten remain and no second page is made. No rows give no record at all.
    const std::vector<Case> cases = {
        {0, {}, {}},
        {10, {}, {{1, range(1, 10), "100005", "00", "5000"}}},
        {11, {}, {{1, range(1, 10), "100005", "00", "5000"}, {2, {11}, "10000", "50", "500"}}},
        {20, {}, {{1, range(1, 10), "100005", "00", "5000"}, {2, range(11, 20), "100005", "00", "5000"}}},
        // Row 3 not ticked: rows 1, 2 and 4 are gid 1 to 3.
        {4, {3}, {{1, range(1, 3), "30001", "50", "1500"}}},
        {12, {1, 12}, {{1, range(1, 10), "100005", "00", "5000"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.employees);
        PrintCase p;
        p.grid = employees(c.employees);
        // Lines count from 0 but the case lists rows from 1, hence line + 1. Each line is set
        // explicitly, ticked or not, so the outcome does not depend on how the row was built.
        for (int line = 0; line < c.employees; ++line)
            tick(p.grid, line, std::find(c.unticked.begin(), c.unticked.end(), line + 1) == c.unticked.end());
        const auto rs = sps110::createRecordset(p.source());
        const std::vector<Page> pages = readPages(*rs);
        // Must be an ASSERT, since the loop below indexes both lists by the same number.
        ASSERT_EQ(pages.size(), c.pages.size());
        for (size_t i = 0; i < pages.size(); ++i) {
            EXPECT_EQ(pages[i].id, c.pages[i].id);
            EXPECT_EQ(pages[i].gids, c.pages[i].gids);
            EXPECT_EQ(pages[i].salarysum, c.pages[i].salarysum);
            EXPECT_EQ(pages[i].salarysumc, c.pages[i].salarysumc);
            EXPECT_EQ(pages[i].paysum, c.pages[i].paysum);
        }
    }
}

TEST(Sps110Pages, RowsOfTheGridInTheirSlots)
{
    PrintCase p;
    // Ticks the first and third rows only, so the third employee must move up into slot 2 with no
    // gap.
    for (int line = 0; line < 3; ++line)
        tick(p.grid, line, line != 1);
    // A wage 50 satang above the ceiling shows two things at once: the row prints its real wage,
    // 15000 and 50, while its pay text quotes the 15000 limit.
    p.grid.setValue(2, sps110::Grid.wage, QStringLiteral("15,000.50"));
    const auto rs = sps110::createRecordset(p.source());
    ASSERT_EQ(rs->RecordCount(), 1);
    rs->MoveFirst();
    // The sums use the real figures, not the printed notes: 1,000.00 + 15,000.50 gives 16000 and
    // 50, and 83 + 750 gives 833.
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"id", "1"}, {"bookbank", "1000123456"}, {"branch", "000001"},
        {"companyname", "บริษัท สยามส่งออก จำกัด"}, {"month", "กุมภาพันธ์"}, {"year", "2551"},
        {"gid1", "1"}, {"name1", "นายหนึ่ง ใจดี"}, {"cardid1", "3100100000001"},
        {"salary1", "1000"}, {"salary1c", "00"}, {"pay1", " (1650 X 5%) 83"},
        {"gid2", "2"}, {"name2", "นายสาม มั่นคง"}, {"salary2", "15000"}, {"salary2c", "50"},
        {"pay2", " (15000 X 5%) 750"},
        {"salarysum", "16000"}, {"salarysumc", "50"}, {"paysum", "833"},
        {"pay_day", "5"}, {"pay_month", "มีนาคม"}, {"pay_year", "2551"}, {"pay_name", "นายสมชาย ใจดี"},
    };
    for (const auto& [field, value] : expected)
        EXPECT_EQ(vb::TextOf(rs->value(QString::fromLatin1(field))), QString::fromUtf8(value)) << field;
    // A page row has ten slots however few are filled; the spare ones stay null rather than empty
    // or zero.
    EXPECT_TRUE(rs->value(QStringLiteral("gid3")).isNull());
    EXPECT_TRUE(rs->value(QStringLiteral("salary3c")).isNull());
}

TEST(Sps110Pages, PayShowsTheLimitOutsideTheLimits)
{
    struct Case {
        const char* wage;
        const char* contribution;
        const char* pay;
    };
    // The limits themselves count as inside: 1,650.00 and 15,000.00 print without a note, while
    // 1,649.99 and 15,000.01 get one. The contribution is given, not worked out from the wage, and
    // is only rounded to whole baht. Halves go to the even number, so 493.5 prints 494 but 492.5
    // prints 492.
    const Case cases[] = {
        {"1,000.00", "83", " (1650 X 5%) 83"},
        {"1,649.99", "83", " (1650 X 5%) 83"},
        {"1,650.00", "83", "83"},        // at the floor: the contribution alone
        {"9,870.00", "494", "494"},
        {"15,000.00", "750.00", "750"},  // at the ceiling; a saved line's decimals dropped
        {"15,000.01", "750", " (15000 X 5%) 750"},
        {"20,000.00", "750", " (15000 X 5%) 750"},
        {"9,870.00", "493.5", "494"},    // a half goes to the even neighbour
        {"9,870.00", "492.5", "492"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.wage) + " " + c.contribution);
        EXPECT_EQ(sps110::payText(Money::parse(QString::fromLatin1(c.wage)),
                                  Money::parse(QString::fromLatin1(c.contribution)), Limits, QStringLiteral("5")),
                  QString::fromLatin1(c.pay));
    }
    // The rate box's text stands as it is; a limit the company lacks is not tested.
    EXPECT_EQ(sps110::payText(Money::fromWhole(1000), Money::fromWhole(83), Limits, QStringLiteral("5.00")),
              QStringLiteral(" (1650 X 5.00%) 83"));
    EXPECT_EQ(sps110::payText(Money::fromWhole(1000), Money::fromWhole(83), {true, std::nullopt, std::nullopt},
                              QStringLiteral("5")),
              QStringLiteral("83"));
    // A limit with a fraction keeps it without padding, so 1650.5 does not become 1650.50; and a
    // missing ceiling does not stop the floor from being tested.
    EXPECT_EQ(sps110::payText(Money::fromWhole(1000), Money::fromWhole(83),
                              {true, Money::parse(QStringLiteral("1650.5")), std::nullopt}, QStringLiteral("5")),
              QStringLiteral(" (1650.5 X 5%) 83"));
}

TEST(Sps110Pages, ARowOrDateThePagesCannotTakeStopsThemNamingIt)
{
    struct Case {
        const char* name;
        // Spoils one thing in a PrintCase that is otherwise good, so the error can only come from
        // that change.
        std::function<void(PrintCase&)> change;
        const char* named;
    };
    // What the error names depends on the fault: a missing amount is reported with the employee's
    // name, an unreadable amount or date with the text that was found.
    const Case cases[] = {
        {"a ticked row without a wage", [](PrintCase& p) { p.grid.setValue(1, sps110::Grid.wage, QString()); },
         "นางสอง รักงาน"},
        {"a ticked row without a contribution",
         [](PrintCase& p) { p.grid.setValue(0, sps110::Grid.contribution, QString()); }, "นายหนึ่ง ใจดี"},
        // A wage the line holds prints "#,##0.00"; one stored as a text that
        // is no amount is kept as read and stops the pages.
        {"a stored wage that is no amount",
         [](PrintCase& p) { p.grid.setValue(2, sps110::Grid.wage, LineValue::unreadable(QStringLiteral("12 บาท"))); },
         "12 บาท"},
        {"a filing date without three parts", [](PrintCase& p) { p.boxes[Box::PrintDate] = QStringLiteral("5/2551"); },
         "5/2551"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrintCase p;
        // Every row is ticked before the change, so the row a case spoils is one the pages take
        // in.
        for (int line = 0; line < 3; ++line)
            tick(p.grid, line, true);
        c.change(p);
        try {
            // The recordset is dropped on purpose: the fault has to show while the pages are
            // built, not when they are read.
            sps110::createRecordset(p.source());
            ADD_FAILURE() << "no error";
        } catch (const vb::Error& e) {
            EXPECT_TRUE(e.description().contains(QString::fromUtf8(c.named))) << e.description().toStdString();
        }
    }
}

}  // namespace
