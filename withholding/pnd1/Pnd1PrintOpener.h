#pragma once

#include "core/printing/ReportViewerWindow.h"
#include "withholding/returns/LineEntryPages.h"

#include <vector>

// The PND1 print in its viewers.
namespace pnd1 {

// Opens both viewers, filled from the lines and boxes as they stand and
// the month list's pick (0..11, -1 none); they are shown in order by the
// caller. A missing layout or object, a filing date that is no date or a
// line that cannot be printed raises vb::Error naming it, no viewer open.
std::vector<ReportViewerWindow*> openReturnViewers(const LineTable& lines, const lineentry::BoxReader& boxes,
                                                   int monthIndex);

}  // namespace pnd1
