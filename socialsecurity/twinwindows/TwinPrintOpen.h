#pragma once

#include "core/printing/ReportViewerWindow.h"
#include "socialsecurity/twins/TwinPrint.h"

namespace twinprint {

// Opens the form's viewer with its text objects set and its rows bound,
// ready to be shown; every print opens a new viewer. A missing layout,
// text object or field, or a filing date that is not three parts, raises
// vb::Error naming it and leaves no viewer open.
ReportViewerWindow* PrintTwin(const TwinPrintForm& form, const PrintSource& source);
ReportViewerWindow* PrintSPS1031(const PrintSource& source);
ReportViewerWindow* PrintSPS609(const PrintSource& source);

}  // namespace twinprint
