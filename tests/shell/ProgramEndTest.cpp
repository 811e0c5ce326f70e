// Every way out of the program leaves the database file whole on its own:
// what was committed is in the file itself, not only in the log beside it,
// so a copy of the file alone (to a server, to a backup) holds it all.
#include "LoginTyping.h"
#include "ShellTestFolder.h"

#include "core/startup/Main.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/os/SingleInstance.h"
#include "platform/vb/MsgBox.h"
#include "shell/windows/ProgramEndRequest.h"
#include "shell/windows/frmMain.h"
#include "shell/windows/frmPsswd.h"

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <functional>

#include <gtest/gtest.h>

namespace {

// The rows of a table in a copy of the database file made without its
// "-wal" and "-shm" files.
int rowsInTheFileAlone(const QString& database, const char* table)
{
    QTemporaryDir copy;
    const QString alone = copy.filePath(QStringLiteral("Kestrova.db"));
    if (!QFile::copy(database, alone))
        return -1;
    sqlite3* db = nullptr;
    int rows = -1;
    if (sqlite3_open_v2(QFile::encodeName(alone).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* count = nullptr;
        const QByteArray sql = QByteArray("SELECT count(*) FROM ") + table;
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &count, nullptr) == SQLITE_OK
            && sqlite3_step(count) == SQLITE_ROW)
            rows = sqlite3_column_int(count, 0);
        sqlite3_finalize(count);
    }
    sqlite3_close(db);
    return rows;
}

struct WayOut {
    const char* name;
    // Ends the program as a user does, with the records committed by then.
    std::function<void(ShellTestFolder& folder, const std::function<void()>& commit)> end;
};

const WayOut kWaysOut[] = {
    {"exit confirmed",
     [](ShellTestFolder&, const std::function<void()>& commit) {
         frmPsswd::setCommandLine(QStringLiteral("admin secret"));
         forms::ScriptedDialogs login;
         login.modal(QStringLiteral("frmPsswd"));
         frmMain& main = forms::Default<frmMain>();
         main.Show();
         commit();
         vb::ScriptedMsgBox boxes;
         boxes.answer(vb::vbYes);
         EXPECT_THROW(main.Exit.Click(), ProgramEndRequest);
     }},
    {"third refused login",
     [](ShellTestFolder&, const std::function<void()>& commit) {
         commit();
         frmPsswd::setCommandLine(QString());
         vb::ScriptedMsgBox boxes;
         forms::ScriptedDialogs dialogs;
         for (int i = 0; i < 3; ++i)
             dialogs.modal(QStringLiteral("frmPsswd"), typed(QStringLiteral("admin"), QStringLiteral("wrong")));
         EXPECT_THROW(forms::Default<frmMain>().Show(), ProgramEndRequest);
     }},
    {"second start refused",
     [](ShellTestFolder& folder, const std::function<void()>& commit) {
         commit();
         os::SingleInstance running(folder.path());
         ASSERT_TRUE(running.acquire());
         vb::ScriptedMsgBox boxes;
         StartupWindows windows;
         windows.showMainWindow = [] { ADD_FAILURE() << "a second start showed its main window"; };
         EXPECT_EQ(Main(0, nullptr, windows), 0);
     }},
};

}  // namespace

TEST(ProgramEnd, TheDatabaseFileAloneHoldsEveryCommittedRecordAfterEachWayOut)
{
    for (const WayOut& way : kWaysOut) {
        SCOPED_TRACE(way.name);
        gAppVersion = QStringLiteral("1.0");
        gCmdLoginDone = 0;
        ShellTestFolder folder;
        folder.addUser(QStringLiteral("admin"), QStringLiteral("secret"), QStringLiteral("ผู้ดูแลระบบ"), true);
        // A window still open at the end keeps the database open, with a
        // list it is reading.
        ado::Connection window;
        ado::Recordset list;
        const auto commit = [&] {
            window.Open(folder.connectionString());
            for (const char* number : {"C001", "C002", "C003"})
                window.Execute(QStringLiteral("INSERT INTO CUSTOMER (CUSTOMER_NO, NAME) VALUES (?, ?)"),
                               {QString::fromLatin1(number), QStringLiteral("ลูกค้า")});
            window.Execute(QStringLiteral("INSERT INTO Invoice (InvoiceNo) VALUES (?)"), {QStringLiteral("IV0001")});
            list.Open(QStringLiteral("SELECT CUSTOMER_NO FROM CUSTOMER ORDER BY CUSTOMER_NO"), window,
                      ado::adOpenForwardOnly, ado::adLockReadOnly);
        };
        way.end(folder, commit);
        EXPECT_EQ(rowsInTheFileAlone(folder.databasePath(), "CUSTOMER"), 3);
        EXPECT_EQ(rowsInTheFileAlone(folder.databasePath(), "Invoice"), 1);
        forms::FormRegistry::instance().clear();
        frmPsswd::setCommandLine(std::nullopt);
        list.Close();
        window.Close();
        gConnection.reset();
    }
}
