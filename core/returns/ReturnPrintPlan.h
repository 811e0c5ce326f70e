#pragma once

#include "core/returns/ReportViewerMember.h"

#include <functional>
#include <memory>
#include <vector>

namespace ado {
class Recordset;
}
namespace reports {
class Report;
}

namespace returns {

// What one report-viewer window of a return's print shows.
enum class PrintPart {
    Cover,          // the cover, filled by name
    Pages,          // the attachment pages, bound to their rows
    CoverAndPages,  // both in one report
};

// One viewer of a print: which report-viewer member shows which part.
struct PrintPlanRow {
    ReportViewerMember viewer;
    PrintPart part;
};

// A return's print, as the viewers it opens in their order.
using PrintPlan = std::vector<PrintPlanRow>;

// One step of a print: open the row's viewer, fill its cover, bind its
// pages' rows, or ready its pages' report.
enum class PrintStep { Open, FillCover, BindPages, PreparePages };

struct PrintStepOf {
    int row;  // index of the plan's row
    PrintStep step;

    bool operator==(const PrintStepOf&) const = default;
};

// The steps of a plan in their order: each viewer is opened and filled
// before the next is opened; pages are bound before they are readied.
std::vector<PrintStepOf> PrintSteps(const PrintPlan& plan);

// What a print fills its viewers with.
struct PrintFill {
    std::function<void(reports::Report& cover)> cover;
    std::function<std::shared_ptr<ado::Recordset>()> pages;
    // Nothing to do when empty.
    std::function<void(reports::Report& pages)> preparePages;
};

// Binds a report to its pages' rows and checks them against the fields
// its layout binds: a field the rows lack raises vb::Error naming the
// layout and the field.
void bindCheckedPages(reports::Report& report, const std::shared_ptr<ado::Recordset>& rows);

}  // namespace returns
