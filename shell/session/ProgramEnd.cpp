#include "shell/session/ProgramEnd.h"

#include "platform/vb/Runtime.h"

namespace {

std::function<void()>& endHandler()
{
    static std::function<void()> handler;
    return handler;
}

}  // namespace

void EndProgram()
{
    // The end closes no database: their last records go into their files
    // first, so that each file alone holds every committed record.
    vb::RunEndSteps();
    if (endHandler())
        endHandler()();
    vb::End(0);
}

void SetProgramEndHandler(std::function<void()> handler)
{
    endHandler() = std::move(handler);
}
