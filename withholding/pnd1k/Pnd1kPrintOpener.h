#pragma once

#include "core/printing/ReportViewerWindow.h"
#include "withholding/returns/LineEntryPages.h"

#include <vector>

// The PND1K print in its viewers.
namespace pnd1k {

// Opens both viewers, filled from the lines and boxes as they stand; they
// are shown in order by the caller. A missing layout or object, a filing
// date that is no date or a line that cannot be printed raises vb::Error
// naming it, no viewer open.
std::vector<ReportViewerWindow*> openReturnViewers(const LineTable& lines, const lineentry::BoxReader& boxes);

}  // namespace pnd1k
