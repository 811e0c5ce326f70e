#include "withholding/pnd2/Pnd2PrintOpener.h"

#include "withholding/pnd2data/Pnd2Cover.h"
#include "withholding/returnwindows/LineEntryPrintOpener.h"

namespace pnd2 {

std::vector<ReportViewerWindow*> openReturnViewers(Pnd2Form form, const LineTable& lines,
                                                   const lineentry::BoxReader& boxes, int monthIndex)
{
    // A year's return has no month to tick.
    return lineentry::openPrint(printSource(form), {lines, boxes, form == Pnd2Form::PND2K ? -1 : monthIndex});
}

}  // namespace pnd2
