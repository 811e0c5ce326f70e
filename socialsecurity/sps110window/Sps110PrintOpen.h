#pragma once

#include "socialsecurity/sps110/Sps110Print.h"

#include <vector>

class ReportViewerWindow;

namespace sps110 {

// The print of a return: clears the shared report rows, opens both
// viewers filled and returns them ready to be shown in order. A missing
// layout, object or field, or a value the print cannot read, raises
// vb::Error naming it and leaves no viewer open.
std::vector<ReportViewerWindow*> PrintSPS110(const PrintSource& source);

}  // namespace sps110
