/*
 * Takes a bank's cheque template from loading through to the modal printer dialog, and hands back
 * how that dialog was left.
 */
#include "cheques/printing/PrintCheque.h"

#include "cheques/printing/frmSelectPrinter2.h"
#include "core/globals/sysGlobal.h"
#include "platform/forms/FormRegistry.h"
#include "platform/vb/MsgBox.h"

#include <optional>

ChequePrintOutcome PrintCheque2(const QString& bankId, ChequeDrawer& drawer, forms::Form* owner)
{
    QString error;
    const std::optional<ChequeTemplate> loaded = loadChequeTemplate(bankId, &error);
    if (!loaded) {
        vb::MsgBox(error, vb::vbCritical, QStringLiteral("พบข้อผิดพลาด"));
        return ChequePrintOutcome::Refused;
    }
    gChequeLayout = loaded->layout;
    gChequeSize = loaded->size;
    drawer.templateLoaded(*loaded);
    // The dialog writes to this local only after a successful print, so leaving it in any other
    // way returns Cancelled.
    ChequePrintOutcome outcome = ChequePrintOutcome::Cancelled;
    frmSelectPrinter2& dialog = forms::New<frmSelectPrinter2>();
    dialog.setJob(ChequePrintJob{ChequePrintType::RealCheque, &drawer});
    dialog.reportOutcomeTo(&outcome);
    dialog.Show(forms::vbModal, owner);
    return outcome;
}
