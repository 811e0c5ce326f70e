#pragma once

#include <QString>

namespace ado {

// The one way a text value is written into SQL or a filter when it cannot be
// bound: in apostrophes, an apostrophe inside doubled ("O'Neil" ->
// "'O''Neil'"). The filter parser and the SQL engine read it back exactly.
QString QuoteText(const QString& value);

// Text that a LIKE pattern of a recordset filter matches as it stands: the
// wildcards "*" and "%" and the bracket "[" each written in brackets
// ("50%" -> "50[%]"). The pattern built from it still goes through QuoteText.
QString EscapeLike(const QString& text);

// A table or column name as SQLite reads it whatever it holds: in double
// quotes, a double quote inside doubled.
QString QuoteName(const QString& name);

}  // namespace ado
