#pragma once

#include <QString>
#include <QStringList>

namespace ado {

// An index of a table: its name, whether it is unique and whether it is the
// table's primary key, and its columns in order. A table's primary key is
// listed as an index named "PrimaryKey", as the old engine names it.
struct CatalogIndex {
    QString name;
    bool unique = false;
    bool primaryKey = false;
    QStringList columns;
};

}  // namespace ado
