/*
 * Bundles lines, boxes and month pick with the PND1 print source and has the shared opener make
 * the viewers.
 */
#include "withholding/pnd1/Pnd1PrintOpener.h"

#include "withholding/pnd1data/Pnd1Cover.h"
#include "withholding/returnwindows/LineEntryPrintOpener.h"

namespace pnd1 {

std::vector<ReportViewerWindow*> openReturnViewers(const LineTable& lines, const lineentry::BoxReader& boxes,
                                                   int monthIndex)
{
    return lineentry::openPrint(printSource(), {lines, boxes, monthIndex});
}

}  // namespace pnd1
