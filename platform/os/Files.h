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

bool IsFile(const QString& path);    // exists and is not a folder
bool IsFolder(const QString& path);  // exists and is a folder

// Deletes a file without asking; to the desktop's trash when `toTrash` and
// the desktop has one. False when the file is still there afterwards.
bool DeleteFile(const QString& path, bool toTrash = false);

// Copies a file, replacing the target when `overwrite`. Raises 53 (source
// missing), 76 (target folder missing), 70 (not allowed) or 52 (other).
void CopyFile(const QString& from, const QString& to, bool overwrite);

// Text files in code page 874 with CR LF line ends (message catalogue,
// online-filing exports). Reading raises 53 for a missing file, and 5 for
// a file holding U+0000 (a NUL byte), which no text may carry; lines come
// without their line ends.
QStringList ReadLinesCp874(const QString& path);
// Writes the whole text (CR LF already in it) in code page 874, replacing
// the file; nothing is left behind when the write fails (raises 75).
void WriteTextCp874(const QString& path, const QString& text);

// Unicode text files: UTF-16 little-endian with the byte-order mark FF FE
// (the data-link file). Reading without the mark falls back to UTF-8; a
// file holding U+0000 is refused as above.
QString ReadTextUtf16(const QString& path);
void WriteTextUtf16(const QString& path, const QString& text);

// Writes bytes atomically: the file appears whole or not at all (raises 75).
void WriteFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace os
