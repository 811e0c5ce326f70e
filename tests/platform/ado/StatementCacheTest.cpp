// A database's kept statements, found again by the text a caller keeps:
// a text on loan gets a statement of its own, and a text whose statement
// was dropped with the others past the cache's limit is prepared afresh.

#include "AdoTestDatabase.h"

#include "platform/ado/Connection.h"
#include "platform/ado/SharedDatabase.h"
#include "platform/ado/StatementCache.h"

#include <gtest/gtest.h>

namespace {

const QString kSchema = QStringLiteral(
    "CREATE TABLE Note (NoteId INTEGER PRIMARY KEY, NoteText VARCHAR(20) COLLATE NOCASE);"
    "INSERT INTO Note (NoteId, NoteText) VALUES (1, 'one'), (2, 'two'), (3, 'three');");

// The text of the note `id` through a statement of `sql`, kept by the caller.
QString noteText(ado::SharedDatabase& db, const QString& sql, qint64 id)
{
    ado::Statement statement = db.prepare(sql);
    statement.bind(1, ado::SqlValue::integer(id));
    return statement.step() ? statement.value(0).toText() : QString();
}

TEST(StatementCache, AKeptTextIsLentAgainOnlyWhenFreeAndAfterADropIsPreparedAfresh)
{
    AdoTestDatabase db(kSchema);
    ado::Connection connection;
    connection.Open(db.connectionString());
    ado::SharedDatabase& engine = *connection.database();
    const QString kept = QStringLiteral("SELECT NoteText FROM Note WHERE NoteId = ?");

    EXPECT_EQ(noteText(engine, kept, 1), QStringLiteral("one"));
    {
        // On loan: a second user of the same text steps its own statement.
        ado::Statement first = engine.prepare(kept);
        first.bind(1, ado::SqlValue::integer(2));
        ASSERT_TRUE(first.step());
        EXPECT_EQ(noteText(engine, kept, 3), QStringLiteral("three"));
        EXPECT_EQ(first.value(0).toText(), QStringLiteral("two"));
    }
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Enough other texts to pass the limit, so that every statement
        // not on loan is dropped.
        for (int i = 0; i <= ado::StatementCache::kLimit; ++i)
            EXPECT_EQ(noteText(engine, QStringLiteral("SELECT NoteText FROM Note WHERE NoteId = ? AND %1 = %1").arg(i), 1),
                      QStringLiteral("one"));
        EXPECT_EQ(noteText(engine, kept, 2), QStringLiteral("two"));
        EXPECT_EQ(noteText(engine, kept, 3), QStringLiteral("three"));
    }
}

}  // namespace
