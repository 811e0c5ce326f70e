#pragma once

// Shared by the data-access benchmarks: a connection opened the way the
// program opens its own, and a raw read of a query to measure against.
#include "platform/ado/Connection.h"
#include "platform/ado/DataLink.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace bench {

// Runs SQL straight on the file; a failure stops the benchmark's set-up.
inline void exec(sqlite3* db, const QString& sql)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "";
        sqlite3_free(message);
        throw std::runtime_error("benchmark database: " + text);
    }
}

inline sqlite3_stmt* prepare(sqlite3* db, const QString& sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("benchmark statement: ") + sqlite3_errmsg(db));
    return statement;
}

// The text bound as UTF-8, copied by SQLite.
inline void bindText(sqlite3_stmt* statement, int index, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// Steps a statement to its end and makes it ready again; the last step's
// result (SQLITE_DONE when all went well).
inline int stepToEnd(sqlite3_stmt* statement)
{
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    sqlite3_reset(statement);
    return rc;
}

// Writes a data-link file naming the database beside it and opens the
// connection through it, with client-side cursors.
inline void openThroughDataLink(ado::Connection& connection, const QString& databasePath)
{
    const QString link = QFileInfo(databasePath).dir().filePath(QStringLiteral("datalink.udl"));
    ado::DataLink::fromInitString(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=")
                                  + databasePath)
        .write(link);
    connection.setCursorLocation(ado::adUseClient);
    connection.Open(QStringLiteral("FILE NAME=") + link);
}

// A column of the statement's current row as QString.
inline QString columnText(sqlite3_stmt* statement, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                             sqlite3_column_bytes(statement, column));
}

// Steps a prepared statement to its end reading every column: text into
// QString (the program's kind of text) or, with `textAsBytes`, left as
// SQLite's bytes. Returns the number of rows.
inline int readAllColumns(sqlite3_stmt* statement, bool textAsBytes = false)
{
    int rows = 0;
    const int columns = sqlite3_column_count(statement);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        ++rows;
        for (int i = 0; i < columns; ++i) {
            switch (sqlite3_column_type(statement, i)) {
            case SQLITE_INTEGER: benchmark::DoNotOptimize(sqlite3_column_int64(statement, i)); break;
            case SQLITE_FLOAT: benchmark::DoNotOptimize(sqlite3_column_double(statement, i)); break;
            case SQLITE_TEXT:
                if (textAsBytes)
                    benchmark::DoNotOptimize(sqlite3_column_text(statement, i));
                else
                    benchmark::DoNotOptimize(QString::fromUtf8(
                        reinterpret_cast<const char*>(sqlite3_column_text(statement, i)),
                        sqlite3_column_bytes(statement, i)));
                break;
            default: break;
            }
        }
    }
    return rows;
}

}  // namespace bench
