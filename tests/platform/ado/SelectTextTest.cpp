#include "platform/ado/SelectText.h"

#include <gtest/gtest.h>

using ado::SelectText;

// Whether a statement reads one table alone decides whether a column of
// that table's key may stand for the row it was read from.
TEST(SelectText, ReadsOneTableOnlyWhenNothingElseCanBringColumnsOfTheSameOrigin)
{
    const struct {
        const char* sql;
        bool oneTable;
    } cases[] = {
        {"SELECT * FROM Sale", true},
        {"SELECT SaleNo, SaleId FROM Sale WHERE Amount > 0 ORDER BY SaleNo", true},
        {"SELECT s.SaleId, s.SaleNo FROM Sale AS s ORDER BY 1", true},
        {"SELECT s.* FROM Sale s WHERE s.SaleNo IN (SELECT SaleNo FROM SaleLine) LIMIT 5", true},
        {"select * from [sale]", true},
        {"SELECT * FROM Sale a JOIN Sale b ON b.SaleId = a.SaleId + 1", false},
        {"SELECT a.*, b.SaleId FROM Sale a, Sale b", false},
        {"SELECT * FROM Sale LEFT JOIN SaleLine ON SaleLine.SaleNo = Sale.SaleNo", false},
        {"SELECT (SELECT max(SaleId) FROM Sale) AS LastId, SaleNo FROM Sale", false},
        {"SELECT * FROM (SELECT * FROM Sale)", false},
        {"SELECT * FROM SaleView", false},
        {"SELECT * FROM aux.Sale", false},
        {"SELECT SaleNo FROM Sale GROUP BY SaleNo", false},
        {"SELECT * FROM Sale INDEXED BY SaleByNo", false},
        {"WITH s AS (SELECT * FROM Sale) SELECT * FROM Sale", false},
        {"UPDATE Sale SET SaleNo = 'x'", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(SelectText::readsOneTable(QString::fromUtf8(c.sql), QStringLiteral("Sale")), c.oneTable);
    }
}
