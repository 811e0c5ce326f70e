// The record toolbar's state as one function of the mode, the records and
// the window's switches: the table RecordMode states, case by case.

#include "core/record/ToolbarState.h"

#include <gtest/gtest.h>

namespace {

ToolbarSwitches none()
{
    return {};
}

ToolbarSwitches noPrint()
{
    ToolbarSwitches s;
    s.print = false;
    return s;
}

ToolbarSwitches singleRecord()
{
    ToolbarSwitches s;
    s.add = s.remove = s.search = s.print = false;
    return s;
}

ToolbarSwitches noDelete()
{
    ToolbarSwitches s;
    s.remove = false;
    return s;
}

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
        {"browsing records", M::Browse, 3, true, none(), "1 2 3 5 6 8 10 11 14 15"},
        {"browsing one record", M::Browse, 1, true, none(), "1 2 3 5 6 8 10 11 14 15"},
        {"the empty table", M::Browse, 0, true, none(), "1 8"},
        {"records that could not be read", M::Browse, 0, false, none(), "8"},
        {"adding", M::Adding, 4, true, none(), "4 7"},
        {"adding into the empty table", M::Adding, 1, true, none(), "4 7"},
        {"editing", M::Editing, 3, true, none(), "4 7"},
        {"typing the criteria", M::SearchCriteria, 4, true, none(), "4 5"},
        {"the matches", M::SearchResults, 2, true, none(), "3 4 7 10 11 14 15"},
        {"no match", M::SearchResults, 0, true, none(), "4"},
        // The window's switches hold in every mode.
        {"browsing without printing", M::Browse, 3, true, noPrint(), "1 2 3 5 8 10 11 14 15"},
        {"one record kept", M::Browse, 1, true, singleRecord(), "2 8 10 11 14 15"},
        {"one record kept, editing", M::Editing, 1, true, singleRecord(), "4 7"},
        {"one record kept, none yet", M::Browse, 0, true, singleRecord(), "8"},
        {"a record that must stay", M::Browse, 3, true, noDelete(), "1 2 5 6 8 10 11 14 15"},
        {"a match that must stay", M::SearchResults, 1, true, noDelete(), "4 7 10 11 14 15"},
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
                const ToolbarState s = ToolbarStateOf(mode, records, read, singleRecord());
                const bool browsing = mode == RecordMode::Browse;
                EXPECT_EQ(s.enabled(RecordAction::Exit), browsing);
                EXPECT_EQ(s.enabled(RecordAction::Cancel), !browsing);
                // Save only with a record to write.
                EXPECT_FALSE(browsing && s.enabled(RecordAction::Save));
            }
        }
    }
}
