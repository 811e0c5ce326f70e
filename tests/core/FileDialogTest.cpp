// A file dialog showing the database's folder leaves the program's hold on
// the database: another program that opens and closes the database then
// still sees it in use and leaves its journal alone.
#include "TestDatabase.h"

#include "platform/ado/Connection.h"
#include "platform/forms/FileDialogSetup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QThread>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class FolderDatabase : public TestDatabase {
public:
    FolderDatabase() : TestDatabase(Rows()) {}
    QString path() const { return databasePath(); }

private:
    static Options Rows()
    {
        Options o;
        o.sqlFiles.clear();
        o.sql = QStringLiteral("CREATE TABLE T (A VARCHAR(10));");
        return o;
    }
};

// Rows of T as a program of its own sees them; it opens the file and
// closes it again, as any other program reading the database would.
int rowsSeenByAnotherProgram(const QString& file)
{
    sqlite3* raw = nullptr;
    sqlite3_open(file.toUtf8().constData(), &raw);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(raw, "SELECT count(*) FROM T", -1, &st, nullptr);
    const int rows = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    sqlite3_finalize(st);
    sqlite3_close(raw);
    return rows;
}

// Whether this process holds a lock on the file (SQLite's hold on a
// database it has open), as the system's lock table lists it.
bool lockedByThisProgram(const QString& file)
{
    struct stat info {};
    if (::stat(QFile::encodeName(file).constData(), &info) != 0)
        return false;
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return false;
    const QByteArray pid = QByteArray::number(::getpid());
    const QByteArray inode = ':' + QByteArray::number(qulonglong(info.st_ino));
    for (const QByteArray& line : locks.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 5 && fields[4] == pid && fields[5].endsWith(inode))
            return true;
    }
    return false;
}

}  // namespace

TEST(FileDialog, ListingTheDatabasesFolderKeepsTheDatabaseInUse)
{
    FolderDatabase db;
    ado::Connection connection;
    connection.Open(db.connectionString());
    connection.Execute(QStringLiteral("INSERT INTO T VALUES ('1')"));
    ASSERT_TRUE(QFileInfo::exists(db.path() + QStringLiteral("-wal")));
    ASSERT_TRUE(lockedByThisProgram(db.path()));
    ASSERT_TRUE(lockedByThisProgram(db.path() + QStringLiteral("-shm")));

    {
        QFileDialog dialog(nullptr, QStringLiteral("เลือกไฟล์"), QFileInfo(db.path()).absolutePath());
        forms::prepareFileDialog(dialog);
        dialog.show();
        // Let the dialog list the folder and work out each file's kind and icon.
        auto* model = dialog.findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 1500) {
            QApplication::processEvents();
            const QModelIndex folder = model->index(QFileInfo(db.path()).absolutePath());
            for (int row = 0; row < model->rowCount(folder); ++row) {
                model->fileIcon(model->index(row, 0, folder));
                model->type(model->index(row, 0, folder));
            }
            QThread::msleep(20);
        }
        dialog.close();
    }

    EXPECT_TRUE(lockedByThisProgram(db.path()));
    EXPECT_TRUE(lockedByThisProgram(db.path() + QStringLiteral("-shm")));

    EXPECT_EQ(rowsSeenByAnotherProgram(db.path()), 1);
    // The program's later writes still reach the database.
    connection.Execute(QStringLiteral("INSERT INTO T VALUES ('2')"));
    EXPECT_EQ(rowsSeenByAnotherProgram(db.path()), 2);
    EXPECT_TRUE(QFileInfo::exists(db.path() + QStringLiteral("-wal")));
    connection.Close();
}
