#pragma once

#include <QString>

namespace ado {

// Where a column of a query's result comes from, as the engine reports it:
// the base table and column, and that column's declaration. An expression
// has no table. SQLite reads it off the prepared statement and the table's
// column metadata; libpq gives a result column's table (PQftable, an OID)
// and column number (PQftablecol), looked up in the server's catalogue.
struct ColumnOrigin {
    QString table;         // empty for an expression
    QString column;
    QString declaredType;  // as the schema writes it: "VARCHAR(50)", "CURRENCY"
    bool inMainDatabase = false;  // a table of the database itself, not of an attached one
    bool notNull = false;
    bool primaryKey = false;
    bool autoIncrement = false;
};

}  // namespace ado
