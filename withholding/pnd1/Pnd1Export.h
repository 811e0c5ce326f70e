#pragma once

#include "core/returnwindow/OnlineFilingExport.h"
#include "withholding/returns/LineEntryPages.h"

namespace forms {
class CommonDialog;
}

namespace pnd1 {

// The export of the grid's lines as the window shows them: the file asked
// for, the attachment pages built, one line a slot written, the completion
// message "สร้างเอกสารเรียบร้อย: " with the path and the notes.
returns::OnlineFilingExportResult ExportReturn(forms::CommonDialog& dialog, const LineTable& lines,
                                               const lineentry::BoxReader& boxes);

}  // namespace pnd1
