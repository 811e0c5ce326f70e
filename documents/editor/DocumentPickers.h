#pragma once

#include "documents/documentdata/DocumentPickStatements.h"

#include <QString>

#include <array>
#include <optional>

// The lookups the document windows and the one-step screens share. Each
// gives nothing when its list or calendar is closed without a pick. The
// statements of their lists come with them.
namespace docpick {

// A customer from "ข้อมูลรายชื่อลูกค้า" over `sql` (code, name, address,
// phone, fax, tax id, branch): the six texts after the code, in that order.
std::optional<std::array<QString, 6>> customer(const QString& sql);

// An employee's name, from a list titled `title`.
std::optional<QString> employeeName(const QString& title);

// A date from the calendar, written as the date boxes show it.
std::optional<QString> dateText();

}  // namespace docpick
