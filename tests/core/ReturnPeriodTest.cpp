// The period rules of the return windows, PP30 and the VAT registers: what
// a pick in the period lists reloads and copies in each mode, the lists'
// entries, and where a stored year stands in the year list.
#include "core/returns/ReturnPeriod.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using returns::PeriodCopy;
using returns::PeriodReload;

namespace {

const RecordMode kModes[] = {RecordMode::Browse, RecordMode::Adding, RecordMode::Editing,
                             RecordMode::SearchCriteria, RecordMode::SearchResults};

const char* nameOf(RecordMode mode)
{
    switch (mode) {
    case RecordMode::Browse: return "Browse";
    case RecordMode::Adding: return "Adding";
    case RecordMode::Editing: return "Editing";
    case RecordMode::SearchCriteria: return "SearchCriteria";
    case RecordMode::SearchResults: return "SearchResults";
    }
    return "?";
}

}  // namespace

TEST(ReturnPeriod, APickReloadsAndCopiesByTheRuleAndTheMode)
{
    struct Case {
        const char* rule;
        std::function<bool(RecordMode)> answer;
        // Browse, Adding, Editing, SearchCriteria, SearchResults
        bool expected[5];
    } cases[] = {
        // PND3 reloads always but while the criteria are typed.
        {"reload unless searching", [](RecordMode m) { return returns::PickReloads(PeriodReload::UnlessSearching, m); },
         {true, true, true, false, true}},
        // PND53 reloads after Add, Edit or a finished search; not after a
        // save, a cancel, a delete or a move.
        {"reload while adding or editing",
         [](RecordMode m) { return returns::PickReloads(PeriodReload::WhileAddingOrEditing, m); },
         {false, true, true, false, true}},
        {"reload never", [](RecordMode m) { return returns::PickReloads(PeriodReload::Never, m); },
         {false, false, false, false, false}},
        // The certificate returns copy the period at the toolbar's Save,
        // Add and search.
        {"copy at the toolbar", [](RecordMode m) { return returns::PickCopies(PeriodCopy::AtToolbar, m); },
         {false, false, false, false, false}},
        // PP30.
        {"copy on the pick", [](RecordMode m) { return returns::PickCopies(PeriodCopy::OnPick, m); },
         {true, true, true, true, true}},
        // The VAT registers: browsing shows the stored period.
        {"copy unless browsing", [](RecordMode m) { return returns::PickCopies(PeriodCopy::OnPickUnlessBrowsing, m); },
         {false, true, true, true, true}},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(std::string(c.rule) + " in " + nameOf(kModes[i]));
            EXPECT_EQ(c.answer(kModes[i]), c.expected[i]);
        }
    }
}

TEST(ReturnPeriod, TheListsHoldTheThaiMonthsAndTheRangeOfYears)
{
    const QStringList months = returns::MonthNames();
    ASSERT_EQ(months.size(), 12);
    EXPECT_EQ(months.front(), QStringLiteral("มกราคม"));
    EXPECT_EQ(months[6], QStringLiteral("กรกฏาคม"));
    EXPECT_EQ(months.back(), QStringLiteral("ธันวาคม"));

    // The return editors' rule: four years back, seven on, twelve in all.
    const returns::PeriodRule rule;
    const QStringList years = returns::YearTexts(2567 + rule.firstYear, 2567 + rule.lastYear);
    ASSERT_EQ(years.size(), 12);
    EXPECT_EQ(years.front(), QStringLiteral("2563"));
    EXPECT_EQ(years.back(), QStringLiteral("2574"));
    EXPECT_TRUE(returns::YearTexts(2570, 2569).isEmpty());
}

TEST(ReturnPeriod, AStoredYearStandsInItsPlace)
{
    const QStringList years{QStringLiteral("2563"), QStringLiteral("2564"), QStringLiteral("2565")};
    struct Case {
        const char* name;
        QString stored;
        bool keeps;
        int index;
        bool insert;
    } cases[] = {
        {"in the list", QStringLiteral("2564"), false, 1, false},
        {"in the list, kept", QStringLiteral("2564"), true, 1, false},
        {"before the list, not kept", QStringLiteral("2550"), false, -1, false},
        {"before the list, kept", QStringLiteral("2550"), true, 0, true},
        {"after the list, kept", QStringLiteral("2580"), true, 3, true},
        {"empty", QString(), true, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const returns::YearPlace place = returns::PlaceOfYear(years, c.stored, c.keeps);
        EXPECT_EQ(place.index, c.index);
        EXPECT_EQ(place.insert, c.insert);
    }
}
