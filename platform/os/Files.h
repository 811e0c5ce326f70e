#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace os {

// Turns the program's mixed separators into one ("\images\a.bmp",
// "/Update//x" -> "/images/a.bmp", "/Update/x").
QString NormalisePath(const QString& path);
// A file or folder under the program folder: App::Path() + the relative part.
QString ProgramFile(const QString& relative);

// The absolute path of `path` with the links and ".." of its folders
// resolved as far as they exist; its last name is kept as it stands, a
// link or not (a file written there replaces the link).
QString ResolvedPath(const QString& path);
// True when `path` is the program folder or lies anywhere under it.
bool IsInProgramFolder(const QString& path);

bool IsFile(const QString& path);    // exists and is not a folder
bool IsFolder(const QString& path);  // exists and is a folder

// Deletes a file without asking; to the desktop's trash when `toTrash` and
// the desktop has one. False when the file is still there afterwards.
bool DeleteFile(const QString& path, bool toTrash = false);

// Copies a file, replacing the target when `overwrite`; the copy keeps the
// source's permissions. The old target stays as it was until the copy is
// whole. Raises 53 (source missing), 76 (target folder missing), 58 (the
// target is there and not to be replaced), 70 (not allowed), 61 (the disk
// is full) or 75 (other).
void CopyFile(const QString& from, const QString& to, bool overwrite);

// Text files in code page 874 with CR LF line ends (message catalogue,
// online-filing exports). Reading raises 53 for a missing file, and 5 for
// a file holding U+0000 (a NUL byte), which no text may carry; lines come
// without their line ends.
QStringList ReadLinesCp874(const QString& path);
// Writes the whole text (CR LF already in it) in code page 874, replacing
// the file as WriteFileAtomically does.
void WriteTextCp874(const QString& path, const QString& text);

// Unicode text files: UTF-16 little-endian with the byte-order mark FF FE
// (the data-link file). Reading without the mark falls back to UTF-8; a
// file holding U+0000 is refused as above.
QString ReadTextUtf16(const QString& path);
void WriteTextUtf16(const QString& path, const QString& text);

// Writes bytes atomically: the file appears whole or not at all, and an old
// file stays as it was when the write fails (raises 61 for a full disk, 75
// for any other failure, naming the file and the reason: WriteFailureOf
// tells the reason again). The file is its
// owner's alone (mode 600) from its first byte; a name that is a symbolic
// link is replaced by the file, never written through.
void WriteFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace os
