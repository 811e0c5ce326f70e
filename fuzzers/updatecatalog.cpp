// An update database file is outside input: whatever tables, columns,
// declared types, defaults and indexes it holds, reading its catalogue and
// making each of its tables, with its rows, in an empty database either
// works or raises the run time's error; nothing else may happen. The input
// is the SQL that builds the update file (statements that fail are left
// out, as a damaged file would lack them).

#include "platform/ado/Catalog.h"
#include "platform/ado/Connection.h"
#include "platform/vb/Error.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// A new database file built by `sql`; each run gets new names, as the
// program keeps a file it opened in its table of open databases.
QString buildFile(const QString& path, const QByteArray& sql)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK)
        std::abort();
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, 1 << 20);
    const char* rest = sql.constData();
    while (rest && *rest) {
        sqlite3_stmt* statement = nullptr;
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(db, rest, -1, &statement, &tail) != SQLITE_OK) {
            // Skip to the next statement.
            const char* semicolon = std::strchr(rest, ';');
            rest = semicolon ? semicolon + 1 : nullptr;
            continue;
        }
        for (int steps = 0; statement && steps < 1000 && sqlite3_step(statement) == SQLITE_ROW; ++steps) {
        }
        sqlite3_finalize(statement);
        rest = tail;
    }
    sqlite3_close(db);
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    static int run = 0;
    ++run;
    // Statements that would reach outside the file are not the file's.
    const QByteArray sql = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
    const QByteArray upper = sql.toUpper();
    if (upper.contains("ATTACH") || upper.contains("VACUUM") || upper.contains("LOAD_EXTENSION"))
        return 0;
    const QString updatePath = buildFile(folder.filePath(QStringLiteral("update%1.db").arg(run)), sql);
    const QString currentPath = buildFile(folder.filePath(QStringLiteral("current%1.db").arg(run)), {});
    try {
        ado::Connection update;
        update.Open(QStringLiteral("Data Source=") + updatePath);
        ado::Connection current;
        current.Open(QStringLiteral("Data Source=") + currentPath);
        const ado::Catalog updateCatalog(update);
        ado::Catalog currentCatalog(current);
        currentCatalog.entries();
        for (const ado::CatalogEntry& entry : updateCatalog.entries()) {
            if (!entry.isUserTable())
                continue;
            try {
                currentCatalog.createTableWithRows(updateCatalog.table(entry.name), update);
            } catch (const vb::Error&) {
            }
        }
        update.Close();
        current.Close();
    } catch (const vb::Error&) {
    }
    QFile::remove(updatePath);
    QFile::remove(currentPath);
    return 0;
}
