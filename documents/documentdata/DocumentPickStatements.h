#pragma once

#include "platform/vb/Variant.h"

#include <QString>

#include <vector>

// The statements of the document windows' lists and reads, every value in
// them a bound parameter. Table and column names are the kinds' own and
// are checked to be plain names.
namespace docpick {

// A statement and its bound values.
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
