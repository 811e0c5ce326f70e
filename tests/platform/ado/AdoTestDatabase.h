#pragma once

#include "TestDatabase.h"

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The test database of the data-access tests: the schema given (or the
// shipped one), and a data link that names a share mode and a password,
// on either engine.
class AdoTestDatabase : public TestDatabase {
public:
    explicit AdoTestDatabase(const QString& schemaSql = {}, TestEngine engine = TestEngine::Sqlite);

    // SQL for run() and scalar() where the engines' words differ: the first
    // text on SQLite, the second on PostgreSQL.
    QString sql(const QString& sqlite, const QString& postgres) const
    {
        return engine() == TestEngine::Sqlite ? sqlite : postgres;
    }

    // How the names of tables and columns compare with the script's in what
    // the engine reports (field names, messages): as written on SQLite;
    // folded to lower case on a server, whose schema keeps them so. The
    // program finds fields by name ignoring letter case and never reads
    // their names back.
    Qt::CaseSensitivity nameCase() const
    {
        return engine() == TestEngine::Sqlite ? Qt::CaseSensitive : Qt::CaseInsensitive;
    }

    // A table with a column of every type the schema uses, and three rows:
    // A-001 (all filled), a-002 (Nulls), B-003.
    static QString invoiceSchema();
};

// The number of the vb::Error a step raises (0 when it raises none), and
// its description.
int errorNumberOf(const std::function<void()>& step, QString* description = nullptr);

// A suite run on both engines over invoiceSchema(), its connection open.
class InvoiceSchemaTest : public ::testing::TestWithParam<TestEngine> {
protected:
    void SetUp() override
    {
        KESTROVA_SKIP_WITHOUT_ENGINE(GetParam());
        db = std::make_unique<AdoTestDatabase>(AdoTestDatabase::invoiceSchema(), GetParam());
        connection.Open(db->connectionString());
    }
    void TearDown() override { connection.Close(); }

public:
    void openInvoices(ado::Recordset& rs)
    {
        rs.Open(QStringLiteral("SELECT * FROM Invoice ORDER BY InvoiceId"), connection, ado::adOpenKeyset,
                ado::adLockOptimistic);
    }

    std::unique_ptr<AdoTestDatabase> db;
    ado::Connection connection;
};
