// The server's collation jet_thai (ICU, Thai, letter case ignored) against
// the order the program sorts in (JetThaiCollation): the corpus's names,
// with leading vowels, tone marks, Latin letters in mixed case, digits and
// blanks. Needs the test server (KESTROVA_PG_SOCKET); skipped without it.

#include "PgDialectDatabase.h"

#include "platform/ado/JetDialect.h"
#include "platform/ado/JetPostgres.h"
#include "platform/ado/Quoting.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QStringList words{
    QStringLiteral("กมล สุขใจ"),     QStringLiteral("เกษม ดีงาม"),   QStringLiteral("แก้วใส"),
    QStringLiteral("ไก่ทอง การค้า"), QStringLiteral("ขจร ศรีสุข"),   QStringLiteral("โชคดี บัญชี"),
    QStringLiteral("ขจร การบัญชี"),  QStringLiteral("บริษัท ตัวแทน"), QStringLiteral("บริษัท กมล จำกัด"),
    QStringLiteral("ค่าไฟ"),         QStringLiteral("ค่าน้ำ"),        QStringLiteral("คาน"),
    QStringLiteral("ก้า"),           QStringLiteral("ก่า"),           QStringLiteral("กา"),
    QStringLiteral("ธนาคารกรุงไทย"), QStringLiteral("ธนาคารออมสิน"), QStringLiteral("สมุด"),
    QStringLiteral("ปากกา"),         QStringLiteral("ดินสอ"),         QStringLiteral("Acme Trading"),
    QStringLiteral("ACME trading"),  QStringLiteral("acme"),          QStringLiteral("Pen"),
    QStringLiteral("PEN"),           QStringLiteral("blue"),          QStringLiteral("Zebra"),
    QStringLiteral("0001"),          QStringLiteral("10"),            QStringLiteral("9"),
    QStringLiteral(" "),             QStringLiteral(""),              QStringLiteral("IV66-001"),
    QStringLiteral("iv66-010"),      QStringLiteral("RC66-001"),
};

TEST(JetPostgresCollation, OrdersAsTheProgramDoes)
{
    if (PgDialectDatabase::socketFolder().isEmpty())
        GTEST_SKIP() << "no PostgreSQL test server (KESTROVA_PG_SOCKET is not set)";
    PgDialectDatabase db(QStringLiteral("collation"));
    QStringList values;
    for (const QString& word : words)
        values << QLatin1Char('(') + ado::QuoteText(word) + QLatin1Char(')');
    db.exec(QStringLiteral("CREATE TABLE words (word varchar(50) COLLATE jet_thai); INSERT INTO words VALUES %1")
                .arg(values.join(QLatin1String(", "))));
    const QStringList server = db.run(QStringLiteral("SELECT word FROM words ORDER BY word")).rows;

    QStringList program = words;
    std::stable_sort(program.begin(), program.end(),
                     [](const QString& a, const QString& b) { return ado::jet::compareText(a, b) < 0; });
    ASSERT_EQ(server.size(), program.size());
    for (qsizetype i = 0; i < program.size(); ++i) {
        // Words equal ignoring letter case may come in either order.
        const QString got = server[i].mid(1, server[i].size() - 2);
        SCOPED_TRACE(qPrintable(QStringLiteral("place %1: server '%2', program '%3'").arg(i).arg(got, program[i])));
        EXPECT_EQ(ado::jet::compareText(got, program[i]), 0);
    }

    // Equal for =, GROUP BY and unique keys: words that differ in letter
    // case only, never in tone marks.
    const QStringList equal =
        db.run(QStringLiteral("SELECT count(*) FROM words WHERE word IN ('acme trading', 'pen', 'ก่า')")).rows;
    EXPECT_EQ(equal, QStringList{QStringLiteral("5")});
}

// Blanks and punctuation are part of a text: names that differ only in them
// are told apart by =, DISTINCT and unique keys, as on SQLite; letter case
// alone still is not.
TEST(JetPostgresCollation, BlanksAndPunctuationTellTextsApart)
{
    if (PgDialectDatabase::socketFolder().isEmpty())
        GTEST_SKIP() << "no PostgreSQL test server (KESTROVA_PG_SOCKET is not set)";
    PgDialectDatabase db(QStringLiteral("collation_blanks"));
    db.exec(QStringLiteral("CREATE TABLE words (word varchar(50) COLLATE jet_thai)"));
    const struct {
        const char* a;
        const char* b;
        const char* equal;
    } cases[] = {
        {" ", "   ", "0"},           {"", " ", "0"},         {"IV66-001", "IV66001", "0"},
        {"O'Neil Co", "ONeil Co", "0"}, {"บริษัท ก", "บริษัทก", "0"}, {"Acme Trading", "ACME TRADING", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("'%1' and '%2'").arg(QString::fromUtf8(c.a), QString::fromUtf8(c.b)).toStdString());
        db.exec(QStringLiteral("DELETE FROM words; INSERT INTO words VALUES (%1), (%2)")
                    .arg(ado::QuoteText(QString::fromUtf8(c.a)), ado::QuoteText(QString::fromUtf8(c.b))));
        EXPECT_EQ(db.run(QStringLiteral("SELECT count(*) FROM words WHERE word = %1")
                             .arg(ado::QuoteText(QString::fromUtf8(c.b))))
                      .rows,
                  QStringList{QString::number(1 + QByteArray(c.equal).toInt())});
    }
}

// A database whose jet_thai still ignored blanks gets the collation anew
// when the program brings its functions up to date: its text columns keep
// their values and tell blanks apart.
TEST(JetPostgresCollation, AnOlderCollationIsReplacedWithItsColumnsMovedOver)
{
    if (PgDialectDatabase::socketFolder().isEmpty())
        GTEST_SKIP() << "no PostgreSQL test server (KESTROVA_PG_SOCKET is not set)";
    PgDialectDatabase db(QStringLiteral("collation_upgrade"));
    db.exec(QStringLiteral("CREATE TABLE words (word varchar(50) COLLATE jet_thai);"
                           "ALTER TABLE words ALTER COLUMN word TYPE varchar(50) COLLATE \"C\";"
                           "DROP COLLATION jet_thai;"
                           "CREATE COLLATION jet_thai (provider = icu, locale = 'th-TH-u-ks-level2', "
                           "deterministic = false);"
                           "ALTER TABLE words ALTER COLUMN word TYPE varchar(50) COLLATE jet_thai;"
                           "CREATE UNIQUE INDEX words_word ON words (word);"
                           "INSERT INTO words VALUES (' '), ('IV66-001')"));
    EXPECT_EQ(db.run(QStringLiteral("SELECT count(*) FROM words WHERE word = '   '")).rows, QStringList{"1"})
        << "the older collation ignores blanks";
    db.exec(ado::jet::postgresFunctions());
    EXPECT_EQ(db.run(QStringLiteral("SELECT count(*) FROM words WHERE word = '   '")).rows, QStringList{"0"});
    EXPECT_EQ(db.run(QStringLiteral("SELECT count(*) FROM words WHERE word = 'iv66-001'")).rows, QStringList{"1"});
    db.exec(QStringLiteral("INSERT INTO words VALUES ('IV66001')"));
    EXPECT_EQ(db.run(QStringLiteral("SELECT count(*) FROM words")).rows, QStringList{"3"});
}

}  // namespace
