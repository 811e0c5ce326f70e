#pragma once

#include "platform/ado/CatalogEntry.h"
#include "platform/ado/CatalogTable.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace ado {

class Connection;
class SharedDatabase;

// The catalogue of a database: its tables, their columns and indexes, and
// the two things the update merge does with another database's tables:
// make a table like one of them, and copy its rows. Errors are vb::Error
// values with the provider's numbers.
class Catalog {
public:
    // The catalogue of the database an open connection works on.
    explicit Catalog(Connection& connection);

    // Every entry of the table list, by name: user tables, the engine's own
    // tables and views, each with its kind.
    QList<CatalogEntry> entries() const;
    // The names of the user tables, by name, as the database writes them.
    QStringList tableNames() const;
    // A table's columns, in order, and its indexes; the name is looked up
    // ignoring letter case. Raises when there is no such table.
    CatalogTable table(const QString& name) const;

    // Makes a table shaped like `source` (read from another database's
    // catalogue): each column with its declared type and size, its text
    // comparison, auto-number and Null rule, and its default when it is a
    // Currency column (other defaults stay behind, as in the old merge);
    // the primary key; and every other index whose name does not hold "s_"
    // (letter case ignored). Index names are global in SQLite: an index
    // whose name another object already has is named after its table too
    // ("Table_Index"). On a server the declarations take the server's forms
    // (postgresStatement: an auto-number an identity column, NOCASE the
    // jet_thai collation, names in lower case; other collations left out).
    // Whole or nothing; raises on failure, for instance when a table of that
    // name exists or a column's type has no form on the server.
    void createTableLike(const CatalogTable& source);

    // Copies every row of `table` in the database of `source` into the table
    // of that name here, each column from the source's column of the same
    // name; auto-number columns take new numbers (a table of nothing but an
    // auto-number gets as many new rows). Into a server's table each value
    // is first made one of the column's type, as a field stores it (numbers
    // from formatted texts, dates as dates, Booleans -1/0); one that cannot
    // be raises. Whole or nothing. Returns the number of rows copied.
    qint64 copyRows(Connection& source, const QString& table);

    // Makes a table like `source` and copies its rows from `from`, whole or
    // not at all: a table whose rows cannot be copied is not left behind,
    // empty, to pass for one that was. Returns the number of rows copied.
    qint64 createTableWithRows(const CatalogTable& source, Connection& from);

private:
    std::shared_ptr<SharedDatabase> m_db;
};

}  // namespace ado
