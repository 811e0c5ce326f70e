/*
 * Prepares a report viewer for a PP30 return, its form first and its record set second, and shows
 * it only once both are ready.
 */
#include "vat/pp30/Pp30Print.h"

#include "core/globals/sysGlobal.h"
#include "core/printing/ReportViewerWindow.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/FormRegistry.h"
#include "platform/vb/Error.h"
#include "platform/vb/MsgBox.h"

namespace pp30print {

namespace {

const QString kPrintErrorTitle = QStringLiteral("พบข้อผิดพลาด");

}  // namespace

void printPP30(const Pp30Texts& texts)
{
    // Declared outside the try so the catch can unload a viewer that was already made.
    ReportViewerWindow* viewer = nullptr;
    try {
        // Everything is ready before the viewer is shown.
        viewer = &forms::New<ReportViewerWindow>(ReportViewerMember::frmPrintPP30);
        fillForm(viewer->Report(), texts);
        std::shared_ptr<ado::Recordset> rs = createRecordset(texts);
        // Reached only after the form and the new record set succeeded, so a failure leaves the
        // earlier one in place.
        gReportRecordset.reset();
        gReportRecordset = std::move(rs);
    } catch (const vb::Error& e) {
        if (viewer)
            forms::Unload(*viewer);
        vb::MsgBox(QStringLiteral("พิมพ์แบบไม่ได้: ") + e.description(), vb::vbOKOnly + vb::vbExclamation,
                   kPrintErrorTitle);
        return;
    }
    viewer->Show();
}

}  // namespace pp30print
