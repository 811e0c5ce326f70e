#pragma once

#include <QString>
#include <QtGlobal>

namespace ado {

// What the translator may take as known of a database's tables when it
// writes a statement for it: the columns that never hold Null, and the
// column that alone is a table's primary key. Knowing them it writes a
// sort the server can read from an index (a key that holds no Null needs
// no word on where Null goes). Names are compared ignoring letter case.
class JetSchemaFacts {
public:
    virtual ~JetSchemaFacts() = default;

    // Tells these facts apart from any others of the process, and from
    // themselves before a change: a translation made with another stamp is
    // made again.
    virtual quint64 stamp() = 0;
    // True when `column` of the base table `table` is declared NOT NULL.
    virtual bool notNull(const QString& table, const QString& column) = 0;
    // True when `column` alone is the primary key of the base table `table`.
    virtual bool soleKey(const QString& table, const QString& column) = 0;
};

}  // namespace ado
