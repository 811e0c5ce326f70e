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

// A read's count leaves its order out where the order can change no count
// and takes no value; the values keep their places either way.
TEST(SelectText, CountsTheRowsWithTheOrderLeftOutWhereItChangesNothing)
{
    const struct {
        const char* sql;
        const char* counted;  // what goes between "SELECT count(*) FROM (" and "\n) AS counted"
    } cases[] = {
        {"SELECT * FROM Sale ORDER BY SaleNo", "SELECT * FROM Sale "},
        {"SELECT * FROM Sale WHERE Amount > ? order by SaleNo DESC", "SELECT * FROM Sale WHERE Amount > ? "},
        {"SELECT * FROM Sale", "SELECT * FROM Sale"},
        {"SELECT * FROM Sale ORDER BY SaleNo LIMIT 5", "SELECT * FROM Sale ORDER BY SaleNo LIMIT 5"},
        {"SELECT * FROM Sale ORDER BY Amount * ?", "SELECT * FROM Sale ORDER BY Amount * ?"},
        {"SELECT * FROM (SELECT * FROM Sale ORDER BY SaleNo LIMIT 3) WHERE 1 = 1",
         "SELECT * FROM (SELECT * FROM Sale ORDER BY SaleNo LIMIT 3) WHERE 1 = 1"},
        {"SELECT \"Order\" FROM Sale ORDER BY \"Order\"", "SELECT \"Order\" FROM Sale "},
        {"SELECT SaleNo FROM Sale UNION SELECT SaleNo FROM SaleLine ORDER BY 1",
         "SELECT SaleNo FROM Sale UNION SELECT SaleNo FROM SaleLine "},
        {"SELECT * FROM Sale -- all of them", "SELECT * FROM Sale -- all of them"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(SelectText::countOf(QString::fromUtf8(c.sql)),
                  QStringLiteral("SELECT count(*) FROM (") + QString::fromUtf8(c.counted) + QStringLiteral("\n) AS counted"));
    }
}

// A sorted read of one table splits into its locators in order and a row by
// its locator, keeping its WHERE, order, LIMIT and values; any other read
// stays whole.
TEST(SelectText, SplitsASortedReadOfOneTableIntoItsLocatorsAndOneRow)
{
    const struct {
        const char* sql;
        const char* keys;  // none: read whole
        const char* row;
    } cases[] = {
        {"SELECT SaleNo, Amount FROM Sale ORDER BY val(SaleNo || '')",
         "SELECT rowid FROM Sale ORDER BY val(SaleNo || '')", "SELECT SaleNo, Amount FROM Sale WHERE rowid = ?"},
        {"SELECT s.*, rowid FROM Sale AS s WHERE s.Amount > ? ORDER BY s.Name LIMIT ?",
         "SELECT rowid FROM Sale AS s WHERE s.Amount > ? ORDER BY s.Name LIMIT ?",
         "SELECT s.*, rowid FROM Sale AS s WHERE rowid = ?"},
        {"SELECT * FROM Sale s ORDER BY Name DESC", "SELECT rowid FROM Sale s ORDER BY Name DESC",
         "SELECT * FROM Sale s WHERE rowid = ?"},
        {"SELECT * FROM Sale", nullptr, nullptr},
        {"SELECT * FROM Sale WHERE Amount > 0", nullptr, nullptr},
        {"SELECT Name, SaleNo FROM Sale ORDER BY 2", nullptr, nullptr},
        {"SELECT * FROM Sale ORDER BY Name LIMIT 5", nullptr, nullptr},
        {"SELECT DISTINCT Name FROM Sale ORDER BY Name", nullptr, nullptr},
        {"SELECT Name, count(*) AS n FROM Sale GROUP BY Name ORDER BY n", nullptr, nullptr},
        {"SELECT max(Amount) FROM Sale ORDER BY Name", nullptr, nullptr},
        {"SELECT Name, row_number() OVER (ORDER BY Amount) FROM Sale ORDER BY Name", nullptr, nullptr},
        {"SELECT * FROM Sale a JOIN Sale b ON b.SaleId = a.SaleId ORDER BY a.Name", nullptr, nullptr},
        {"SELECT (SELECT max(SaleId) FROM Sale) AS LastId, SaleNo FROM Sale ORDER BY SaleNo", nullptr, nullptr},
        {"SELECT * FROM Sale INDEXED BY SaleByNo ORDER BY Name", nullptr, nullptr},
        {"SELECT * FROM Sale ORDER BY Name UNION SELECT * FROM Sale", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        const auto forms = SelectText::keyedForms(QString::fromUtf8(c.sql), QStringLiteral("Sale"));
        ASSERT_EQ(forms.has_value(), c.keys != nullptr);
        if (!forms)
            continue;
        EXPECT_EQ(forms->keys, QString::fromUtf8(c.keys));
        EXPECT_EQ(forms->row, QString::fromUtf8(c.row));
        EXPECT_TRUE(forms->keysNotIndexed.contains(QLatin1String(" NOT INDEXED ")));
    }
    // The names after FROM, for the caller's check against the columns' aliases.
    const auto named = SelectText::keyedForms(QStringLiteral("SELECT Name AS Amount FROM Sale WHERE x > 1 ORDER BY Amount"),
                                              QStringLiteral("Sale"));
    ASSERT_TRUE(named);
    EXPECT_TRUE(named->laterWords.contains(QStringLiteral("Amount")));
    EXPECT_TRUE(named->laterWords.contains(QStringLiteral("x")));
}

// A read's columns, its table as named and the terms of its order, for a
// reader that words the two statements itself; the order only where
// nothing follows it that picks rows or ends the text.
TEST(SelectText, GivesTheColumnsTableAndOrderOfASortedRead)
{
    const struct {
        const char* sql;
        const char* columns;
        const char* table;
        const char* order;
    } cases[] = {
        {"SELECT a, b FROM \"sale\" ORDER BY jet_val(a) NULLS FIRST, b DESC", "SELECT a, b ", "\"sale\"",
         "jet_val(a) NULLS FIRST, b DESC"},
        {"SELECT s.* FROM Sale AS s WHERE s.x = ? ORDER BY s.Name", "SELECT s.* ", "Sale AS s", "s.Name"},
        {"SELECT * FROM Sale ORDER BY Name LIMIT ?", "SELECT * ", "Sale", ""},
        {"SELECT * FROM Sale ORDER BY Name OFFSET ?", "SELECT * ", "Sale", ""},
        {"SELECT * FROM Sale ORDER BY Name FETCH FIRST ? ROWS ONLY", "SELECT * ", "Sale", ""},
        {"SELECT * FROM Sale ORDER BY Name FOR UPDATE", "SELECT * ", "Sale", ""},
        {"SELECT * FROM Sale ORDER BY Name -- last", "SELECT * ", "Sale", ""},
        {"SELECT * FROM Sale ORDER BY Name;", "SELECT * ", "Sale", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        const auto forms = SelectText::keyedForms(QString::fromUtf8(c.sql), QStringLiteral("Sale"));
        ASSERT_TRUE(forms);
        EXPECT_EQ(forms->columns, QString::fromUtf8(c.columns));
        EXPECT_EQ(forms->table, QString::fromUtf8(c.table));
        EXPECT_EQ(forms->order, QString::fromUtf8(c.order));
    }
}
