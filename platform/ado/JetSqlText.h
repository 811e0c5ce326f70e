#pragma once

#include <QString>

namespace ado {

// The one place that writes names and values into SQLite statement text.
class JetSqlText {
public:
    // A table, column, index or alias name: as it stands when it is a plain
    // name, else in double quotes ("[Order Date]" -> "\"Order Date\"").
    static QString name(const QString& name);
    // A text literal in single quotes, quotes inside doubled.
    static QString literal(const QString& value);
};

}  // namespace ado
