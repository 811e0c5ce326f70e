// A save or a delete of a row that another program deleted, replaced or
// changed after it was read, on either engine: this test binary runs a
// second copy of itself as the other program, which runs the statements it
// is given (one a line) before any test runs.
#include "AdoTestDatabase.h"

#include "platform/ado/Connection.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/Recordset.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

using namespace ado;

namespace {

const char* const kStatementsVariable = "KESTROVA_ADO_OTHER_STATEMENTS";
const char* const kOtherDatabaseVariable = "KESTROVA_ADO_OTHER_DB";

class OtherProgramEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        const QString statements = qEnvironmentVariable(kStatementsVariable);
        if (statements.isEmpty())
            return;
        int code = 0;
        try {
            Connection connection;
            connection.Open(qEnvironmentVariable(kOtherDatabaseVariable));
            for (const QString& sql : statements.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                connection.Execute(sql);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "the other program failed: %s\n", e.what());
            code = 2;
        }
        std::fflush(stderr);
        _exit(code);
    }
};

const auto* const kOtherProgram = ::testing::AddGlobalTestEnvironment(new OtherProgramEnvironment);

// A table with a key, one with an auto-number, one whose whole-number key
// is the rowid (given again) beside a unique code, one with neither, and
// one with an auto-number beside a unique number, read without the
// auto-number (as the document windows read theirs). The third row of each
// is the one this program shows.
const char* const kSchema = R"(
CREATE TABLE Customer (
  CustCode VARCHAR(10) COLLATE NOCASE NOT NULL,
  CustName VARCHAR(50) COLLATE NOCASE,
  Phone VARCHAR(20) COLLATE NOCASE,
  PRIMARY KEY (CustCode)
);
INSERT INTO Customer VALUES ('0001', 'First', '111'), ('0002', 'Second', '222'), ('0003', 'Third', '333');
CREATE TABLE Ticket (
  TicketId INTEGER PRIMARY KEY AUTOINCREMENT,
  Subject VARCHAR(50) COLLATE NOCASE,
  Phone VARCHAR(20) COLLATE NOCASE
);
INSERT INTO Ticket (Subject, Phone) VALUES ('First', '111'), ('Second', '222'), ('Third', '333');
CREATE TABLE Supplier (
  SupplierId INTEGER PRIMARY KEY,
  SupplierCode VARCHAR(10) COLLATE NOCASE NOT NULL UNIQUE,
  Phone VARCHAR(20) COLLATE NOCASE
);
INSERT INTO Supplier (SupplierId, SupplierCode, Phone) VALUES (1, 'S1', '111'), (2, 'S2', '222'), (3, 'S3', '333');
CREATE TABLE Remark (
  Topic VARCHAR(20) COLLATE NOCASE,
  Body VARCHAR(100) COLLATE NOCASE,
  Phone VARCHAR(20) COLLATE NOCASE
);
INSERT INTO Remark VALUES ('First', 'one', '111'), ('Second', 'two', '222'), ('Third', 'three', '333');
CREATE TABLE Voucher (
  VoucherId INTEGER PRIMARY KEY AUTOINCREMENT,
  VoucherNo VARCHAR(10) COLLATE NOCASE,
  Subject VARCHAR(50) COLLATE NOCASE,
  Phone VARCHAR(20) COLLATE NOCASE
);
CREATE UNIQUE INDEX VoucherNo ON Voucher (VoucherNo);
INSERT INTO Voucher (VoucherNo, Subject, Phone) VALUES ('V1', 'First', '111'), ('V2', 'Second', '222'),
  ('V3', 'Third', '333');
)";

enum class Write { SavePhone, Delete, DeleteInBatch };

// The rows of a table in the order they were added: by rowid, or on a
// server by a column whose order is the same for the script's rows.
QString orderOf(const AdoTestDatabase& db, const QString& table)
{
    static const QHash<QString, QString> columns = {
        {QStringLiteral("Customer"), QStringLiteral("CustCode")},
        {QStringLiteral("Ticket"), QStringLiteral("TicketId")},
        {QStringLiteral("Supplier"), QStringLiteral("SupplierId")},
        {QStringLiteral("Remark"), QStringLiteral("Topic")},
        {QStringLiteral("Voucher"), QStringLiteral("VoucherNo")},
    };
    return db.engine() == TestEngine::Sqlite ? QStringLiteral("rowid") : columns.value(table);
}

// What this program reads of a table: every column, but a voucher's
// auto-number.
QString readOf(const QString& table)
{
    return table == QLatin1String("Voucher") ? QStringLiteral("VoucherNo, Subject, Phone") : QStringLiteral("*");
}

// A table's rows as rowsOf gives them on a server: without the rowids, in
// the order of their text.
QString withoutRowids(const QString& rows)
{
    static const QRegularExpression rowid(QStringLiteral("^\\d+:"));
    QStringList list = rows.split(QLatin1Char(';'));
    for (QString& row : list)
        row.remove(rowid);
    list.sort();
    return list.join(QLatin1Char(';'));
}

// The rowid alias (an INTEGER PRIMARY KEY a new row takes without being
// given one) is SQLite's alone: on a server Supplier is a plain key, and the
// other program's new supplier has no number.
bool sqliteOnly(TestEngine engine, const char* table)
{
    return engine == TestEngine::Postgres && qstrcmp(table, "Supplier") == 0;
}

class RowIdentityProcess : public ::testing::TestWithParam<TestEngine> {
protected:
    void SetUp() override
    {
        KESTROVA_SKIP_WITHOUT_ENGINE(GetParam());
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "test_platform_ado";
            static char* argv[] = {name, nullptr};
            app = std::make_unique<QCoreApplication>(argc, argv);
        }
    }

    // Runs the other program on the test's database, to its end.
    static void other(const AdoTestDatabase& db, const QString& statements)
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kStatementsVariable), statements);
        env.insert(QLatin1String(kOtherDatabaseVariable), db.connectionString());
        child.setProcessEnvironment(env);
        // One quick test to run, so that the child's set-up runs at all.
        child.start(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(),
                    {QStringLiteral("--gtest_filter=*RowIdentityProcess.*")});
        ASSERT_TRUE(child.waitForFinished(30000));
        ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    }

    // Every row, with its rowid, as text. A server has no rowid: there the
    // rows without it, in the order of their text.
    static QString rowsOf(const AdoTestDatabase& db, const QString& table)
    {
        if (db.engine() == TestEngine::Postgres) {
            const QString values = db.scalar(
                QStringLiteral("SELECT string_agg(CASE WHEN data_type IN ('integer', 'smallint') "
                               "THEN 'coalesce(' || column_name || '::text, ''NULL'')' "
                               "ELSE 'quote_nullable(' || column_name || ')' END, ' || '','' || ' "
                               "ORDER BY ordinal_position) FROM information_schema.columns "
                               "WHERE table_schema = current_schema() AND table_name = lower('%1')")
                    .arg(table));
            return db.scalar(QStringLiteral("SELECT string_agg(r, ';' ORDER BY r COLLATE \"C\") "
                                            "FROM (SELECT %1 AS r FROM %2) s")
                                 .arg(values, table));
        }
        const QString columns = db.scalar(
            QStringLiteral("SELECT group_concat('quote(' || name || ')', ' || '','' || ') "
                           "FROM pragma_table_info('%1')")
                .arg(table));
        return db.scalar(QStringLiteral("SELECT group_concat(r, ';') FROM (SELECT rowid || ':' || %1 AS r "
                                        "FROM %2 ORDER BY rowid)")
                             .arg(columns, table));
    }

    // This program shows the table's third row; the other program does its
    // work; then this one writes the row as asked. Returns the error's
    // number (0 for none) and its description, and the table's rows as the
    // other program left them.
    static int writeThirdRow(const AdoTestDatabase& db, const QString& table, const QString& otherStatements, Write write,
                             QString* description, QString* rowsBefore = nullptr)
    {
        Connection connection;
        connection.Open(db.connectionString());
        Recordset rs;
        rs.Open(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(readOf(table), table, orderOf(db, table)), connection,
                adOpenKeyset,
                write == Write::DeleteInBatch ? adLockBatchOptimistic : adLockOptimistic);
        rs.MoveLast();
        other(db, otherStatements);
        if (rowsBefore)
            *rowsBefore = rowsOf(db, table);
        return errorNumberOf(
            [&] {
                switch (write) {
                case Write::SavePhone:
                    rs.setValue(QStringLiteral("Phone"), QStringLiteral("999"));
                    rs.Update();
                    break;
                case Write::Delete:
                    rs.Delete();
                    break;
                case Write::DeleteInBatch:
                    rs.MoveFirst();
                    rs.Delete();
                    rs.MoveLast();
                    rs.Delete();
                    rs.UpdateBatch();
                    break;
                }
            },
            description);
    }

    std::unique_ptr<QCoreApplication> app;
};

const char* writeName(Write write)
{
    switch (write) {
    case Write::SavePhone: return "save";
    case Write::Delete: return "delete";
    case Write::DeleteInBatch: return "batch delete";
    }
    return "";
}

}  // namespace

TEST_P(RowIdentityProcess, AWriteToARowReplacedOrChangedElsewhereFailsAndChangesNothing)
{
    struct Case {
        const char* table;
        const char* other;  // what the other program does meanwhile
        Write write;
        const char* said;   // in the error's description
    };
    // The new rows take the third row's rowid, and hold the values this
    // program's write would check if it looked at the changed column only.
    const char* const replaceCustomer =
        "DELETE FROM Customer WHERE CustCode = '0003'\n"
        "INSERT INTO Customer VALUES ('0004', 'Third', '333')";
    const char* const replaceRemark =
        "DELETE FROM Remark WHERE Topic = 'Third'\n"
        "INSERT INTO Remark VALUES ('Fourth', 'three', '333')";
    const Case cases[] = {
        // A record deleted and another put at its rowid.
        {"Customer", replaceCustomer, Write::SavePhone, "deleted"},
        {"Customer", replaceCustomer, Write::Delete, "deleted"},
        {"Customer", replaceCustomer, Write::DeleteInBatch, "deleted"},
        {"Supplier",
         "DELETE FROM Supplier WHERE SupplierCode = 'S3'\n"
         "INSERT INTO Supplier (SupplierCode, Phone) VALUES ('S4', '333')",
         Write::SavePhone, "deleted"},
        {"Remark", replaceRemark, Write::SavePhone, "put another record in its place"},
        {"Remark", replaceRemark, Write::Delete, "put another record in its place"},
        // A record deleted.
        {"Customer", "DELETE FROM Customer WHERE CustCode = '0003'", Write::SavePhone, "deleted"},
        {"Ticket", "DELETE FROM Ticket WHERE Subject = 'Third'", Write::Delete, "deleted"},
        // A record changed in a column this program does not write: a delete
        // would lose that change.
        {"Customer", "UPDATE Customer SET CustName = 'Changed' WHERE CustCode = '0003'", Write::Delete,
         "changed it"},
        {"Ticket", "UPDATE Ticket SET Subject = 'Changed' WHERE Subject = 'Third'", Write::Delete, "changed it"},
        {"Remark", "UPDATE Remark SET Body = 'Changed' WHERE Topic = 'Third'", Write::Delete, "changed it"},
        {"Customer", "UPDATE Customer SET CustName = 'Changed' WHERE CustCode = '0003'", Write::DeleteInBatch,
         "changed it"},
        // Without a key, every value tells the record apart.
        {"Remark", "UPDATE Remark SET Body = 'Changed' WHERE Topic = 'Third'", Write::SavePhone, "changed it"},
        // The column this program writes, changed.
        {"Customer", "UPDATE Customer SET Phone = '444' WHERE CustCode = '0003'", Write::SavePhone,
         "changed it"},
        {"Voucher", "UPDATE Voucher SET Phone = '444' WHERE VoucherNo = 'V3'", Write::SavePhone, "changed it"},
        // Read without its auto-number, a record is told apart by its number.
        {"Voucher",
         "DELETE FROM Voucher WHERE VoucherNo = 'V3'\n"
         "INSERT INTO Voucher (VoucherNo, Subject, Phone) VALUES ('V4', 'Third', '333')",
         Write::SavePhone, "deleted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + ", " + writeName(c.write) + " after: " + c.other);
        if (sqliteOnly(GetParam(), c.table))
            continue;
        const AdoTestDatabase db(QString::fromUtf8(kSchema), GetParam());
        const QString table = QLatin1String(c.table);
        QString description;
        QString expected;
        const int number = writeThirdRow(db, table, QLatin1String(c.other), c.write, &description, &expected);
        EXPECT_EQ(number, AdoErr::ProviderFailure);
        EXPECT_TRUE(description.contains(QLatin1String(c.said))) << description.toStdString();
        EXPECT_TRUE(description.contains(table, db.nameCase())) << description.toStdString();
        EXPECT_EQ(rowsOf(db, table).toStdString(), expected.toStdString());
    }
}

TEST_P(RowIdentityProcess, AWriteGoesThroughWhenTheRecordIsStillTheOneRead)
{
    struct Case {
        const char* table;
        const char* other;
        Write write;
        const char* after;  // the table's rows after the write
    };
    const Case cases[] = {
        // Other rows changed, and rows added at new rowids.
        {"Customer", "UPDATE Customer SET Phone = 'x' WHERE CustCode = '0001'", Write::SavePhone,
         "1:'0001','First','x';2:'0002','Second','222';3:'0003','Third','999'"},
        {"Remark", "INSERT INTO Remark VALUES ('Fourth', 'four', '444')", Write::Delete,
         "1:'First','one','111';2:'Second','two','222';4:'Fourth','four','444'"},
        {"Ticket", "UPDATE Ticket SET Phone = 'x' WHERE Subject = 'Second'", Write::DeleteInBatch,
         "2:2,'Second','x'"},
        // With a key, a column this program does not write may change.
        {"Customer", "UPDATE Customer SET CustName = 'Changed' WHERE CustCode = '0003'", Write::SavePhone,
         "1:'0001','First','111';2:'0002','Second','222';3:'0003','Changed','999'"},
        {"Ticket", "UPDATE Ticket SET Subject = 'Changed' WHERE Subject = 'Third'", Write::SavePhone,
         "1:1,'First','111';2:2,'Second','222';3:3,'Changed','999'"},
        {"Supplier", "DELETE FROM Supplier WHERE SupplierCode = 'S1'", Write::Delete, "2:2,'S2','222'"},
        // Read without its auto-number, by its unique number: the same.
        {"Voucher", "UPDATE Voucher SET Subject = 'Changed' WHERE VoucherNo = 'V3'", Write::SavePhone,
         "1:1,'V1','First','111';2:2,'V2','Second','222';3:3,'V3','Changed','999'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + ", " + writeName(c.write) + " after: " + c.other);
        if (sqliteOnly(GetParam(), c.table))
            continue;
        const AdoTestDatabase db(QString::fromUtf8(kSchema), GetParam());
        const QString table = QLatin1String(c.table);
        QString description;
        EXPECT_EQ(writeThirdRow(db, table, QLatin1String(c.other), c.write, &description), 0)
            << description.toStdString();
        const QString after = QString::fromUtf8(c.after);
        EXPECT_EQ(rowsOf(db, table).toStdString(),
                  (GetParam() == TestEngine::Sqlite ? after : withoutRowids(after)).toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, RowIdentityProcess, bothEngines(), engineCaseName);
