// A kept command runs as Connection::Execute runs the same text, on both
// engines: what it stores, what it counts, what it raises; and it follows
// its connection to another database, a failure, and a table made again
// by another program.

#include "AdoTestDatabase.h"

#include "platform/ado/Connection.h"
#include "platform/ado/PreparedCommand.h"
#include "platform/ado/ProviderError.h"
#include "platform/vb/Error.h"

#include <gtest/gtest.h>

#include <map>

using namespace ado;

namespace {

// The fixture shared by these tests, run once per engine. The tests write through `connection` and
// mostly read back through `db`, which stays on the first database even while `connection` is open
// on another. Expected texts count on Customer starting with the single row C1, "Somchai Co.".
class PreparedCommands : public InvoiceSchemaTest {
protected:
    // Folds the whole table into one text ordered by Code, so a single comparison catches a wrong
    // value, a missing row and an extra one. A Null name reads <null> and an empty one reads as
    // nothing: "C3=,C4=<null>".
    QString customers() const
    {
        // The first text is for SQLite, the second for PostgreSQL. The coalesce is needed because
        // joining a Null gives Null, and both aggregates skip Nulls: the row would drop out of the
        // list unnoticed.
        return db->scalar(db->sql(
            QStringLiteral("SELECT group_concat(Code || '=' || coalesce(Name, '<null>'), ',') FROM "
                           "(SELECT * FROM Customer ORDER BY Code)"),
            QStringLiteral("SELECT string_agg(Code || '=' || coalesce(Name, '<null>'), ',' ORDER BY Code) "
                           "FROM Customer")));
    }
};

// Names its columns, so the first value goes to Code and the second to Name whatever order the
// table holds them in; the test that makes the table again relies on this.
const QString kInsert = QStringLiteral("INSERT INTO Customer (Code, Name) VALUES (?, ?)");

}  // namespace

// The cases build on one another: each starts from the rows the one before left, so they can't be
// reordered or run singly. The UPDATE, for example, counts 3 because C2, C3 and C4 were added by
// the three cases above it.
TEST_P(PreparedCommands, EachRunStoresAndCountsAsExecuteDoes)
{
    struct Case {
        const char* name;
        QString sql;
        std::vector<vb::Variant> values;
        qint64 changed;
        QString stored;  // Customer's rows afterwards
    } cases[] = {
        {"a row added", kInsert, {QStringLiteral("C2"), QStringLiteral("ร้านสมใจ")}, 1,
         QStringLiteral("C1=Somchai Co.,C2=ร้านสมใจ")},
        {"the same command again, an empty text stored empty", kInsert, {QStringLiteral("C3"), QString()}, 1,
         QStringLiteral("C1=Somchai Co.,C2=ร้านสมใจ,C3=")},
        {"Null stored Null", kInsert, {QStringLiteral("C4"), vb::Null}, 1,
         QStringLiteral("C1=Somchai Co.,C2=ร้านสมใจ,C3=,C4=<null>")},
        {"rows changed", QStringLiteral("UPDATE Customer SET Name = ? WHERE Code <> ?"),
         {QStringLiteral("x"), QStringLiteral("C1")}, 3, QStringLiteral("C1=Somchai Co.,C2=x,C3=x,C4=x")},
        {"no row found", QStringLiteral("DELETE FROM Customer WHERE Code = ?"), {QStringLiteral("none")}, 0,
         QStringLiteral("C1=Somchai Co.,C2=x,C3=x,C4=x")},
        {"the key matched ignoring letter case", QStringLiteral("DELETE FROM Customer WHERE Code = ?"),
         {QStringLiteral("c4")}, 1, QStringLiteral("C1=Somchai Co.,C2=x,C3=x")},
        {"a query changes nothing", QStringLiteral("SELECT Code FROM Customer WHERE Code <> ?"),
         {QStringLiteral("C1")}, 0, QStringLiteral("C1=Somchai Co.,C2=x,C3=x")},
    };
    // Keyed by the SQL text, so cases with equal text share one command: the three inserts run on
    // one object and the two deletes on another. That makes the later runs reuse a statement
    // already prepared.
    std::map<QString, PreparedCommand> commands;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PreparedCommand& command = commands.try_emplace(c.sql, c.sql).first->second;
        EXPECT_EQ(command.Execute(connection, c.values), c.changed);
        // Holds after a run that found no row and after a query too: a count of 0 isn't a failure,
        // and the statement is kept.
        EXPECT_TRUE(command.isPrepared());
        EXPECT_EQ(command.database(), connection.database().get());
        EXPECT_EQ(customers(), c.stored);
    }
    // Kept and run again, a command holds nothing back from others: a
    // write through the connection goes on at once.
    EXPECT_EQ(connection.Execute(QStringLiteral("DELETE FROM Customer WHERE Code <> 'C1'")), 2);
}

// Connection::Execute is the yardstick: each statement fails there first, then as a command, and
// number and description must agree. Since neither attempt may change anything, each case starts
// from C1 alone.
TEST_P(PreparedCommands, FailuresAreExecutesAndTheNextRunPreparesAfresh)
{
    struct Case {
        const char* name;
        QString sql;
        std::vector<vb::Variant> values;
        // 0 stands for no fixed number: the error must then only be nonzero and equal to the one
        // Execute raised.
        int number;
        bool keyViolation;
    } cases[] = {
        {"a duplicate key, letter case ignored", kInsert, {QStringLiteral("c1"), QStringLiteral("again")},
         AdoErr::ProviderFailure, true},
        // The engines number this one apart; each as its Execute does.
        {"a text longer than its column", kInsert, {QStringLiteral("C-0123456789"), QString()}, 0, false},
        {"a value short", kInsert, {QStringLiteral("C9")}, AdoErr::InvalidArgument, false},
        {"a value over", QStringLiteral("DELETE FROM Customer WHERE Code = ?"),
         {QStringLiteral("C1"), QStringLiteral("C2")}, AdoErr::InvalidArgument, false},
        {"a text holding U+0000", kInsert, {QStringLiteral("C9"), QStringLiteral("a") + QChar(0) + QStringLiteral("b")},
         AdoErr::FieldValue, false},
        {"an unknown column", QStringLiteral("UPDATE Customer SET Nope = ?"), {QStringLiteral("x")},
         AdoErr::UnknownColumn, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString expected;
        const int executeNumber = errorNumberOf([&] { connection.Execute(c.sql, c.values); }, &expected);
        // A new command for each case, so isPrepared() below tells of this failure and not of an
        // earlier run.
        PreparedCommand command(c.sql);
        QString description;
        bool keyViolation = false;
        const int number = errorNumberOf(
            [&] {
                // IsKeyViolation needs the error object itself, so it's asked here on the way out;
                // the rethrow lets errorNumberOf still see the error and take its number and
                // description.
                try {
                    command.Execute(connection, c.values);
                } catch (const vb::Error& e) {
                    keyViolation = IsKeyViolation(e);
                    throw;
                }
            },
            &description);
        EXPECT_NE(number, 0);
        if (c.number != 0) {
            EXPECT_EQ(number, c.number);
        }
        EXPECT_EQ(number, executeNumber);
        EXPECT_EQ(description, expected);
        EXPECT_EQ(keyViolation, c.keyViolation);
        EXPECT_FALSE(command.isPrepared()) << "a failed statement is kept";
        EXPECT_EQ(customers(), QStringLiteral("C1=Somchai Co."));
    }
    // After a failure the same command runs again, prepared afresh.
    PreparedCommand insert(kInsert);
    // C1 is already in the table, so this is a duplicate key. The same object must then take C2.
    EXPECT_NE(errorNumberOf([&] { insert.Execute(connection, {QStringLiteral("C1"), QString()}); }), 0);
    EXPECT_EQ(insert.Execute(connection, {QStringLiteral("C2"), QStringLiteral("two")}), 1);
    EXPECT_TRUE(insert.isPrepared());
    EXPECT_EQ(customers(), QStringLiteral("C1=Somchai Co.,C2=two"));
}

// Inside a transaction a failed run undoes itself alone; the transaction
// goes on and its end takes or drops the runs that went in.
TEST_P(PreparedCommands, AFailureInsideATransactionLeavesItUsable)
{
    // One command serves both rounds, so it also has to carry on after a rollback and after a
    // commit.
    PreparedCommand insert(kInsert);
    // The rollback comes first on purpose: it drops T1 and T2, so the second round can insert the
    // same keys. With the order turned round, the first insert of the second round would be a
    // duplicate.
    for (const bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "committed" : "rolled back");
        connection.BeginTrans();
        EXPECT_EQ(insert.Execute(connection, {QStringLiteral("T1"), QStringLiteral("one")}), 1);
        // "t1" collides with the T1 this same transaction has just added. PostgreSQL refuses
        // further statements in a transaction after an error unless it's rolled back to a
        // savepoint, so the T2 insert that follows shows the failure was undone on its own.
        EXPECT_EQ(errorNumberOf([&] { insert.Execute(connection, {QStringLiteral("t1"), QString()}); }),
                  AdoErr::ProviderFailure);
        EXPECT_EQ(insert.Execute(connection, {QStringLiteral("T2"), QStringLiteral("two")}), 1);
        if (commit)
            connection.CommitTrans();
        else
            connection.RollbackTrans();
    }
    EXPECT_EQ(customers(), QStringLiteral("C1=Somchai Co.,T1=one,T2=two"));
}

// Moves one command from a first database to a second and back, looking into both after each move
// to see that a row landed only where the connection pointed.
TEST_P(PreparedCommands, ItFollowsItsConnectionToAnotherDatabase)
{
    PreparedCommand insert(kInsert);
    insert.Execute(connection, {QStringLiteral("A1"), QStringLiteral("first")});
    // Kept only to be compared with the later database() and never dereferenced, as the connection
    // to it is closed below.
    const SharedDatabase* first = insert.database();

    AdoTestDatabase other(AdoTestDatabase::invoiceSchema(), GetParam());
    connection.Close();
    // With the connection closed the run must fail, not write to the database it was prepared on;
    // A2 is absent from every later listing.
    EXPECT_EQ(errorNumberOf([&] { insert.Execute(connection, {QStringLiteral("A2"), QString()}); }),
              AdoErr::ObjectClosed);
    connection.Open(other.connectionString());
    EXPECT_EQ(insert.Execute(connection, {QStringLiteral("B1"), QStringLiteral("other")}), 1);
    EXPECT_NE(insert.database(), first);
    // Counts 1 because only B1 is here; A1 went to the first database.
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT count(*) FROM Customer WHERE Code IN ('A1', 'B1')")),
              QStringLiteral("1"));
    EXPECT_EQ(customers(), QStringLiteral("A1=first,C1=Somchai Co."));

    // Back on the first database, the command writes there again.
    connection.Close();
    connection.Open(db->connectionString());
    EXPECT_EQ(insert.Execute(connection, {QStringLiteral("A3"), QString()}), 1);
    EXPECT_EQ(customers(), QStringLiteral("A1=first,A3=,C1=Somchai Co."));
    // The two rows are the C1 this database was made with and B1; A3 isn't among them.
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT count(*) FROM Customer")), QStringLiteral("2"));
}

// Another program drops the table and makes it again with its columns in
// another order and a shorter name column: the kept command writes into
// the table as it now is, and checks the new column's size.
TEST_P(PreparedCommands, ATableMadeAgainByAnotherProgramIsWrittenAsItNowIs)
{
    PreparedCommand insert(kInsert);
    PreparedCommand update(QStringLiteral("UPDATE Customer SET Name = ? WHERE Code = ?"));
    // Both commands run once before the table is dropped, so that each holds a statement prepared
    // against the old table.
    insert.Execute(connection, {QStringLiteral("A1"), QStringLiteral("before")});
    update.Execute(connection, {QStringLiteral("changed"), QStringLiteral("A1")});

    db->run(db->sql(QStringLiteral("DROP TABLE Customer; CREATE TABLE Customer (Name VARCHAR(6) COLLATE NOCASE, "
                                   "Code VARCHAR(10) COLLATE NOCASE PRIMARY KEY);"),
                    QStringLiteral("DROP TABLE customer; CREATE TABLE customer (name varchar(6), "
                                   "code varchar(10) PRIMARY KEY);")));
    EXPECT_EQ(insert.Execute(connection, {QStringLiteral("N1"), QStringLiteral("new")}), 1);
    EXPECT_EQ(update.Execute(connection, {QStringLiteral("newer"), QStringLiteral("N1")}), 1);
    EXPECT_EQ(customers(), QStringLiteral("N1=newer"));
    QString tooLong;
    // "too long" has 8 characters and the new column takes 6. SQLite doesn't enforce a VARCHAR
    // length itself, so there the refusal can't come from the engine's own type check. The number
    // differs between engines, hence only nonzero.
    EXPECT_NE(errorNumberOf([&] { insert.Execute(connection, {QStringLiteral("N2"), QStringLiteral("too long")}); },
                            &tooLong),
              0);
    // Letter case is ignored because PostgreSQL folds the unquoted column name to lower case.
    EXPECT_TRUE(tooLong.contains(QStringLiteral("Name"), Qt::CaseInsensitive)) << tooLong.toStdString();
    EXPECT_EQ(customers(), QStringLiteral("N1=newer"));
    EXPECT_EQ(insert.Execute(connection, {QStringLiteral("N2"), QStringLiteral("short")}), 1);
    EXPECT_EQ(customers(), QStringLiteral("N1=newer,N2=short"));
}

// Values given as the caller holds them bind as the same values given as
// vb::Variant: a text's bytes as the QString QString::fromUtf8 makes of
// them (a leading byte order mark dropped, malformed bytes replaced), U+0000
// refused as Execute refuses it; texts kept from one run need not outlive
// it.
TEST_P(PreparedCommands, ValuesAsTheCallerHoldsThemBindAsVariantsDo)
{
    // Gives the stored name as hexadecimal bytes, so differences that don't show in print, such as
    // a byte order mark, still fail the comparison. The leading x keeps an empty text ("x") apart
    // from a missing row.
    const auto stored = [this](const char* code) {
        return db->scalar(db->sql(
            QStringLiteral("SELECT CASE WHEN Name IS NULL THEN '<null>' ELSE 'x' || hex(Name) END FROM Customer "
                           "WHERE Code = '%1'")
                .arg(QLatin1String(code)),
            QStringLiteral("SELECT CASE WHEN name IS NULL THEN '<null>' ELSE 'x' || "
                           "upper(encode(convert_to(name, 'UTF8'), 'hex')) END FROM customer WHERE code = '%1'")
                .arg(QLatin1String(code))));
    };
    // The byte order mark literal is split in two because C++ would otherwise read the letters abc
    // as more hex digits of the last escape. The 40-character text comes last so that it follows
    // only shorter ones.
    struct Case {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"Thai", "\xE0\xB8\xA3\xE0\xB9\x89\xE0\xB8\xB2\xE0\xB8\x99"},
        {"past U+FFFF", "a\xF0\x9F\x98\x80"},
        {"empty", ""},
        {"a leading byte order mark", "\xEF\xBB\xBF" "abc"},
        {"a byte order mark after a letter", "a\xEF\xBB\xBF"},
        {"malformed", "ab\xFF\xC3"},
        {"a text longer than the last one's", QByteArray(40, 'x')},
    };
    PreparedCommand insert(kInsert);
    PreparedCommand update(QStringLiteral("UPDATE Customer SET Name = ? WHERE Code = ?"));
    const QString code = QStringLiteral("B1");
    // B1 starts out Null and is updated in every round, while V1 and T1 are deleted and inserted
    // anew.
    insert.Execute(connection, std::vector<vb::Variant>{code, vb::Null});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString text = QString::fromUtf8(c.bytes);
        connection.Execute(QStringLiteral("DELETE FROM Customer WHERE Code IN ('V1', 'T1')"));
        // V1 is the reference row, written as a vb::Variant through the connection. T1 gets the
        // same text as Value::text and B1 the raw bytes as Value::utf8; all three must store
        // alike.
        connection.Execute(kInsert, {QStringLiteral("V1"), text});
        const QString t1 = QStringLiteral("T1");
        const PreparedCommand::Value asText[] = {PreparedCommand::Value::text(t1), PreparedCommand::Value::text(text)};
        EXPECT_EQ(insert.Execute(connection, asText), 1);
        const PreparedCommand::Value asBytes[] = {PreparedCommand::Value::utf8(c.bytes),
                                                   PreparedCommand::Value::text(code)};
        EXPECT_EQ(update.Execute(connection, asBytes), 1);
        EXPECT_EQ(stored("T1"), stored("V1"));
        EXPECT_EQ(stored("B1"), stored("V1"));
    }
    // A default-constructed Value binds as Null; B1 held the 40-character text until now.
    const PreparedCommand::Value null[] = {PreparedCommand::Value(), PreparedCommand::Value::text(code)};
    EXPECT_EQ(update.Execute(connection, null), 1);
    EXPECT_EQ(stored("B1"), QStringLiteral("<null>"));

    // The length is given because a QByteArray made from the pointer alone would end at the zero
    // byte, leaving just "a".
    const QByteArray zero("a\0b", 3);
    QString expected;
    // Run only for its description; the number is checked on the command's own failure below.
    errorNumberOf([&] { connection.Execute(kInsert, {QStringLiteral("Z1"), QString::fromUtf8(zero)}); }, &expected);
    QString description;
    const QString z1 = QStringLiteral("Z1");
    const PreparedCommand::Value withZero[] = {PreparedCommand::Value::text(z1), PreparedCommand::Value::utf8(zero)};
    EXPECT_EQ(errorNumberOf([&] { insert.Execute(connection, withZero); }, &description), AdoErr::FieldValue);
    EXPECT_EQ(description, expected);
    EXPECT_FALSE(insert.isPrepared());
    // Neither attempt, through the connection or the command, may leave a row cut off at the zero.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM Customer WHERE Code = 'Z1'")), QStringLiteral("0"));
}

// Runs every test above once for each engine bothEngines() gives; GetParam() and the choice
// between the two SQL texts depend on it.
INSTANTIATE_TEST_SUITE_P(Engines, PreparedCommands, bothEngines(), engineCaseName);
