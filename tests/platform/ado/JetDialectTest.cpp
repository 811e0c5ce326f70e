// What the corpus cannot show: the error a caller receives, the sizes a
// field reports after DDL, the order used outside SQL, and that a database
// changed through the dialect stays readable by any SQLite tool.

#include "JetTestDatabase.h"

#include "platform/ado/FieldInfo.h"
#include "platform/ado/JetDialect.h"
#include "platform/vb/Error.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <string>

namespace {

// The size a field reports for the first column of a query, as the
// schema-upgrade's GetColumnSize reads it.
int definedSize(sqlite3* db, const QString& jetSql)
{
    const QByteArray sql = ado::jet::translate(jetSql).toUtf8();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) != SQLITE_OK)
        return -1;
    const char* declared = sqlite3_column_decltype(statement, 0);
    const int size = ado::FieldInfo::fromDeclaredType(QString(), QString::fromUtf8(declared ? declared : ""), false)
                         .definedSize;
    sqlite3_finalize(statement);
    return size;
}

TEST(JetDialect, AStatementThatCannotBeTranslatedRaisesTheSyntaxErrorQuotingIt)
{
    const QString sql = QStringLiteral("SELECT nz(InvoiceName, '') FROM Invoice");
    try {
        ado::jet::translate(sql);
        FAIL() << "translated";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), ado::jet::SyntaxErrorNumber);
        EXPECT_TRUE(e.description().contains(sql)) << qPrintable(e.description());
        EXPECT_TRUE(e.description().contains(QLatin1String("nz"))) << qPrintable(e.description());
    }
}

TEST(JetDialect, PlaceholdersPassThroughForBoundValues)
{
    JetTestDatabase db;
    db.exec(QStringLiteral("CREATE TABLE T (Name VARCHAR(10) COLLATE NOCASE, Amount CURRENCY)"));
    const QString update = ado::jet::translate(QStringLiteral("UPDATE T SET Amount = ? WHERE Name = ?"));
    EXPECT_EQ(update.count(QLatin1Char('?')), 2) << qPrintable(update);
    // A bound text reaches the column as its type takes it.
    sqlite3_stmt* statement = nullptr;
    db.exec(QStringLiteral("INSERT INTO T VALUES ('a', 0)"));
    ASSERT_EQ(sqlite3_prepare_v2(db.handle(), update.toUtf8().constData(), -1, &statement, nullptr), SQLITE_OK);
    sqlite3_bind_text(statement, 1, "1,234.50", -1, SQLITE_STATIC);
    sqlite3_bind_text(statement, 2, "A", -1, SQLITE_STATIC);
    EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
    sqlite3_finalize(statement);
    EXPECT_EQ(db.run(QStringLiteral("SELECT Amount FROM T")).rows, QStringList{QStringLiteral("1234.5")});
}

TEST(JetDialect, AlterColumnNeedsTheDatabaseItChanges)
{
    EXPECT_THROW(ado::jet::translate(QStringLiteral("ALTER table Cheque ALTER Column ChequePay Varchar(255)")),
                 vb::Error);
}

TEST(JetDialect, SizesReportedBeforeAndAfterWideningAlsoOnAnEmptyTable)
{
    JetTestDatabase db;
    db.load(QStringLiteral("db/fixtures/pre-upgrade.sql"));
    db.exec(QStringLiteral("DELETE FROM PND3"));
    const QString chequePay = QStringLiteral("select  top 1 chequePay from Cheque");
    const QString vatId = QStringLiteral("select  top 1 PUHARK_VATID from PND3");
    EXPECT_EQ(definedSize(db.handle(), chequePay), 50);
    EXPECT_EQ(definedSize(db.handle(), vatId), 10);

    db.run(QStringLiteral("ALTER table Cheque ALTER Column ChequePay Varchar(255)"));
    db.run(QStringLiteral("ALTER TABLE PND3   ALTER COLUMN PUHARK_VATID Varchar(13)"));
    EXPECT_EQ(definedSize(db.handle(), chequePay), 255);
    EXPECT_EQ(definedSize(db.handle(), vatId), 13);
    EXPECT_EQ(definedSize(db.handle(), QStringLiteral("select  top 1 NoSuchColumn from PND3")), -1);
}

TEST(JetDialect, ADatabaseChangedThroughTheDialectOpensWithoutIt)
{
    QTemporaryDir folder;
    const QByteArray path = folder.filePath(QStringLiteral("upgraded.db")).toUtf8();
    {
        JetTestDatabase db;
        db.load(QStringLiteral("db/fixtures/pre-upgrade.sql"));
        db.run(QStringLiteral("ALTER table Cheque ALTER Column ChequePay Varchar(255)"));
        db.run(QStringLiteral("ALTER TABLE BIHARKNATIJAI ADD CONSTRAINT primarykeyindex  PRIMARY KEY "
                              "(BOOK_NUMBER,[NUMBER])"));
        db.run(QStringLiteral("ALTER table Bank Add CompanyPosX Long DEFAULT  0 , CompanyFont  Varchar(50)  "
                              "WITH COMPRESSION NOT NULL  "));
        db.exec(QStringLiteral("VACUUM INTO '%1'").arg(QString::fromUtf8(path)));
    }

    // A plain handle, as the sqlite3 shell opens the file: no function or
    // collation of the dialect is registered.
    sqlite3* plain = nullptr;
    ASSERT_EQ(sqlite3_open(path.constData(), &plain), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(plain, "PRAGMA integrity_check", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "ok");
    sqlite3_finalize(statement);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(plain,
                           "INSERT INTO Cheque (ChequeID, ChequePay) VALUES ('0002', 'x');"
                           "INSERT INTO Bank (BankID) VALUES ('0002');"
                           "SELECT * FROM Cheque ORDER BY ChequePay",
                           nullptr, nullptr, &error),
              SQLITE_OK)
        << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(plain);
}

TEST(JetDialect, TextOrderOutsideSqlIsThaiDictionaryOrderIgnoringCase)
{
    QStringList names = {QStringLiteral("ขจร"), QStringLiteral("ไก่"), QStringLiteral("เกษม"),
                         QStringLiteral("กมล"), QStringLiteral("แก้ว")};
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return ado::jet::compareText(a, b) < 0; });
    EXPECT_EQ(names, (QStringList{QStringLiteral("กมล"), QStringLiteral("เกษม"), QStringLiteral("แก้ว"),
                                  QStringLiteral("ไก่"), QStringLiteral("ขจร")}));
    EXPECT_EQ(ado::jet::compareText(QStringLiteral("Acme"), QStringLiteral("ACME")), 0);
    EXPECT_LT(ado::jet::compareText(QStringLiteral("acme"), QStringLiteral("Acmf")), 0);
}

}  // namespace

TEST(JetDialect, ASubqueryInFromKeepsTheAliasesOfTheListAroundIt)
{
    // The alias after a subquery in FROM belongs to the enclosing scalar
    // subquery, which then takes one row at most; once the alias was written
    // to a scope that the subquery's own had moved (and freed), a second row
    // passed unnoticed.
    JetTestDatabase db;
    db.exec(QStringLiteral("CREATE TABLE T (A INTEGER); CREATE TABLE U (N INTEGER);"
                           "INSERT INTO T VALUES (1); INSERT INTO U VALUES (7);"));
    const QString sql = QStringLiteral("SELECT (SELECT x.N FROM T, (SELECT N FROM U) AS x) FROM T");
    EXPECT_EQ(db.run(sql).rows, QStringList{QStringLiteral("7")});
    db.exec(QStringLiteral("INSERT INTO U VALUES (8)"));
    EXPECT_THROW(db.run(sql), vb::Error);
}

TEST(JetDialect, AStatementNestedTooDeeplyFailsInsteadOfRunningOutOfStack)
{
    const int deep = 100000;
    const struct {
        const char* what;
        QString sql;
    } cases[] = {
        {"parentheses", QStringLiteral("SELECT ") + QString(deep, u'(') + u'1' + QString(deep, u')')},
        {"signs", QStringLiteral("SELECT ") + QString(deep, u'-') + u'1'},
        {"NOT", QStringLiteral("SELECT 1 FROM T WHERE ") + QStringLiteral("NOT ").repeated(deep) + u'1'},
        {"joins in parentheses", QStringLiteral("SELECT 1 FROM ") + QString(deep, u'(') + u'T'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            ado::jet::translate(c.sql);
            ADD_FAILURE() << "translated";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), ado::jet::SyntaxErrorNumber);
            EXPECT_TRUE(e.description().contains(QLatin1String("nested too deeply")));
        }
    }
    // Nesting as deep as the program's own statements go is translated.
    JetTestDatabase db;
    const QString nested = QStringLiteral("SELECT ") + QString(30, u'(') + QStringLiteral("-1 + 2") + QString(30, u')')
        + QStringLiteral(" AS V");
    EXPECT_EQ(db.run(nested).rows, QStringList{QStringLiteral("1")});
}

// "&" joins the texts the run time's way, whatever the values: Nulls as
// empty texts, numbers as their texts, and bytes that are no plain UTF-8
// (a byte order mark, a broken sequence, a blob) as QString reads them.
TEST(JetDialect, JoiningTextsGivesTheRunTimesTextForEveryKindOfValue)
{
    JetTestDatabase db;
    const struct {
        const char* left;
        const char* right;
        const char* hex;  // of the joined text
    } cases[] = {
        {"'ก'", "'1'", "E0B88131"},
        {"'abc'", "''", "616263"},
        {"NULL", "NULL", ""},
        {"NULL", "'abc'", "616263"},
        {"'abc'", "NULL", "616263"},
        {"12", "'x'", "313278"},
        {"1.5", "''", "312E35"},
        {"'a'", "CAST(X'EFBBBF62' AS TEXT)", "6162"},
        {"CAST(X'FF' AS TEXT)", "'a'", "EFBFBD61"},
        {"X'41'", "'a'", "4161"},
        {"'x'", "CAST(X'ED9FBF' AS TEXT)", "78ED9FBF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.left) + " & " + c.right);
        const QByteArray sql = QStringLiteral("SELECT typeof(j), hex(j) FROM (SELECT jet_concat(%1, %2) AS j)")
                                   .arg(QString::fromUtf8(c.left), QString::fromUtf8(c.right))
                                   .toUtf8();
        sqlite3_stmt* statement = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db.handle(), sql.constData(), -1, &statement, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "text");
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)), c.hex);
        sqlite3_finalize(statement);
    }
}
