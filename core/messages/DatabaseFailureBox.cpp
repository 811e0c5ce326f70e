/*
 * Turns a database error and the step it interrupted into an OK-only message box, with the icon
 * chosen by step and not by error.
 */
#include "core/messages/DatabaseFailureBox.h"

#include "platform/vb/MsgBox.h"

int DatabaseFailureIcon(DatabaseStep step)
{
    switch (step) {
    case DatabaseStep::Save:
    case DatabaseStep::Delete: return vb::vbExclamation;
    case DatabaseStep::Read: break;
    }
    return vb::vbCritical;
}

void ShowDatabaseFailure(const vb::Error& error, DatabaseStep step, const QString& title)
{
    vb::MsgBox(DatabaseFailureShown(error, step), vb::vbOKOnly + DatabaseFailureIcon(step), title);
}
