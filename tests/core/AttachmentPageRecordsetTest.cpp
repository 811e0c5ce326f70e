// The attachment-page builder: paging and entry numbers, the baht and
// satang split, page sums, the filing-date columns, empty slots and texts
// cut to their columns; pages laid by income type (cut at each change of
// type, the page's type, entry numbers running across pages, page sums of
// slot columns).
#include "core/returns/AttachmentPageRecordset.h"
#include "core/values/Money.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Error.h"

#include <gtest/gtest.h>

using returns::AttachmentEntry;
using returns::AttachmentPage;
using returns::AttachmentPageRecordset;
using returns::AttachmentPageShape;
using returns::ColumnKind;
using returns::ColumnValues;

namespace {

// Currency counts in ten-thousandths, so whole baht are multiplied by the scale: 1,234 baht is
// held as 12,340,000. Expected values made here compare exactly, with no floating point involved.
vb::Variant baht(qint64 whole)
{
    return vb::Variant(vb::Currency::fromScaled(whole * vb::Currency::Scale));
}

AttachmentPageShape testShape(int perPage)
{
    AttachmentPageShape s;
    s.slotsPerPage = perPage;
    s.linesPerSlot = 3;
    s.pageColumns = {{QStringLiteral("id"), ColumnKind::Integer},
                     {QStringLiteral("vat_id"), ColumnKind::Text, 20},
                     {QStringLiteral("gid"), ColumnKind::Integer}};
    // The same base name as the page column above does not clash, because this one is declared as
    // gid1, gid2 and so on.
    s.slotColumns = {{QStringLiteral("gid"), ColumnKind::Integer},
                     {QStringLiteral("pthname"), ColumnKind::Text, 10}};
    s.lineColumns = {{QStringLiteral("typedetail"), ColumnKind::Text, 5},
                     {QStringLiteral("typerate"), ColumnKind::Currency},
                     {QStringLiteral("typeamount"), ColumnKind::Money},
                     {QStringLiteral("typepase"), ColumnKind::Money}};
    s.footColumns = {{QStringLiteral("typeamountsum"), ColumnKind::Money},
                     {QStringLiteral("typepasesum"), ColumnKind::Money},
                     {QStringLiteral("pay_day"), ColumnKind::Integer},
                     {QStringLiteral("pay_month"), ColumnKind::Text, 20},
                     {QStringLiteral("pay_year"), ColumnKind::Integer}};
    s.sizeOf = {{QStringLiteral("typedetail23"), 8}};
    // Each pair runs from the column that is added up to the foot column that takes the total; the
    // source here is a line column, so all placed lines of all slots on the page count.
    s.pageSums = {{QStringLiteral("typeamount"), QStringLiteral("typeamountsum")},
                  {QStringLiteral("typepase"), QStringLiteral("typepasesum")}};
    return s;
}

// Amounts are passed as formatted text with two decimals, the form the splitting into baht and
// satang needs. The rate is text too, but its column is plain Currency and stays in one piece.
ColumnValues line(const QString& amount, const QString& tax, const QString& detail = QStringLiteral("งาน"))
{
    return {{QStringLiteral("typedetail"), detail},
            {QStringLiteral("typerate"), QStringLiteral("3.00")},
            {QStringLiteral("typeamount"), amount},
            {QStringLiteral("typepase"), tax}};
}

// With no lines given, one line of 1,000.00 and 30.00 is put in, so this helper cannot make an
// entry without lines. Tests that need one write the entry out themselves.
AttachmentEntry entry(const QString& name, std::vector<ColumnValues> lines = {})
{
    if (lines.empty())
        lines.push_back(line(QStringLiteral("1,000.00"), QStringLiteral("30.00")));
    return {{{QStringLiteral("pthname"), name}}, std::move(lines)};
}

// Names count from 1, so the name of an entry ends in the entry number the builder should give it.
std::vector<AttachmentEntry> entries(int count)
{
    std::vector<AttachmentEntry> out;
    for (int i = 1; i <= count; ++i)
        out.push_back(entry(QStringLiteral("ผู้รับ %1").arg(i)));
    return out;
}

// Values repeated on each page. Page columns (vat_id) and foot columns (the pay_ ones) travel in
// one map; the builder finds the place of each by its name.
ColumnValues everyPage()
{
    return {{QStringLiteral("vat_id"), QStringLiteral("1234567890")},
            {QStringLiteral("pay_day"), qint32(5)},
            {QStringLiteral("pay_month"), QStringLiteral("มีนาคม")},
            {QStringLiteral("pay_year"), qint32(2567)}};
}

// A return whose lines are slots of their own: a type, a name and two
// amounts a slot, the page's type and two page sums.
AttachmentPageShape typedShape(int perPage)
{
    // Each character becomes a type of its own, "1" to "5", and their order here is the order of
    // the pages. The text is held in a variable because both iterators must come from the same
    // string.
    const QString digits = QStringLiteral("12345");
    // With no lines under a slot, the amounts are slot columns and the page sums add those up
    // instead. The entry type column decides how entries are grouped into pages, and the page type
    // column receives the type of each page.
    return {.slotsPerPage = perPage,
            .linesPerSlot = 0,
            .pageColumns = {{QStringLiteral("id"), ColumnKind::Integer},
                            {QStringLiteral("vat_id"), ColumnKind::Text, 20},
                            {QStringLiteral("Gtype"), ColumnKind::Text, 100}},
            .slotColumns = {{QStringLiteral("gid"), ColumnKind::Integer},
                            {QStringLiteral("type"), ColumnKind::Text, 100},
                            {QStringLiteral("name"), ColumnKind::Text, 100},
                            {QStringLiteral("salary"), ColumnKind::Money},
                            {QStringLiteral("employee"), ColumnKind::Money}},
            .lineColumns = {},
            .footColumns = {{QStringLiteral("salarysum"), ColumnKind::Money},
                            {QStringLiteral("employeesum"), ColumnKind::Money}},
            .sizeOf = {},
            .entryTypeColumn = QStringLiteral("type"),
            .pageTypes = {digits.begin(), digits.end()},
            .pageTypeColumn = QStringLiteral("Gtype"),
            .pageSums = {{QStringLiteral("salary"), QStringLiteral("salarysum")},
                         {QStringLiteral("employee"), QStringLiteral("employeesum")}}};
}

// Lines of the given types, in grid order, named by their position ("L0",
// "L1", ...); a type of "" is a line without one.
std::vector<AttachmentEntry> linesOfTypes(const std::vector<QString>& types)
{
    std::vector<AttachmentEntry> out;
    for (size_t i = 0; i < types.size(); ++i) {
        AttachmentEntry e;
        // A line without a type lacks the value altogether rather than holding an empty text.
        if (!types[i].isEmpty())
            e.values[QStringLiteral("type")] = types[i];
        e.values[QStringLiteral("name")] = QStringLiteral("L%1").arg(i);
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

// Puts runs of types end to end, so that a case can be written as "3 of type 1, then 1 of type 2".
std::vector<QString> joined(std::initializer_list<std::vector<QString>> runs)
{
    std::vector<QString> out;
    for (const auto& run : runs)
        out.insert(out.end(), run.begin(), run.end());
    return out;
}

// Both ends are included: range(0, 7) gives the eight positions of a full page of eight. An end
// below the start gives an empty list.
std::vector<int> range(int from, int to)
{
    std::vector<int> out;
    for (int i = from; i <= to; ++i)
        out.push_back(i);
    return out;
}

}  // namespace

TEST(AttachmentPageRecordset, ColumnsAreDeclaredPageSlotLinesThenFoot)
{
    const AttachmentPageRecordset builder(testShape(2));
    // Two slots of three lines make 50 columns: 3 for the page, 20 for each slot (number, name and
    // 6 for each line, as both amounts take two) and 7 at the foot, where each of the two sums is
    // split as well.
    const QStringList expected = {
        "id",           "vat_id",         "gid",         "gid1",         "pthname1",     "typedetail11", "typerate11",
        "typeamount11", "typeamount11c",  "typepase11",  "typepase11c",  "typedetail12", "typerate12",   "typeamount12",
        "typeamount12c", "typepase12",    "typepase12c", "typedetail13", "typerate13",   "typeamount13", "typeamount13c",
        "typepase13",   "typepase13c",    "gid2",        "pthname2",     "typedetail21", "typerate21",   "typeamount21",
        "typeamount21c", "typepase21",    "typepase21c", "typedetail22", "typerate22",   "typeamount22", "typeamount22c",
        "typepase22",   "typepase22c",    "typedetail23", "typerate23",  "typeamount23", "typeamount23c", "typepase23",
        "typepase23c",  "typeamountsum",  "typeamountsumc", "typepasesum", "typepasesumc", "pay_day",   "pay_month",
        "pay_year"};
    EXPECT_EQ(builder.columnNames(), expected);
    // The recordset declares the same columns, in the same order, with
    // the declared sizes (and the one size that differs).
    const auto rs = builder.build({}, {});
    // Columns are declared even when there are no entries and so no rows. The count has to match
    // before the loop, which would otherwise read past the end of the expected names.
    ASSERT_EQ(rs->fieldCount(), expected.size());
    for (int i = 0; i < rs->fieldCount(); ++i)
        EXPECT_EQ(rs->Fields(i).Name(), expected.at(i)) << i;
    EXPECT_EQ(rs->Fields(QStringLiteral("typedetail22")).DefinedSize(), 5);
    EXPECT_EQ(rs->Fields(QStringLiteral("typedetail23")).DefinedSize(), 8);
    EXPECT_EQ(rs->Fields(QStringLiteral("typeamount11c")).DefinedSize(), 2);
    EXPECT_EQ(rs->Fields(QStringLiteral("typeamount11")).Type(), ado::adCurrency);
    EXPECT_EQ(rs->Fields(QStringLiteral("gid1")).Type(), ado::adInteger);
}

// Runs below, at and just past a full page, for two page sizes. An exact multiple must not leave
// an empty page behind: 12 entries at 6 a page are 2 pages, and 13 are 3.
TEST(AttachmentPageRecordset, PagesSlotsAndEntryNumbers)
{
    struct Case {
        int perPage;
        int entries;
        int pages;
        int lastPageSlots;
    } cases[] = {
        {6, 0, 0, 0}, {6, 1, 1, 1}, {6, 6, 1, 6}, {6, 7, 2, 1}, {6, 12, 2, 6}, {6, 13, 3, 1},
        {7, 7, 1, 7}, {7, 8, 2, 1},  {7, 14, 2, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 a page, %2 entries").arg(c.perPage).arg(c.entries).toStdString());
        const AttachmentPageRecordset builder(testShape(c.perPage));
        EXPECT_EQ(builder.pageCount(c.entries), c.pages);
        const auto rs = builder.build(entries(c.entries), everyPage());
        ASSERT_EQ(rs->State(), ado::adStateOpen);
        ASSERT_EQ(rs->RecordCount(), c.pages);
        // No entries give an open recordset without rows, not a blank page. There is no current
        // row to read then, so the case ends here.
        if (c.pages == 0) {
            EXPECT_TRUE(rs->IsEOF() && rs->IsBOF());
            continue;
        }
        // Returned on the last page.
        EXPECT_EQ(rs->value(QStringLiteral("id")), vb::Variant(qint32(c.pages)));
        // The builder leaves the recordset on its last page, so reading from page 1 needs this
        // step first.
        rs->MoveFirst();
        for (int page = 1; page <= c.pages; ++page, rs->MoveNext()) {
            SCOPED_TRACE(page);
            EXPECT_EQ(rs->value(QStringLiteral("id")), vb::Variant(qint32(page)));
            EXPECT_EQ(rs->value(QStringLiteral("vat_id")), vb::Variant(QStringLiteral("1234567890")));
            EXPECT_EQ(rs->value(QStringLiteral("pay_year")), vb::Variant(qint32(2567)));
            // The page's own gid column is never written.
            EXPECT_TRUE(rs->value(QStringLiteral("gid")).isNull());
            // Pages before the last are full; only the last may have slots left over.
            const int filled = page < c.pages ? c.perPage : c.lastPageSlots;
            for (int slot = 1; slot <= c.perPage; ++slot) {
                const QString gid = QStringLiteral("gid%1").arg(slot);
                const QString name = QStringLiteral("pthname%1").arg(slot);
                // Without page types, numbers follow from the slot alone. At 6 a page, slot 1 of
                // page 2 is 6 * 1 + 1 = 7, which is also the number in that entry's name.
                const int number = c.perPage * (page - 1) + slot;
                if (slot <= filled) {
                    EXPECT_EQ(rs->value(gid), vb::Variant(qint32(number))) << slot;
                    EXPECT_EQ(rs->value(name), vb::Variant(QStringLiteral("ผู้รับ %1").arg(number))) << slot;
                } else {
                    // Slots past the last entry stay Null, lines included.
                    EXPECT_TRUE(rs->value(gid).isNull()) << slot;
                    EXPECT_TRUE(rs->value(name).isNull()) << slot;
                    // The name is put together as base, slot and line, with "c" last for the
                    // satang, so slot 2 is checked at "typeamount21" and "typeamount21c".
                    EXPECT_TRUE(rs->value(QStringLiteral("typeamount%1").arg(slot) + QLatin1Char('1')).isNull()) << slot;
                    EXPECT_TRUE(rs->value(QStringLiteral("typeamount%1").arg(slot) + QStringLiteral("1c")).isNull()) << slot;
                }
            }
        }
    }
}

// Satang are kept as text so that their leading zero survives: "1,000.05" gives 1000 and "05", not
// 5. Thousands separators are dropped from the baht.
TEST(AttachmentPageRecordset, AmountsSplitIntoBahtAndSatang)
{
    struct Case {
        const char* text;
        qint64 baht;
        const char* satang;
    } cases[] = {
        {"1,234.50", 1234, "50"}, {"0.75", 0, "75"}, {"1,000.05", 1000, "05"},
        {"1,234,567.89", 1234567, "89"}, {"0.00", 0, "00"}, {"12,000.10", 12000, "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const returns::MoneyParts parts = returns::splitMoney(QString::fromLatin1(c.text));
        EXPECT_EQ(parts.baht, baht(c.baht));
        EXPECT_EQ(parts.satang, QString::fromLatin1(c.satang));
    }
    // A whole number without its two decimals is refused like a text that is no number: "500" must
    // not be read as 500 baht. The error repeats the refused text, so that the bad value can be
    // found.
    for (const char* bad : {"", "5", "500", "abc.de", "x,yz.00"}) {
        SCOPED_TRACE(bad);
        try {
            returns::splitMoney(QString::fromLatin1(bad));
            ADD_FAILURE() << "no error";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), vb::ErrNo::TypeMismatch);
            EXPECT_TRUE(e.description().contains(QString::fromLatin1(bad)));
        }
    }
}

TEST(AttachmentPageRecordset, LinesAreSplitAndEachPageSumsItsOwnLines)
{
    // Two slots a page put the third entry alone on page 2, which shows that its sums start again
    // from zero. Between them the entries have two, five and one lines against room for three.
    std::vector<AttachmentEntry> list = {
        entry(QStringLiteral("ก"), {line(QStringLiteral("10,000.05"), QStringLiteral("300.00")),
                                    line(QStringLiteral("1,000.05"), QStringLiteral("30.01"))}),
        // Five lines: the first three are placed and summed, the rest dropped.
        entry(QStringLiteral("ข"), {line(QStringLiteral("500.00"), QStringLiteral("15.00")),
                                    line(QStringLiteral("400.00"), QStringLiteral("12.00")),
                                    line(QStringLiteral("100.00"), QStringLiteral("3.00")),
                                    line(QStringLiteral("9,999.00"), QStringLiteral("99.00")),
                                    line(QStringLiteral("8,888.00"), QStringLiteral("88.00"))}),
        entry(QStringLiteral("ค"), {line(QStringLiteral("7.50"), QStringLiteral("0.75"))}),
    };
    const AttachmentPageRecordset builder(testShape(2));
    const auto rs = builder.build(list, everyPage());
    ASSERT_EQ(rs->RecordCount(), 2);
    rs->MoveFirst();
    struct Cell {
        const char* column;
        vb::Variant value;
    };
    // Tax on this page is 300.00 + 30.01 + 15.00 + 12.00 + 3.00 = 360.01, split after adding into
    // 360 and "01". In the amounts the two 05 satang make "10". The rate is a single Currency
    // value with no satang column.
    const Cell page1[] = {
        {"typeamount11", baht(10000)}, {"typeamount11c", "05"},     {"typepase11", baht(300)},
        {"typepase11c", "00"},         {"typeamount12", baht(1000)}, {"typeamount12c", "05"},
        {"typerate11", baht(3)},       {"typedetail11", "งาน"},
        // An entry of two lines leaves its third line empty.
        {"typeamount13", vb::Null},    {"typeamount13c", vb::Null},  {"typedetail13", vb::Null},
        {"typeamount23", baht(100)},   {"typepase23c", "00"},
        // 10,000.05 + 1,000.05 + 500 + 400 + 100; lines 4 and 5 of ข are not summed.
        {"typeamountsum", baht(12000)}, {"typeamountsumc", "10"},
        {"typepasesum", baht(360)},    {"typepasesumc", "01"},
    };
    for (const Cell& c : page1) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(rs->value(QString::fromLatin1(c.column)), c.value);
    }
    rs->MoveNext();
    // Only the 7.50 and 0.75 of the third entry count here. A tax below one baht gives 0 baht
    // rather than Null, while the unused second slot stays Null. Its entry number is 3, running on
    // from page 1.
    const Cell page2[] = {
        {"pthname1", "ค"},           {"gid1", qint32(3)},         {"typeamount11", baht(7)},
        {"typeamount11c", "50"},     {"typeamountsum", baht(7)}, {"typeamountsumc", "50"},
        {"typepasesum", baht(0)},    {"typepasesumc", "75"},     {"pthname2", vb::Null},
    };
    for (const Cell& c : page2) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(rs->value(QString::fromLatin1(c.column)), c.value);
    }
}

// Money columns accept numbers as well as formatted text, and a Currency column accepts text. Each
// kind must end up in the same form as when it is given the other way.
TEST(AttachmentPageRecordset, AmountsGivenAsNumbersAndRatesGivenAsText)
{
    // Scaled by ten thousand, 12,345,000 is 1,234.50 and must split into 1234 and "50". The
    // integer 20 has no decimals to split off and still gives "00" satang.
    ColumnValues l = {{QStringLiteral("typerate"), QStringLiteral("1.50")},
                      {QStringLiteral("typeamount"), vb::Variant(vb::Currency::fromScaled(12345000))},
                      {QStringLiteral("typepase"), qint32(20)}};
    // One entry with no slot values and a single line, so there is one page; the recordset already
    // stands on it and needs no move before reading.
    const auto rs = AttachmentPageRecordset(testShape(6)).build({{{}, {l}}}, {});
    EXPECT_EQ(rs->value(QStringLiteral("typerate11")), vb::Variant(vb::Currency::fromScaled(15000)));
    EXPECT_EQ(rs->value(QStringLiteral("typeamount11")), baht(1234));
    EXPECT_EQ(rs->value(QStringLiteral("typeamount11c")), vb::Variant(QStringLiteral("50")));
    EXPECT_EQ(rs->value(QStringLiteral("typepase11c")), vb::Variant(QStringLiteral("00")));
    EXPECT_EQ(rs->value(QStringLiteral("typeamountsum")), baht(1234));
    EXPECT_EQ(rs->value(QStringLiteral("typepasesum")), baht(20));
}

// Texts longer than their column are shortened without an error. The limit is the declared size of
// the finished column, so the same text may be cut differently in two lines of one slot.
TEST(AttachmentPageRecordset, TextsAreCutToTheirColumns)
{
    const QString longName = QStringLiteral("นายสมชายใจดีมากมาย");  // 18 characters
    const QString longDetail = QStringLiteral("ค่าบริการขนส่ง");    // 14 characters
    std::vector<AttachmentEntry> list = {entry(QStringLiteral("ก")),
                                         entry(longName, {line(QStringLiteral("1.00"), QStringLiteral("0.03"), longDetail),
                                                          line(QStringLiteral("1.00"), QStringLiteral("0.03"), longDetail),
                                                          line(QStringLiteral("1.00"), QStringLiteral("0.03"), longDetail)})};
    const auto rs = AttachmentPageRecordset(testShape(2)).build(
        list, {{QStringLiteral("vat_id"), QStringLiteral("123456789012345678901234")}});
    EXPECT_EQ(rs->value(QStringLiteral("pthname2")), vb::Variant(longName.left(10)));
    EXPECT_EQ(rs->value(QStringLiteral("typedetail21")), vb::Variant(longDetail.left(5)));
    EXPECT_EQ(rs->value(QStringLiteral("typedetail23")), vb::Variant(longDetail.left(8)));
    EXPECT_EQ(rs->value(QStringLiteral("vat_id")), vb::Variant(QStringLiteral("12345678901234567890")));
}

// An unknown name is an error at each of the three levels where values come in, for the page, for
// a slot and for a line, so a misspelt column cannot silently leave a blank on the form.
TEST(AttachmentPageRecordset, AColumnTheShapeLacksIsRefused)
{
    const AttachmentPageRecordset builder(testShape(6));
    struct Case {
        const char* what;
        std::vector<AttachmentEntry> entries;
        ColumnValues everyPage;
    } cases[] = {
        {"page", {}, {{QStringLiteral("pay_nme"), QStringLiteral("x")}}},
        {"slot", {{{{QStringLiteral("pthaddr"), QStringLiteral("x")}}, {}}}, {}},
        {"line", {{{}, {{{QStringLiteral("typecase"), QStringLiteral("1")}}}}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The page case brings no entries of its own and gets one here, so that there is a page
        // for its value to be written to.
        std::vector<AttachmentEntry> list = c.entries.empty() ? entries(1) : c.entries;
        try {
            builder.build(list, c.everyPage);
            ADD_FAILURE() << "no error";
        } catch (const vb::Error& e) {
            // 3265 is ADO's error for an item that is not found in a collection, the one a caller
            // gets for a wrong field name.
            EXPECT_EQ(e.number(), 3265);
        }
    }
}

// Years come out in the Buddhist era. A Christian year has 543 added, 2024 to 2567 and 2008 to
// 2551, while a year already in the Buddhist era is left as it is. Slash and hyphen both separate
// the parts.
TEST(AttachmentPageRecordset, FilingDateColumns)
{
    struct Case {
        const char* date;
        qint32 day;
        const char* month;
        qint32 year;
    } cases[] = {
        {"05/03/2567", 5, "มีนาคม", 2567},
        {"05-03-2024", 5, "มีนาคม", 2567},
        {"5/3/2567", 5, "", 2567},
        {"09/11/2551", 9, "พฤศจิกายน", 2551},
        {"09/11/2008", 9, "พฤศจิกายน", 2551},
        {"31/12/2566", 31, "ธันวาคม", 2566},
    };
    // Day and year are stored as numbers and the month as its Thai name. The name is found only
    // for a month of two digits: "5/3/2567" still gives day 5 and year 2567, but an empty month.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        ColumnValues values;
        returns::putFilingDate(values, QString::fromUtf8(c.date));
        EXPECT_EQ(values[QStringLiteral("pay_day")], vb::Variant(c.day));
        EXPECT_EQ(values[QStringLiteral("pay_month")], vb::Variant(QString::fromUtf8(c.month)));
        EXPECT_EQ(values[QStringLiteral("pay_year")], vb::Variant(c.year));
    }
    // Other column names.
    ColumnValues named;
    returns::putFilingDate(named, QStringLiteral("01/02/2567"), QStringLiteral("d"), QStringLiteral("m"),
                           QStringLiteral("y"));
    // Exactly three values means that the default column names were not filled in beside the given
    // ones.
    EXPECT_EQ(named.size(), 3u);
    EXPECT_EQ(named[QStringLiteral("m")], vb::Variant(QStringLiteral("กุมภาพันธ์")));

    // A date must have three parts, no fewer and no more, and each tried here with letters in a
    // part is refused.
    for (const char* bad : {"", "05/03", "05/03/2567/1", "aa/03/2567", "05/03/25x7", "2567"}) {
        SCOPED_TRACE(bad);
        ColumnValues values;
        try {
            returns::putFilingDate(values, QString::fromLatin1(bad));
            ADD_FAILURE() << "no error";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), vb::ErrNo::TypeMismatch);
            EXPECT_TRUE(e.description().contains(QStringLiteral("\"%1\"").arg(QString::fromLatin1(bad))))
                << e.description().toStdString();
        }
        // The map must be untouched after an error: a valid day in front of a bad year is not left
        // behind.
        EXPECT_TRUE(values.empty());
    }
}

// Only the plan of the pages is tested, before any row is built. Entries are grouped in the order
// of the listed types and keep their grid order within a type; a new page starts when the type
// changes or the page is full. The plan holds positions in the given list, counted from 0.
TEST(AttachmentPagesByType, PagesAreCutAtEachChangeOfType)
{
    struct Case {
        const char* what;
        int perPage;
        std::vector<QString> types;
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
        // In the mixed case of 14 lines at 8 a page, type 1 stands at positions 1, 4 and 9 and
        // type 2 at 3. The ten of type 4 fill one page up to position 11 and leave 12 and 13 for
        // the next. Lines with no type, or one that is not listed, are left out and take no slot.
        const AttachmentPageRecordset builder(typedShape(c.perPage));
        const std::vector<AttachmentPage> pages = builder.pages(linesOfTypes(c.types));
        ASSERT_EQ(pages.size(), c.pages.size());
        for (size_t p = 0; p < pages.size(); ++p) {
            SCOPED_TRACE(p + 1);
            EXPECT_EQ(pages[p].type, c.pages[p].type);
            EXPECT_EQ(pages[p].entries, c.pages[p].entries);
        }
    }
}

// Entry numbers count the lines placed so far and not the slots passed. After a page of three
// lines with room for eight, the next page starts at 4, where slot arithmetic would give 8 * 1 + 1
// = 9.
TEST(AttachmentPagesByType, EachPageCarriesItsTypeAndRunningEntryNumbers)
{
    struct Case {
        const char* what;
        int perPage;
        std::vector<QString> types;
        std::vector<const char*> pageTypes;
        // The entry numbers of each page's filled slots, and the names.
        std::vector<std::vector<int>> numbers;
        // Positions in the given list, from which the names are made ("L0", "L1"). They differ
        // from the entry numbers when the grid mixes types: for 3, 2, 3 the first page holds entry
        // 1, named "L1", and the second holds entries 2 and 3, named "L0" and "L2".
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
        const auto rs = AttachmentPageRecordset(typedShape(c.perPage))
                            .build(linesOfTypes(c.types), {{QStringLiteral("vat_id"), QStringLiteral("0105551234567")}});
        ASSERT_EQ(rs->RecordCount(), int(c.pageTypes.size()));
        rs->MoveFirst();
        for (size_t p = 0; p < c.pageTypes.size(); ++p, rs->MoveNext()) {
            SCOPED_TRACE(p + 1);
            const QString type = QString::fromLatin1(c.pageTypes[p]);
            EXPECT_EQ(rs->value(QStringLiteral("id")), vb::Variant(qint32(p + 1)));
            EXPECT_EQ(rs->value(QStringLiteral("Gtype")), vb::Variant(type));
            EXPECT_EQ(rs->value(QStringLiteral("vat_id")), vb::Variant(QStringLiteral("0105551234567")));
            for (int slot = 1; slot <= c.perPage; ++slot) {
                SCOPED_TRACE(slot);
                // Slot columns are the base name with the slot number directly after it; the
                // satang column adds its "c" behind the number, as in "salary5c".
                const auto column = [slot](const char* base) { return QString::fromLatin1(base) + QString::number(slot); };
                if (slot <= int(c.numbers[p].size())) {
                    EXPECT_EQ(rs->value(column("gid")), vb::Variant(qint32(c.numbers[p][size_t(slot - 1)])));
                    EXPECT_EQ(rs->value(column("type")), vb::Variant(type));
                    EXPECT_EQ(rs->value(column("name")),
                              vb::Variant(QStringLiteral("L%1").arg(c.lines[p][size_t(slot - 1)])));
                } else {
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
    // Hides the helper of the same name above, which makes a line under a slot. Here each line is
    // an entry of its own, with its amounts among the slot values.
    const auto line = [](const char* type, const char* salary, const char* tax) {
        AttachmentEntry e;
        e.values = {{QStringLiteral("type"), QString::fromLatin1(type)},
                    {QStringLiteral("salary"), QString::fromLatin1(salary)},
                    {QStringLiteral("employee"), QString::fromLatin1(tax)}};
        return e;
    };
    // The type 2 line stands between lines of type 1, so adding up in grid order would give wrong
    // totals. Page 1 takes 1,000.25 + 2,000.80 = 3,001.05, where the satang carry one baht over,
    // and 10.00 + 20.05 = 30.05 in tax.
    const std::vector<AttachmentEntry> lines = {
        line("1", "1,000.25", "10.00"), line("2", "500.00", "5.50"), line("1", "2,000.80", "20.05"),
        line("1", "1,234.50", "0.00"),  line("1", "0.00", "0.00"),
    };
    // Two a page: type 1 fills pages 1 and 2, type 2 has page 3.
    const auto rs = AttachmentPageRecordset(typedShape(2)).build(lines, {});
    ASSERT_EQ(rs->RecordCount(), 3);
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
    // Slot 2 of page 1 holds the third line of the list, since the type 2 line before it went to
    // page 3.
    EXPECT_EQ(rs->value(QStringLiteral("salary2")), baht(2000));
    EXPECT_EQ(rs->value(QStringLiteral("salary2c")), vb::Variant(QStringLiteral("80")));
}

TEST(AttachmentPagesByType, SlotAfterSlotThePlanMatchesThePageCount)
{
    // Without a type column the pages are filled slot after slot, whatever
    // type the entries carry, and the entry numbers are those of the slots.
    AttachmentPageShape shape = typedShape(3);
    // Clearing the first name turns off the grouping, clearing the second leaves the page's type
    // unwritten. The list of page types is still filled in and must have no effect without them.
    shape.entryTypeColumn.clear();
    shape.pageTypeColumn.clear();
    const AttachmentPageRecordset builder(shape);
    for (int count : {0, 1, 3, 4, 7}) {
        SCOPED_TRACE(count);
        std::vector<QString> types;
        // Types run downwards, 5, 4, 3, 2, 1 and then 5 again, so any sorting by type would put
        // the positions out of order and show up below.
        for (int i = 0; i < count; ++i)
            types.push_back(QString::number(5 - i % 5));
        const std::vector<AttachmentPage> pages = builder.pages(linesOfTypes(types));
        ASSERT_EQ(int(pages.size()), builder.pageCount(count));
        // Runs over all pages together: positions must come as 0, 1, 2 with none missing or
        // repeated, and end at the number of entries.
        int next = 0;
        for (const AttachmentPage& page : pages) {
            EXPECT_TRUE(page.type.isEmpty());
            for (int position : page.entries)
                EXPECT_EQ(position, next++);
        }
        EXPECT_EQ(next, count);
        const auto rs = builder.build(linesOfTypes(types), {});
        ASSERT_EQ(rs->RecordCount(), int(pages.size()));
        if (count == 0)
            continue;
        rs->MoveLast();
        // Seven entries at 3 a page leave one on the last page, so its number is 3 * 2 + 1 = 7,
        // equal to the count.
        const int lastSlot = int(pages.back().entries.size());
        EXPECT_EQ(rs->value(QStringLiteral("gid%1").arg(lastSlot)), vb::Variant(qint32(count)));
        EXPECT_EQ(rs->value(QStringLiteral("gid%1").arg(lastSlot)),
                  vb::Variant(qint32(3 * (int(pages.size()) - 1) + lastSlot)));
        EXPECT_TRUE(rs->value(QStringLiteral("Gtype")).isNull());
    }
}

// The builder can be fed by column name or by position, and both ways must give the same rows.
// Exact values given by position have to be rounded to the satang that the formatted text shows
// before they are split and summed.
TEST(AttachmentPagesByType, EntriesByPositionMakeTheRowsTheirNamesMake)
{
    // Amounts given as exact Currency values by position, and as their
    // "#,##0.00" texts by name: halves, fourth decimals, negatives showing
    // 0 baht, a sum that carries over; a Null name and an untyped line.
    const qint64 scaled[] = {10002500, 50, -50, -40, 12345678, 9999999950, -12345000, 0, 7500};
    // Type 1 has positions 0, 2, 3, 5, 7 and 8, two full pages of three; type 2 has 1 and 6, the
    // third page. Position 4 has no type and appears on no page.
    const char* types[] = {"1", "2", "1", "1", "", "1", "2", "1", "1"};
    const AttachmentPageRecordset builder(typedShape(3));
    std::vector<AttachmentEntry> byName;
    std::vector<AttachmentPageRecordset::SlotValues> byPosition;
    std::vector<QString> typeTexts;
    for (size_t i = 0; i < std::size(scaled); ++i) {
        const Money amount = Money::fromScaled(scaled[i]);
        // Whole-number division leaves odd fourth decimals on purpose of comparison: 10,002,500 /
        // 7 is 1,428,928, or 142.8928, which the text shows as 142.89.
        const Money tax = Money::fromScaled(scaled[i] / 7);
        const vb::Variant name = i == 3 ? vb::Variant(vb::Null) : vb::Variant(QStringLiteral("L%1").arg(i));
        const QString type = QString::fromLatin1(types[i]);
        AttachmentEntry e;
        e.values = {{QStringLiteral("name"), name},
                    {QStringLiteral("salary"), amount.format()},
                    {QStringLiteral("employee"), tax.format()}};
        if (!type.isEmpty())
            e.values[QStringLiteral("type")] = type;
        byName.push_back(e);
        // The order must be that of the shape's slot columns: gid, type, name, salary, employee.
        // The first is left empty because the entry number comes from the page plan.
        byPosition.push_back({vb::Variant(), type.isEmpty() ? vb::Variant() : vb::Variant(type), name,
                              vb::Variant(amount.toCurrency()), vb::Variant(tax.toCurrency())});
        typeTexts.push_back(type);
    }
    const ColumnValues every = {{QStringLiteral("vat_id"), QStringLiteral("0105551234567")}};
    // The plan is made from the types alone. Its positions point into the list of slot values, so
    // both lists must have one item for each line, in the same order, the untyped line included.
    const std::vector<AttachmentPage> laid = builder.pagesOfTypes(typeTexts);
    ASSERT_EQ(laid.size(), builder.pages(byName).size());
    const auto named = builder.build(byName, every);
    const auto placed = builder.buildSlots(byPosition, every, laid);
    ASSERT_EQ(placed->RecordCount(), named->RecordCount());
    ASSERT_EQ(placed->RecordCount(), 3);
    // Building by position also leaves the recordset on its last page, so callers can treat both
    // results alike. Both are moved back to page 1 before they are compared row by row.
    EXPECT_EQ(placed->AbsolutePosition(), placed->RecordCount());
    named->MoveFirst();
    placed->MoveFirst();
    for (int page = 1; page <= named->RecordCount(); ++page, named->MoveNext(), placed->MoveNext()) {
        SCOPED_TRACE(page);
        // Going through all declared columns also compares the satang, the page sums and the slots
        // that should be Null.
        for (const QString& column : builder.columnNames()) {
            SCOPED_TRACE(column.toStdString());
            EXPECT_EQ(placed->value(column), named->value(column));
        }
    }
    // The first page: 1,000.25 - 0.005 (shown -0.01: 0 baht, 01) - 0.004 (0.00).
    placed->MoveFirst();
    // Slot 2 holds the -0.005 from position 2, as position 1 is of type 2. The split parts lose
    // the minus sign, but the sum keeps it: 1,000.25 - 0.01 - 0.00 = 1,000.24.
    EXPECT_EQ(placed->value(QStringLiteral("salary2")), baht(0));
    EXPECT_EQ(placed->value(QStringLiteral("salary2c")), vb::Variant(QStringLiteral("01")));
    EXPECT_EQ(placed->value(QStringLiteral("salary3c")), vb::Variant(QStringLiteral("00")));
    EXPECT_EQ(placed->value(QStringLiteral("salarysum")), baht(1000));
    EXPECT_EQ(placed->value(QStringLiteral("salarysumc")), vb::Variant(QStringLiteral("24")));
}
