#pragma once

#include "core/printing/ReportViewerWindow.h"
#include "withholding/pnd2data/Pnd2Pages.h"

#include <vector>

// The PND2 and PND2K prints in their viewers.
namespace pnd2 {

// Opens both viewers, filled from the lines and boxes as they stand and
// the month list's pick (0..11, -1 none; PND2K has no month); they are
// shown in order by the caller. A missing layout or object, a filing date
// that is no date or a line that cannot be printed raises vb::Error
// naming it, no viewer open.
std::vector<ReportViewerWindow*> openReturnViewers(Pnd2Form form, const LineTable& lines,
                                                   const lineentry::BoxReader& boxes, int monthIndex);

}  // namespace pnd2
