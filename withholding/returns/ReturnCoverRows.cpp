/*
 * Supplies ready-made groups of cover rows and the two helpers that string them together. Each
 * group is a fresh table returned by value, so a caller can extend its copy without changing what
 * another return gets. Source columns are either fixed names or passed in by the caller, and the
 * rule in a row says how its value is to be printed. Row order within a group is kept when it is
 * appended.
 */
#include "withholding/returns/ReturnCoverRows.h"

using returns::CoverRule;
using returns::CoverTable;
using returns::numberedObjects;

namespace coverrows {

CoverTable joined(std::initializer_list<CoverTable> pieces)
{
    CoverTable t;
    // Pieces are copied in the order listed; an empty list gives an empty table.
    for (const CoverTable& piece : pieces)
        append(t, piece);
    return t;
}

void append(CoverTable& table, const CoverTable& piece)
{
    // The piece has to be a different table from the one extended, since a standard container may
    // not insert a range of its own elements into itself.
    table.insert(table.end(), piece.begin(), piece.end());
}

CoverTable withholder()
{
    CoverTable t = {{QStringLiteral("TextPuharkName"), QStringLiteral("PUHARK")}};
    // Stops at 10 because part 11 is the postcode, which is spread over cells and needs a row of
    // another form; part 12 follows it with the plain rule again.
    for (int part = 1; part <= 10; ++part) {
        t.push_back({QStringLiteral("TextAddr%1").arg(part), QStringLiteral("PUHARK_ADDR%1").arg(part),
                     CoverRule::TextIfNotEmpty});
    }
    // A row that fills several objects leaves the single object name empty and carries the list of
    // cells instead.
    t.push_back({QString(), QStringLiteral("PUHARK_ADDR11"), CoverRule::Characters,
                 numberedObjects(QStringLiteral("TextP"), 1, 5)});
    t.push_back({QStringLiteral("TextAddr12"), QStringLiteral("PUHARK_ADDR12"), CoverRule::TextIfNotEmpty});
    return t;
}

CoverTable filingDateAndSigner()
{
    return {
        {QStringLiteral("TextYear"), QStringLiteral("PND_YEAR")},
        {QStringLiteral("TextPayDay"), QStringLiteral("PRINT_DATE"), CoverRule::DateDay},
        {QStringLiteral("TextPayMonth"), QStringLiteral("PRINT_DATE"), CoverRule::DateMonthName},
        {QStringLiteral("TextPayYear"), QStringLiteral("PRINT_DATE"), CoverRule::DateBuddhistYear},
        {QStringLiteral("TextPayName"), QStringLiteral("PAY_NAME")},
        {QStringLiteral("TextPosition"), QStringLiteral("PAY_POSITION")},
    };
}

CoverTable taxIdCells()
{
    // Both rows read the same column and are always present. The closing number is the id length a
    // row is meant for and matches its cells: 15 to 24 makes 10, 1301 to 1313 makes 13. Changing a
    // range means changing its number too.
    return {
        {QString(), QStringLiteral("PUHARK_VATID"), CoverRule::Characters, numberedObjects(QStringLiteral("Text"), 15, 24),
         10},
        {QString(), QStringLiteral("PUHARK_VATID"), CoverRule::Characters,
         numberedObjects(QStringLiteral("TextVatId"), 1301, 1313), 13},
    };
}

CoverTable filingTicks()
{
    return {
        {QStringLiteral("PicNormal"), QStringLiteral("TYPE1"), CoverRule::PictureIfFlag},
        {QStringLiteral("PicAddi"), QStringLiteral("TYPE2"), CoverRule::PictureIfFlag},
    };
}

CoverTable monthTicks(const QString& source)
{
    return {{QString(), source, CoverRule::PictureByNumber, numberedObjects(QStringLiteral("PicM"), 1, 12)}};
}

CoverTable certificateAmounts()
{
    CoverTable t;
    const std::pair<QString, QString> amounts[] = {{QStringLiteral("TextAmount"), QStringLiteral("INCOME_TOTAL")},
                                                   {QStringLiteral("TextHarkvi"), QStringLiteral("VAT_TOTAL")},
                                                   {QStringLiteral("TextOther"), QStringLiteral("MONEY_OTHER")},
                                                   {QStringLiteral("TextTotal"), QStringLiteral("VAT_OTHER_TOTAL")}};
    // Both halves read the same column, and the satang object is the baht object's name with a 2
    // added, as in TextAmount and TextAmount2. The line-entry covers fill TextOther and TextOther2
    // by typed rules instead, so this group does not suit them.
    for (const auto& [object, source] : amounts) {
        t.push_back({object, source, CoverRule::Baht});
        t.push_back({object + QLatin1Char('2'), source, CoverRule::Satang});
    }
    return t;
}

CoverTable attachmentCounts(const QString& payeeCount, const QString& pageCount)
{
    // The page count feeds two rows, the printed number and the tick, so the two cannot disagree
    // about their source.
    return {
        {QStringLiteral("TextRecCount"), payeeCount},
        {QStringLiteral("TextPages"), pageCount},
        {QStringLiteral("PicAttached"), pageCount, CoverRule::PictureIfPositive},
    };
}

}  // namespace coverrows
