#pragma once

// The busy year (BusyYearDatabase.h) on the run's PostgreSQL instance: the
// SQLite file moved across whole, as kestrova-server-setup moves a
// company's file — each table as the file declares it, converted, its
// rows sent with COPY, then the indexes, the auto-number counters moved
// past the numbers used, and the planner's figures brought up to date.
// Made once for the run, on first need.
#include "BusyYearDatabase.h"
#include "ServerBenchDatabase.h"
#include "ServerBenchSupport.h"

#include "platform/ado/PostgresSchema.h"
#include "platform/ado/Quoting.h"
#include "platform/ado/SqliteFileSnapshot.h"

#include <QStringList>

namespace bench {

class ServerBusyYear {
public:
    static ServerBenchDatabase& database()
    {
        static ServerBenchDatabase db{QString()};
        static const bool copied = (copyFile(db, BusyYear::use().databasePath()), true);
        Q_UNUSED(copied);
        return db;
    }

private:
    static void copyFile(ServerBenchDatabase& db, const QString& path)
    {
        using Entry = ado::SqliteFileSnapshot::Entry;
        const ado::SqliteFileSnapshot file(path);
        PGconn* raw = db.raw();
        for (const Entry& entry : file.entries()) {
            if (entry.kind != Entry::Kind::Table && entry.kind != Entry::Kind::Index)
                continue;
            runSql(raw, ado::postgresStatement(entry.sql, entry.kind == Entry::Kind::Table ? ado::SchemaObject::Table
                                                                                           : ado::SchemaObject::Index));
            if (entry.kind != Entry::Kind::Table)
                continue;
            QStringList columns;
            for (const QString& column : file.columns(entry.name))
                columns << ado::QuoteName(column.toLower());
            PgCopy copy(raw, ado::QuoteName(entry.name.toLower()), columns.join(QStringLiteral(", ")));
            file.readRows(entry.name, [&copy](const std::vector<ado::SqliteFileSnapshot::Value>& values) {
                for (const ado::SqliteFileSnapshot::Value& value : values) {
                    if (value)
                        copy.add(*value);
                    else
                        copy.addNull();
                }
                copy.endRow();
            });
            copy.finish();
        }
        runSql(raw, QStringLiteral("SELECT jet_sync_identities()"));
        db.analyze();
    }
};

}  // namespace bench
