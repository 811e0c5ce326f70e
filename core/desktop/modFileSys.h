#pragma once

#include <QString>

// True when the path exists and is a folder (`folderFlag` not 0) or a file
// (`folderFlag` 0). An empty path raises 5 "Empty string passed.".
bool PathExists(const QString& path, qint16 folderFlag);

// Deletes a file without asking, to the trash when `recycle` is not 0.
// An empty path raises 5; any failure of the deletion itself is ignored.
// `flags` are the caller's operation flags, kept for its callers' sake.
void ShellDeleteFile(const QString& path, qint16 recycle, qint32 flags);
