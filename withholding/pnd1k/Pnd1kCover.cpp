/*
 * Derives the annual PND1K print from the monthly one. The header columns and the cover table are
 * copied from their pnd1 counterparts and then altered, so a change to the monthly form flows
 * through unless it is overridden here. printSource joins them with the plan and the annual page
 * source, and both printFill and openReturnViewers work from it.
 */
#include "withholding/pnd1k/Pnd1kCover.h"

#include "withholding/pnd1/Pnd1Cover.h"
#include "withholding/pnd1k/Pnd1kPages.h"

#include <algorithm>

using returns::CoverEntry;
using returns::CoverRule;
using returns::CoverTable;

namespace pnd1k {

const QStringList& headerColumns()
{
    static const QStringList columns = [] {
        // A copy, so the monthly list stays as it is. PT2 must land at index 51 for
        // BoxProvinceOffice, which holds only while the monthly list has 51 columns.
        QStringList c = pnd1::headerColumns();
        c[BoxAreaOffice] = QStringLiteral("PT1");
        c << QStringLiteral("PT2");
        return c;
    }();
    return columns;
}

const returns::PrintPlan& printPlan()
{
    static const returns::PrintPlan plan = {{ReportViewerMember::frmPrintPND1KHead, returns::PrintPart::Cover},
                                            {ReportViewerMember::frmPrintPND1KDetail, returns::PrintPart::Pages}};
    return plan;
}

const lineentry::PrintSource& printSource()
{
    // Unlike the monthly source, no step that shows payee names on the pages is given.
    static const lineentry::PrintSource source = {printPlan(), &pnd1kCoverTable(), headerColumns(), &pageSource()};
    return source;
}

returns::PrintFill printFill(const LineTable& lines, const lineentry::BoxReader& boxes)
{
    return lineentry::printFill(printSource(), {lines, boxes, -1});
}

std::vector<ReportViewerWindow*> openReturnViewers(const LineTable& lines, const lineentry::BoxReader& boxes)
{
    return lineentry::openPrint(printSource(), {lines, boxes, -1});
}

}  // namespace pnd1k

const CoverTable& pnd1kCoverTable()
{
    // The monthly cover's rows, in their order, with the annual form's
    // differences.
    static const CoverTable table = [] {
        const QStringList notOnTheAnnualForm = {QStringLiteral("TextOther"), QStringLiteral("TextOther2"),
                                                QStringLiteral("TextTotal"), QStringLiteral("TextTotal2")};
        CoverTable t;
        // Each entry is taken by value, so the edits below leave the shared monthly table
        // untouched.
        for (CoverEntry e : pnd1CoverTable()) {
            // The month ticks are matched by their common source, which drops all twelve with one
            // test.
            if (notOnTheAnnualForm.contains(e.object) || e.source == lineentry::MonthTickSource)
                continue;
            if (e.rule == CoverRule::Baht)
                e.rule = CoverRule::BahtOrEmpty;
            else if (e.rule == CoverRule::Satang)
                e.rule = CoverRule::SatangOrEmpty;
            if (e.object == QLatin1String("TextTotalThai"))
                e.source = QStringLiteral("GAMOUNT3");
            // The office ticks are pushed before the current entry to stand ahead of PicMT1. They
            // depend on the monthly table having that object; without it neither would be added.
            if (e.object == QLatin1String("PicMT1")) {
                t.push_back({QStringLiteral("PT1"), QStringLiteral("PT1"), CoverRule::PictureIfNotEmpty});
                t.push_back({QStringLiteral("PT2"), QStringLiteral("PT2"), CoverRule::PictureIfNotEmpty});
            }
            if (e.object == QLatin1String("TextBookNumber")) {
                t.push_back({QStringLiteral("TextPT1"), QStringLiteral("PT1")});
                t.push_back({QStringLiteral("TextPT2"), QStringLiteral("PT2")});
            }
            t.push_back(e);
        }
        // From the monthly 88 texts, four go and two come, giving 86; from its 16 pictures, twelve
        // go and two come, giving 6.
        return t;
    }();
    return table;
}
