#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace ado {

// The column types as the old engine's DDL names them ("Varchar(50)",
// "Currency", "Long", "Counter") and what the shipped schema declares for
// them in SQLite.
class JetTypeName {
public:
    struct Declaration {
        QString sql;              // "VARCHAR(50) COLLATE NOCASE", "CURRENCY", "LONG", ...
        bool text = false;        // holds text (compared ignoring letter case)
        int size = 0;             // the declared size of a sized text, else 0
        bool autoNumber = false;  // "INTEGER PRIMARY KEY AUTOINCREMENT"
    };

    // Nothing for a name the program does not use or cannot store, or a
    // size the type does not take (text holds 1 to 255 characters); size is
    // -1 when none was written.
    static std::optional<Declaration> sqliteDeclaration(QStringView jetTypeName, int size = -1);
};

}  // namespace ado
