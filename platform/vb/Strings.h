#pragma once

#include <QString>
#include <QStringList>

namespace vb {

inline const QString vbCrLf = QStringLiteral("\r\n");
inline const QString vbCr = QStringLiteral("\r");
inline const QString vbLf = QStringLiteral("\n");
inline const QString vbTab = QStringLiteral("\t");

enum class Compare { Binary = 0, Text = 1 };

// String functions on UTF-16 text, positions counted from 1. A negative
// length or a start below 1 raises 5, as in the run time.
int Len(const QString& s);
QString Left(const QString& s, int length);
QString Right(const QString& s, int length);
QString Mid(const QString& s, int start);
QString Mid(const QString& s, int start, int length);
// Position (from 1) of `find` in `s` from `start`, 0 when absent.
int InStr(const QString& s, const QString& find, Compare compare = Compare::Binary);
int InStr(int start, const QString& s, const QString& find, Compare compare = Compare::Binary);
QString Replace(const QString& s, const QString& find, const QString& with,
                Compare compare = Compare::Binary);
// Splits at every delimiter; "" gives an empty list, as the run time's empty array.
QStringList Split(const QString& s, const QString& delimiter = QStringLiteral(" "));
// Trim only blanks (U+0020), as the run time does; tabs and line breaks stay.
QString Trim(const QString& s);
QString LTrim(const QString& s);
QString RTrim(const QString& s);
QString UCase(const QString& s);
QString LCase(const QString& s);
QString Space(int n);
// -1, 0 or 1.
int StrComp(const QString& a, const QString& b, Compare compare = Compare::Binary);

}  // namespace vb
