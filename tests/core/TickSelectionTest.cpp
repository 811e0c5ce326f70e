// The tick selection: which lines are ticked, their switches and the
// groups of a ticked line and the rows that continue it.

#include "core/lines/TickSelection.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr TickMark N = TickMark::None;
constexpr TickMark U = TickMark::Unticked;
constexpr TickMark T = TickMark::Ticked;

TickSelection selection(std::vector<TickMark> marks)
{
    TickSelection s;
    s.assign(std::move(marks));
    return s;
}

TEST(TickSelection, ToggleSwitchesOnlyMarkedRows)
{
    struct Case {
        const char* name;
        int row;
        bool switched;
        TickMark after;
    };
    const Case cases[] = {
        {"an empty box is ticked", 1, true, T},
        {"a ticked box is cleared", 2, true, U},
        {"a continuation row has no mark", 3, false, N},
        {"row 0 is the header", 0, false, N},
        {"a row past the last", 4, false, N},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TickSelection s = selection({U, T, N});
        EXPECT_EQ(s.toggle(c.row), c.switched);
        EXPECT_EQ(s.mark(c.row), c.after);
    }
}

TEST(TickSelection, SetAllAndCount)
{
    TickSelection s = selection({U, N, T, U, N});
    EXPECT_EQ(s.tickedCount(), 1);
    s.setAll(true);
    EXPECT_EQ(s.tickedCount(), 3);
    EXPECT_EQ(s.mark(2), N);
    s.setAll(false);
    EXPECT_EQ(s.tickedCount(), 0);
    EXPECT_EQ(s.mark(3), U);
    EXPECT_EQ(s.mark(5), N);
}

TEST(TickSelection, TickedGroupsTakeTheContinuationRows)
{
    struct Case {
        const char* name;
        std::vector<TickMark> marks;
        std::vector<int> refused;  // rows `continues` turns down
        std::vector<std::vector<int>> groups;
    };
    const std::vector<Case> cases = {
        {"nothing ticked", {U, N, U}, {}, {}},
        {"a ticked line with its continuations", {T, N, N, U, N}, {}, {{1, 2, 3}}},
        {"an unticked line's continuations stay out", {U, N, T, N}, {}, {{3, 4}}},
        {"two ticked lines side by side", {T, T, N}, {}, {{1}, {2, 3}}},
        {"a refused row ends the group", {T, N, N, N}, {3}, {{1, 2}}},
        {"the last row ends the search", {N, T}, {}, {{2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TickSelection s = selection(c.marks);
        const auto groups = s.tickedGroups([&c](int row) {
            return std::find(c.refused.begin(), c.refused.end(), row) == c.refused.end();
        });
        EXPECT_EQ(groups, c.groups);
    }
}

}  // namespace
