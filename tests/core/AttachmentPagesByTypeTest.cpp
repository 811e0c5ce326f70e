// Attachment pages laid by income type: pages cut at each change of type,
// the page's type, entry numbers running across pages, and page sums of
// slot columns.
#include "core/returns/AttachmentPageRecordset.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Currency.h"

#include <gtest/gtest.h>

using returns::AttachmentEntry;
using returns::AttachmentPage;
using returns::AttachmentPageRecordset;
using returns::AttachmentPageShape;
using returns::ColumnKind;
using returns::ColumnValues;

namespace {

vb::Variant baht(qint64 whole)
{
    // Only whole baht are scaled here. The tests compare satang separately, as text in a column of
    // its own, so baht(3001) stands for the whole part of 3,001.05.
    return vb::Variant(vb::Currency::fromScaled(whole * vb::Currency::Scale));
}

// A return whose lines are slots of their own: a type, a name and two
// amounts a slot, the page's type and two page sums.
AttachmentPageShape typedShape(int perPage)
{
    AttachmentPageShape s;
    // The page size is the one thing the cases vary. It decides where a run of one type is cut and
    // how many numbered copies of each slot column are read back.
    s.slotsPerPage = perPage;
    s.linesPerSlot = 0;
    s.pageColumns = {{QStringLiteral("id"), ColumnKind::Integer},
                     {QStringLiteral("vat_id"), ColumnKind::Text, 20},
                     {QStringLiteral("Gtype"), ColumnKind::Text, 100}};
    // These are base names. A filled slot is read back with its 1-based number appended, so the
    // third slot of a page has gid3, type3 and name3, and a money column also has a text column
    // for satang, such as salary3c.
    s.slotColumns = {{QStringLiteral("gid"), ColumnKind::Integer},
                     {QStringLiteral("type"), ColumnKind::Text, 100},
                     {QStringLiteral("name"), ColumnKind::Text, 100},
                     {QStringLiteral("salary"), ColumnKind::Money},
                     {QStringLiteral("employee"), ColumnKind::Money}};
    s.footColumns = {{QStringLiteral("salarysum"), ColumnKind::Money},
                     {QStringLiteral("employeesum"), ColumnKind::Money}};
    s.entryTypeColumn = QStringLiteral("type");
    // A line gets a page only if its type is in this list. The tests expect pages in this order
    // whatever order the grid has, and a type such as "6" is left out.
    s.pageTypes = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                   QStringLiteral("5")};
    s.pageTypeColumn = QStringLiteral("Gtype");
    // Each pair names a slot column to add up and the foot column that receives the page's total.
    // Both names must match columns declared above.
    s.pageSums = {{QStringLiteral("salary"), QStringLiteral("salarysum")},
                  {QStringLiteral("employee"), QStringLiteral("employeesum")}};
    return s;
}

// Lines of the given types, in grid order, named by their position ("L0",
// "L1", ...); a type of "" is a line without one.
std::vector<AttachmentEntry> linesOfTypes(const std::vector<QString>& types)
{
    std::vector<AttachmentEntry> out;
    for (size_t i = 0; i < types.size(); ++i) {
        AttachmentEntry e;
        // The key is left out altogether for an empty type, so the entry has no type value rather
        // than an empty one.
        if (!types[i].isEmpty())
            e.values[QStringLiteral("type")] = types[i];
        e.values[QStringLiteral("name")] = QStringLiteral("L%1").arg(i);
        // Amounts are given as grouped text, the way a grid shows them, so building a page has to
        // read "1,000.00" as a number.
        e.values[QStringLiteral("salary")] = QStringLiteral("1,000.00");
        e.values[QStringLiteral("employee")] = QStringLiteral("30.00");
        out.push_back(std::move(e));
    }
    return out;
}

std::vector<QString> repeated(const char* type, int count)
{
    return std::vector<QString>(size_t(count), QString::fromLatin1(type));
}

std::vector<QString> joined(std::initializer_list<std::vector<QString>> runs)
{
    std::vector<QString> out;
    for (const auto& run : runs)
        out.insert(out.end(), run.begin(), run.end());
    return out;
}

// Both ends are included: range(0, 7) gives eight positions, a full page of eight. If from is
// greater than to, the result is empty.
std::vector<int> range(int from, int to)
{
    std::vector<int> out;
    for (int i = from; i <= to; ++i)
        out.push_back(i);
    return out;
}

}  // namespace

TEST(AttachmentPagesByType, PagesAreCutAtEachChangeOfType)
{
    struct Case {
        const char* what;
        int perPage;
        std::vector<QString> types;
        // Entries are 0-based positions in the types list, not entry numbers. In the mixed case
        // the ten lines of type 4 stand at 0, 2, 5 to 8 and 10 to 13, so the first eight fill one
        // page and 12 and 13 go on the next. Skipped lines keep their positions, which is why the
        // last case expects 1 and 4.
        std::vector<AttachmentPage> pages;
    } cases[] = {
        {"no lines", 8, {}, {}},
        {"8 of type 1: one full page", 8, repeated("1", 8), {{"1", range(0, 7)}}},
        {"9 of type 1: a page of one follows", 8, repeated("1", 9), {{"1", range(0, 7)}, {"1", {8}}}},
        {"16 of type 4: two full pages, no third", 8, repeated("4", 16), {{"4", range(0, 7)}, {"4", range(8, 15)}}},
        {"3 of type 1 then 1 of type 2: the type's page is short", 8, joined({repeated("1", 3), repeated("2", 1)}),
         {{"1", {0, 1, 2}}, {"2", {3}}}},
        {"types 4, 1, 2 mixed in the grid go in type order, each in grid order", 8,
         {"4", "1", "4", "2", "1", "4", "4", "4", "4", "1", "4", "4", "4", "4"},
         {{"1", {1, 4, 9}}, {"2", {3}}, {"4", {0, 2, 5, 6, 7, 8, 10, 11}}, {"4", {12, 13}}}},
        {"type 5 only", 8, repeated("5", 2), {{"5", {0, 1}}}},
        {"7 a page: 9 of type 2 and 2 of type 4", 7, joined({repeated("2", 9), repeated("4", 2)}),
         {{"2", range(0, 6)}, {"2", {7, 8}}, {"4", {9, 10}}}},
        {"5 a page: 9 of type 2 and 2 of type 4", 5, joined({repeated("2", 9), repeated("4", 2)}),
         {{"2", range(0, 4)}, {"2", range(5, 8)}, {"4", {9, 10}}}},
        {"type 3, 2, 3: the type 2 page comes first", 5, {"3", "2", "3"}, {{"2", {1}}, {"3", {0, 2}}}},
        {"5 a page: 11 of type 2 give 5, 5 and 1", 5, repeated("2", 11),
         {{"2", range(0, 4)}, {"2", range(5, 9)}, {"2", {10}}}},
        {"7 a page: 15 of type 1 give 7, 7 and 1", 7, repeated("1", 15),
         {{"1", range(0, 6)}, {"1", range(7, 13)}, {"1", {14}}}},
        {"lines without a listed type go on no page", 8, {"", "2", "6", "ประเภท", "2"}, {{"2", {1, 4}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AttachmentPageRecordset builder(typedShape(c.perPage));
        const std::vector<AttachmentPage> pages = builder.pages(linesOfTypes(c.types));
        // The loop below indexes the expected pages by the actual count, so a mismatch has to end
        // the test here before it reads past the end.
        ASSERT_EQ(pages.size(), c.pages.size());
        for (size_t p = 0; p < pages.size(); ++p) {
            SCOPED_TRACE(p + 1);
            EXPECT_EQ(pages[p].type, c.pages[p].type);
            EXPECT_EQ(pages[p].entries, c.pages[p].entries);
        }
    }
}

TEST(AttachmentPagesByType, EachPageCarriesItsTypeAndRunningEntryNumbers)
{
    struct Case {
        const char* what;
        int perPage;
        std::vector<QString> types;
        // The length of this list is also the expected number of records, one for each page.
        std::vector<const char*> pageTypes;
        // The entry numbers of each page's filled slots, and the names.
        std::vector<std::vector<int>> numbers;
        // Where numbers count from 1 in page order, these are 0-based grid positions, matched
        // through the names. For types 3, 2, 3 the type 2 line is entry 1 but has the name L1, and
        // entry 2 is L0.
        std::vector<std::vector<int>> lines;
    } cases[] = {
        {"3 of type 1, then 1 of type 2: entry 4 on page 2, not 9", 8, joined({repeated("1", 3), repeated("2", 1)}),
         {"1", "2"}, {{1, 2, 3}, {4}}, {{0, 1, 2}, {3}}},
        {"pages of 5, 2 and 3 lines: entries 8 to 10 on page 3", 5,
         joined({repeated("2", 5), repeated("3", 2), repeated("4", 3)}), {"2", "3", "4"},
         {range(1, 5), {6, 7}, {8, 9, 10}}, {range(0, 4), {5, 6}, {7, 8, 9}}},
        {"3 of type 1, 1 of type 2, 10 of type 4 mixed", 8,
         {"4", "1", "4", "2", "1", "4", "4", "4", "4", "1", "4", "4", "4", "4"}, {"1", "2", "4", "4"},
         {{1, 2, 3}, {4}, range(5, 12), {13, 14}}, {{1, 4, 9}, {3}, {0, 2, 5, 6, 7, 8, 10, 11}, {12, 13}}},
        {"numbers follow the pages, not the grid", 5, {"3", "2", "3"}, {"2", "3"}, {{1}, {2, 3}}, {{1}, {0, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The builder is a temporary that is gone after this statement, so the recordset is read
        // without it.
        const auto rs = AttachmentPageRecordset(typedShape(c.perPage))
                            .build(linesOfTypes(c.types), {{QStringLiteral("vat_id"), QStringLiteral("0105551234567")}});
        ASSERT_EQ(rs->RecordCount(), int(c.pageTypes.size()));
        rs->MoveFirst();
        // The cursor moves in the loop header so that the record and p stay in step. Records are
        // expected in page order, and id is the page number counted from 1.
        for (size_t p = 0; p < c.pageTypes.size(); ++p, rs->MoveNext()) {
            SCOPED_TRACE(p + 1);
            const QString type = QString::fromLatin1(c.pageTypes[p]);
            EXPECT_EQ(rs->value(QStringLiteral("id")), vb::Variant(qint32(p + 1)));
            EXPECT_EQ(rs->value(QStringLiteral("Gtype")), vb::Variant(type));
            // The caller's page value is expected unchanged on every page, not just the first.
            EXPECT_EQ(rs->value(QStringLiteral("vat_id")), vb::Variant(QStringLiteral("0105551234567")));
            for (int slot = 1; slot <= c.perPage; ++slot) {
                SCOPED_TRACE(slot);
                const auto column = [slot](const char* base) { return QString::fromLatin1(base) + QString::number(slot); };
                // Slots count from 1 and the expected lists from 0, hence slot - 1. Slots past the
                // end of the list are the unfilled rest of a short page.
                if (slot <= int(c.numbers[p].size())) {
                    EXPECT_EQ(rs->value(column("gid")), vb::Variant(qint32(c.numbers[p][size_t(slot - 1)])));
                    EXPECT_EQ(rs->value(column("type")), vb::Variant(type));
                    EXPECT_EQ(rs->value(column("name")),
                              vb::Variant(QStringLiteral("L%1").arg(c.lines[p][size_t(slot - 1)])));
                } else {
                    // An unfilled slot must hold null, not zero or empty text, and it must not
                    // keep values from the page before.
                    for (const char* base : {"gid", "type", "name", "salary"})
                        EXPECT_TRUE(rs->value(column(base)).isNull()) << base;
                    EXPECT_TRUE(rs->value(column("salary") + QLatin1Char('c')).isNull());
                }
            }
        }
    }
}

TEST(AttachmentPagesByType, EachPageSumsItsOwnSlots)
{
    const auto line = [](const char* type, const char* salary, const char* tax) {
        AttachmentEntry e;
        e.values = {{QStringLiteral("type"), QString::fromLatin1(type)},
                    {QStringLiteral("salary"), QString::fromLatin1(salary)},
                    {QStringLiteral("employee"), QString::fromLatin1(tax)}};
        return e;
    };
    // The amounts make the satang carry: 1,000.25 + 2,000.80 = 3,001.05 on page 1, with tax 10.00
    // + 20.05 = 30.05. The type 2 line stands between them in the grid, so adding neighbours
    // without regard to type would give other sums. The zero line shares page 2 with 1,234.50 and
    // leaves its sum unchanged.
    const std::vector<AttachmentEntry> lines = {
        line("1", "1,000.25", "10.00"), line("2", "500.00", "5.50"), line("1", "2,000.80", "20.05"),
        line("1", "1,234.50", "0.00"),  line("1", "0.00", "0.00"),
    };
    // Two a page: type 1 fills pages 1 and 2, type 2 has page 3.
    const auto rs = AttachmentPageRecordset(typedShape(2)).build(lines, {});
    ASSERT_EQ(rs->RecordCount(), 3);
    // Satang are two-digit text, so the leading zero counts: "05" is five satang and "50" is
    // fifty.
    struct Page {
        qint64 salary;
        const char* salarySatang;
        qint64 tax;
        const char* taxSatang;
    } pages[] = {{3001, "05", 30, "05"}, {1234, "50", 0, "00"}, {500, "00", 5, "50"}};
    rs->MoveFirst();
    for (const Page& page : pages) {
        SCOPED_TRACE(rs->value(QStringLiteral("id")).number());
        EXPECT_EQ(rs->value(QStringLiteral("salarysum")), baht(page.salary));
        EXPECT_EQ(rs->value(QStringLiteral("salarysumc")), vb::Variant(QString::fromLatin1(page.salarySatang)));
        EXPECT_EQ(rs->value(QStringLiteral("employeesum")), baht(page.tax));
        EXPECT_EQ(rs->value(QStringLiteral("employeesumc")), vb::Variant(QString::fromLatin1(page.taxSatang)));
        rs->MoveNext();
    }
    // The slot amounts themselves split into baht and satang.
    rs->MoveFirst();
    // Slot 2 of page 1 is the third grid line, 2,000.80, because the type 2 line before it has
    // gone to page 3.
    EXPECT_EQ(rs->value(QStringLiteral("salary2")), baht(2000));
    EXPECT_EQ(rs->value(QStringLiteral("salary2c")), vb::Variant(QStringLiteral("80")));
}

TEST(AttachmentPagesByType, SlotAfterSlotThePlanMatchesThePageCount)
{
    // Without a type column the pages are filled slot after slot, whatever
    // type the entries carry, and the entry numbers are those of the slots.
    AttachmentPageShape shape = typedShape(3);
    // The list of page types stays filled, so the empty column names alone must switch off the
    // grouping by type.
    shape.entryTypeColumn.clear();
    shape.pageTypeColumn.clear();
    const AttachmentPageRecordset builder(shape);
    // With three slots a page, these counts cover no entries, a part page, an exact page, one
    // entry over, and a third page: 3 gives one page, 4 gives two and 7 gives three.
    for (int count : {0, 1, 3, 4, 7}) {
        SCOPED_TRACE(count);
        std::vector<QString> types;
        // Types run downwards, 5, 4, 3, 2, 1 and then 5 again, so any sorting by type would break
        // the rising positions checked below.
        for (int i = 0; i < count; ++i)
            types.push_back(QString::number(5 - i % 5));
        const std::vector<AttachmentPage> pages = builder.pages(linesOfTypes(types));
        ASSERT_EQ(int(pages.size()), builder.pageCount(count));
        // This counter runs on across pages. Each position must equal it in turn, and its final
        // value must equal count, so no entry is lost, repeated or moved.
        int next = 0;
        for (const AttachmentPage& page : pages) {
            EXPECT_TRUE(page.type.isEmpty());
            for (int position : page.entries)
                EXPECT_EQ(position, next++);
        }
        EXPECT_EQ(next, count);
        const auto rs = builder.build(linesOfTypes(types), {});
        ASSERT_EQ(rs->RecordCount(), int(pages.size()));
        // With no entries there is no last slot to read, and the checks below need a last page.
        if (count == 0)
            continue;
        rs->MoveLast();
        // For 7 entries the last page holds one, so gid1 there must be 7. The second check reaches
        // the same number from the slots: two full pages of 3, plus 1.
        const int lastSlot = int(pages.back().entries.size());
        EXPECT_EQ(rs->value(QStringLiteral("gid%1").arg(lastSlot)), vb::Variant(qint32(count)));
        EXPECT_EQ(rs->value(QStringLiteral("gid%1").arg(lastSlot)),
                  vb::Variant(qint32(3 * (int(pages.size()) - 1) + lastSlot)));
        // The column is still declared in the shape, so it can be read, but with no page type
        // column set nothing fills it.
        EXPECT_TRUE(rs->value(QStringLiteral("Gtype")).isNull());
    }
}
