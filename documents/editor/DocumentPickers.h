#pragma once

#include "platform/vb/Variant.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

// The lookups the document windows and the one-step screens share. Each
// gives nothing when its list or calendar is closed without a pick.
namespace docpick {

// A customer from "ข้อมูลรายชื่อลูกค้า" over `sql` (code, name, address,
// phone, fax, tax id, branch): the six texts after the code, in that order.
std::optional<std::array<QString, 6>> customer(const QString& sql);

// An employee's name, from a list titled `title`.
std::optional<QString> employeeName(const QString& title);

// A date from the calendar, written as the date boxes show it.
std::optional<QString> dateText();

// A statement of the document windows' lists and reads, every value in it
// a bound parameter. Table and column names are the kinds' own and are
// checked to be plain names.
struct Statement {
    QString sql;
    std::vector<vb::Variant> parameters;
};

// The item history of a line table: the line stored last of each item name
// (name, description, quantity, unit price, unit).
Statement itemHistory(const QString& lineTable);

// The invoices a receipt or delivery note can be filled from (id, number,
// buyer's name), the newest number first or as stored.
Statement invoiceList(bool newestFirst);

// Every column of the header row numbered `number` of `table`.
Statement documentHeader(const QString& table, const QString& numberColumn, const QString& number);

// The stored documents of a kind, the highest number first, for the list a
// copy is picked from.
Statement storedDocuments(const QString& table, const QString& numberColumn);

}  // namespace docpick
