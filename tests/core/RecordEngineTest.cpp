// The records of a data-entry window and their mode, without a window, on
// both engines: the actions through the mode table, a refused write that
// keeps the mode and the typing, and the window's rows written and deleted
// in the record's unit of work.

#include "CoreTestDatabase.h"

#include "core/record/RecordEngine.h"
#include "core/record/SearchFilter.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/ado/PostgresDatabase.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// The refused writes further down depend on these constraints: the primary key turns away a second
// 0002, and NOT NULL a record without its name. Detail has no key of its own, so lines can be
// added under any code.
const QString kTables = QStringLiteral(
    "CREATE TABLE Head (CODE VARCHAR(10) NOT NULL PRIMARY KEY, NAME VARCHAR(20) NOT NULL);\n"
    "CREATE TABLE Detail (CODE VARCHAR(10) NOT NULL, TXT VARCHAR(20) NOT NULL);\n"
    "INSERT INTO Head (CODE, NAME) VALUES ('0001', 'Alice');\n"
    "INSERT INTO Head (CODE, NAME) VALUES ('0002', 'Bob');\n"
    "INSERT INTO Head (CODE, NAME) VALUES ('0003', 'Carol');\n"
    "INSERT INTO Detail (CODE, TXT) VALUES ('0002', 'bob''s line');\n");

// Toolbar positions enabled while browsing a source that has records; the empty table leaves only
// "1 8".
const QString kBrowse = QStringLiteral("1 2 3 5 6 8 10 11 14 15");

// Holds one database and one engine over it, and runs every test once for each database engine the
// suite is instantiated with. Tests act through the engine and then compare what it shows
// (shownCode, counterText) with what is really stored (heads, stored), since the two can differ
// until the records are read again.
class RecordEngineTest : public ::testing::TestWithParam<TestEngine> {
public:
    void SetUp() override
    {
        // Has to come before the database is created, which would fail where this engine is not
        // available.
        KESTROVA_SKIP_WITHOUT_ENGINE(GetParam());
        TestDatabase::Options options;
        options.engine = GetParam();
        // Emptied so that the tables come from kTables alone.
        options.sqlFiles.clear();
        options.sql = kTables;
        db = std::make_unique<CoreTestDatabase>(options);
        reopen();
    }

    void TearDown() override
    {
        // The records are open on the database's connection, so they go before it does.
        engine.reset();
        db.reset();
    }

    // A fresh engine over the stored rows, its failures kept.
    void reopen(const QString& sql = QStringLiteral("SELECT CODE, NAME FROM Head ORDER BY CODE"))
    {
        // Also resets the mode, the position and any error a previous case left, so cases in a
        // loop do not lean on each other.
        engine = std::make_unique<RecordEngine>();
        failures.clear();
        // The sink captures this, which is sound because the fixture owns the engine and outlives
        // it. Failures are collected here so that a test can check their number and kind.
        engine->setFailureSink([this](const vb::Error& e, DatabaseStep, RecordEngine::FailureKind kind) {
            failures.push_back({e.description(), kind});
        });
        // A failed ASSERT leaves only this helper, not the calling test, which goes on and reports
        // its own failures as well.
        ASSERT_TRUE(engine->open(sql, gConnection.get()));
    }

    // What a window's boxes would put into the record.
    std::function<void()> typed(const char* code, const char* name)
    {
        // Nothing is written until the returned function runs; it then looks up the engine's
        // current records. The two pointers are kept, not copied text, so pass string literals. A
        // null code leaves CODE alone, whereas a null name stores Null, which the column refuses
        // on save.
        return [this, code, name] {
            ado::Recordset& rs = engine->records();
            if (code)
                rs.setValue(QStringLiteral("CODE"), vb::Variant(QString::fromUtf8(code)));
            rs.setValue(QStringLiteral("NAME"), name ? vb::Variant(QString::fromUtf8(name)) : vb::Variant(vb::Null));
        };
    }

    QString filterOnName(const char* text) const
    {
        // Field 1 is NAME, counting from 0 in the SELECT of reopen(). The filter takes the name
        // and type from the open records, so a source must be open first.
        const ado::FieldInfo& f = engine->records().fieldInfo(1);
        return SearchFilter::Build({{f.name, f.type, QString::fromUtf8(text)}});
    }

    QString shownCode() const { return vb::TextOf(engine->records().value(QStringLiteral("CODE"))); }

    // The table name is joined into the statement as it stands: pass only fixed names.
    QString stored(const QString& table) const
    {
        return db->scalar(QStringLiteral("SELECT count(*) FROM ") + table);
    }

    // "CODE NAME, ..." of the stored records, in key order.
    QString heads() const
    {
        // Read through a recordset of its own, so the engine's position is not disturbed and
        // unsaved typing does not show up.
        ado::Recordset rs;
        rs.Open(QStringLiteral("SELECT CODE, NAME FROM Head ORDER BY CODE"), *gConnection, ado::adOpenStatic,
                ado::adLockReadOnly);
        QStringList out;
        for (; !rs.IsEOF(); rs.MoveNext())
            out << vb::TextOf(rs.value(0)) + QLatin1Char(' ') + vb::TextOf(rs.value(1));
        return out.join(QStringLiteral(", "));
    }

    struct Failure {
        QString text;
        RecordEngine::FailureKind kind;
    };

    // Heads "1000", "1001", ... named "Later", after the three.
    static void addHeads(int count)
    {
        // One transaction around all the inserts, so the rows arrive together and not one commit
        // at a time.
        gConnection->BeginTrans();
        for (int n = 0; n < count; ++n)
            gConnection->Execute(QStringLiteral("INSERT INTO Head (CODE, NAME) VALUES (?, 'Later')"),
                                 {vb::Variant(QStringLiteral("1%1").arg(n, 3, 10, QLatin1Char('0')))});
        gConnection->CommitTrans();
    }
    // The cast gives null for any other engine, hence false.
    static bool onServer() { return dynamic_cast<const ado::PostgresDatabase*>(gConnection->database().get()); }
    // True while the rows of a read still come in from the server.
    static bool rowsComing()
    {
        const auto* server = dynamic_cast<const ado::PostgresDatabase*>(gConnection->database().get());
        return server && server->rowsComing();
    }
    // With the three heads of the fixture this makes 403 records, enough that a server is still
    // sending rows after the first ones are read.
    static constexpr int kMore = 400;

    // Declared before the engine, so that even without TearDown the engine would be destroyed
    // first.
    std::unique_ptr<CoreTestDatabase> db;
    std::unique_ptr<RecordEngine> engine;
    std::vector<Failure> failures;
};

TEST_P(RecordEngineTest, ActionsMoveThroughTheModeTable)
{
    // One row per path through the modes: the steps to take, then the mode, buttons, counter,
    // shown key and stored rows expected. A null counter or shown key is not checked; shown is
    // null where no record is current.
    struct Case {
        const char* what;
        std::function<void(RecordEngineTest&, RecordEngine&)> steps;
        RecordMode mode;
        QString buttons;
        const char* counter;
        const char* shown;
        const char* stored;
    };
    using M = RecordMode;
    using T = RecordEngineTest;
    const char* three = "0001 Alice, 0002 Bob, 0003 Carol";
    const Case cases[] = {
        {"opened", [](T&, RecordEngine&) {}, M::Browse, kBrowse, "1/3", "0001", three},
        {"add", [](T&, RecordEngine& e) { EXPECT_TRUE(e.add()); }, M::Adding, "4 7", "4/4", "", three},
        {"add, save: the new record shown at the end",
         [](T& t, RecordEngine& e) {
             // The new key 0000 sorts first in the table, yet the record is shown as 4/4: it stays
             // at the end of the open records until they are read again.
             e.move(RecordAction::NextRecord);
             e.add();
             EXPECT_TRUE(e.save(t.typed("0000", "Zed")));
         },
         M::Browse, kBrowse, "4/4", "0000", "0000 Zed, 0001 Alice, 0002 Bob, 0003 Carol"},
        {"add, cancel: back where it was",
         [](T&, RecordEngine& e) {
             // Moved off the first record beforehand, so that returning to 3/3 cannot be mistaken
             // for a fresh start at 1/3.
             e.move(RecordAction::LastRecord);
             e.add();
             e.cancel();
         },
         M::Browse, kBrowse, "3/3", "0003", three},
        {"edit", [](T&, RecordEngine& e) { e.edit(); }, M::Editing, "4 7", "1/3", "0001", three},
        {"edit, save: the record stays shown",
         [](T& t, RecordEngine& e) {
             e.move(RecordAction::NextRecord);
             e.edit();
             EXPECT_TRUE(e.save(t.typed(nullptr, "Bobby")));
         },
         M::Browse, kBrowse, "2/3", "0002", "0001 Alice, 0002 Bobby, 0003 Carol"},
        {"edit, cancel: nothing written",
         [](T& t, RecordEngine& e) {
             // The second pair of parentheses runs the typing at once, changing the open record
             // without a save; cancel must then drop it.
             e.edit();
             t.typed(nullptr, "Alma")();
             e.cancel();
         },
         M::Browse, kBrowse, "1/3", "0001", three},
        {"search", [](T&, RecordEngine& e) { EXPECT_TRUE(e.beginSearch()); }, M::SearchCriteria, "4 5", "4/4", "",
         three},
        {"search, a match",
         [](T& t, RecordEngine& e) {
             // beginSearch() shows a blank record for the criteria, which is why the case above
             // counts 4/4; showMatches() then counts only the matches, here 1/1.
             e.beginSearch();
             EXPECT_TRUE(e.showMatches(t.filterOnName("Car")));
         },
         M::SearchResults, "3 4 7 10 11 14 15", "1/1", "0003", three},
        {"search, no match",
         [](T& t, RecordEngine& e) {
             // Without a match there is no current record, and a single button is left.
             e.beginSearch();
             e.showMatches(t.filterOnName("zzz"));
         },
         M::SearchResults, "4", "0/0", nullptr, three},
        {"search, save: the search ends on the record shown before",
         [](T& t, RecordEngine& e) {
             // The save writes the match, 0003, but the window goes back to 0002, the record shown
             // before the search.
             e.move(RecordAction::NextRecord);
             e.beginSearch();
             e.showMatches(t.filterOnName("Car"));
             EXPECT_TRUE(e.save(t.typed(nullptr, "Caroline")));
         },
         M::Browse, kBrowse, "2/3", "0002", "0001 Alice, 0002 Bob, 0003 Caroline"},
        {"search, cancel",
         [](T& t, RecordEngine& e) {
             e.move(RecordAction::LastRecord);
             e.beginSearch();
             e.showMatches(t.filterOnName("Ali"));
             e.cancel();
         },
         M::Browse, kBrowse, "3/3", "0003", three},
        {"search, delete the match: the search ends",
         [](T& t, RecordEngine& e) {
             // Where the window lands after this delete is left open: only the mode, the buttons
             // and the stored rows are checked.
             e.beginSearch();
             e.showMatches(t.filterOnName("Car"));
             EXPECT_TRUE(e.remove());
         },
         M::Browse, kBrowse, nullptr, nullptr, "0001 Alice, 0002 Bob"},
        {"moves stop at the last record",
         [](T&, RecordEngine& e) {
             // Four moves from the first of three records go to 2, 3, 3 and 3. Running into the
             // end is no failure, so each one answers true.
             for (int i = 0; i < 4; ++i)
                 EXPECT_TRUE(e.move(RecordAction::NextRecord));
         },
         M::Browse, kBrowse, "3/3", "0003", three},
        {"delete lands on the next record",
         [](T&, RecordEngine& e) { EXPECT_TRUE(e.remove()); }, M::Browse, kBrowse, "1/2", "0002",
         "0002 Bob, 0003 Carol"},
        {"delete every record: the empty table",
         [](T&, RecordEngine& e) {
             // After each delete another record becomes current, so three calls empty the table
             // without a move.
             for (int i = 0; i < 3; ++i)
                 EXPECT_TRUE(e.remove());
         },
         M::Browse, "1 8", "0/0", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Several cases change the stored rows, so the three heads are written afresh before the
        // engine reads them.
        db->run(QStringLiteral("DELETE FROM Head"));
        db->run(QStringLiteral("INSERT INTO Head (CODE, NAME) VALUES ('0001', 'Alice')"));
        db->run(QStringLiteral("INSERT INTO Head (CODE, NAME) VALUES ('0002', 'Bob')"));
        db->run(QStringLiteral("INSERT INTO Head (CODE, NAME) VALUES ('0003', 'Carol')"));
        reopen();
        c.steps(*this, *engine);
        EXPECT_EQ(engine->mode(), c.mode);
        EXPECT_EQ(engine->toolbar().positions(), c.buttons);
        if (c.counter) {
            EXPECT_EQ(engine->counterText(), QString::fromLatin1(c.counter));
        }
        if (c.shown) {
            EXPECT_EQ(shownCode(), QString::fromLatin1(c.shown));
        }
        EXPECT_EQ(heads(), QString::fromLatin1(c.stored));
        // All these paths, cancels and searches included, must end without a reported failure.
        EXPECT_TRUE(failures.empty());
        EXPECT_FALSE(engine->error());
    }
}

TEST_P(RecordEngineTest, ARefusedWriteKeepsTheModeAndWhatWasTyped)
{
    // A null code means the key is not typed, and a null name is the missing value that gets the
    // write refused.
    struct Case {
        const char* what;
        bool adding;
        const char* code;
        const char* name;
    };
    const Case cases[] = {
        {"a new record without its name", true, "0009", nullptr},
        {"a new record under a stored key", true, "0002", "Twin"},
        {"a record edited to no name", false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reopen();
        // Taken before the action, to show that the refused save left no trace in the table.
        const QString before = heads();
        if (c.adding)
            engine->add();
        else
            engine->edit();
        EXPECT_FALSE(engine->save(typed(c.code, c.name)));
        EXPECT_EQ(engine->mode(), c.adding ? RecordMode::Adding : RecordMode::Editing);
        EXPECT_EQ(engine->toolbar().positions(), QStringLiteral("4 7"));
        EXPECT_TRUE(engine->error());
        // Guards the element read on the next line.
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0].kind, RecordEngine::FailureKind::Write);
        EXPECT_EQ(heads(), before);
        // The typing is still in the record, to be corrected.
        EXPECT_EQ(shownCode(), QString::fromLatin1(c.code ? c.code : "0001"));
        EXPECT_TRUE(engine->records().value(QStringLiteral("NAME")).isNull() == (c.name == nullptr));

        // Corrected, it is written.
        EXPECT_TRUE(engine->save(typed(c.adding ? "0007" : nullptr, "Fixed")));
        EXPECT_EQ(engine->mode(), RecordMode::Browse);
        EXPECT_FALSE(engine->error());
        EXPECT_TRUE(heads().contains(c.adding ? QStringLiteral("0007 Fixed") : QStringLiteral("0001 Fixed")));
        // Undoes what the corrected save stored, so the next case starts from the same three
        // heads.
        db->run(QStringLiteral("DELETE FROM Head WHERE CODE = '0007'"));
        db->run(QStringLiteral("UPDATE Head SET NAME = 'Alice' WHERE CODE = '0001'"));
    }
}

TEST_P(RecordEngineTest, TheWindowsRowsShareTheRecordsUnitOfWork)
{
    // The point at which the save breaks: at the record itself, in the rows written before it, or
    // in the step after it.
    enum class Fails { Nothing, Record, RowsBefore, RowsAfter };
    struct Case {
        const char* what;
        const char* code;
        Fails fails;
        const char* heads;
        const char* lines;
    };
    const Case cases[] = {
        {"both kept", "0004", Fails::Nothing, "4", "2"},
        {"the record refused: its rows go too", "0001", Fails::Record, "3", "1"},
        {"the rows refused: the record goes too", "0004", Fails::RowsBefore, "3", "1"},
        {"the step after the record fails: both go", "0004", Fails::RowsAfter, "3", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Back to three heads and the one line of 0002. A save kept whole therefore gives 4 and 2,
        // one undone gives 3 and 1.
        db->run(QStringLiteral("DELETE FROM Head WHERE CODE = '0004'"));
        db->run(QStringLiteral("DELETE FROM Detail WHERE CODE <> '0002'"));
        reopen();
        // Three steps are handed over: the writes before the record's own, those that go with a
        // delete (none here), and those after the record's write.
        engine->setRelatedWrites(
            [&] {
                // Before the record's write, under the key the window shows.
                gConnection->Execute(QStringLiteral("INSERT INTO Detail (CODE, TXT) VALUES (?, ?)"),
                                     {vb::Variant(QString::fromLatin1(c.code)), vb::Variant(QStringLiteral("a line"))});
                // Raised after the insert has run, so the line count of 1 proves that the insert
                // was taken back and not merely skipped.
                if (c.fails == Fails::RowsBefore)
                    vb::Raise(5, QStringLiteral("the lines cannot be written"));
            },
            {},
            [&] {
                // By now both the line and the record have been written, and both must be undone.
                if (c.fails == Fails::RowsAfter)
                    vb::Raise(5, QStringLiteral("the columns after the record cannot be written"));
            });
        // For the case with key 0001 the line is inserted first and only then is the record
        // refused as a duplicate, so the line has to go as well.
        engine->add();
        const bool saved = engine->save(typed(c.code, "With lines"));
        EXPECT_EQ(saved, c.fails == Fails::Nothing) << (failures.empty() ? "" : failures[0].text.toStdString());
        // A failure in the window's own rows is treated like a refused record: the engine stays
        // adding, so the user can try again.
        EXPECT_EQ(engine->mode(), saved ? RecordMode::Browse : RecordMode::Adding);
        EXPECT_EQ(failures.size(), saved ? 0u : 1u);
        EXPECT_EQ(stored(QStringLiteral("Head")), QString::fromLatin1(c.heads));
        EXPECT_EQ(stored(QStringLiteral("Detail")), QString::fromLatin1(c.lines));
    }

    // A delete takes the record's rows with it, or leaves both.
    for (bool fail : {true, false}) {
        SCOPED_TRACE(fail ? "the rows' delete fails" : "the rows' delete goes through");
        reopen();
        engine->setRelatedWrites({}, [&] {
            // The key is read from the current record, so this step relies on the record being
            // deleted still being the current one.
            gConnection->Execute(QStringLiteral("DELETE FROM Detail WHERE CODE = ?"),
                                 {engine->records().value(QStringLiteral("CODE"))});
            if (fail)
                vb::Raise(5, QStringLiteral("the lines cannot be deleted"));
        });
        // 0002 is the only head that has a line in Detail.
        engine->move(RecordAction::NextRecord);
        ASSERT_EQ(shownCode(), QStringLiteral("0002"));
        EXPECT_EQ(engine->remove(), !fail);
        EXPECT_EQ(engine->mode(), RecordMode::Browse);
        EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM Head WHERE CODE = '0002'")),
                  QString::fromLatin1(fail ? "1" : "0"));
        EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM Detail WHERE CODE = '0002'")),
                  QString::fromLatin1(fail ? "1" : "0"));
    }
}

// Whether there are records is asked without their count: over a large
// read on a server, the toolbar and the moves near the first record leave
// the rest of the rows unread; the count, when asked, is every row's.
TEST_P(RecordEngineTest, AnyRecordsIsAnsweredWithoutTheCount)
{
    addHeads(kMore);
    reopen();
    // The toolbar needs to know only whether there is a record, not how many.
    EXPECT_EQ(engine->toolbar().positions(), kBrowse);
    EXPECT_TRUE(engine->hasRecords());
    EXPECT_TRUE(engine->move(RecordAction::NextRecord));
    EXPECT_TRUE(engine->move(RecordAction::PreviousRecord));
    EXPECT_TRUE(engine->move(RecordAction::PreviousRecord));  // stays on the first, with a beep
    EXPECT_TRUE(engine->move(RecordAction::FirstRecord));
    EXPECT_EQ(shownCode(), QStringLiteral("0001"));
    // On a server the rows must still be coming after these moves; on the other engine there is
    // never such a read, so both sides are false.
    EXPECT_EQ(rowsComing(), onServer());
    // The count was taken with the read's start: asking it reads nothing on.
    EXPECT_EQ(engine->count(), 3 + kMore);
    EXPECT_EQ(rowsComing(), onServer());
    // The last record cannot be shown before all rows have come in, so this move ends the read.
    EXPECT_TRUE(engine->move(RecordAction::LastRecord));
    EXPECT_FALSE(rowsComing());
    EXPECT_TRUE(engine->move(RecordAction::NextRecord));  // stays on the last
    EXPECT_EQ(shownCode(), QStringLiteral("1399"));
    EXPECT_EQ(engine->counterText(), QStringLiteral("403/403"));

    // An empty source: Exit and Add alone, and the moves change nothing.
    reopen(QStringLiteral("SELECT CODE, NAME FROM Head WHERE CODE = 'none'"));
    EXPECT_FALSE(engine->hasRecords());
    // Compared with the mode table's own answer for a count of 0, so the expectation follows that
    // table.
    EXPECT_EQ(engine->toolbar().positions(), ToolbarStateOf(RecordMode::Browse, 0, true, {}).positions());
    for (RecordAction action : {RecordAction::FirstRecord, RecordAction::PreviousRecord, RecordAction::NextRecord,
                                RecordAction::LastRecord}) {
        // A move over nothing answers true and stays at the end, without an error.
        EXPECT_TRUE(engine->move(action));
        EXPECT_TRUE(engine->records().IsEOF());
    }
    EXPECT_EQ(engine->counterText(), QStringLiteral("0/0"));
    EXPECT_TRUE(failures.empty());
}

// The counter shows the position among every record of the source, on a
// server from the first rows read (the rest still coming): through moves,
// an add, a delete, and a row another user adds after the open, which the
// source shows only once read again.
TEST_P(RecordEngineTest, TheCounterCountsEveryRecordOfTheSource)
{
    addHeads(kMore);
    reopen();
    EXPECT_EQ(engine->counterText(), QStringLiteral("1/403"));
    EXPECT_EQ(engine->countForTrace(), QStringLiteral("403"));
    // Stored behind the engine's back, under a key that sorts before all the others.
    db->run(QStringLiteral("INSERT INTO Head (CODE, NAME) VALUES ('0000', 'Other user')"));
    EXPECT_TRUE(engine->move(RecordAction::NextRecord));
    EXPECT_EQ(engine->counterText(), QStringLiteral("2/403"));
    EXPECT_EQ(rowsComing(), onServer());

    EXPECT_TRUE(engine->add());
    // The blank record being added is counted already: 403 + 1. Saving it below changes neither
    // the count nor the position.
    EXPECT_EQ(engine->counterText(), QStringLiteral("404/404"));
    EXPECT_TRUE(engine->save(typed("2000", "Zed")));
    EXPECT_EQ(engine->counterText(), QStringLiteral("404/404"));
    EXPECT_EQ(shownCode(), QStringLiteral("2000"));
    EXPECT_TRUE(engine->move(RecordAction::FirstRecord));
    // Removes 0001, which brings 404 down to 403. The record shown next is 0002, as the other
    // user's 0000 is not known to the engine yet.
    EXPECT_TRUE(engine->remove());
    EXPECT_EQ(engine->counterText(), QStringLiteral("1/403"));
    EXPECT_EQ(shownCode(), QStringLiteral("0002"));

    // Reading again brings in 0000 and puts it first: 403 + 1 = 404, the number stored in the
    // table.
    EXPECT_TRUE(engine->requery());
    EXPECT_EQ(engine->counterText(), QStringLiteral("1/404"));
    EXPECT_EQ(shownCode(), QStringLiteral("0000"));
    EXPECT_TRUE(engine->move(RecordAction::LastRecord));
    EXPECT_EQ(engine->counterText(), QStringLiteral("404/404"));
    EXPECT_EQ(stored(QStringLiteral("Head")), QStringLiteral("404"));

    reopen(QStringLiteral("SELECT CODE, NAME FROM Head WHERE CODE = 'none' ORDER BY CODE"));
    EXPECT_EQ(engine->counterText(), QStringLiteral("0/0"));
    EXPECT_EQ(engine->countForTrace(), QStringLiteral("0"));
    EXPECT_TRUE(failures.empty());
}

// Without this line the TEST_P bodies above would not run at all; engineCaseName puts the engine
// into each test's name.
INSTANTIATE_TEST_SUITE_P(Engines, RecordEngineTest, bothEngines(), engineCaseName);

}  // namespace
