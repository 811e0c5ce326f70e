// Searching: the filter each column type gets from what was typed, typed
// wildcards and apostrophes as text, and where the window lands when the
// search ends, also when its record has gone meanwhile.

#include "RecordTestSupport.h"

using namespace recordtest;

namespace {

// Runs searches through the toolbar and checks which records the window browses, what is stored
// and where the window lands afterwards. The first click of Search opens blank criteria, text is
// put in the boxes, and the second click runs the search. Cancel, Save or Delete then ends it and
// brings back the full set. Record keys are read from the window's own recordset, so a reader has
// to put its position back.
struct RecordSearch : RecordFixture {
    // The added rows tell text from wildcards. If "%" matched anything, "50%" would find both 0005
    // ("50% off") and 0006 ("500 units"); only 0005 is expected. The doubled apostrophe is SQL for
    // a single one, so 0004 holds O'Neil.
    QStringList searchRows()
    {
        return threeRecords()
            + QStringList{insert(QStringLiteral("'0004', 'O''Neil', 'ab', 1, NULL, NULL, NULL, NULL, NULL")),
                          insert(QStringLiteral("'0005', '50% off', NULL, NULL, NULL, NULL, NULL, NULL, NULL")),
                          insert(QStringLiteral("'0006', '500 units', NULL, NULL, NULL, NULL, NULL, NULL, NULL")),
                          insert(QStringLiteral("'0007', 'star * here', NULL, NULL, NULL, NULL, NULL, NULL, NULL"))};
    }

    // The keys of the records the window browses, in order.
    QStringList browsed(frmRecordTest& w)
    {
        QStringList codes;
        ado::Recordset& rs = w.PrimaryCLS->adoPrimaryRS();
        // An empty set has no current record whose bookmark could be taken.
        if (rs.RecordCount() == 0)
            return codes;
        // The walk below moves the window's own recordset and ends past its last record. Without
        // going back to this bookmark, the next click would start from the wrong place.
        const vb::Variant at = rs.Bookmark();
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            codes << vb::TextOf(rs.value(0));
        rs.setBookmark(at);
        return codes;
    }
};

}  // namespace

TEST_F(RecordSearch, EachColumnTypeIsSearchedItsOwnWay)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, const char*>> typed;
        // An empty string and nullptr differ: "" is a search that ran and found nothing, nullptr
        // one that was refused with a message before it ran.
        const char* found;  // keys, or nullptr when the criteria are refused
    };
    const Case cases[] = {
        {"text anywhere in a Unicode text column, any case", {{1, "LI"}}, "0001"},
        {"a fixed-text column: the whole value, any case", {{2, "ab"}}, "0001 0004"},
        {"a long: that number", {{3, "5"}}, "0001"},
        {"a date: that day", {{5, "05/03/2023"}}, "0001"},
        {"a date-time: the whole day", {{6, "05/03/2023"}}, "0001"},
        {"an apostrophe is text", {{1, "O'Neil"}}, "0004"},
        {"a percent sign is text", {{1, "50%"}}, "0005"},
        {"an asterisk is text", {{1, "*"}}, "0007"},
        {"a bracket is text", {{1, "["}}, ""},
        {"two criteria, both must hold", {{1, "Bob"}, {2, "ab"}}, ""},
        {"two criteria", {{1, "li"}, {2, "AB"}}, "0001"},
        {"no criteria: every record", {}, "0001 0002 0003 0004 0005 0006 0007"},
        {"a key typed into the key box", {{0, "0003"}}, "0003"},
        {"no date for a date column", {{5, "31/02/2023"}}, nullptr},
        {"no number for a number column", {{3, "five"}}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(searchRows());
        frmRecordTest& w = window();
        // Leaves the first record, so that the return to 0007 after Cancel cannot be mistaken for
        // a plain jump to the start.
        click(w, QStringLiteral("LastRecord"));
        click(w, QStringLiteral("Search"));
        for (const auto& [box, text] : c.typed)
            w.txtFieldData(box).setText(QString::fromUtf8(text));
        click(w, QStringLiteral("Search"));
        if (!c.found) {
            // The criteria stay to be corrected.
            ASSERT_EQ(msgs.shown().size(), 1u);
            // Still the buttons of the criteria: Cancel, and Search to try again.
            EXPECT_EQ(enabledButtons(w), QStringLiteral("4 5"));
            EXPECT_EQ(w.txtFieldData(c.typed.front().first).Text(), QString::fromUtf8(c.typed.front().second));
            click(w, QStringLiteral("Cancel"));
        } else {
            EXPECT_TRUE(msgs.shown().empty());
            EXPECT_EQ(browsed(w).join(QLatin1Char(' ')), QString::fromLatin1(c.found));
            // Tests the first character: an empty string starts with its terminator, so a search
            // without a match expects Cancel alone.
            EXPECT_EQ(enabledButtons(w), QString::fromLatin1(*c.found ? "3 4 7 10 11 14 15" : "4"));
            click(w, QStringLiteral("Cancel"));
        }
        // Cancel ends the search on the full set, on the record shown before.
        EXPECT_EQ(browsed(w).size(), 7);
        EXPECT_EQ(codeShown(w), QStringLiteral("0007"));
        EXPECT_EQ(enabledButtons(w), QStringLiteral("1 2 3 5 6 8 10 11 14 15"));
        nextCase();
    }
}

TEST_F(RecordSearch, SaveAndDeleteEndTheSearch)
{
    open(searchRows());
    frmRecordTest& w = window();
    // Makes 0002 the record to come back to when the search ends.
    click(w, QStringLiteral("NextRecord"));
    click(w, QStringLiteral("Search"));
    w.txtFieldData(1).setText(QStringLiteral("o"));
    click(w, QStringLiteral("Search"));
    EXPECT_EQ(browsed(w).join(QLatin1Char(' ')), QStringLiteral("0002 0003 0004 0005"));
    // A found record edited and saved; the window browses the full set
    // again, on the record shown before the search.
    click(w, QStringLiteral("NextRecord"));
    // No click of Edit comes first: the boxes of a found record, except its key, are open for
    // typing.
    w.txtFieldData(1).setText(QStringLiteral("Caroline"));
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(w.log.last(), QStringLiteral("after Save true"));
    EXPECT_FALSE(w.PrimaryCLS->IsSearch());
    EXPECT_EQ(browsed(w).size(), 7);
    EXPECT_EQ(codeShown(w), QStringLiteral("0002"));
    EXPECT_TRUE(storedRows().join(QLatin1Char(' ')).contains(QStringLiteral("0003|Caroline|")));

    click(w, QStringLiteral("Search"));
    // Only 0006 ("500 units") matches, so that is the record deleted, leaving six of the seven.
    w.txtFieldData(1).setText(QStringLiteral("units"));
    click(w, QStringLiteral("Search"));
    msgs.answer(vb::vbYes);
    click(w, QStringLiteral("Delete"));
    EXPECT_FALSE(w.PrimaryCLS->IsSearch());
    EXPECT_EQ(browsed(w).size(), 6);
    EXPECT_EQ(enabledButtons(w), QStringLiteral("1 2 3 5 6 8 10 11 14 15"));
    EXPECT_EQ(enabledBoxes(w), QStringLiteral("---------"));
}

TEST_F(RecordSearch, LeavingARecordTypedIntoAsks)
{
    open(searchRows());
    frmRecordTest& w = window();
    // The search starts from the first record and lands on 0002, the first name containing an "o".
    click(w, QStringLiteral("Search"));
    w.txtFieldData(1).setText(QStringLiteral("o"));
    click(w, QStringLiteral("Search"));

    // No gives up what was typed.
    w.txtFieldData(1).setText(QStringLiteral("Bobby"));
    msgs.answer(vb::vbNo);
    // The move raises the question and still goes on to 0003 after a No; only the typed text is
    // lost.
    click(w, QStringLiteral("NextRecord"));
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("Do you want to save edited current record?"));
    EXPECT_EQ(msgs.last().title, QStringLiteral("Save Edit Data"));
    EXPECT_EQ(msgs.last().style, vb::vbYesNo + vb::vbCritical + vb::vbDefaultButton2);
    EXPECT_EQ(codeShown(w), QStringLiteral("0003"));
    EXPECT_FALSE(storedRows().join(QLatin1Char(' ')).contains(QStringLiteral("Bobby")));

    // Yes keeps it, written as the record is left.
    w.txtFieldData(1).setText(QStringLiteral("Carla"));
    msgs.answer(vb::vbYes);
    // The text belongs to 0003, the record being left, so it must be stored there although 0002 is
    // shown afterwards.
    click(w, QStringLiteral("PreviousRecord"));
    EXPECT_EQ(codeShown(w), QStringLiteral("0002"));
    EXPECT_TRUE(storedRows().join(QLatin1Char(' ')).contains(QStringLiteral("0003|Carla")));

    // Nothing typed: no question.
    click(w, QStringLiteral("NextRecord"));
    // The list of messages keeps growing, so two means that this last move added none.
    EXPECT_EQ(msgs.shown().size(), 2u);
}

TEST_F(RecordSearch, TheRecordShownBeforeIsGoneTheNearestIsShown)
{
    struct Case {
        const char* what;
        // The condition of the DELETE. Each case searches from 0003, the last of three records, so
        // "CODE = '0003'" removes the very record the window would return to.
        const char* deleted;   // deleted by another program while searching
        const char* endsWith;  // "Cancel" or "Save"
        // Shows that the place is worked out anew: with 0001 gone, 0003 is still found but is now
        // "2/2". With 0003 itself gone, 0002 is the nearest one left.
        const char* counter;
        const char* code;
    };
    const Case cases[] = {
        {"the record itself", "CODE = '0003'", "Cancel", "2/2", "0002"},
        {"a record before it", "CODE = '0001'", "Cancel", "2/2", "0003"},
        {"every record", "1 = 1", "Cancel", "0/0", ""},
        {"the record itself, saving a found one", "CODE = '0003'", "Save", "2/2", "0002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(threeRecords());
        frmRecordTest& w = window();
        click(w, QStringLiteral("LastRecord"));
        click(w, QStringLiteral("Search"));
        w.txtFieldData(1).setText(QStringLiteral("Bob"));
        click(w, QStringLiteral("Search"));
        // Goes straight to the database, past the window and its delete question, while the search
        // results are on show.
        gConnection->Execute(QStringLiteral("DELETE FROM Fixture WHERE ") + QString::fromLatin1(c.deleted));
        // Nothing was typed into the found record, so Save serves here only to end the search.
        click(w, QString::fromLatin1(c.endsWith));
        EXPECT_EQ(w.txtRecords.Text(), QString::fromLatin1(c.counter));
        EXPECT_EQ(codeShown(w), QString::fromLatin1(c.code));
        nextCase();
    }
}
