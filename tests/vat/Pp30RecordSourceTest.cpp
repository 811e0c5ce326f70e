/*
 * Tests the record query of PP30 returns on both database engines. One test stores returns with
 * chosen periods and filing dates and reads back their order. The other matches the positions that
 * the computation and the check-box rules use against the column list, because a shifted column
 * would tie a box to another box's value.
 */
#include "VatTestSupport.h"

#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "vat/pp30data/Pp30CheckRules.h"
#include "vat/pp30data/Pp30Computation.h"
#include "vat/pp30data/Pp30RecordSource.h"

namespace {

class Pp30RecordSourceTest : public vattest::EngineVatFixture {};

TEST_P(Pp30RecordSourceTest, RowsRunByYearMonthAndFilingMonthWhateverTheDate)
{
    struct Row {
        const char* number;
        const char* month;
        const char* year;
        const char* date;
    } rows[] = {
        {"1", "2", "2567", "15/04/2567"}, {"2", "2", "2567", "29/02/2567"}, {"3", "1", "2567", "10/02/2567"},
        {"4", "12", "2566", "05/01/2567"}, {"5", "10", "2567", "31/11/2567"},
    };
    for (const Row& r : rows) {
        gConnection->Execute(QStringLiteral("INSERT INTO PP30 (PP30_No, PP30_Month, PP30_Year, PP30_Date) VALUES "
                                            "(?, ?, ?, ?)"),
                             {r.number, r.month, r.year, r.date});
    }
    ado::Recordset rs;
    rs.Open(pp30record::recordSource(), *gConnection, ado::adOpenStatic, ado::adLockReadOnly);
    QStringList order;
    for (; !rs.IsEOF(); rs.MoveNext())
        order << vb::TextOf(rs.value(0));
    // The year decides first, so return 4 (12/2566) leads. Months then run as numbers, 1, 2, 2,
    // 10, where text order would put 10 before 2. Returns 2 and 1 share 2/2567 and go by filing
    // month, 02 before 04. The 31/11/2567 of return 5 is no calendar day, yet the query still
    // lists it.
    EXPECT_EQ(order, (QStringList{"4", "3", "2", "1", "5"}));
}

TEST_P(Pp30RecordSourceTest, BoxesAreBoundToTheColumnsTheEngineNames)
{
    ado::Recordset rs;
    rs.Open(pp30record::recordSource(), *gConnection, ado::adOpenStatic, ado::adLockReadOnly);
    const QStringList& columns = pp30record::columns();
    for (int item = 1; item <= 16; ++item) {
        SCOPED_TRACE(item);
        EXPECT_EQ(columns.at(pp30computation::fieldIndex(item)), pp30computation::column(item));
    }
    for (int b = 0; b < pp30checks::BoxCount; ++b) {
        const auto box = static_cast<pp30checks::Box>(b);
        SCOPED_TRACE(pp30checks::column(box).toStdString());
        EXPECT_EQ(columns.at(pp30checks::fieldIndex(box)), pp30checks::column(box));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, Pp30RecordSourceTest, bothEngines(), engineCaseName);

}  // namespace
