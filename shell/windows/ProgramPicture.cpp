/*
 * Loads over an empty picture inside TryStep, so a failed load returns the empty one.
 */
#include "shell/windows/ProgramPicture.h"

#include "platform/os/Files.h"
#include "platform/vb/Error.h"

forms::Picture ProgramPicture(const QString& relative)
{
    forms::Picture picture;
    vb::TryStep([&] { picture = forms::LoadPicture(os::ProgramFile(relative)); });
    return picture;
}
