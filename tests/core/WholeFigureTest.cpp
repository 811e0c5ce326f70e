// A figure read from a box only when the whole text is one: what a window
// works out while a box is typed into never comes from part of the text.

#include "core/values/WholeFigure.h"

#include <gtest/gtest.h>

TEST(WholeFigure, OnlyATextThatIsAFigureEndToEndGivesOne)
{
    struct Case {
        const char* text;
        std::optional<qint64> scaled;  // in ten-thousandths; none: no figure
    } cases[] = {
        {"12", 120000},
        {"1,200.50", 12005000},
        {"0.5", 5000},
        {" 7 ", 70000},
        {"-1,234,567.5", -12345675000},
        {"+3", 30000},
        {"1234567", 12345670000},
        {".5", 5000},
        {"999,999", 9999990000},
        // A figure typed only in part.
        {"12abc", std::nullopt},
        {"1.2.3", std::nullopt},
        {"-", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"1e3", std::nullopt},
        // Separators out of place: the run time's conversions pass them.
        {"12,3,4", std::nullopt},
        {"1,2", std::nullopt},
        {"1234,567", std::nullopt},
        {"1,234,56", std::nullopt},
        {"1,234,", std::nullopt},
        {"-12,3", std::nullopt},
        {"1,234.5,6", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        const std::optional<Money> figure = WholeFigure(text);
        const std::optional<vb::Currency> factor = WholeFactor(text);
        EXPECT_EQ(figure ? std::optional<qint64>(figure->scaled()) : std::nullopt, c.scaled);
        EXPECT_EQ(factor ? std::optional<qint64>(factor->scaled()) : std::nullopt, c.scaled);
    }
}
