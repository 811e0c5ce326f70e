/*
 * Runs statements of the dialect on an in-memory SQLite database and gives the results back as
 * plain text that a test can compare. A statement is translated first, then the SQLite statements
 * it became are prepared and stepped one after another, while scripts and direct SQL go to SQLite
 * untranslated. The handle and the engine borrowed from it are shared by all of this, so the
 * engine is made after the handle and let go before it.
 */
#include "JetTestDatabase.h"

#include "TestDatabase.h"

#include "platform/ado/JetDialect.h"
#include "platform/ado/SqliteDatabase.h"
#include "platform/vb/Decimal.h"
#include "platform/vb/Error.h"

#include <QFile>

#include <sqlite3.h>

namespace {

// Call it straight after the failing call: the next call on the handle may replace the message.
[[noreturn]] void fail(sqlite3* db)
{
    throw vb::Error(1, QString::fromUtf8(sqlite3_errmsg(db)));
}

// Quotes keep texts apart from numbers: the integer 1 gives 1, the text 1 gives '1', and O'Brien
// gives 'O''Brien'.
QString sqliteValueText(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return QStringLiteral("NULL");
    case SQLITE_INTEGER:
        return QString::number(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        return vb::doubleToText(sqlite3_column_double(statement, column));
    default: {
        QString text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
        text.replace(QLatin1Char('\''), QLatin1String("''"));
        return QLatin1Char('\'') + text + QLatin1Char('\'');
    }
    }
}

}  // namespace

JetTestDatabase::JetTestDatabase()
{
    sqlite3_open(":memory:", &m_db);
    ado::jet::registerFunctions(m_db);
    m_engine = ado::SqliteDatabase::borrow(m_db);
}

JetTestDatabase::~JetTestDatabase()
{
    m_engine.reset();
    sqlite3_close(m_db);
}

QString JetTestDatabase::sourcePath(const QString& relative)
{
    return TestDatabase::sourcePath(relative);
}

void JetTestDatabase::load(const QString& path)
{
    QFile file(sourcePath(path));
    if (!file.open(QIODevice::ReadOnly))
        throw vb::Error(53, QStringLiteral("cannot read %1").arg(file.fileName()));
    exec(QString::fromUtf8(file.readAll()));
}

void JetTestDatabase::exec(const QString& sqliteSql)
{
    if (sqlite3_exec(m_db, sqliteSql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(m_db);
}

JetTestDatabase::Result JetTestDatabase::run(const QString& jetSql)
{
    // Translated before the savepoint opens, so a statement the translator refuses leaves nothing
    // to undo.
    const QByteArray sql = ado::jet::translate(jetSql, m_engine.get()).toUtf8();
    Result result;
    exec(QStringLiteral("SAVEPOINT jet_statement"));
    const char* next = sql.constData();
    try {
        while (next && *next) {
            sqlite3_stmt* statement = nullptr;
            // Compiles only the first statement in the text and moves next to the start of the
            // following one.
            if (sqlite3_prepare_v2(m_db, next, -1, &statement, &next) != SQLITE_OK)
                fail(m_db);
            if (!statement)
                continue;  // blanks after the last ";"
            const int columns = sqlite3_column_count(statement);
            if (columns > 0) {
                // Each statement that returns columns starts the result afresh, so the last such
                // statement decides what the caller gets.
                result = {};
                for (int i = 0; i < columns; ++i)
                    result.columns << QString::fromUtf8(sqlite3_column_name(statement, i));
            }
            int step;
            while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
                QStringList row;
                for (int i = 0; i < columns; ++i)
                    row << sqliteValueText(statement, i);
                result.rows << row.join(QLatin1String(" | "));
            }
            if (step != SQLITE_DONE) {
                // The message is copied before the finalize and the rollback, which use the same
                // handle.
                const vb::Error error(1, QString::fromUtf8(sqlite3_errmsg(m_db)));
                sqlite3_finalize(statement);
                throw error;
            }
            sqlite3_finalize(statement);
        }
    } catch (...) {
        // ROLLBACK TO undoes the changes but leaves the savepoint open; RELEASE is what removes
        // it.
        exec(QStringLiteral("ROLLBACK TO jet_statement; RELEASE jet_statement"));
        throw;
    }
    exec(QStringLiteral("RELEASE jet_statement"));
    return result;
}
