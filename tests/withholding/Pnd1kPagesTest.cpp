// The PND1K attachment pages from the annual grid's lines and the header
// boxes: the 90 columns with the employee's address where the monthly
// pages have the pay date, seven lines a page by income type with entry
// numbers running over all pages.
#include "LinePageChecks.h"
#include "Pnd1kTestLines.h"

#include "platform/ado/AdoConstants.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"

#include <gtest/gtest.h>

using namespace pnd1ktest;

namespace {

lineentry::PageBuild buildPnd1kPages(const std::vector<Line>& lines, const QStringList& addresses = {})
{
    return lineentry::createRecordset(annualGrid(lines, addresses), annualBoxes(annualHeader()), pnd1k::pageSource());
}

}  // namespace

TEST(Pnd1kPages, NinetyColumnsWithTheAddressInPlaceOfThePayDate)
{
    const auto rs = buildPnd1kPages({}).rs;
    ASSERT_EQ(rs->fieldCount(), 90);
    QStringList names;
    for (int i = 0; i < rs->fieldCount(); ++i)
        names << rs->Fields(i).Name();
    EXPECT_EQ(names.mid(0, 4), QStringList({"id", "vat_id", "branch_id", "Gtype"}));
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        const QString s = QString::number(n);
        const int first = 4 + 11 * (n - 1);
        EXPECT_EQ(names.mid(first, 11),
                  QStringList({"gid" + s, "type" + s, "name" + s, "cardid" + s, "vatid" + s, "address" + s,
                               "salary" + s, "salary" + s + "c", "employee" + s, "employee" + s + "c", "case" + s}));
        EXPECT_EQ(rs->Fields(first + 5).Type(), ado::adVarWChar);
        EXPECT_EQ(rs->Fields(first + 5).DefinedSize(), 200);
    }
    // The fields after the slots stand at positions 82 to 90.
    EXPECT_EQ(names.mid(81), QStringList({"salarysum", "salarysumc", "employeesum", "employeesumc", "pay_day",
                                          "pay_month", "pay_year", "pay_name", "pay_position"}));
    EXPECT_FALSE(names.contains(QStringLiteral("date1")));
}

// Pages go type by type, seven lines at most, the numbers running on over
// the pages and the types.
TEST(Pnd1kPages, SevenLinesAPageByIncomeType)
{
    struct Page {
        const char* type;
        int firstGid;
        int lines;
    };
    std::vector<Line> mixed;
    for (int type : {4, 1, 4, 2, 4, 1, 4, 4, 4, 1, 4, 4, 4}) {
        Line l;
        l.type = type;
        mixed.push_back(l);
    }
    struct Case {
        const char* name;
        std::vector<Line> lines;
        std::vector<Page> pages;
    } cases[] = {
        {"7 of type 1", linesOfType(1, 7), {{"1", 1, 7}}},
        {"8 of type 1", linesOfType(1, 8), {{"1", 1, 7}, {"1", 8, 1}}},
        {"14 of type 3", linesOfType(3, 14), {{"3", 1, 7}, {"3", 8, 7}}},
        {"15 of type 5", linesOfType(5, 15), {{"5", 1, 7}, {"5", 8, 7}, {"5", 15, 1}}},
        {"3 of type 1, 1 of type 2, 9 of type 4", mixed, {{"1", 1, 3}, {"2", 4, 1}, {"4", 5, 7}, {"4", 12, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const lineentry::PageBuild b = buildPnd1kPages(c.lines);
        ASSERT_EQ(b.pageCount, qint16(c.pages.size()));
        ado::Recordset& rs = *b.rs;
        ASSERT_EQ(rs.RecordCount(), int(c.pages.size()));
        rs.MoveFirst();
        for (size_t p = 0; p < c.pages.size(); ++p, rs.MoveNext()) {
            const Page& page = c.pages[p];
            SCOPED_TRACE(p + 1);
            EXPECT_EQ(b.pages.pages[p].GetIndexOfPageType(), page.lines);
            EXPECT_EQ(pageRowCell(rs, "id"), QString::number(p + 1));
            EXPECT_EQ(pageRowCell(rs, "Gtype"), QString::fromLatin1(page.type));
            for (int slot = 1; slot <= 7; ++slot) {
                SCOPED_TRACE(slot);
                const QString gid = pageRowCell(rs, QStringLiteral("gid%1").arg(slot));
                EXPECT_EQ(gid, slot <= page.lines ? QString::number(page.firstGid + slot - 1) : QString());
            }
        }
    }
}

TEST(Pnd1kPages, ASlotHoldsTheAddressWhole)
{
    Line l;
    l.type = 2;
    l.payDate = QStringLiteral("25/06/67");  // a pay date left in the hidden column is not printed
    const QString address = QStringLiteral("99/9 หมู่ 3 ถนนสาทรใต้ แขวงยานนาวา เขตสาทร กรุงเทพมหานคร 10120 ") + QString(100, QChar(0x0E01));
    ASSERT_GT(address.size(), 100);
    ASSERT_LE(address.size(), 200);
    const auto rs = buildPnd1kPages({Line{}, l}, {QString(), address}).rs;
    rs->MoveFirst();
    // A line without an address (a Null stored address) prints an empty one.
    EXPECT_EQ(pageRowCell(*rs, "Gtype"), QStringLiteral("1"));
    EXPECT_EQ(pageRowCell(*rs, "address1"), QString());
    rs->MoveNext();
    EXPECT_EQ(pageRowCell(*rs, "Gtype"), QStringLiteral("2"));
    EXPECT_EQ(pageRowCell(*rs, "address1"), address);
    EXPECT_EQ(pageRowCell(*rs, "gid1"), QStringLiteral("2"));
    EXPECT_EQ(pageRowCell(*rs, "salary1"), QStringLiteral("15000"));
    EXPECT_EQ(pageRowCell(*rs, "case1"), QStringLiteral("1"));
}
