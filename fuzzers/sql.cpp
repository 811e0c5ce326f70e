// Any text given to the SQL dialect translator either translates or raises
// the run time's error; nothing else may happen. DDL is translated against
// the shipped schema, so that ALTER COLUMN reads a real table's structure.
// The same text is translated for PostgreSQL too.

#include "platform/ado/JetDialect.h"
#include "platform/ado/JetPostgres.h"
#include "platform/ado/SqliteDatabase.h"
#include "platform/vb/Error.h"

#include <QFile>
#include <QString>

#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>

namespace {

ado::SqliteDatabase* shippedSchema()
{
    sqlite3* db = nullptr;
    QFile schema(QStringLiteral(KESTROVA_SOURCE_DIR "/db/schema.sql"));
    if (sqlite3_open(":memory:", &db) != SQLITE_OK || !schema.open(QIODevice::ReadOnly)
        || sqlite3_exec(db, schema.readAll().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        std::abort();
    ado::jet::registerFunctions(db);
    return ado::SqliteDatabase::borrow(db).release();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static ado::SqliteDatabase* const db = shippedSchema();
    const QString sql = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        ado::jet::translate(sql, db);
    } catch (const vb::Error&) {
    }
    try {
        ado::jet::translate(sql, ado::SqlTarget::Postgres);
    } catch (const vb::Error&) {
    }
    return 0;
}
