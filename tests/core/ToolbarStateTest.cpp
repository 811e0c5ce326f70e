// The record toolbar's state as one function of the mode, the records and
// the window's switches: the table RecordMode states, case by case.

#include "core/record/ToolbarState.h"

#include <gtest/gtest.h>

namespace {

const ToolbarSwitches kNone{};
const ToolbarSwitches kNoPrint{.print = false};
// A window that keeps one record and prints nothing (the company window).
const ToolbarSwitches kSingleRecord{.print = false, .add = false, .remove = false, .search = false};
// A record that must stay (the administrator among the users).
const ToolbarSwitches kNoDelete{.remove = false};

}  // namespace

TEST(ToolbarState, EachModeOffersItsButtons)
{
    struct Case {
        const char* what;
        RecordMode mode;
        int records;
        bool read;
        ToolbarSwitches switches;
        const char* buttons;
    };
    using M = RecordMode;
    const Case cases[] = {
        {"browsing records", M::Browse, 3, true, kNone, "1 2 3 5 6 8 10 11 14 15"},
        {"browsing one record", M::Browse, 1, true, kNone, "1 2 3 5 6 8 10 11 14 15"},
        {"the empty table", M::Browse, 0, true, kNone, "1 8"},
        {"records that could not be read", M::Browse, 0, false, kNone, "8"},
        {"adding", M::Adding, 4, true, kNone, "4 7"},
        {"adding into the empty table", M::Adding, 1, true, kNone, "4 7"},
        {"editing", M::Editing, 3, true, kNone, "4 7"},
        {"typing the criteria", M::SearchCriteria, 4, true, kNone, "4 5"},
        {"the matches", M::SearchResults, 2, true, kNone, "3 4 7 10 11 14 15"},
        {"no match", M::SearchResults, 0, true, kNone, "4"},
        // The window's switches hold in every mode.
        {"browsing without printing", M::Browse, 3, true, kNoPrint, "1 2 3 5 8 10 11 14 15"},
        {"one record kept", M::Browse, 1, true, kSingleRecord, "2 8 10 11 14 15"},
        {"one record kept, editing", M::Editing, 1, true, kSingleRecord, "4 7"},
        {"one record kept, none yet", M::Browse, 0, true, kSingleRecord, "8"},
        {"a record that must stay", M::Browse, 3, true, kNoDelete, "1 2 5 6 8 10 11 14 15"},
        {"a match that must stay", M::SearchResults, 1, true, kNoDelete, "4 7 10 11 14 15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ToolbarStateOf(c.mode, c.records, c.read, c.switches).positions().toStdString(), c.buttons);
    }
}

TEST(ToolbarState, ExitAndTheWayOutOfAModeAreNeverBothOff)
{
    // Whatever the mode, the records and the switches, the user can leave:
    // Exit while browsing, Cancel in every other mode.
    for (RecordMode mode : {RecordMode::Browse, RecordMode::Adding, RecordMode::Editing, RecordMode::SearchCriteria,
                            RecordMode::SearchResults}) {
        for (int records : {0, 1, 5}) {
            for (bool read : {true, false}) {
                SCOPED_TRACE(testing::Message() << "mode " << int(mode) << ", " << records << " records, read "
                                                << read);
                const ToolbarState s = ToolbarStateOf(mode, records, read, kSingleRecord);
                const bool browsing = mode == RecordMode::Browse;
                EXPECT_EQ(s.enabled(RecordAction::Exit), browsing);
                EXPECT_EQ(s.enabled(RecordAction::Cancel), !browsing);
                // Save only with a record to write.
                EXPECT_FALSE(browsing && s.enabled(RecordAction::Save));
            }
        }
    }
}
