// A value stored through the dialect takes the type its column is declared
// with now, though the connection keeps the types it looked up and the
// statements it prepared: after the table was altered on this connection
// or re-created by another program, after a failed write, and on two
// databases whose tables have the same names and other types. A savepoint
// group rolled back inside another leaves the other's rows, again and
// again with the same names.

#include "AdoTestDatabase.h"

#include "platform/ado/Connection.h"
#include "platform/ado/ForwardRead.h"
#include "platform/ado/Savepoint.h"
#include "platform/ado/SharedDatabase.h"
#include "platform/vb/Variant.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// kNarrow and kWide share table and column names, so the result of one write tells which
// declaration was applied. "abcdef" has 6 characters: too long for VARCHAR(4), fine for
// VARCHAR(10). "1,234.50" becomes the number 1234.5 in a CURRENCY column and stays as written in a
// VARCHAR(20) one.
const QString kNarrow = QStringLiteral(
    "CREATE TABLE Note (NoteId INTEGER PRIMARY KEY, NoteText VARCHAR(4) COLLATE NOCASE, Amount CURRENCY);");
const QString kWide = QStringLiteral(
    "CREATE TABLE Note (NoteId INTEGER PRIMARY KEY, NoteText VARCHAR(10) COLLATE NOCASE, Amount VARCHAR(20));");
// write() updates NoteId 1, so this row has to be inserted again whenever the table is re-created;
// without it the UPDATE would match nothing and still raise no error.
const QString kFirstRow = QStringLiteral("INSERT INTO Note (NoteId, NoteText, Amount) VALUES (1, 'a', 0);");

// A database of one Note row and a connection on it.
struct NoteDatabase {
    explicit NoteDatabase(const QString& schema) : db(schema + kFirstRow)
    {
        connection.Open(db.connectionString());
    }

    // Writes the row through the statement the connection keeps; the
    // error's description, or "" when it was written.
    QString write(const QString& text, const QString& amount)
    {
        QString message;
        errorNumberOf(
            [&] {
                // Both values are bound as texts, also the amount, so a number in the stored row
                // comes from the column's declared type and not from the type of the argument.
                connection.Execute(QStringLiteral("UPDATE Note SET NoteText = ?, Amount = ? WHERE NoteId = 1"),
                                   {vb::Variant(text), vb::Variant(amount)});
            },
            &message);
        return message;
    }
    // The row as stored: "text type amount".
    QString stored() const
    {
        // typeof gives SQLite's storage class, which tells 1234.5 held as a real from the same
        // digits held as text. A Null Amount would make the whole joined text Null.
        return db.scalar(QStringLiteral("SELECT NoteText || ' ' || typeof(Amount) || ' ' || Amount FROM Note"));
    }

    // Declared before connection, so it exists when the constructor opens the connection on it,
    // and it is destroyed after the connection.
    AdoTestDatabase db;
    ado::Connection connection;
};

// Each case takes one connection from narrow to wide and back, so types kept from either
// declaration would show: old narrow ones refuse "abcdef" after widening, old wide ones accept it
// after narrowing.
TEST(JetColumnTypes, AValueTakesTheTypeItsColumnHasSinceTheTableChanged)
{
    struct Case {
        const char* what;
        void (*widen)(NoteDatabase&);
        void (*narrow)(NoteDatabase&);
    } cases[] = {
        {"altered on this connection",
         [](NoteDatabase& n) {
             n.connection.Execute(QStringLiteral("ALTER TABLE Note ALTER COLUMN NoteText VARCHAR(10)"));
             n.connection.Execute(QStringLiteral("ALTER TABLE Note ALTER COLUMN Amount VARCHAR(20)"));
         },
         [](NoteDatabase& n) {
             // Gives the row values that both declarations can take before the columns shrink; the
             // "abcdef" left by the wide phase is longer than VARCHAR(4).
             n.connection.Execute(QStringLiteral("UPDATE Note SET NoteText = 'a', Amount = '0'"));
             n.connection.Execute(QStringLiteral("ALTER TABLE Note ALTER COLUMN NoteText VARCHAR(4)"));
             n.connection.Execute(QStringLiteral("ALTER TABLE Note ALTER COLUMN Amount CURRENCY"));
         }},
        {"re-created by another program",
         [](NoteDatabase& n) { n.db.run(QStringLiteral("DROP TABLE Note;") + kWide + kFirstRow); },
         [](NoteDatabase& n) { n.db.run(QStringLiteral("DROP TABLE Note;") + kNarrow + kFirstRow); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NoteDatabase n(kNarrow);
        ASSERT_EQ(n.write(QStringLiteral("abcd"), QStringLiteral("1,234.50")), QString());
        EXPECT_EQ(n.stored(), QStringLiteral("abcd real 1234.5"));
        // The refusal comes just before the table is widened, so the next write also shows that
        // the same text is accepted once the column allows it.
        EXPECT_TRUE(n.write(QStringLiteral("abcdef"), QStringLiteral("1")).contains(QStringLiteral("at most 4")));

        c.widen(n);
        EXPECT_EQ(n.write(QStringLiteral("abcdef"), QStringLiteral("1,234.50")), QString());
        EXPECT_EQ(n.stored(), QStringLiteral("abcdef text 1,234.50"));

        c.narrow(n);
        EXPECT_TRUE(n.write(QStringLiteral("abcdef"), QStringLiteral("1")).contains(QStringLiteral("at most 4")));
        EXPECT_EQ(n.write(QStringLiteral("abc"), QStringLiteral("2,000.00")), QString());
        // A whole amount is stored as an integer: CURRENCY gives the column SQLite's numeric
        // affinity, which turns 2000.00 into the integer 2000, while 1234.5 above had to stay
        // real.
        EXPECT_EQ(n.stored(), QStringLiteral("abc integer 2000"));
    }
}

TEST(JetColumnTypes, AKeptReadTypesItsFieldsAsTheTableIsDeclaredNow)
{
    struct Case {
        const char* what;
        void (*narrow)(NoteDatabase&);
    } cases[] = {
        {"altered on this connection",
         [](NoteDatabase& n) { n.connection.Execute(QStringLiteral("ALTER TABLE Note ALTER COLUMN Amount CURRENCY")); }},
        {"re-created by another program",
         [](NoteDatabase& n) {
             n.db.run(QStringLiteral("DROP TABLE Note;") + kNarrow
                      + QStringLiteral("INSERT INTO Note (NoteId, NoteText, Amount) VALUES (1, 'a', 12);"));
         }},
    };
    const QString kept = QStringLiteral("SELECT NoteText, Amount FROM Note WHERE NoteId = ?");
    // The amount as the read gives it.
    const auto amount = [&](NoteDatabase& n) {
        // The read lives only inside this lambda, so it has gone out of scope before narrow()
        // alters or drops the table.
        ado::ForwardRead read(n.connection, kept, {vb::Variant(1)});
        EXPECT_TRUE(read.next());
        return read.value(1);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NoteDatabase n(kWide);
        // '12' is text under kWide but also a valid amount, so the same value can be read as a
        // String first and as Currency after the change.
        n.db.run(QStringLiteral("UPDATE Note SET Amount = '12'"));
        // Read twice, so that the second run meets whatever the connection kept from the first.
        EXPECT_EQ(amount(n).type(), vb::VarType::String);
        EXPECT_EQ(amount(n).type(), vb::VarType::String);
        c.narrow(n);
        // The first run after another program's change is what tells the
        // connection of it (its fields were described before that run).
        amount(n);
        EXPECT_EQ(amount(n).type(), vb::VarType::Currency);
        EXPECT_EQ(amount(n).type(), vb::VarType::Currency);
    }
}

TEST(JetColumnTypes, AWriteAfterAFailedOneIsStoredByItsColumnsTypes)
{
    // One database serves all the steps, so their order matters: a refused step expects the row
    // the step before it left. "no number" is refused and the row stays "abc real 1.5"; "abcd"
    // with 7 is then written as usual.
    NoteDatabase n(kNarrow);
    struct Step {
        const char* text;
        const char* amount;
        const char* refusal;  // in the message; "" when it is written
        const char* stored;
    } steps[] = {
        {"abcdef", "1", "at most 4", "a integer 0"},
        {"abc", "1.5", "", "abc real 1.5"},
        {"abc", "no number", "Data type mismatch", "abc real 1.5"},
        {"abcd", "7", "", "abcd integer 7"},
        {"abcde", "8", "at most 4", "abcd integer 7"},
        {"ab", "", "", "ab null "},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(QStringLiteral("%1 / %2").arg(QLatin1String(s.text), QLatin1String(s.amount)).toStdString());
        const QString message = n.write(QString::fromUtf8(s.text), QString::fromUtf8(s.amount));
        // An empty refusal text starts with its terminating zero, which reads as false here and
        // selects the check for a successful write.
        if (*s.refusal)
            EXPECT_TRUE(message.contains(QLatin1String(s.refusal))) << message.toStdString();
        else
            EXPECT_EQ(message, QString());
        // coalesce is needed for the last step: its empty amount is stored as Null, and the row
        // then reads "ab null " with a space at the end.
        const QString stored = n.db.scalar(QStringLiteral(
            "SELECT NoteText || ' ' || typeof(Amount) || ' ' || coalesce(Amount, '') FROM Note"));
        EXPECT_EQ(stored, QLatin1String(s.stored));
    }
}

TEST(JetColumnTypes, TwoDatabasesWithTablesOfOneNameKeepTheirOwnTypes)
{
    NoteDatabase narrow(kNarrow);
    NoteDatabase wide(kWide);
    // Writes to the two databases alternate, so types remembered by table name alone would be
    // applied to the wrong one. Further rounds repeat this with statements that have already run.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_TRUE(narrow.write(QStringLiteral("abcdef"), QStringLiteral("1")).contains(QStringLiteral("at most 4")));
        EXPECT_EQ(wide.write(QStringLiteral("abcdef"), QStringLiteral("1,234.50")), QString());
        EXPECT_EQ(narrow.write(QStringLiteral("abcd"), QStringLiteral("1,234.50")), QString());
        EXPECT_EQ(narrow.stored(), QStringLiteral("abcd real 1234.5"));
        EXPECT_EQ(wide.stored(), QStringLiteral("abcdef text 1,234.50"));
    }
}

TEST(Savepoint, AGroupRolledBackInsideAnotherLeavesTheOthersRowsEveryTime)
{
    NoteDatabase n(kNarrow);
    // The savepoints are set on the database behind n.connection, so they enclose the statements
    // executed through it.
    ado::SharedDatabase& engine = *n.connection.database();
    const auto count = [&] { return n.db.scalar(QStringLiteral("SELECT count(*) FROM Note")); };
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        n.connection.BeginTrans();
        {
            ado::Savepoint outer(engine);
            n.connection.Execute(QStringLiteral("INSERT INTO Note (NoteText, Amount) VALUES ('out', 1)"));
            {
                ado::Savepoint kept(engine);
                n.connection.Execute(QStringLiteral("INSERT INTO Note (NoteText, Amount) VALUES ('kept', 2)"));
                // Hands the 'kept' row over to outer, whose own release then decides whether it
                // stays.
                kept.release();
            }
            {
                ado::Savepoint dropped(engine);
                n.connection.Execute(QStringLiteral("INSERT INTO Note (NoteText, Amount) VALUES ('gone', 3)"));
                {
                    ado::Savepoint inner(engine);
                    n.connection.Execute(QStringLiteral("INSERT INTO Note (NoteText, Amount) VALUES ('gone', 4)"));
                    // Releasing inner only passes its row to dropped, so both 'gone' rows
                    // disappear when dropped ends without a release.
                    inner.release();
                }
                // Not released: rolled back with the group inside it.
            }
            // Has to come before the block closes; an unreleased outer would roll back 'out' and
            // 'kept' too.
            outer.release();
        }
        n.connection.CommitTrans();
        // A round adds two lasting rows, 'out' and 'kept', to the first one: 3, 5 and then 7.
        // NoteId is left out of the inserts, so SQLite assigns a new key and the rounds do not
        // collide.
        EXPECT_EQ(count(), QString::number(1 + 2 * (round + 1)));
        EXPECT_EQ(n.db.scalar(QStringLiteral("SELECT count(*) FROM Note WHERE NoteText = 'gone'")), QStringLiteral("0"));
    }
}

}  // namespace
