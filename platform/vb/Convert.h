#pragma once

#include "platform/vb/Variant.h"

#include <QString>

#include <initializer_list>

namespace vb {

// Conversions with the run time's rules. Null raises 94, text that is not a
// number raises 13, a value outside the target's range raises 6 (text of a
// number beyond a double's range too, and for CDate a number outside the
// dates of the years 100 to 9999). CInt and CLng round halves to the even number.
qint16 CInt(const Variant& v);
qint32 CLng(const Variant& v);
float CSng(const Variant& v);
double CDbl(const Variant& v);
Currency CCur(const Variant& v);
bool CBool(const Variant& v);
Date CDate(const Variant& v);
// Text of a value: numbers without grouping (a double to 15 significant
// digits), Currency without trailing zeros, Boolean "True"/"False", a Date in
// its default form. Null raises 94; Empty gives "".
QString CStr(const Variant& v);

// The text a value gives in a concatenation ("&"): Null and Empty give "".
QString TextOf(const Variant& v);
// Joins values as "&" does.
QString Concat(std::initializer_list<Variant> parts);

// A text reads as a number: blanks around, a leading sign, thousands
// separators and one decimal point allowed; an empty text, a lone sign or
// point is not a number.
bool IsNumeric(const QString& text);
// Number kinds are numeric; text as above; Empty, Null and dates are not.
bool IsNumeric(const Variant& v);
// A day-first date text ("29/02/2567" read as a Christian year is no date).
bool IsDate(const QString& text);
bool IsDate(const Variant& v);

double Int(double x);  // toward minus infinity
double Fix(double x);  // toward zero
// Rounds to `places` decimals, halves to the even digit.
double Round(double x, int places = 0);

// Upper-case hexadecimal without leading zeros; negatives as 32-bit two's complement.
QString Hex(qint64 v);

// 16- and 32-bit integer arithmetic that raises 6 on overflow.
qint16 AddInt(qint16 a, qint16 b);
qint32 AddLng(qint32 a, qint32 b);
qint32 SubLng(qint32 a, qint32 b);
qint32 MulLng(qint32 a, qint32 b);
// The run time's Mod: the remainder after whole-number division, sign of the dividend.
qint32 Mod(qint32 a, qint32 b);

}  // namespace vb
