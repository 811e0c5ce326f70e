/*
 * Checks, without a server, the functions that rework SQL text for PostgreSQL: numbering
 * placeholders, splitting a script, finding a statement's first word and turning a query into a
 * count. They share one difficulty: a mark or keyword inside quotes, comments or brackets must not
 * be taken for the statement's own. Results are compared character by character, blanks included.
 */
#include "platform/ado/PostgresSqlText.h"

#include <gtest/gtest.h>

using namespace ado;

TEST(PostgresSqlText, NumbersPlaceholdersOutsideQuotesAndComments)
{
    // The count is the highest parameter number, not how many appear: $1 and $3 give 3. Numbered
    // marks keep their numbers, so ?2, ?1 becomes $2, $1. The doubled quote in 'it''s ?' does not
    // end the text, so the mark after it stays.
    const struct {
        const char* sql;
        const char* text;
        int count;
    } cases[] = {
        {"SELECT * FROM t WHERE a = ? AND b = ?", "SELECT * FROM t WHERE a = $1 AND b = $2", 2},
        {"SELECT ?2, ?1", "SELECT $2, $1", 2},
        {"SELECT '?', \"a?\", ? -- ?\n", "SELECT '?', \"a?\", $1 -- ?\n", 1},
        {"SELECT 'it''s ?' /* ? */, ?", "SELECT 'it''s ?' /* ? */, $1", 1},
        {"SELECT $1, $3 FROM t$1", "SELECT $1, $3 FROM t$1", 3},
        {"SELECT 1", "SELECT 1", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        const PostgresText out = postgresPlaceholders(QString::fromUtf8(c.sql));
        EXPECT_EQ(out.text, QString::fromUtf8(c.text));
        EXPECT_EQ(out.parameterCount, c.count);
    }
}

TEST(PostgresSqlText, SplitsStatementsAtSemicolonsOutsideQuotes)
{
    // Empty pieces, as between ;; and after the last one, are dropped and outer blanks trimmed. A
    // comment stays with the statement that follows it, and its own semicolon does not split.
    EXPECT_EQ(splitPostgresStatements(QStringLiteral("INSERT INTO t VALUES ('a;b'); -- x;y\n UPDATE \"t;\" SET a = 1;;  ")),
              (QStringList{QStringLiteral("INSERT INTO t VALUES ('a;b')"),
                           QStringLiteral("-- x;y\n UPDATE \"t;\" SET a = 1")}));
    EXPECT_EQ(splitPostgresStatements(QStringLiteral("SELECT 1")), QStringList{QStringLiteral("SELECT 1")});
    // Blanks, comments and an opening bracket are passed over, and the word comes back in
    // capitals.
    EXPECT_EQ(firstPostgresWord(QStringLiteral("  /* c */ (select 1)")), QStringLiteral("SELECT"));
    EXPECT_EQ(firstPostgresWord(QStringLiteral("-- note\nsavepoint a")), QStringLiteral("SAVEPOINT"));
}

// A count leaves out the order of the whole query only: an order that
// picks rows (with LIMIT or OFFSET), or one inside brackets or quotes, stays.
TEST(PostgresSqlText, ACountLeavesOutTheOrderOfTheWholeQueryOnly)
{
    struct Case {
        const char* query;
        const char* rows;
    };
    // The text is cut right at ORDER, so the blank before it remains in the expected rows.
    // Everything after goes too: in the second case $2 disappears with the order and only $1 is
    // left. In the case with a subquery the inner order stays, since it decides which 3 rows are
    // taken, and only the outer one is cut.
    const Case cases[] = {
        {R"(SELECT "a" FROM "t" ORDER BY "a" NULLS FIRST)", R"(SELECT "a" FROM "t" )"},
        {R"(SELECT "a" FROM "t" WHERE "b" = $1 order by "a" DESC NULLS LAST, $2)",
         R"(SELECT "a" FROM "t" WHERE "b" = $1 )"},
        {R"(SELECT "a" FROM "t" ORDER BY "a" LIMIT 5)", R"(SELECT "a" FROM "t" ORDER BY "a" LIMIT 5)"},
        {R"(SELECT "a" FROM "t" ORDER BY "a" OFFSET 2)", R"(SELECT "a" FROM "t" ORDER BY "a" OFFSET 2)"},
        {R"(SELECT "a", row_number() OVER (ORDER BY "a") FROM "t")",
         R"(SELECT "a", row_number() OVER (ORDER BY "a") FROM "t")"},
        {R"(SELECT 'ORDER BY' AS "order by" FROM "t")", R"(SELECT 'ORDER BY' AS "order by" FROM "t")"},
        {R"(SELECT "a" FROM (SELECT "a" FROM "t" ORDER BY "a" LIMIT 3) AS s ORDER BY "a")",
         R"(SELECT "a" FROM (SELECT "a" FROM "t" ORDER BY "a" LIMIT 3) AS s )"},
        {R"(SELECT "border" FROM "t" WHERE "a" = 1)", R"(SELECT "border" FROM "t" WHERE "a" = 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        // The query is counted as a derived table, so a LIMIT 5 kept inside it still caps the
        // count at 5.
        EXPECT_EQ(postgresCountText(QString::fromUtf8(c.query)),
                  QStringLiteral("SELECT count(*) FROM (") + QString::fromUtf8(c.rows) + QStringLiteral(") AS counted"));
    }
}
