#pragma once

#include "core/returns/CoverFiller.h"
#include "platform/reports/Report.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

// The text objects a certificate return's print step sets on its cover by
// name, the same on every such form: the withholder's name, address parts
// and postcode cells, branch, the four amount pairs, year, filing date,
// signer, the tax-id cells of a 10- and a 13-character id, the additional
// filing's number and the counts.
inline QStringList returnCoverTexts()
{
    QStringList names = {"TextPuharkName", "TextAddr12",     "TextBranch",   "TextAmount",   "TextAmount2",
                         "TextHarkvi",     "TextHarkvi2",    "TextOther",    "TextOther2",   "TextTotal",
                         "TextTotal2",     "TextTotalThai",  "TextYear",     "TextPayDay",   "TextPayMonth",
                         "TextPayYear",    "TextPayName",    "TextPosition", "TextAdditional", "TextRecCount",
                         "TextPages"};
    for (int i = 1; i <= 10; ++i)
        names << QStringLiteral("TextAddr%1").arg(i);
    for (int i = 1; i <= 5; ++i)
        names << QStringLiteral("TextP%1").arg(i);
    for (int i = 15; i <= 24; ++i)
        names << QStringLiteral("Text%1").arg(i);
    for (int i = 1301; i <= 1313; ++i)
        names << QStringLiteral("TextVatId%1").arg(i);
    return names;
}

// Every object a cover's table writes or shows, and the names a form's
// list gives, as sets to compare.
inline std::set<QString> coverTableObjects(const returns::CoverTable& table)
{
    std::set<QString> reached;
    for (const returns::CoverEntry& e : table) {
        if (e.objects.isEmpty())
            reached.insert(e.object);
        for (const QString& object : e.objects)
            reached.insert(object);
    }
    return reached;
}

inline std::set<QString> nameSet(const QStringList& names)
{
    return {names.begin(), names.end()};
}

// Each object's text on a filled cover, as expected.
inline void expectCoverTexts(const reports::Report& report,
                             const std::vector<std::pair<const char*, const char*>>& texts)
{
    for (const auto& [object, text] : texts)
        EXPECT_EQ(report.text(QString::fromLatin1(object)), QString::fromUtf8(text)) << object;
}
