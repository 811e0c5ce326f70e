/*
 * Opens the PND1K viewers by handing the lines and the box reader, with printSource(), to the
 * shared opener.
 */
#include "withholding/pnd1k/Pnd1kPrintOpener.h"

#include "withholding/pnd1kdata/Pnd1kCover.h"
#include "withholding/returnwindows/LineEntryPrintOpener.h"

namespace pnd1k {

std::vector<ReportViewerWindow*> openReturnViewers(const LineTable& lines, const lineentry::BoxReader& boxes)
{
    return lineentry::openPrint(printSource(), {lines, boxes, -1});
}

}  // namespace pnd1k
