#pragma once

#include "core/printing/ReportViewerWindow.h"
#include "withholding/returns/LineEntryPrint.h"

#include <vector>

namespace lineentry {

// Opens the plan's viewers and fills them, ready to be shown in order. A
// missing layout or object, or pages that cannot be built, raise vb::Error
// naming it, with no viewer left open.
std::vector<ReportViewerWindow*> openPrint(const PrintSource& print, const PrintInput& input);

}  // namespace lineentry
