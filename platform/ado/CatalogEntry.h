#pragma once

#include <QString>

namespace ado {

// One entry of a database's table list: its name and its kind, named as the
// old engine's catalogue names them: "TABLE" for the program's tables,
// "SYSTEM TABLE" for the database engine's own, "VIEW" for a view.
struct CatalogEntry {
    QString name;
    QString type;

    bool isUserTable() const { return type == QLatin1String("TABLE"); }
};

}  // namespace ado
