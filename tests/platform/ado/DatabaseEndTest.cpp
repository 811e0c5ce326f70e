// The program's end (vb::End) closes no handle: the records committed by
// then must be in the database file itself, not only in its log.
#include "AdoTestDatabase.h"

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Runtime.h"

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// The customers' codes in a copy of the database file made without its
// "-wal" and "-shm" files, in the order of the code.
QString codesInTheFileAlone(const QString& database)
{
    QTemporaryDir copy;
    const QString alone = copy.filePath(QStringLiteral("alone.db"));
    if (!QFile::copy(database, alone))
        return QStringLiteral("(no copy)");
    sqlite3* db = nullptr;
    QStringList codes;
    if (sqlite3_open_v2(QFile::encodeName(alone).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* rows = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT CustCode FROM Customer ORDER BY CustCode", -1, &rows, nullptr) == SQLITE_OK) {
            while (sqlite3_step(rows) == SQLITE_ROW)
                codes << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)));
        }
        sqlite3_finalize(rows);
    }
    sqlite3_close(db);
    return codes.join(QLatin1Char(','));
}

}  // namespace

TEST(DatabaseEnd, TheFileAloneHoldsWhatWasCommittedWhenTheProgramEnds)
{
    AdoTestDatabase db(QStringLiteral("CREATE TABLE Customer (CustCode VARCHAR(10) COLLATE NOCASE NOT NULL, "
                                      "PRIMARY KEY (CustCode));\nINSERT INTO Customer VALUES ('0001');\n"));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The program: rows saved, a list still being read, a change not
        // committed, then the end.
        try {
            ado::Connection connection;
            connection.Open(db.connectionString());
            for (const char* code : {"0002", "0003"})
                connection.Execute(QStringLiteral("INSERT INTO Customer (CustCode) VALUES (?)"),
                                   {QString::fromLatin1(code)});
            ado::Recordset list;
            list.Open(QStringLiteral("SELECT CustCode FROM Customer"), connection, ado::adOpenForwardOnly,
                      ado::adLockReadOnly);
            connection.BeginTrans();
            connection.Execute(QStringLiteral("INSERT INTO Customer (CustCode) VALUES ('9999')"));
            vb::End(0);
        } catch (...) {
        }
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(codesInTheFileAlone(db.databasePath()).toStdString(), "0001,0002,0003");
}
