#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace ado {

// Reads just enough of a SELECT statement's text (in SQLite's dialect) to
// let a recordset locate its rows again: whether each result row stands for
// one row of a table, and the statement with that row's locator (SQLite's
// rowid) added; and to count its rows.
class SelectText {
public:
    // The statement with the locator column of `table` ("rowid") as an
    // extra last column, in the forms worth trying (plain, then qualified
    // by the name or alias the statement gives the table). Empty when the rows of the
    // statement do not stand for table rows one by one (DISTINCT, GROUP BY,
    // UNION, ...), or it is not a plain SELECT.
    static QStringList withRowid(const QString& sql, const QString& table,
                                 const QString& locator = QStringLiteral("rowid"));
    // True when the statement reads `table` alone, named once: a plain
    // SELECT whose FROM holds that table (an alias allowed) and nothing
    // else, with no subquery among its columns. Each of its columns then
    // comes from that one row of the table.
    static bool readsOneTable(const QString& sql, const QString& table);
    // The statement as the count of its rows, with the same placeholders:
    // "SELECT count(*) FROM (statement) AS counted". Its ORDER BY is left
    // out where nothing after it picks rows (LIMIT, OFFSET) and it holds no
    // placeholder, as the order changes no count.
    static QString countOf(const QString& sql);

    // A sorted read of one table in two statements: its locators alone in
    // the read's order (its WHERE, ORDER BY and LIMIT as written, the
    // locator as its one column; `keysNotIndexed` the same told to scan the
    // table itself), and one row by its locator ("... WHERE rowid = ?",
    // the read's own columns). `laterWords` are the names written after
    // FROM, for a caller to check none of them is one of the columns'
    // aliases. None where the read is not such a read: no ORDER BY, a
    // column numbered in its ORDER BY, a subquery among its columns, more
    // than one table, a group or a window, an aggregate among its columns.
    // `columns` is the read up to its FROM ("SELECT a, b "), `table` the
    // table as its FROM names it (an alias with it), and `order` the terms
    // of its ORDER BY where nothing follows them (no LIMIT, OFFSET, FETCH,
    // FOR, comment or ";"), else empty.
    struct KeyedForms {
        QString keys;
        QString keysNotIndexed;
        QString row;
        QStringList laterWords;
        QString columns;
        QString table;
        QString order;
    };
    static std::optional<KeyedForms> keyedForms(const QString& sql, const QString& table,
                                                const QString& locator = QStringLiteral("rowid"));
};

}  // namespace ado
