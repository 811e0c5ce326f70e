#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace vb {

// The Thai single-byte code page 874 of the files the program exchanges
// (message catalogue, online-filing exports) and of the password digest.
// Byte 0xFE and U+F8C7 (the tick mark of the grids) map to each other;
// stock tables leave that byte undefined.
namespace cp874 {

inline constexpr char16_t TickMark = 0xF8C7;

// Characters the code page lacks become "?", as the system's converter does.
QByteArray encode(const QString& text);
// Appends `text` to `out` as encode() would and returns the position in
// `text` of the first character the code page lacks, or -1 when it has
// them all: one pass both checks and writes.
qsizetype appendEncoded(QStringView text, QByteArray& out);
// The position of the first character of `text` the code page lacks or
// `refused` holds, or -1: both checks in one pass.
qsizetype firstUnencodable(QStringView text, QStringView refused);
// Bytes the code page leaves undefined become U+FFFD.
QString decode(const QByteArray& bytes);

}  // namespace cp874

// The code page 874 byte of the first character (error 5 on an empty text).
int Asc(const QString& s);
// The character of a code page 874 byte (error 5 outside 0..255).
QString Chr(int code);

}  // namespace vb
