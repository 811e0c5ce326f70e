#include "AdoTestDatabase.h"

#include "platform/ado/DataLink.h"
#include "platform/vb/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <stdexcept>

namespace {

sqlite3* openFile(const QString& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot open test database");
    sqlite3_busy_timeout(db, 2000);
    return db;
}

}  // namespace

AdoTestDatabase::AdoTestDatabase(const QString& schemaSql)
{
    run(schemaSql.isEmpty() ? shippedSchema() : schemaSql);
    ado::DataLink link = ado::DataLink::fromInitString(
        QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + databasePath()
        + QStringLiteral(";Mode=Share Deny None;Persist Security Info=True;"
                         "Jet OLEDB:Database Password=TestOnly"));
    link.write(dataLinkPath());
}

QString AdoTestDatabase::databasePath() const
{
    return m_dir.filePath(QStringLiteral("Kestrova.db"));
}

QString AdoTestDatabase::dataLinkPath() const
{
    return m_dir.filePath(QStringLiteral("datalink.udl"));
}

void AdoTestDatabase::run(const QString& sql) const
{
    sqlite3* db = openFile(databasePath());
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    const std::string text = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw std::runtime_error("test SQL failed: " + text);
}

QString AdoTestDatabase::scalar(const QString& sql) const
{
    sqlite3* db = openFile(databasePath());
    sqlite3_stmt* statement = nullptr;
    QString value;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW)
        value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

QString AdoTestDatabase::shippedSchema()
{
    const QDir root(QStringLiteral(KESTROVA_SOURCE_DIR));
    QFile file(root.filePath(QStringLiteral("db/schema.sql")));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("db/schema.sql not found");
    return QString::fromUtf8(file.readAll());
}

QString AdoTestDatabase::invoiceSchema()
{
    return QStringLiteral(R"(
CREATE TABLE Invoice (
    InvoiceId INTEGER PRIMARY KEY AUTOINCREMENT,
    InvoiceNo VARCHAR(13) COLLATE NOCASE NOT NULL UNIQUE,
    CustName  VARCHAR(50) COLLATE NOCASE,
    Code      CHAR(4),
    Note      LONGTEXT,
    Amount    CURRENCY,
    Qty       LONG,
    Copies    SMALLINT,
    Rate      DOUBLE,
    IssuedOn  DATE,
    PrintedAt DATETIME,
    Paid      BOOLEAN NOT NULL DEFAULT 0,
    DocDate   VARCHAR(10) COLLATE NOCASE
);
CREATE TABLE Customer (Code VARCHAR(10) COLLATE NOCASE PRIMARY KEY, Name VARCHAR(100) COLLATE NOCASE);
INSERT INTO Invoice (InvoiceNo, CustName, Code, Note, Amount, Qty, Copies, Rate, IssuedOn, PrintedAt, Paid, DocDate)
VALUES ('A-001', 'Somchai Co.', 'C1', 'first', 1234.5, 12, 3, 0.07, '2023-03-05', '2023-03-05 14:07:09', -1, '05/03/2566');
INSERT INTO Invoice (InvoiceNo) VALUES ('a-002');
INSERT INTO Invoice (InvoiceNo, CustName, Amount, Qty, IssuedOn, PrintedAt, Paid)
VALUES ('B-003', 'O''Neil Ltd', 10, 7, '2023-03-06', '2023-03-06 09:00:00', 0);
INSERT INTO Customer VALUES ('C1', 'Somchai Co.');
)");
}

int errorNumberOf(const std::function<void()>& step, QString* description)
{
    try {
        step();
    } catch (const vb::Error& e) {
        if (description)
            *description = e.description();
        return e.number();
    }
    return 0;
}
