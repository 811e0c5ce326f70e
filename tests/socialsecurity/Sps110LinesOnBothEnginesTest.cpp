// The SPS1-10 line save and the wage limits on either engine: the ticked
// rows written with their shown values, an unticked row's line deleted, the
// lines read back in their order, and a refused write taking the header
// back with the lines.
#include "socialsecurity/sps110/Sps110Contribution.h"
#include "socialsecurity/sps110/Sps110LineSave.h"

#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include "CoreTestDatabase.h"
#include "Sps110TestGrid.h"
#include "TestEngine.h"

#include <gtest/gtest.h>

namespace {

using sps110test::tick;

// Each test here runs once per engine, given as the test parameter. SetUp opens a database for
// that engine, save() writes the grid as return 1 through the global connection, and lines() reads
// the result back through the program's own line query. Expected values are therefore the same
// text for either engine.
struct Sps110LinesOnBothEngines : ::testing::TestWithParam<TestEngine> {
    std::unique_ptr<CoreTestDatabase> db;

    void SetUp() override
    {
        // This check comes before the database is created, so nothing is opened for an engine that
        // is not available.
        KESTROVA_SKIP_WITHOUT_ENGINE(GetParam());
        TestDatabase::Options options;
        options.engine = GetParam();
        db = std::make_unique<CoreTestDatabase>(options);
    }
    void save(const LineTable& grid)
    {
        // The return's id is fixed at "1", the same id that lines() asks for.
        sps110::SaveContributionLines(grid, [](int box) { return box == sps110::Box::Id ? QStringLiteral("1") : QString(); },
                                      *gConnection);
    }
    // "code|card|name|wage|contribution" of each line of return 1, in line order.
    QStringList lines() const
    {
        ado::Recordset rs;
        rs.Open(sps110::linesQuery(), *gConnection, ado::adOpenStatic, ado::adLockOptimistic, ado::adCmdText,
                {vb::Variant(QStringLiteral("1"))});
        QStringList out;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            QStringList cells;
            for (const char* column : {"EMPLOYEE_NO", "Employee_CARDID", "employee_name"})
                cells << vb::TextOf(rs.value(QString::fromLatin1(column)));
            // Amounts pass through currency and Money formatting, so a wage of 9870.5 reads as
            // "9,870.50" however the engine returns its decimals.
            for (const char* column : {"salary_total", "employee_total"})
                cells << Money(vb::CCur(rs.value(QString::fromLatin1(column)))).format();
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
};

TEST_P(Sps110LinesOnBothEngines, WritesTicksDeletesUntickedAndReadsBackInOrder)
{
    LineTable grid = sps110test::threeEmployees();
    tick(grid, 0, true);
    tick(grid, 1, true);
    save(grid);
    EXPECT_EQ(lines(), QStringList({"E01|3100100000001|นายหนึ่ง ใจดี|1,000.00|83.00",
                                    "E02|3100100000002|นางสอง รักงาน|9,870.00|494.00"}));
    // The second save needs all three kinds of write at once: E01 is deleted, E02 updated and E03
    // inserted. E02 keeps its place ahead of the new line.
    tick(grid, 0, false);
    tick(grid, 2, true);
    // The cell holds text with a grouping comma, which must arrive in the table as the amount
    // 9870.50. The contribution cell is not touched and stays at 494.00.
    grid.setValue(1, sps110::Grid.wage, QStringLiteral("9,870.50"));
    save(grid);
    EXPECT_EQ(lines(), QStringList({"E02|3100100000002|นางสอง รักงาน|9,870.50|494.00",
                                    "E03|3100100000003|นายสาม มั่นคง|20,000.00|750.00"}));
    EXPECT_EQ(sps110::savedLineCount(QStringLiteral("1"), *gConnection), 2);
}

TEST_P(Sps110LinesOnBothEngines, ARefusedLineTakesTheHeaderBack)
{
    LineTable grid = sps110test::threeEmployees();
    tick(grid, 0, true);
    tick(grid, 2, true);
    // Neither ticked employee has a stored line, so both rows depend on the refused insert.
    db->refuse(QStringLiteral("INSERT"), QStringLiteral("SPS110_DETAIL"), QStringLiteral("disk full"));
    // The header is inserted inside the transaction before the save, so the count of 0 further
    // down can only come from the rollback.
    gConnection->BeginTrans();
    gConnection->Execute(QStringLiteral("insert into SPS110 (ID, PAY_NAME) values (?, ?)"),
                         {vb::Variant(QStringLiteral("1")), vb::Variant(QStringLiteral("นายหนึ่ง"))});
    EXPECT_THROW(save(grid), vb::Error);
    gConnection->RollbackTrans();
    db->allow(QStringLiteral("INSERT"), QStringLiteral("SPS110_DETAIL"));
    EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from SPS110")), QStringLiteral("0"));
    // With no rows the read loop never runs and lines() gives an empty list.
    EXPECT_EQ(lines(), QStringList());
}

TEST_P(Sps110LinesOnBothEngines, ReadsTheWageLimits)
{
    // The limits are inserted as quoted text but must come back as money amounts, '1650' as 1650
    // whole units. The companyFound flag is checked as well, since it tells that the row was
    // found.
    db->run(QStringLiteral("insert into Company (COMPANY_ID, PSP_LOWSALARY, PSP_HIGHSALARY) "
                           "values ('0001', '1650', '15000')"));
    const sps110::CompanyWageLimits limits = sps110::getLowHiData(*gConnection);
    EXPECT_TRUE(limits.companyFound);
    EXPECT_EQ(limits.lowSalary, Money::fromWhole(1650));
    EXPECT_EQ(limits.highSalary, Money::fromWhole(15000));
}

}  // namespace

// Parameterised tests do not run without an instantiation. This one creates a copy of each test
// for every engine from bothEngines() and lets engineCaseName name the copies.
INSTANTIATE_TEST_SUITE_P(Engines, Sps110LinesOnBothEngines, bothEngines(), engineCaseName);
