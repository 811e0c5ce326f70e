// The dialect's functions on a PostgreSQL server give what they give on
// SQLite: each expression is run on both, and the values (or the failure's
// first words) must agree. Needs the test server (KESTROVA_PG_SOCKET);
// skipped without it.

#include "JetTestDatabase.h"
#include "PgDialectDatabase.h"

#include "platform/vb/Error.h"

#include <gtest/gtest.h>

namespace {

// The value, or "error: " and the message up to its "(".
QString outcome(const std::function<JetTestDatabase::Result(const QString&)>& run, const QString& sql)
{
    try {
        return run(sql).rows.join(QLatin1Char('\n'));
    } catch (const vb::Error& e) {
        return QLatin1String("error: ") + e.description().section(QLatin1Char('('), 0, 0).trimmed();
    }
}

TEST(JetPostgresFunctions, GiveWhatTheyGiveOnSqlite)
{
    if (PgDialectDatabase::socketFolder().isEmpty())
        GTEST_SKIP() << "no PostgreSQL test server (KESTROVA_PG_SOCKET is not set)";
    const char* const expressions[] = {
        // Whole numbers: halves to even, range, Null, texts.
        "clng('2.5'), clng(-2.5), clng(' 1,234.5 '), cint('-32768')",
        "clng('2147483648')",
        "clng('')",
        "cint('abc')",
        "int('-0.5'), int(3), int('1e3')",
        // Val and Format.
        "val('&H1F'), val('&o17'), val(' - 3 . 5'), val('1e'), val('.5.5')",
        "val(NULL)",
        "format(1234.5, '#,##0.00'), format('-1234567.891', '#,##0.00'), format(0.5, '0'), format(2.5, '0')",
        "format(NULL, '0000'), format('x', '#,##0.00'), format(12)",
        // Dates, day first, the year as it stands.
        "cdate('1/2/2566'), cdate('2566-02-01'), cdate('01-02-66'), day('31/12/2566'), month('31.12.2566')",
        "cdate('31/04/2566')",
        "day(NULL), month(NULL)",
        // Text parts count characters; bad starts and lengths fail.
        "mid('สมชาย', 2, 2), left('สมชาย', 10), right('สมชาย', 0), len('สมชาย'), mid('abc', 3)",
        "mid('abc', 0, 1)",
        "left('abc', -1)",
        // Joining and arithmetic over texts, numbers and Null.
        "'a' & NULL & 1, 'a' + 'b', '2' + 3, '1,000' - '1', 2 * '1.5', '' + 1",
        "'x' * 2",
        "10 / '4', -'3'",
        "'1' / 0",
    };
    JetTestDatabase sqlite;
    PgDialectDatabase postgres(QStringLiteral("functions"));
    for (const char* expression : expressions) {
        const QString sql = QLatin1String("SELECT ") + QString::fromUtf8(expression);
        SCOPED_TRACE(expression);
        EXPECT_EQ(outcome([&](const QString& s) { return postgres.run(s); }, sql).toStdString(),
                  outcome([&](const QString& s) { return sqlite.run(s); }, sql).toStdString());
    }
}

}  // namespace
