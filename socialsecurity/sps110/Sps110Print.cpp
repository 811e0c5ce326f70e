/*
 * Prepares the two printed parts of a contribution return. For the cover, sps110CoverTable pairs
 * each form object with a source name and a rule, and coverValue turns that name into text. For
 * the attachment, createRecordset turns the ticked grid lines into entries, has them laid out in
 * the slots of sps110PageShape, and then writes each page's contribution total itself. printFill
 * only stores the functions that do this; the work happens when they are called, and the pages
 * have to be built before they can be checked.
 */
#include "socialsecurity/sps110/Sps110Print.h"

#include "core/lines/LineTable.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/Recordset.h"
#include "platform/reports/Report.h"
#include "platform/vb/Error.h"
#include "socialsecurity/members/EmployerBlock.h"
#include "socialsecurity/sps110/Sps110Grid.h"

using returns::ColumnKind;
using returns::CoverRule;
using returns::CoverTable;
using returns::numberedObjects;

namespace sps110 {

namespace {

const QString MonthName = QStringLiteral("MONTH_NAME");
const QString BranchName = QStringLiteral("BRANCH_NAME");
const QString Pages = QStringLiteral("PAGES");
const QString RecCount = QStringLiteral("REC_COUNT");
const QString BookBankCell = QStringLiteral("BOOKBANK_CELL");
constexpr int BookBankCells = 10;
constexpr int BookBranchCells = 6;

// A ticked line's amount cell; a cell without an amount stops the print.
Money lineAmountToPrint(const LineTable& grid, int line, int column)
{
    if (const std::optional<Money> amount = lineAmount(grid, line, column))
        return *amount;
    vb::Raise(vb::ErrNo::TypeMismatch, cellRefusal(grid, line, column, QStringLiteral("ไม่ใช่จำนวนเงิน")));
}

}  // namespace

int pageCountFor(int lines)
{
    if (lines <= 0)
        return 0;
    // With ten to a page, 20 lines give 2 pages and 23 lines give 2 full pages plus 1 for the
    // remaining 3.
    return lines / EmployeesPerPage + (lines % EmployeesPerPage > 0 ? 1 : 0);
}

const returns::PrintPlan& sps110PrintPlan()
{
    static const returns::PrintPlan plan = {
        {ReportViewerMember::frmPrintSPS110Head, returns::PrintPart::Cover},
        {ReportViewerMember::frmPrintSPS110Detail, returns::PrintPart::Pages},
    };
    return plan;
}

const CoverTable& sps110CoverTable()
{
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const CoverTable table = [] {
        CoverTable t;
        const auto add = [&t](const char* object, int box, CoverRule rule = CoverRule::Text) {
            // The source is stored as the box's column name. coverValue finds the box again by
            // comparing the same boxColumn text, so both sides must go on using that function.
            t.push_back({QString::fromLatin1(object), boxColumn(box), rule});
        };
        add("TextPuharkName", Box::Puhark);
        t.push_back({QStringLiteral("TextBranchName"), BranchName, CoverRule::TextIfNotEmpty});
        add("TextAddress", Box::Address, CoverRule::TextIfNotEmpty);
        add("TextPostCode", Box::PostCode, CoverRule::TextIfNotEmpty);
        add("TextTel", Box::Tel, CoverRule::TextIfNotEmpty);
        add("TextFax", Box::Fax, CoverRule::TextIfNotEmpty);
        add("TextRate", Box::PrintedRate);
        // The object name is left empty because this one value is spread character by character
        // over the numbered cells, not written to a single object.
        t.push_back({QString(), boxColumn(Box::BookBranch), CoverRule::Characters,
                     numberedObjects(QStringLiteral("TextP"), 1, BookBranchCells)});
        const std::pair<const char*, int> amounts[] = {{"TextAmount", Box::SalaryTotal},
                                                       {"TextHarkvi", Box::EmployeeTotal},
                                                       {"TextOther", Box::CompanyTotal},
                                                       {"TextTotal", Box::GrandTotal}};
        // Each total fills two objects from the same box: TextAmount takes the baht of the salary
        // total and TextAmount2 its satang. A new total needs both objects on the form.
        for (const auto& [object, box] : amounts) {
            t.push_back({QString::fromLatin1(object), boxColumn(box), CoverRule::Baht});
            t.push_back({QString::fromLatin1(object) + QLatin1Char('2'), boxColumn(box), CoverRule::Satang});
        }
        add("TextTotalThai", Box::GrandTotal, CoverRule::ThaiWordsStarred);
        t.push_back({QStringLiteral("TextMonth"), MonthName});
        add("TextYear", Box::Year);
        add("TextPayDay", Box::PrintDate, CoverRule::DateDay);
        add("TextPayMonth", Box::PrintDate, CoverRule::DateMonthName);
        add("TextPayYear", Box::PrintDate, CoverRule::DateBuddhistYear);
        add("TextPayName", Box::PayName);
        add("TextPosition", Box::PayPosition);
        // The cell number is appended to the source name, so TextB3 asks for BOOKBANK_CELL3 and
        // coverValue reads the position back out of the name.
        for (int cell = 1; cell <= BookBankCells; ++cell)
            t.push_back({QStringLiteral("TextB%1").arg(cell), BookBankCell + QString::number(cell)});
        add("TextDisk", Box::Type2Detail);
        add("Texttype4detail", Box::Type4Detail);
        t.push_back({QStringLiteral("TextPages"), Pages});
        t.push_back({QStringLiteral("TextRecCount"), RecCount});
        const std::pair<const char*, int> media[] = {
            {"PicT1", Box::Type1}, {"PicT2", Box::Type2}, {"PicT3", Box::Type3}, {"PicT4", Box::Type4}};
        for (const auto& [picture, box] : media)
            add(picture, box, CoverRule::PictureIfFlag);
        return t;
    }();
    return table;
}

QString coverValue(const PrintSource& source, const QString& name)
{
    // The names that are not box columns are tested first; whatever is left must match a box
    // column or the call raises.
    if (name == MonthName)
        return source.monthName;
    if (name == BranchName)
        return socialsecurity::PrintedBranchName(source.box(Box::Branch));
    // The page count and the line count both come from the number of saved lines, not from the
    // ticks in the grid.
    if (name == Pages)
        return QString::number(pageCountFor(source.savedLineCount));
    if (name == RecCount)
        return QString::number(source.savedLineCount);
    // For BOOKBANK_CELL3 the suffix is 3, so one character is taken at index 2, the third of the
    // account number. Past the end of a shorter number mid gives an empty text, which leaves that
    // cell empty.
    if (name.startsWith(BookBankCell))
        return source.box(Box::BookBank).mid(name.mid(BookBankCell.size()).toInt() - 1, 1);
    for (int box = 0; box < Box::Count; ++box) {
        if (boxColumn(box) == name)
            return source.box(box);
    }
    // A source name in the cover table that nothing answers stops the print with the name in the
    // message, instead of leaving a gap on the form.
    vb::Raise(vb::ErrNo::InvalidProcedureCall, QStringLiteral("The SPS1-10 cover has no source \"%1\"").arg(name));
}

const returns::AttachmentPageShape& sps110PageShape()
{
    static const returns::AttachmentPageShape shape = [] {
        returns::AttachmentPageShape s;
        s.slotsPerPage = EmployeesPerPage;
        s.linesPerSlot = 0;
        s.pageColumns = {
            {QStringLiteral("id"), ColumnKind::Integer},
            {QStringLiteral("bookbank"), ColumnKind::Text, 10},
            {QStringLiteral("branch"), ColumnKind::Text, 6},
            {QStringLiteral("companyname"), ColumnKind::Text, 100},
            {QStringLiteral("month"), ColumnKind::Text, 50},
            {QStringLiteral("year"), ColumnKind::Text, 50},
        };
        s.slotColumns = {
            {QStringLiteral("gid"), ColumnKind::Integer},
            {QStringLiteral("name"), ColumnKind::Text, 100},
            {QStringLiteral("cardid"), ColumnKind::Text, 20},
            {QStringLiteral("salary"), ColumnKind::Money},
            {QStringLiteral("pay"), ColumnKind::Text, 50},
        };
        s.footColumns = {
            {QStringLiteral("salarysum"), ColumnKind::Money},
            {QStringLiteral("paysum"), ColumnKind::Currency},
            {QStringLiteral("pay_day"), ColumnKind::Integer},
            {QStringLiteral("pay_month"), ColumnKind::Text, 20},
            {QStringLiteral("pay_year"), ColumnKind::Integer},
            {QStringLiteral("pay_name"), ColumnKind::Text, 100},
        };
        // The page builder can add up only the wages this way. The pay slots hold text, so paysum
        // is left out here and createRecordset fills it in afterwards.
        s.pageSums = {{QStringLiteral("salary"), QStringLiteral("salarysum")}};
        return s;
    }();
    return shape;
}

QString payText(const Money& wage, const Money& contribution, const CompanyWageLimits& limits,
                const QString& rateText)
{
    // A contribution computed by ContributionRule is already whole, so this rounding matters only
    // for amounts with satang, such as those of a saved line: 750.50 becomes 750 and 751.50
    // becomes 752.
    const QString paid = contribution.rounded(0, Money::Rounding::HalfEven).toPlainString();
    const auto note = [&](const Money& limit) {
        // With a limit that reads 1000, a rate text of 5 and 50 paid, the text is " (1000 X 5%)
        // 50", leading blank included.
        return QStringLiteral(" (%1 X %2%) %3").arg(limit.toPlainString(), rateText, paid);
    };
    // Both tests are strict and the floor comes first, in step with contributionBase: a wage equal
    // to a limit is its own base and gets no note.
    if (limits.lowSalary && wage < *limits.lowSalary)
        return note(*limits.lowSalary);
    if (limits.highSalary && wage > *limits.highSalary)
        return note(*limits.highSalary);
    return paid;
}

std::shared_ptr<ado::Recordset> createRecordset(const PrintSource& source)
{
    const LineTable& grid = source.grid;
    const QString rateText = source.box(Box::InsuredRate);
    std::vector<returns::AttachmentEntry> entries;
    // Kept in step with entries, one amount for each, because the page totals below look
    // contributions up by entry index.
    std::vector<Money> contributions;
    for (int line = 0; line < grid.lineCount(); ++line) {
        // Skipped before the amounts are read, so an empty or unreadable amount on a line without
        // the ticked mark does not stop the print.
        if (!isTicked(grid, line))
            continue;
        // Both amounts are read before the entry is built. If either is missing the error leaves
        // the function, and no partial set of pages is returned.
        const Money wage = lineAmountToPrint(grid, line, Grid.wage);
        const Money contribution = lineAmountToPrint(grid, line, Grid.contribution);
        returns::AttachmentEntry entry;
        entry.values = {
            {QStringLiteral("name"), vb::Variant(grid.value(line, Grid.name).text())},
            {QStringLiteral("cardid"), vb::Variant(grid.value(line, Grid.cardId).text())},
            // The wage as the grid shows it: its baht and satang as written.
            {QStringLiteral("salary"), vb::Variant(grid.shownText(line, Grid.wage))},
            {QStringLiteral("pay"), vb::Variant(payText(wage, contribution, source.limits, rateText))},
        };
        entries.push_back(std::move(entry));
        contributions.push_back(contribution);
    }

    // These values are the same on each page, so they are given once and not with each entry.
    returns::ColumnValues everyPage = {
        {QStringLiteral("bookbank"), vb::Variant(source.box(Box::BookBank))},
        {QStringLiteral("branch"), vb::Variant(source.box(Box::BookBranch))},
        {QStringLiteral("companyname"), vb::Variant(source.box(Box::Puhark))},
        {QStringLiteral("month"), vb::Variant(source.monthName)},
        {QStringLiteral("year"), vb::Variant(source.box(Box::Year))},
        {QStringLiteral("pay_name"), vb::Variant(source.box(Box::PayName))},
    };
    returns::putFilingDate(everyPage, source.box(Box::PrintDate));

    const returns::AttachmentPageRecordset pages(sps110PageShape());
    std::shared_ptr<ado::Recordset> rs = pages.build(entries, everyPage);
    // The contribution total of each page in whole baht: the satang of its
    // "#,##0.00" text dropped.
    const std::vector<returns::AttachmentPage> laid = pages.pages(entries);
    // With no ticked line there is no page to total, and moving to the first row of an empty
    // recordset would raise an error.
    if (!laid.empty()) {
        rs->MoveFirst();
        for (const returns::AttachmentPage& page : laid) {
            Money sum;
            for (int entry : page.entries)
                sum += contributions[size_t(entry)];
            // Contributions of 750.00 and 420.50 add up to 1,170.50, and paysum takes the 1,170.
            // The cut is made once on the page's sum, not on each amount, so satang that add up to
            // a whole baht are counted.
            rs->setValue(QStringLiteral("paysum"), returns::splitMoney(sum.format()).baht);
            rs->Update();
            rs->MoveNext();
        }
        // The loop ends past the last row; this puts the cursor back on a real one.
        rs->MoveLast();
    }
    return rs;
}

returns::PrintFill printFill(const PrintSource& source)
{
    returns::PrintFill fill;
    // The fill keeps its own copy of the source (the grid stays the window's).
    fill.cover = [source](reports::Report& cover) {
        // The inner function refers to the copy held by the outer one, which lives for the whole
        // of this call.
        returns::fillCover(cover, sps110CoverTable(),
                           [&source](const QString& name) { return coverValue(source, name); });
    };
    // The pages' rows, kept to check them against the layout's fields.
    auto rows = std::make_shared<std::shared_ptr<ado::Recordset>>();
    // Stores the new rows in the holder shared with preparePages, which sees them through the same
    // pointer. This function therefore has to run first; until then the holder contains no
    // recordset.
    fill.pages = [source, rows] {
        *rows = createRecordset(source);
        return *rows;
    };
    fill.preparePages = [rows](reports::Report& pages) { returns::bindCheckedPages(pages, *rows); };
    return fill;
}

}  // namespace sps110
