/*
 * Path test and file deletion that both turn away an empty path before the os layer is called.
 */
#include "core/desktop/modFileSys.h"

#include "platform/os/Files.h"
#include "platform/vb/Error.h"

namespace {

void requirePath(const QString& path)
{
    if (path.isEmpty())
        vb::Raise(vb::ErrNo::InvalidProcedureCall, QStringLiteral("Empty string passed."));
}

}  // namespace

bool PathExists(const QString& path, qint16 folderFlag)
{
    requirePath(path);
    return folderFlag != 0 ? os::IsFolder(path) : os::IsFile(path);
}

void ShellDeleteFile(const QString& path, qint16 recycle, qint32)
{
    requirePath(path);
    // Any nonzero value, -1 as well as 1, asks for the trash.
    os::DeleteFile(path, recycle != 0);
}
