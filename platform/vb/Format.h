#pragma once

#include "platform/vb/Variant.h"

#include <QString>

namespace vb {

// Formats a value by a pattern, as the windows use it:
//  - number patterns ("#,##0.00", "0000", "#,##0", "###,###,###"): digits
//    rounded at the last shown decimal with halves away from zero; numeric
//    text is formatted as its number, other text comes back unchanged;
//    literals in quotes or after "\\" print as they stand;
//  - number patterns with sections ("#,##0.00;(#,##0.00);-;Nil"): positive,
//    negative, zero, Null. The negative section shows the value without its
//    minus sign; a value that rounds to zero in the first section takes the
//    zero section; a missing or empty section falls back to the first one,
//    which shows a negative value with "-"; two sections leave zero to the
//    first; a section without digit placeholders is printed as its text;
//  - date patterns ("dd/mm/yyyy", "mm", "yyyy", " hh:MM:ss", "DD-MMM-yy"):
//    letters in any case, "m" right after an hour means minutes; the year is
//    always the Christian one and "/" and ":" are written as they stand; a
//    value outside the dates of the years 100 to 9999 raises 6;
// Null and Empty give "" (Null gives a number pattern's fourth section).
QString Format(const Variant& value, const QString& pattern);

// A number pattern applied to a double (the fast path of Format).
QString FormatNumber(double value, const QString& pattern);

}  // namespace vb
