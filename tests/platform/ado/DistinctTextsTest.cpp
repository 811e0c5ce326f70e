// The distinct texts of a query's first column, read once and put in order
// by the program: the list the engine's SELECT DISTINCT ... ORDER BY gives,
// on both engines, for more names than fit the first table of the reading.

#include "AdoTestDatabase.h"

#include "platform/ado/Connection.h"
#include "platform/ado/DistinctTexts.h"
#include "platform/ado/JetDialect.h"
#include "platform/ado/JetThaiCollation.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <algorithm>

using namespace ado;

namespace {

// The texts distinctTexts gives, as a list to compare.
QStringList distinctList(Connection& connection, const QString& sql, const std::vector<vb::Variant>& parameters = {},
                         const QString& emptyAs = QString())
{
    return distinctTexts(connection, sql, parameters, emptyAs).toList();
}

class DistinctTexts : public InvoiceSchemaTest {
protected:
    void addCustomer(int number, const vb::Variant& name)
    {
        Recordset rs;
        rs.Open(QStringLiteral("INSERT INTO Customer (Code, Name) VALUES (?, ?)"), connection, adOpenUnspecified,
                adLockUnspecified, adCmdText, {vb::Variant(QStringLiteral("C%1").arg(number, 5, 10, QLatin1Char('0'))), name});
    }
};

}  // namespace

// Names alike but for the case of their letters come again after the
// first of them was read, so that the later ones meet it after the table
// of names read so far has grown several times; Null and empty names
// read as the one blank given for them.
TEST_P(DistinctTexts, ManyNamesComeOnceInTheEnginesOrder)
{
    constexpr int kNames = 600;
    connection.BeginTrans();
    connection.Execute(QStringLiteral("DELETE FROM Customer"));
    int number = 0;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < kNames; ++i) {
            QString name = i % 2 == 0 ? QStringLiteral("บริษัท ลูกค้าที่ %1 จำกัด").arg(i)
                                      : QStringLiteral("Acme %1 Trading").arg(i);
            if (round == 1)
                name = name.toUpper();
            else if (round == 2 && i % 3 == 0)
                name = name.toLower();
            addCustomer(number++, vb::Variant(name));
        }
        addCustomer(number++, vb::Variant(vb::Null));
        addCustomer(number++, vb::Variant(QString()));
    }
    connection.CommitTrans();

    Recordset rs;
    rs.Open(QStringLiteral("SELECT DISTINCT IIf(IsNull(Name) Or Name = '', ' ', Name) AS Name FROM Customer "
                           "ORDER BY IIf(IsNull(Name) Or Name = '', ' ', Name)"),
            connection, adOpenStatic, adLockReadOnly);
    QStringList engine;
    for (; !rs.IsEOF(); rs.MoveNext())
        engine << vb::CStr(rs.Fields(QStringLiteral("Name")).Value());
    ASSERT_EQ(engine.size(), kNames + 1);

    const QStringList read =
        distinctList(connection, QStringLiteral("SELECT Name FROM Customer"), {}, QStringLiteral(" "));
    if (GetParam() == TestEngine::Sqlite) {
        EXPECT_EQ(read, engine) << "the first read of names alike stands for them";
    } else {
        // The server keeps any one of the names its collation holds equal.
        ASSERT_EQ(read.size(), engine.size());
        for (qsizetype i = 0; i < read.size(); ++i)
            EXPECT_EQ(jet::compareText(read[i], engine[i]), 0)
                << "at " << i << ": " << read[i].toStdString() << ", the server " << engine[i].toStdString();
    }
}

// A busy year's buyers: thousands of names that share a long Thai
// beginning and go on in numbers, letters in any case, signs and Thai
// words, read in no order, many of them more than once.
TEST_P(DistinctTexts, NamesAlikeUpToANumberComeInTheEnginesOrder)
{
    constexpr int kNames = 3000;
    // Every ASCII letter in both cases, and the signs beside the capitals
    // and beside the small letters, which NOCASE keeps apart.
    const QStringList words{QStringLiteral("จำกัด"), QStringLiteral("จำกัด (มหาชน)"), QStringLiteral("เก่ง"),
                            QStringLiteral("Quick Brown Fox Jumps Over The Lazy Dog"),
                            QStringLiteral("QUICK BROWN FOX JUMPS OVER THE LAZY DOG"),
                            QStringLiteral("quick brown fox jumps over the lazy dog"), QStringLiteral("@"), QStringLiteral("`"),
                            QStringLiteral("["), QStringLiteral("{"), QString()};
    quint32 seed = 99;
    const auto draw = [&seed](int below) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % quint32(below));
    };
    connection.BeginTrans();
    connection.Execute(QStringLiteral("DELETE FROM Customer"));
    for (int i = 0; i < kNames; ++i) {
        const int number = draw(kNames);
        QString rest;
        switch (draw(3)) {
        case 0:
            rest = QStringLiteral("%1 %2").arg(number % 200).arg(words[draw(int(words.size()))]);
            break;
        case 1:
            rest = QStringLiteral("%1-%2").arg(number % 100).arg(draw(10));
            break;
        default:
            rest = (draw(2) ? QStringLiteral("AB") : QStringLiteral("ab")) + QString::number(number % 50);
            break;
        }
        addCustomer(i, vb::Variant(QStringLiteral("บริษัท ลูกค้าที่ ") + rest.trimmed()));
    }
    connection.CommitTrans();

    Recordset rs;
    rs.Open(QStringLiteral("SELECT DISTINCT Name FROM Customer ORDER BY Name"), connection, adOpenStatic, adLockReadOnly);
    QStringList engine;
    for (; !rs.IsEOF(); rs.MoveNext())
        engine << vb::CStr(rs.Fields(QStringLiteral("Name")).Value());

    const QStringList read = distinctList(connection, QStringLiteral("SELECT Name FROM Customer"));
    ASSERT_EQ(read.size(), engine.size());
    for (qsizetype i = 0; i < read.size(); ++i) {
        if (GetParam() == TestEngine::Sqlite)
            ASSERT_EQ(read[i], engine[i]) << "at " << i;
        else  // the server keeps any one of the names its collation holds equal
            ASSERT_EQ(jet::compareText(read[i], engine[i]), 0)
                << "at " << i << ": " << read[i].toStdString() << ", the server " << engine[i].toStdString();
    }
}

// The blocks a reading holds its texts in are kept for the next one: a
// short list read after a long one that holds the same names is whole.
TEST_P(DistinctTexts, AReadingAfterAnotherKeepsNothingOfIt)
{
    connection.BeginTrans();
    connection.Execute(QStringLiteral("DELETE FROM Customer"));
    for (int i = 0; i < 2000; ++i)
        addCustomer(i, vb::Variant(QStringLiteral("บริษัท ลูกค้าที่ %1 จำกัด").arg(i)));
    connection.CommitTrans();

    ASSERT_EQ(distinctList(connection, QStringLiteral("SELECT Name FROM Customer")).size(), 2000);
    const QStringList few = distinctList(connection, QStringLiteral("SELECT Name FROM Customer WHERE Code IN (?, ?, ?)"),
                                          {vb::Variant(QStringLiteral("C00007")), vb::Variant(QStringLiteral("C01999")),
                                           vb::Variant(QStringLiteral("C00100"))});
    EXPECT_EQ(few, QStringList({QStringLiteral("บริษัท ลูกค้าที่ 100 จำกัด"), QStringLiteral("บริษัท ลูกค้าที่ 1999 จำกัด"),
                                QStringLiteral("บริษัท ลูกค้าที่ 7 จำกัด")}));
    EXPECT_TRUE(distinctList(connection, QStringLiteral("SELECT Name FROM Customer WHERE Code = 'none'")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, DistinctTexts, bothEngines(), engineCaseName);

// Bytes in the file that are not well-formed UTF-8, or that begin with a
// byte order mark, are the texts Qt reads in them: bytes that read as one
// text come once, the first read standing for them; bytes that read as
// nothing come as the blank for empty names.
TEST(DistinctTextsOfBytes, BytesComeAsTheTextsTheyReadAs)
{
    AdoTestDatabase db(AdoTestDatabase::invoiceSchema());
    Connection connection;
    connection.Open(db.connectionString());
    const char* const names[] = {
        "'abc'",                          // abc
        "CAST(X'EFBBBF616263' AS TEXT)",  // a mark, then abc
        "CAST(X'6162FF63' AS TEXT)",      // ab, a byte of no character, c
        "CAST(X'6162FE63' AS TEXT)",      // ab, another such byte, c
        "CAST(X'EFBBBFEFBBBF78' AS TEXT)", // a mark read as such, then x
        "CAST(X'EFBBBF' AS TEXT)",        // a mark alone: empty
        "'ABC'",
        "CAST(X'EFBBBFEFBBBF58' AS TEXT)", // a mark, then X
        "NULL",
        "CAST(X'4142EFBFBD43' AS TEXT)",  // AB, the replacement character, C
        "CAST(X'C0AF' AS TEXT)",          // an overlong slash
    };
    ASSERT_EQ(sqlite3_exec(connection.handle(), "DELETE FROM Customer", nullptr, nullptr, nullptr), SQLITE_OK);
    int code = 0;
    for (const char* name : names) {
        const QByteArray insert = QStringLiteral("INSERT INTO Customer (Code, Name) VALUES ('X%1', %2)")
                                      .arg(++code)
                                      .arg(QLatin1String(name))
                                      .toUtf8();
        ASSERT_EQ(sqlite3_exec(connection.handle(), insert.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << name;
    }
    QStringList want{QStringLiteral("abc"), QStringLiteral("ab\uFFFDc"), QStringLiteral("\uFEFFx"), QStringLiteral(" "),
                     QString::fromUtf8("\xC0\xAF")};
    std::stable_sort(want.begin(), want.end(),
                     [](const QString& a, const QString& b) { return JetThaiCollation::compare(a, b) < 0; });

    const QStringList read = distinctList(connection, QStringLiteral("SELECT Name FROM Customer"), {},
                                           QStringLiteral(" "));
    EXPECT_EQ(read, want);
}
