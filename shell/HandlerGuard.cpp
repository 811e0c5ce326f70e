/*
 * Turns whatever an event handler throws into a trace entry and a message box, except
 * ProgramEndRequest, which travels on.
 */
#include "shell/HandlerGuard.h"

#include "core/messages/modTrace.h"
#include "shell/ProgramEnd.h"
#include "platform/vb/Error.h"
#include "platform/vb/MsgBox.h"

void RunHandler(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const ProgramEndRequest&) {
        // Must come before catch (...), which would otherwise show it as an error.
        throw;
    } catch (...) {
        const vb::Error e = vb::toError(std::current_exception());
        WriteTrace(10, e.description());
        vb::MsgBox(e.description(), vb::vbOKOnly);
    }
}
