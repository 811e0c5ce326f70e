/*
 * Reads a whole SQLite file through one read transaction and hands its catalogue, auto-numbers and
 * rows out as text. The constructor checks the file, opens it the way UntouchedReading lays down,
 * begins the transaction and loads the catalogue and auto-numbers into memory. columns and
 * readRows then prepare statements on the same handle, so they need it still open and see the same
 * state of the file. close ends the transaction before any copy is removed, and serves the
 * destructor and a failed constructor too.
 */
#include "platform/ado/SqliteFileSnapshot.h"

#include "platform/ado/DatabaseFile.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/UntouchedReading.h"
#include "platform/vb/Error.h"
#include "platform/vb/StorableText.h"

#include <QLocale>

#include <sqlite3.h>

#include <memory>

namespace ado {

namespace {

// Finalizes a statement on every way out, exceptions included; this matters because sqlite3_close
// refuses to close a handle that still has statements.
struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// The name in SQLite's own quoting, for SQL text.
QString sqliteName(const QString& name)
{
    // A quote inside the name is doubled: a"b becomes "a""b".
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace

// The first check stands outside the try, as nothing is open yet. From there on a failure must
// call close itself, because the destructor does not run for an object whose constructor throws.
SqliteFileSnapshot::SqliteFileSnapshot(const QString& path)
    : m_path(path)
{
    DatabaseFile::checkBeforeOpen(path);
    try {
        m_reading = std::make_unique<UntouchedReading>(path, UntouchedReading::IndexedLog::Copied);
        // SQLite may set m_db even when opening fails; the handle then supplies the message and is
        // closed in the catch below.
        const int rc = sqlite3_open_v2(m_reading->name().constData(), &m_db, m_reading->flags(), nullptr);
        if (rc != SQLITE_OK)
            raiseDatabaseFileRefusal(FailureMeaning::DatabaseFileUnreadable, path,
                                     m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(rc)));
        // A writer holding the file a moment longer is waited for.
        sqlite3_busy_timeout(m_db, 3000);
        if (sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
            fail(QStringLiteral("the read transaction cannot start"));
        // The check is the transaction's first read: everything after it
        // sees the file as it was then.
        DatabaseFile::checkIntact(m_db, path);
        sqlite3_stmt* raw = nullptr;
        // Indexes SQLite makes for keys have no sql and drop out here. The escaped underscore is a
        // literal one, so sqlite_sequence is left out while a table named sqliteX stays.
        if (sqlite3_prepare_v2(m_db,
                               "SELECT type, name, tbl_name, sql FROM sqlite_master "
                               "WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                               "ORDER BY CASE type WHEN 'table' THEN 0 WHEN 'index' THEN 1 "
                               "WHEN 'view' THEN 2 ELSE 3 END, rowid",
                               -1, &raw, nullptr)
            != SQLITE_OK)
            fail(QStringLiteral("its catalogue cannot be read"));
        const StatementPtr statement(raw);
        int step;
        while ((step = sqlite3_step(raw)) == SQLITE_ROW) {
            const auto text = [raw](int column) {
                return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(raw, column)));
            };
            const QString type = text(0);
            Entry::Kind kind = Entry::Kind::Trigger;
            if (type == QLatin1String("table"))
                kind = Entry::Kind::Table;
            else if (type == QLatin1String("index"))
                kind = Entry::Kind::Index;
            else if (type == QLatin1String("view"))
                kind = Entry::Kind::View;
            m_entries.push_back({kind, text(1), text(2), text(3)});
        }
        // The loop also ends on an error, so anything but SQLITE_DONE is raised rather than
        // passing a partial catalogue off as whole.
        if (step != SQLITE_DONE)
            fail(QStringLiteral("its catalogue cannot be read"));
        readSequences();
    } catch (const vb::Error& e) {
        // What became of the copy made to read it goes with the failure.
        const QString copy = close();
        if (copy.isEmpty())
            throw;
        // Number and source stay as they were; only the description grows by the sentence about
        // the copy.
        throw vb::Error(e.number(), e.description() + QLatin1Char(' ') + copy, e.source());
    } catch (...) {
        close();
        throw;
    }
}

SqliteFileSnapshot::~SqliteFileSnapshot()
{
    close();
}

QString SqliteFileSnapshot::close()
{
    // May be called again: with the handle and the reading both gone, it does nothing and returns
    // an empty text. The handle is closed first because it may have the copy's files open.
    if (m_db) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(m_db);
        m_db = nullptr;
    }
    const QString said = m_reading ? m_reading->removeCopy() : QString();
    m_reading.reset();
    return said;
}

void SqliteFileSnapshot::readSequences()
{
    sqlite3_stmt* raw = nullptr;
    // A file without auto-numbers has no sqlite_sequence.
    if (sqlite3_prepare_v2(m_db, "SELECT name, seq FROM sqlite_sequence", -1, &raw, nullptr) != SQLITE_OK)
        return;
    const StatementPtr statement(raw);
    int step;
    while ((step = sqlite3_step(raw)) == SQLITE_ROW)
        m_sequences.emplace_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0))),
                                 QString::number(sqlite3_column_int64(raw, 1)));
    if (step != SQLITE_DONE)
        fail(QStringLiteral("its auto-numbers cannot be read"));
}

void SqliteFileSnapshot::fail(const QString& what) const
{
    // All three texts go into a single arg call, so a "%2" within the path is not taken for a
    // place to fill. SQLite's message is the handle's latest, which is why fail is called before
    // the handle is used again.
    throw vb::Error(-2147467259,
                    QStringLiteral("The database %1 cannot be read: %2 (%3)")
                        .arg(m_path, what, m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString()),
                    QStringLiteral("Kestrova"));
}

QStringList SqliteFileSnapshot::columns(const QString& table) const
{
    sqlite3_stmt* raw = nullptr;
    // The statement is never stepped: preparing it is enough for SQLite to know the column names.
    const QByteArray sql = (QLatin1String("SELECT * FROM ") + sqliteName(table) + QLatin1String(" LIMIT 0")).toUtf8();
    if (sqlite3_prepare_v2(m_db, sql.constData(), -1, &raw, nullptr) != SQLITE_OK)
        fail(QStringLiteral("the table %1").arg(table));
    const StatementPtr statement(raw);
    QStringList names;
    for (int i = 0; i < sqlite3_column_count(raw); ++i)
        names << QString::fromUtf8(sqlite3_column_name(raw, i));
    return names;
}

void SqliteFileSnapshot::readRows(const QString& table,
                                  const std::function<void(const std::vector<Value>&)>& row) const
{
    sqlite3_stmt* raw = nullptr;
    const QByteArray sql = (QLatin1String("SELECT * FROM ") + sqliteName(table)).toUtf8();
    if (sqlite3_prepare_v2(m_db, sql.constData(), -1, &raw, nullptr) != SQLITE_OK)
        fail(QStringLiteral("the table %1").arg(table));
    const StatementPtr statement(raw);
    const int count = sqlite3_column_count(raw);
    // One vector serves all rows and is overwritten by the next, so `row` must copy whatever it
    // keeps.
    std::vector<Value> values(static_cast<size_t>(count));
    int step;
    while ((step = sqlite3_step(raw)) == SQLITE_ROW) {
        for (int i = 0; i < count; ++i) {
            Value& value = values[static_cast<size_t>(i)];
            // The choice goes by how each value is stored, not by the column's declared type,
            // since SQLite lets one column hold several kinds.
            switch (sqlite3_column_type(raw, i)) {
            case SQLITE_NULL:
                value.reset();
                break;
            case SQLITE_INTEGER:
                value = QString::number(sqlite3_column_int64(raw, i));
                break;
            case SQLITE_FLOAT:
                // 0.1 gives "0.1" and 3.0 gives "3", so the text alone no longer tells a real
                // number from an integer.
                value = QString::number(sqlite3_column_double(raw, i), 'g', QLocale::FloatingPointShortest);
                break;
            case SQLITE_TEXT:
                // The byte count is passed so that a U+0000 within the text does not end it early
                // and reaches the check below.
                value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(raw, i)),
                                          sqlite3_column_bytes(raw, i));
                if (vb::HoldsUnstorableCharacter(*value))
                    fail(vb::UnstorableTextMessage(QStringLiteral("คอลัมน์ %1 ของตาราง %2")
                                                       .arg(QString::fromUtf8(sqlite3_column_name(raw, i)), table)));
                break;
            default:
                fail(QStringLiteral("the column %1 of the table %2 holds binary data")
                         .arg(QString::fromUtf8(sqlite3_column_name(raw, i)), table));
            }
        }
        row(values);
    }
    // Rows read before a failure, here or at a refused value above, have already gone to `row`;
    // the caller must not take them for the whole table.
    if (step != SQLITE_DONE)
        fail(QStringLiteral("the rows of the table %1").arg(table));
}

}  // namespace ado
