/*
 * Sets up the database the data-access tests run on and turns a raised vb::Error into a number
 * they can compare. The constructor hands its schema text and engine to a helper, whose options
 * the base class then builds from. The invoice schema is plain text to be passed in as that
 * schema.
 */
#include "AdoTestDatabase.h"

#include "platform/vb/Error.h"

namespace {

TestDatabase::Options Schema(const QString& schemaSql, TestEngine engine)
{
    TestDatabase::Options o;
    o.engine = engine;
    // With no text given, the default script files stay in the options. A given text replaces
    // them, so the files are cleared and the two schemas never mix.
    if (!schemaSql.isEmpty()) {
        o.sqlFiles.clear();
        o.sql = schemaSql;
    }
    o.dataLinkProperties = QStringLiteral("Mode=Share Deny None;Persist Security Info=True;"
                                          "Jet OLEDB:Database Password=TestOnly");
    return o;
}

}  // namespace

AdoTestDatabase::AdoTestDatabase(const QString& schemaSql, TestEngine engine)
    : TestDatabase(Schema(schemaSql, engine))
{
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
        // The description is written only when a vb::Error was caught; otherwise the caller's
        // string keeps what it held. Other exception types pass through to the test.
        if (description)
            *description = e.description();
        return e.number();
    }
    return 0;
}
