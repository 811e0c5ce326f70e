#pragma once

#include <QString>

namespace ado {

// Names in the SQLite text the translation writes (texts go through
// QuoteText of Quoting.h).
class JetSqlText {
public:
    // A table, column, index or alias name: as it stands when it is a plain
    // name, else quoted by QuoteName ("[Order Date]" -> "\"Order Date\"").
    static QString name(const QString& name);
};

}  // namespace ado
