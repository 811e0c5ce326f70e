#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace ado {

// A table a database must hold for a program to take it, with the columns
// it reads there (letter case ignored).
struct RequiredTable {
    QString name;
    QStringList columns;
};
using RequiredTables = std::vector<RequiredTable>;

// What a database lacks of the tables required: a table it lacks whole
// (no columns named), or the columns a table it holds lacks, each in the
// order required.
struct MissingTable {
    QString name;
    QStringList columns;  // empty: the whole table

    bool operator==(const MissingTable&) const = default;
};
using Shortfall = std::vector<MissingTable>;

// The shortfall against `required` of a database whose columns
// `columnsOf` gives table by table (nothing for a table it lacks).
Shortfall shortfallOf(const RequiredTables& required,
                      const std::function<std::optional<QStringList>(const QString& table)>& columnsOf);

// The shortfall as one line, a table lacked whole by its name, a column by
// table and column: "LOGIN, Company.COMPANY_ID, Company.COMPANY_NAME"; and
// that line read back.
QString shortfallText(const Shortfall& shortfall);
Shortfall shortfallFromText(const QString& text);

}  // namespace ado
