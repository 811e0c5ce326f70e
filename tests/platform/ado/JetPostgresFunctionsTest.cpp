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
        "int('-0.5'), int(3), int('1e3'), int('03'), int('2566'), int(NULL)",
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
        // Starts and lengths as CLng reads them; past the end is empty.
        "mid('abcdef', 2.5), mid('abcdef', 1.5, 2.5), mid('abc', 5), mid('abc', 2, 0), mid(12345, 2, 2), mid('12', '1', '1')",
        "mid('abc', NULL)",
        "mid('abc', 1, -1)",
        "mid('abc', 2147483648)",
        "mid('abc', 1, 2147483648)",
        // Plain digits and everything else Val reads.
        "val('03'), val('2566'), val('123456789012345'), val(' 12'), val('12abc'), val(''), val('-5')",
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

// jet_mid, jet_val and jet_int read their common arguments in the statement
// itself and leave the rest to jet_mid_checked, jet_val_parsed and
// jet_int_parsed: each call must
// give what the full function gives, the same value or the same words of
// failure, whatever the arguments, read from a row as a statement reads
// them.
TEST(JetPostgresFunctions, StatementFormsGiveWhatTheFullFunctionsGive)
{
    if (PgDialectDatabase::socketFolder().isEmpty())
        GTEST_SKIP() << "no PostgreSQL test server (KESTROVA_PG_SOCKET is not set)";
    PgDialectDatabase postgres(QStringLiteral("statement_forms"));
    const auto whole = [&](const QString& sql) {
        try {
            return postgres.query(sql).rows.join(QLatin1Char('\n'));
        } catch (const vb::Error& e) {
            return QLatin1String("error: ") + e.description();
        }
    };
    struct Part {
        const char* value;
        const char* start;
        const char* count;  // SQL Null for a call without one
    };
    const Part parts[] = {
        {"'abcdef'", "4", "2"},    {"'abcdef'", "1", "NULL"},    {"'abcdef'", "7", "1"},
        {"'abcdef'", "2", "0"},    {"'สมชาย'", "2", "3"},        {"NULL", "4", "2"},
        {"NULL", "0", "1"},        {"NULL", "NULL", "1"},        {"'abc'", "NULL", "1"},
        {"'abc'", "0", "1"},       {"'abc'", "-1", "NULL"},      {"'abc'", "1", "-1"},
        {"'abc'", "2.5", "1"},     {"'abc'", "1.5", "0.5"},      {"'abc'", "3.5", "NULL"},
        {"'abc'", "2147483647", "2147483647"}, {"'abc'", "2147483648", "1"}, {"'abc'", "1", "2147483648"},
        {"'abc'", "'NaN'", "1"},   {"'abc'", "1", "'NaN'"},      {"'abc'", "1.0000", "2.000"},
    };
    postgres.exec(QStringLiteral("CREATE TABLE parts (id integer, v varchar(20) COLLATE jet_thai, s numeric, c numeric)"));
    for (size_t i = 0; i < std::size(parts); ++i) {
        postgres.exec(QStringLiteral("INSERT INTO parts VALUES (%1, %2, %3, %4)")
                          .arg(i)
                          .arg(QString::fromUtf8(parts[i].value), QLatin1String(parts[i].start),
                               QLatin1String(parts[i].count)));
    }
    for (size_t i = 0; i < std::size(parts); ++i) {
        SCOPED_TRACE(QStringLiteral("Mid(%1, %2, %3)")
                         .arg(QString::fromUtf8(parts[i].value), QLatin1String(parts[i].start),
                              QLatin1String(parts[i].count))
                         .toStdString());
        const QString row = QStringLiteral(" FROM parts WHERE id = %1").arg(i);
        EXPECT_EQ(whole(QLatin1String("SELECT jet_mid(v, s, c)") + row).toStdString(),
                  whole(QLatin1String("SELECT jet_mid_checked(v, s, c)") + row).toStdString());
        EXPECT_EQ(whole(QLatin1String("SELECT jet_mid(v, s)") + row).toStdString(),
                  whole(QLatin1String("SELECT jet_mid_checked(v, s, NULL)") + row).toStdString());
        EXPECT_EQ(whole(QLatin1String("SELECT jet_mid(CAST(s AS numeric), 1, c)") + row).toStdString(),
                  whole(QLatin1String("SELECT jet_mid_checked(jet_text(s), 1, c)") + row).toStdString());
    }

    const char* const texts[] = {
        "'03'", "'2566'", "'0'", "'123456789012345'", "'1234567890123456'", "''", "NULL", "' 12'", "'12 '",
        "'1 2'", "'12abc'", "'-5'", "'+5'", "'1.5'", "'&H1F'", "'&o17'", "'1e3'", "'๑๒'", "'１２'", "'12\n'",
    };
    postgres.exec(QStringLiteral("CREATE TABLE texts (id integer, v varchar(20) COLLATE jet_thai)"));
    for (size_t i = 0; i < std::size(texts); ++i)
        postgres.exec(QStringLiteral("INSERT INTO texts VALUES (%1, %2)").arg(i).arg(QString::fromUtf8(texts[i])));
    for (size_t i = 0; i < std::size(texts); ++i) {
        SCOPED_TRACE(QStringLiteral("Val(%1)").arg(QString::fromUtf8(texts[i])).toStdString());
        const QString row = QStringLiteral(" FROM texts WHERE id = %1").arg(i);
        EXPECT_EQ(whole(QLatin1String("SELECT jet_val(v)") + row).toStdString(),
                  whole(QLatin1String("SELECT jet_val_parsed(v)") + row).toStdString());
        EXPECT_EQ(whole(QLatin1String("SELECT jet_int(v)") + row).toStdString(),
                  whole(QLatin1String("SELECT jet_int_parsed(v)") + row).toStdString());
        EXPECT_EQ(whole(QLatin1String("SELECT jet_val(jet_mid(v, 1, 2))") + row).toStdString(),
                  whole(QLatin1String("SELECT jet_val_parsed(jet_mid_checked(v, 1, 2))") + row).toStdString());
    }
}

// A bad start fails only when a row with a value reaches it: not over a
// Null, and not in a statement that finds no row.
TEST(JetPostgresFunctions, ABadStartFailsOnlyOnAValue)
{
    if (PgDialectDatabase::socketFolder().isEmpty())
        GTEST_SKIP() << "no PostgreSQL test server (KESTROVA_PG_SOCKET is not set)";
    JetTestDatabase sqlite;
    PgDialectDatabase postgres(QStringLiteral("bad_start"));
    sqlite.exec(QStringLiteral("CREATE TABLE Parts (ID INTEGER, T TEXT); INSERT INTO Parts VALUES (1, NULL), (2, 'abc')"));
    postgres.exec(QStringLiteral("CREATE TABLE parts (id integer, t varchar(20) COLLATE jet_thai); "
                                 "INSERT INTO parts VALUES (1, NULL), (2, 'abc')"));
    const char* const statements[] = {
        "SELECT mid(T, 0, 1) FROM Parts WHERE ID = 1",
        "SELECT mid(T, 0, 1) FROM Parts WHERE ID = 2",
        "SELECT mid(T, 0, 1) FROM Parts WHERE ID = 3",
        "SELECT mid(T, 2, -1) FROM Parts WHERE ID = 1",
        "SELECT val(mid(T, 2, 1)) FROM Parts WHERE ID = 1",
        "SELECT ID FROM Parts WHERE mid(T, 1, 2) = 'ab'",
    };
    for (const char* statement : statements) {
        SCOPED_TRACE(statement);
        const QString sql = QString::fromUtf8(statement);
        EXPECT_EQ(outcome([&](const QString& s) { return postgres.run(s); }, sql).toStdString(),
                  outcome([&](const QString& s) { return sqlite.run(s); }, sql).toStdString());
    }
}

}  // namespace
