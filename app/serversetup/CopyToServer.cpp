#include "app/serversetup/CopyToServer.h"

#include "app/serversetup/Interruption.h"
#include "app/serversetup/SetupError.h"
#include "platform/ado/JetPostgres.h"
#include "platform/ado/PostgresSchema.h"
#include "platform/ado/Quoting.h"
#include "platform/ado/SqliteFileSnapshot.h"

#include <QStringList>

#include <memory>

namespace {

using Entry = ado::SqliteFileSnapshot::Entry;

// The one statement that made a table or index of the file, in
// PostgreSQL's form. The file's catalogue is not trusted: text after the
// statement, or a statement of another kind, is refused.
QString convertedEntry(const Entry& entry)
{
    try {
        return ado::postgresStatement(entry.sql, entry.kind == Entry::Kind::Table ? ado::SchemaObject::Table
                                                                                  : ado::SchemaObject::Index);
    } catch (const std::exception& e) {
        throw SetupError(QStringLiteral("The %1 %2 cannot be converted: %3 Nothing was created.")
                             .arg(entry.kind == Entry::Kind::Table ? QStringLiteral("table") : QStringLiteral("index"),
                                  entry.name, describe(e)));
    }
}

void copyRows(ServerConnection& db, const ado::SqliteFileSnapshot& file, const QString& table)
{
    QStringList columns;
    for (const QString& column : file.columns(table))
        columns << ado::QuoteName(column.toLower());
    db.copyIn(QStringLiteral("COPY %1 (%2) FROM STDIN").arg(ado::QuoteName(table.toLower()), columns.join(QLatin1String(", "))),
              [&](const auto& send) { file.readRows(table, send); });
}

// Moves the table's auto-number counter past `used`, the highest number
// SQLite has given out (kept also for rows deleted since).
void keepCounterPast(ServerConnection& db, const QString& table, const QString& used)
{
    const auto column = db.scalar(QStringLiteral("SELECT column_name FROM information_schema.columns "
                                                 "WHERE table_schema = current_schema() AND table_name = $1 "
                                                 "AND is_identity = 'YES'"),
                                  {table.toLower()});
    if (!column)
        return;
    db.scalar(QStringLiteral("SELECT setval(s, greatest($2::bigint + 1, nextval(s)), false) "
                             "FROM pg_get_serial_sequence($1, $3) AS s"),
              {ado::QuoteName(table.toLower()), used, *column});
}

// Makes the database on the server from the file read: see copyToServer.
QString makeCopy(const CopyRequest& request, const ado::SqliteFileSnapshot& file)
{
    QStringList statements;
    for (const Entry& entry : file.entries()) {
        if (entry.kind == Entry::Kind::View || entry.kind == Entry::Kind::Trigger)
            throw SetupError(QStringLiteral("The database file holds the %1 %2, which the copy cannot move. "
                                            "Nothing was created.")
                                 .arg(entry.kind == Entry::Kind::View ? QStringLiteral("view") : QStringLiteral("trigger"),
                                      entry.name));
        statements << convertedEntry(entry);
    }

    return NewServerDatabase(request.server, request.names).create([&](ServerConnection& db) {
        try {
            db.run(ado::jet::postgresFunctions());
        } catch (const SetupError& e) {
            throw SetupError(QStringLiteral("Creating the SQL functions and the Thai collation failed: %1.").arg(e.message()));
        }
        const std::vector<Entry>& entries = file.entries();
        // Tables and their rows first; indexes over the rows after.
        for (size_t i = 0; i < entries.size(); ++i) {
            const Entry& entry = entries[i];
            try {
                // An index over many rows may rightly take long to build.
                db.run(statements[static_cast<qsizetype>(i)], entry.kind == Entry::Kind::Index
                                                                   ? ServerConnection::Wait::Lengthy
                                                                   : ServerConnection::Wait::Statement);
                if (entry.kind == Entry::Kind::Table)
                    copyRows(db, file, entry.name);
            } catch (const std::exception& e) {
                throw SetupError(QStringLiteral("Copying the %1 %2 failed: %3.")
                                     .arg(entry.kind == Entry::Kind::Table ? QStringLiteral("table") : QStringLiteral("index"),
                                          entry.name, describe(e)));
            }
        }
        db.run(QStringLiteral("SELECT jet_sync_identities()"));
        for (const auto& [table, used] : file.sequences())
            keepCounterPast(db, table, used);
    });
}

}  // namespace

CopyDone copyToServer(CopyRequest request)
{
    // Heard from before the file is read: a signal while it is copied into
    // the temporary folder to be read stops the run once it has been read,
    // and the copy goes again.
    Interruption interruption;
    // The file is checked and read before anything is made on the server.
    std::unique_ptr<ado::SqliteFileSnapshot> file;
    try {
        file = std::make_unique<ado::SqliteFileSnapshot>(request.databaseFile);
    } catch (const std::exception& e) {
        throw SetupError(describe(e) + QStringLiteral(" Nothing was created."));
    }
    try {
        Interruption::throwIfRequested();
        CopyDone done;
        done.setUpUser = makeCopy(request, *file);
        done.temporaryCopyNote = file->close();
        return done;
    } catch (const std::exception& e) {
        const QString copy = file->close();
        throw SetupError(copy.isEmpty() ? describe(e) : describe(e) + QLatin1Char(' ') + copy);
    }
}
