/*
 * Compares the tables and columns a program needs with those a database has, and turns the
 * difference into a line of text and back. The comparison keeps the order required, so columns of
 * one table follow each other in the text. Reading the line back relies on that to group them
 * again.
 */
#include "platform/ado/RequiredTables.h"

namespace ado {

Shortfall shortfallOf(const RequiredTables& required,
                      const std::function<std::optional<QStringList>(const QString& table)>& columnsOf)
{
    Shortfall shortfall;
    for (const RequiredTable& table : required) {
        const std::optional<QStringList> held = columnsOf(table.name);
        if (!held) {
            shortfall.push_back({table.name, {}});
            continue;
        }
        QStringList lacked;
        for (const QString& column : table.columns) {
            if (!held->contains(column, Qt::CaseInsensitive))
                lacked << column;
        }
        // A table lacking nothing must be left out, since an entry without columns means the whole
        // table is missing.
        if (!lacked.isEmpty())
            shortfall.push_back({table.name, lacked});
    }
    return shortfall;
}

QString shortfallText(const Shortfall& shortfall)
{
    QStringList items;
    for (const MissingTable& table : shortfall) {
        if (table.columns.isEmpty())
            items << table.name;
        for (const QString& column : table.columns)
            items << table.name + QLatin1Char('.') + column;
    }
    return items.join(QStringLiteral(", "));
}

Shortfall shortfallFromText(const QString& text)
{
    Shortfall shortfall;
    for (const QString& item : text.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        const qsizetype dot = item.indexOf(QLatin1Char('.'));
        const QString table = dot < 0 ? item : item.left(dot);
        // Only the last entry is compared: "A.X, A.Y, B" gives A with X and Y, then B with no
        // columns.
        if (shortfall.empty() || shortfall.back().name != table)
            shortfall.push_back({table, {}});
        if (dot >= 0)
            shortfall.back().columns << item.mid(dot + 1);
    }
    return shortfall;
}

}  // namespace ado
