#include "core/messagewindow/HandlerErrorSink.h"

#include "core/messages/DatabaseFailureBox.h"
#include "core/messages/RuntimeErrors.h"
#include "core/messages/modTrace.h"
#include "platform/forms/EntryGuard.h"
#include "platform/os/WriteFailure.h"
#include "platform/vb/Error.h"
#include "platform/vb/MsgBox.h"
#include "platform/vb/Runtime.h"

void ShowHandlerError(const QString& where, const vb::Error& error)
{
    vb::TryStep([&] {
        // A handler that failed midway leaves no hourglass behind.
        vb::SetMousePointer(vb::vbDefault);
        // An error without a number would show nothing at all.
        const vb::Error shown = error.number() != 0
            ? error
            : vb::Error(vb::ErrNo::InvalidProcedureCall, error.description(), error.source());
        WriteTrace(10, where + QLatin1Char(':') + QString::number(shown.number()) + QLatin1Char('=')
                           + shown.description());
        // A file that could not be written is told as what happened to it
        // and what to do; a failure of the database as what it means.
        if (const QString written = os::WriteFailureText(shown); !written.isEmpty()) {
            vb::MsgBox(written, vb::vbOKOnly + vb::vbExclamation);
            return;
        }
        if (const QString meaning = DatabaseFailureText(shown, DatabaseStep::Save); !meaning.isEmpty()) {
            vb::MsgBox(meaning, vb::vbOKOnly + DatabaseFailureIcon(DatabaseStep::Save));
            return;
        }
        vb::Err().set(shown);
        ShowRuntimeError(where);
    });
    vb::Err().Clear();
}

void InstallErrorSink()
{
    forms::setErrorSink(&ShowHandlerError);
}
