/*
 * Builds SQLite files, copies them to a test PostgreSQL server with copyToServer, and then either
 * compares both sides or checks that a refused file left nothing behind. Each attempt takes fresh
 * database and role names from the fixture, and the checks afterwards ask the server about exactly
 * those names. For a copy that succeeds, sqliteRows and serverRows turn a table of either engine
 * into the same kind of sorted string list, with comparable levelling the way the two write
 * numbers. For one that fails, the SetupError must carry the expected words, and neither the
 * database nor the role may exist.
 */
#include "ServerSetupFixture.h"
#include "TestDatabase.h"
#include "app/serversetup/CopyToServer.h"
#include "app/serversetup/SetupError.h"

#include <QFile>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>

namespace {

// A database file as the program leaves it after some use and a schema
// upgrade: the shipped tables and rows, a column added and a table of its
// own, Thai text, money, Nulls, and auto-numbers with a gap and a number
// given out to a row deleted since.
const QString UsedDatabase = QStringLiteral(R"(
ALTER TABLE Invoice ADD COLUMN InvoiceRef VARCHAR(30) COLLATE NOCASE;
CREATE TABLE Extra (ExtraId INTEGER PRIMARY KEY AUTOINCREMENT, Amount CURRENCY, Rate DOUBLE,
  Note VARCHAR(40) COLLATE NOCASE NOT NULL, Flag BOOLEAN DEFAULT 0);
CREATE UNIQUE INDEX ExtraNote ON Extra (Note);
INSERT INTO LOGIN (USERNAME, ENCODE_PASSWORD, FULLNAME, Admin) VALUES
  ('admin', '$pbkdf2-sha256$1000$c2FsdA$aGFzaA', 'ผู้ดูแลระบบ', -1), ('somchai', '4F2A', NULL, 0);
INSERT INTO Invoice (InvoiceId, InvoiceNo, InvoiceName, InvoiceGrandTotal, InvoiceDate, InvoiceRef) VALUES
  (1, 'IV6701-001', 'บริษัท ทดสอบ จำกัด', '1,234.50', '05/01/2567', NULL),
  (2, 'IV6701-002', 'ห้างหุ้นส่วน ศรีสุข', '0.00', NULL, 'PO 7'),
  (5, 'IV6701-005', NULL, '12,000,000.25', '31/12/2567', 'ref'),
  (7, 'IV6701-007', 'deleted', '1.00', NULL, NULL);
DELETE FROM Invoice WHERE InvoiceId = 7;
INSERT INTO Extra (Amount, Rate, Note, Flag) VALUES
  (1234.5678, 0.07, 'tab	and
line and \ back', -1), (NULL, NULL, 'ไม่มีค่า', 0), (-0.5, 3, 'negative', NULL);
)");

// Adds only the request builder; the server, the fresh names and the existence checks come from
// ServerSetupFixture.
class CopyToServerTest : public ServerSetupFixture {
protected:
    CopyRequest request(const QString& file, const QString& database, const QString& role)
    {
        // Filled by position: server, then database, role and password, then the file. The
        // password is the same for every copy, as no test here logs in with it.
        return CopyRequest{server(), {database, role, QStringLiteral("role secret")}, file};
    }
};

// A value compared across the engines: numbers by their value, texts as
// they are.
QString comparable(const char* text, bool number)
{
    // Null gets a word of its own, so that it differs from an empty text and from the number 0.
    if (!text)
        return QStringLiteral("<null>");
    // The engines spell equal numbers differently: a whole DOUBLE reads 3.0 from SQLite and 3 from
    // the server, and both become "3" here. Fifteen significant digits are what a double holds for
    // certain, so 1234.5678 still has to match in every decimal.
    return number ? QString::number(QByteArray(text).toDouble(), 'g', 15) : QString::fromUtf8(text);
}

// The rows of a table, sorted, as "a|b|c".
QStringList sqliteRows(const QString& path, const QString& table)
{
    // Rows are joined in the column order of SELECT *, so a comparison with serverRows also fails
    // when the columns come in another order.
    sqlite3* db = nullptr;
    // Read-only, so that looking at the file cannot change what is being compared.
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, QStringLiteral("SELECT * FROM \"%1\"").arg(table).toUtf8().constData(), -1, &statement, nullptr);
    QStringList rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        QStringList values;
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            // The type has to be read before the text: sqlite3_column_text may convert the value
            // in place, and the type SQLite reports after a conversion is undefined. It is the
            // type of this value and not of the column, as SQLite decides it row by row.
            const int type = sqlite3_column_type(statement, i);
            values << comparable(reinterpret_cast<const char*>(sqlite3_column_text(statement, i)),
                                 type == SQLITE_INTEGER || type == SQLITE_FLOAT);
        }
        rows << values.join(QLatin1Char('|'));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    // Neither query has an ORDER BY, so both sides are sorted here by the same QString order.
    // Sorting on the server would follow its collation instead. Equal rows stay in the list as
    // often as they occur.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The server's counterpart of sqliteRows; the two lists are equal only if every value, Null and
// column position agrees.
QStringList serverRows(pg_conn* connection, const QString& table)
{
    // The name is quoted, which makes the server take its case literally, and the copied tables
    // have lower-case names: Extra in the file is extra here.
    PGresult* result = PQexec(connection, QStringLiteral("SELECT * FROM \"%1\"").arg(table.toLower()).toUtf8().constData());
    EXPECT_EQ(PQresultStatus(result), PGRES_TUPLES_OK) << PQerrorMessage(connection);
    QStringList rows;
    for (int row = 0; row < PQntuples(result); ++row) {
        QStringList values;
        for (int i = 0; i < PQnfields(result); ++i) {
            const Oid type = PQftype(result, i);
            const bool text = type == 25 || type == 1043;  // text, varchar
            values << comparable(PQgetisnull(result, row, i) ? nullptr : PQgetvalue(result, row, i), !text);
        }
        rows << values.join(QLatin1Char('|'));
    }
    // The values were copied into QStrings above, so nothing points into the result any more.
    PQclear(result);
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Compares whole tables first, then asks for single facts that equal rows cannot show: the owner,
// declared sizes, index names, and where numbering goes on.
TEST_F(CopyToServerTest, CopiesEveryTableRowAndIndexAndContinuesTheAutoNumbers)
{
    TestDatabase::Options options;
    options.sqlFiles << QStringLiteral("db/seed.sql");
    options.sql = UsedDatabase;
    const TestDatabase file(options);
    const QString database = newDatabase();
    const QString role = newRole();

    copyToServer(request(file.databasePath(), database, role));

    const auto copy = PostgresTestServer::connect(database);
    QStringList tables;
    {
        sqlite3* db = nullptr;
        sqlite3_open_v2(file.databasePath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* statement = nullptr;
        // The pattern leaves out SQLite's own tables, such as the sqlite_sequence that
        // AUTOINCREMENT brings along; counted in, it would make the file seem to have a table more
        // than the server.
        sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'", -1,
                           &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW)
            tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        sqlite3_close(db);
    }
    // Guards the checks below: with an empty list the loop over the tables would pass without
    // comparing anything.
    ASSERT_TRUE(tables.contains(QLatin1String("Extra")));
    // Counting by owner checks two things at once: a table that was not copied and a table left to
    // another role both make the number too small.
    EXPECT_EQ(PostgresTestServer::scalar(copy.get(), QStringLiteral(
                  "SELECT count(*) FROM pg_tables WHERE schemaname = 'public' AND tableowner = '%1'").arg(role)),
              QString::number(tables.size()));
    for (const QString& table : tables) {
        SCOPED_TRACE(table.toStdString());
        EXPECT_EQ(serverRows(copy.get(), table), sqliteRows(file.databasePath(), table));
    }
    // Text with a tab, a line end and a backslash comes over whole; money
    // keeps its four decimals.
    EXPECT_EQ(PostgresTestServer::scalar(copy.get(), QStringLiteral("SELECT note FROM extra WHERE extraid = 1")),
              QStringLiteral("tab\tand\nline and \\ back"));
    // Asked as text, because the comparison of rows goes through a double and would not show how
    // the server writes the amount.
    EXPECT_EQ(PostgresTestServer::scalar(copy.get(), QStringLiteral("SELECT amount FROM extra WHERE extraid = 1")),
              QStringLiteral("1234.5678"));

    // Declared sizes and indexes as the file has them, letter case ignored.
    EXPECT_EQ(PostgresTestServer::scalar(copy.get(), QStringLiteral(
                  "SELECT format_type(atttypid, atttypmod) FROM pg_attribute "
                  "WHERE attrelid = 'invoice'::regclass AND attname = 'invoiceref'")),
              QStringLiteral("character varying(30)"));
    // The first index comes from the primary key, the second is ExtraNote under its lower-case
    // name.
    EXPECT_EQ(PostgresTestServer::scalar(copy.get(), QStringLiteral(
                  "SELECT string_agg(indexname, ',' ORDER BY indexname) FROM pg_indexes WHERE tablename = 'extra'")),
              QStringLiteral("extra_pkey,extranote"));

    // New rows are numbered past every number the file gave out, also the
    // deleted row's.
    EXPECT_EQ(PostgresTestServer::scalar(copy.get(), QStringLiteral(
                  "INSERT INTO invoice (invoiceno) VALUES ('IV6701-008') RETURNING invoiceid")),
              QStringLiteral("8"));
    // UsedDatabase gave Extra the numbers 1 to 3, so 4 is next. For the invoice above the highest
    // row left is 5, but 7 had been given out, hence 8 and not 6.
    EXPECT_EQ(PostgresTestServer::scalar(copy.get(), QStringLiteral(
                  "INSERT INTO extra (note) VALUES ('next') RETURNING extraid")),
              QStringLiteral("4"));
    // The file holds 'negative' under a unique NOCASE index, so the same word in capitals must
    // collide on the server as well. 23505 is PostgreSQL's code for a unique violation.
    PGresult* duplicate = PQexec(copy.get(), "INSERT INTO extra (note) VALUES ('NEGATIVE')");
    EXPECT_STREQ(PQresultErrorField(duplicate, PG_DIAG_SQLSTATE), "23505");
    PQclear(duplicate);
}

// The newest records of a file still in use are in its log ("-wal"): the
// copy takes them too, also from a file brought with its log alone.
TEST_F(CopyToServerTest, CopiesTheRecordsStillInTheLogBesideTheFile)
{
    TestDatabase::Options options;
    options.sqlFiles << QStringLiteral("db/seed.sql");
    const TestDatabase file(options);
    // The program, still running: its records not yet in the file itself.
    sqlite3* program = nullptr;
    ASSERT_EQ(sqlite3_open(file.databasePath().toUtf8().constData(), &program), SQLITE_OK);
    // Without the automatic checkpoint nothing moves the new rows from the log into the file while
    // this connection stays open.
    ASSERT_EQ(sqlite3_exec(program,
                           "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                           "INSERT INTO CUSTOMER (CUSTOMER_NO, NAME) VALUES ('C001', 'ก'), ('C002', 'ข'), ('C003', 'ค');"
                           "INSERT INTO Invoice (InvoiceNo) VALUES ('IV0001');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Shows that there is a log to read; without one, the copies below would prove nothing about
    // it.
    ASSERT_GT(QFile(file.databasePath() + QStringLiteral("-wal")).size(), 0);
    const QString brought = file.filePath(QStringLiteral("brought.db"));
    ASSERT_TRUE(QFile::copy(file.databasePath(), brought));
    // Only the file and its log are brought along, not the "-shm" index that the open connection
    // keeps beside them.
    ASSERT_TRUE(QFile::copy(file.databasePath() + QStringLiteral("-wal"), brought + QStringLiteral("-wal")));

    // The first path is read while another connection has it open, the second has no connection at
    // all. Both must give the same three customers and one invoice.
    for (const QString& path : {file.databasePath(), brought}) {
        SCOPED_TRACE(path.toStdString());
        const QString database = newDatabase();
        copyToServer(request(path, database, newRole()));
        const auto copy = PostgresTestServer::connect(database);
        EXPECT_EQ(PostgresTestServer::scalar(copy.get(), QStringLiteral("SELECT count(*) FROM customer")),
                  QStringLiteral("3"));
        EXPECT_EQ(PostgresTestServer::scalar(copy.get(), QStringLiteral("SELECT invoiceno FROM invoice")),
                  QStringLiteral("IV0001"));
    }
    // The log brought alone is read without making its index beside it.
    EXPECT_FALSE(QFile::exists(brought + QStringLiteral("-shm")));
    // Closed only after both copies: when the last connection closes, SQLite writes the log back
    // into the file and deletes it, and the first path would no longer test the log.
    sqlite3_close(program);
}

// Covers files that cannot be opened as well as files that open but hold one value the server
// cannot store. In the latter the other rows are good, so the message has to name the table at
// fault.
TEST_F(CopyToServerTest, ABrokenOrRefusedFileLeavesNothingOnTheServer)
{
    TestDatabase::Options refused;
    // SQLite keeps a text in a number column; the server takes none.
    refused.sql = UsedDatabase + QStringLiteral("INSERT INTO Extra (Rate, Note) VALUES ('seven', 'bad rate');");
    const TestDatabase refusedFile(refused);
    TestDatabase::Options unstorable;
    // The bytes are a, NUL, b, NUL, c. The cast only relabels them as text, so SQLite stores a
    // value with U+0000 inside it.
    unstorable.sql = UsedDatabase + QStringLiteral("INSERT INTO Extra (Note) VALUES (CAST(x'6100620063' AS TEXT));");
    const TestDatabase unstorableFile(unstorable);
    // Made for its folder only, where garbage.db is written and missing.db is never created.
    const TestDatabase folder;
    const QString garbage = folder.filePath(QStringLiteral("garbage.db"));
    {
        QFile out(garbage);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // Long enough for several pages, but without the header that every SQLite database begins
        // with.
        out.write(QByteArray(8192, 'x'));
    }
    const struct {
        const char* name;
        QString file;
        const char* says;
    } cases[] = {
        {"not a database", garbage, "garbage.db"},
        {"no such file", folder.filePath(QStringLiteral("missing.db")), "missing.db"},
        {"a value the server refuses", refusedFile.databasePath(),
         "Copying the table Extra failed: invalid input syntax for type double precision"},
        // Sent as it is, COPY would take it up to the NUL or refuse it without naming it.
        {"a text holding U+0000", unstorableFile.databasePath(), "คอลัมน์ Note ของตาราง Extra มีอักขระที่เก็บไม่ได้ (U+0000)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString database = newDatabase();
        const QString role = newRole();
        try {
            copyToServer(request(c.file, database, role));
            // ADD_FAILURE does not leave the test, so the checks for a leftover database and role
            // still run after an unexpected success.
            ADD_FAILURE() << "no failure";
        } catch (const SetupError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.says))) << qPrintable(e.message());
        }
        EXPECT_FALSE(databaseExists(database));
        EXPECT_FALSE(roleExists(role));
    }
}

// Rewrites the statement the file's catalogue keeps for `name`, as a
// crafted file could have it: SQLite reads only the first statement.
void rewriteCatalogue(const QString& path, const QString& name, const QString& sql)
{
    // The ASSERTs return from this helper only, not from the test that calls it; the failure is
    // recorded and the caller goes on.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    // SQLite refuses an UPDATE of sqlite_master until this is switched on, and the setting holds
    // for this connection only.
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE sqlite_master SET sql = ?1 WHERE name = ?2", -1, &statement, nullptr),
              SQLITE_OK);
    const QByteArray sqlText = sql.toUtf8();
    const QByteArray nameText = name.toUtf8();
    sqlite3_bind_text(statement, 1, sqlText.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, nameText.constData(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
    // Exactly one entry must have changed. With a misspelt name the UPDATE would succeed on no
    // row, and the file would be copied as an ordinary one.
    EXPECT_EQ(sqlite3_changes(db), 1);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

// The catalogue's statement is text from the file, so it must be one statement of the entry's own
// kind before any of it reaches the server.
TEST_F(CopyToServerTest, RefusesACatalogueEntryCarryingMoreThanItsOwnStatement)
{
    // A role name that is never requested. It can exist afterwards only if the CREATE ROLE carried
    // in the catalogue was run.
    const QString marker = newRole();
    // In the first case the engines disagree on where a string ends. To SQLite '\' is complete and
    // the rest sits in a second string; in PostgreSQL's E'' form the backslash escapes the quote,
    // so the INSERT ends early and RESET ROLE would be a statement. The second case simply appends
    // statements. The third is a single statement, but makes a table under an index's entry.
    const struct {
        const char* entry;
        QString sql;
    } cases[] = {
        {"Victim", QStringLiteral("CREATE TABLE Victim(a VARCHAR(20)); INSERT INTO Victim VALUES (E'\\', '); RESET ROLE; "
                                  "CREATE ROLE %1 SUPERUSER; --')").arg(marker)},
        {"VictimA", QStringLiteral("CREATE INDEX VictimA ON Victim (a); RESET ROLE; CREATE ROLE %1 SUPERUSER").arg(marker)},
        {"VictimA", QStringLiteral("CREATE TABLE VictimA (a INT)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql.toStdString());
        TestDatabase::Options options;
        // Without the SQL files the database holds only Victim and its index, so no other entry
        // can be the reason for the refusal.
        options.sqlFiles.clear();
        options.sql = QStringLiteral("CREATE TABLE Victim (a VARCHAR(20)); INSERT INTO Victim VALUES (1);"
                                     "CREATE INDEX VictimA ON Victim (a);");
        const TestDatabase file(options);
        rewriteCatalogue(file.databasePath(), QString::fromUtf8(c.entry), c.sql);
        const QString database = newDatabase();
        const QString role = newRole();
        try {
            copyToServer(request(file.databasePath(), database, role));
            ADD_FAILURE() << "the file was copied";
        } catch (const SetupError& e) {
            EXPECT_TRUE(e.message().contains(QLatin1String(c.entry))) << qPrintable(e.message());
            // The refusal has to say that nothing was made, and the three checks below hold it to
            // that.
            EXPECT_TRUE(e.message().contains(QLatin1String("Nothing was created"))) << qPrintable(e.message());
        }
        EXPECT_FALSE(databaseExists(database));
        EXPECT_FALSE(roleExists(role));
        EXPECT_FALSE(roleExists(marker));
    }
}

// The server's DETAIL and CONTEXT quote the failing row; for LOGIN that is
// a password hash, which must not reach the error output.
TEST_F(CopyToServerTest, AFailingLoginRowKeepsItsHashOutOfTheMessage)
{
    // Ends in a plain word that occurs nowhere else, so finding it in a message means that the row
    // was quoted.
    const QString hash = QStringLiteral("$pbkdf2-sha256$1000$c2VjcmV0$SECRETHASH");
    const struct {
        const char* name;
        QStringList sqlFiles;
        QString sql;
        const char* says;
    } cases[] = {
        // SQLite was told to let the row past its CHECK; the server is not.
        {"a row the server refuses", {},
         QStringLiteral("CREATE TABLE LOGIN (USERNAME VARCHAR(15) COLLATE NOCASE NOT NULL, "
                        "ENCODE_PASSWORD VARCHAR(255), Admin BOOLEAN NOT NULL DEFAULT 0 CHECK (Admin IN (-1, 0)), "
                        "PRIMARY KEY (USERNAME)); PRAGMA ignore_check_constraints = ON; "
                        "INSERT INTO LOGIN VALUES ('admin', '%1', 5);").arg(hash),
         "Copying the table LOGIN failed"},
        // Full-width letters differ in SQLite's NOCASE and not in the Thai
        // collation, so the unique index fails over the two hashes.
        {"an index the server refuses", {QStringLiteral("db/schema.sql")},
         QStringLiteral("CREATE UNIQUE INDEX LoginHash ON LOGIN (ENCODE_PASSWORD); "
                        "INSERT INTO LOGIN (USERNAME, ENCODE_PASSWORD, Admin) VALUES "
                        "('a', '%1Ａ', 0), ('b', '%1ａ', 0);").arg(hash),
         "Copying the index LoginHash failed"},
    };
    // Both cases fail on the server once LOGIN is being filled or indexed, so they also check that
    // a database already begun is removed again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestDatabase::Options options;
        options.sqlFiles = c.sqlFiles;
        options.sql = c.sql;
        const TestDatabase file(options);
        const QString database = newDatabase();
        const QString role = newRole();
        try {
            copyToServer(request(file.databasePath(), database, role));
            ADD_FAILURE() << "the file was copied";
        } catch (const SetupError& e) {
            EXPECT_TRUE(e.message().contains(QLatin1String(c.says))) << qPrintable(e.message());
            // Looks for the tail of the hash only, which also catches a message that quotes just
            // part of it.
            EXPECT_FALSE(e.message().contains(QLatin1String("SECRETHASH"))) << qPrintable(e.message());
        }
        EXPECT_FALSE(databaseExists(database));
        EXPECT_FALSE(roleExists(role));
    }
}

}  // namespace
