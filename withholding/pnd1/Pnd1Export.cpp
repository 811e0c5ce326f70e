/*
 * Hands the shared exporter what is particular to PND1: slots per page, slot formatter, page
 * builder and notes.
 */
#include "withholding/pnd1/Pnd1Export.h"

#include "withholding/pnd1data/Pnd1ExportLine.h"
#include "withholding/pnd1data/Pnd1Pages.h"

namespace pnd1 {

returns::OnlineFilingExportResult ExportReturn(forms::CommonDialog& dialog, const LineTable& lines,
                                               const lineentry::BoxReader& boxes)
{
    returns::OnlineFilingExport exporter(dialog, LinesPerPage, FormatExportSlot);
    // The lambda captures by reference, so lines and boxes must outlive run().
    return exporter.run([&lines, &boxes] { return createRecordset(lines, boxes).rs; },
                        returns::ExportNotes(ExportNotes));
}

}  // namespace pnd1
