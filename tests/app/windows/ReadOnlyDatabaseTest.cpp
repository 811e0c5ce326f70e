// A company database the user may not write (the file and its folder
// read-only): the start says so once, in Thai, after the login, naming the
// file and the folder whose rights to ask for; a customer typed whole is
// refused at its save with the same sentence, the window keeping its mode
// and what was typed; the file keeps every byte, nothing made beside it.
// File rights do not bind the administrator: run as the administrator, the
// test runs again in a copy of this program that gave up its rights.
#include "AdminLogin.h"
#include "CrashLeftFile.h"
#include "MenuWindowRows.h"
#include "MenuWindowSteps.h"
#include "NobodyChild.h"
#include "ShellTestFolder.h"
#include "TypedKeys.h"

#include "core/globals/sysGlobal.h"
#include "core/record/DataEntryForm.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/forms/TextBox.h"
#include "platform/vb/MsgBox.h"
#include "shell/windows/frmMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace menuwindows;

namespace {

constexpr const char* kChildVariable = "KESTROVA_READ_ONLY_DATABASE_CHILD";

// The folder and the file made writable again, for the folder to go.
struct Writable {
    QString folder;
    QString file;
    ~Writable()
    {
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

}  // namespace

TEST(ReadOnlyDatabase, TheStartSaysSoOnceInThaiAndASaveIsRefusedTheSameWayWithoutWriting)
{
    if (::geteuid() == 0) {
        const testsupport::NobodyRun run = testsupport::RunAsNobody(
            kChildVariable, QStringLiteral("1"),
            QStringLiteral("ReadOnlyDatabase.TheStartSaysSoOnceInThaiAndASaveIsRefusedTheSameWayWithoutWriting"));
        ASSERT_TRUE(run.finished);
        if (run.skipped)
            GTEST_SKIP() << "this process cannot take another user's rights";
        EXPECT_EQ(run.exitCode, 0) << run.output.toStdString() << run.errors.toStdString();
        EXPECT_TRUE(run.output.contains("[  PASSED  ] 1 test")) << run.output.toStdString();
        return;
    }
    ShellTestFolder folder;
    folder.run(CompanyDetails());
    folder.addUser(QStringLiteral("admin"), QStringLiteral("secret"), QStringLiteral("ผู้ดูแลระบบ"), true);
    const QString path = folder.databasePath();
    const QString place = QFileInfo(path).absolutePath();
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadOther));
    ASSERT_TRUE(QFile::setPermissions(place, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    const Writable writable{place, path};
    const std::map<QString, QByteArray> before = testsupport::FilesBeside(path);

    const QString notice = QStringLiteral("ไฟล์ฐานข้อมูล %1 เปิดได้เฉพาะอ่าน เพราะผู้ใช้เครื่องนี้ไม่มีสิทธิ์เขียนไฟล์นี้ "
                                          "หรือโฟลเดอร์ %2 ที่เก็บไฟล์นี้ ")
                               .arg(path, place);
    const QString remedy = QStringLiteral("ดูรายการได้ แต่บันทึก แก้ไข หรือลบรายการไม่ได้ "
                                          "กรุณาขอให้ผู้ดูแลระบบให้สิทธิ์เขียนไฟล์ %1 และโฟลเดอร์ %2 แล้วเปิดโปรแกรมอีกครั้ง")
                               .arg(path, place);

    vb::ScriptedMsgBox msgs;
    gLoginUser.clear();
    frmMain& main = ShowMainLoggedInAsAdmin();
    ASSERT_TRUE(main.Visible());
    EXPECT_EQ(gLoginUser, QStringLiteral("admin"));
    ASSERT_EQ(msgs.shown().size(), 1u) << promptsShown(msgs).toStdString();
    EXPECT_EQ(msgs.last().prompt, notice + remedy);
    EXPECT_EQ(msgs.last().icon(), vb::vbExclamation);

    // A customer typed whole, as the user types it, and saved.
    QStringList coded;
    chooseEntry(main, QStringLiteral("รายการลูกค้า"), coded);
    DataEntryForm* w = loadedWindow(QStringLiteral("frmCustomer"));
    ASSERT_NE(w, nullptr);
    clickTool(*w, QStringLiteral("Add"));
    const Row* row = RowOf(w->Name());
    ASSERT_NE(row, nullptr);
    const Typed typed = row->typed(1);
    for (const auto& [box, text] : typed) {
        QWidget* edit = forms::qtWidget(w->txtFieldData(box));
        ASSERT_NE(edit, nullptr) << box;
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
        typedkeys::typeText(edit, text);
    }
    msgs.clear();
    clickTool(*w, QStringLiteral("Save"));
    ASSERT_EQ(msgs.shown().size(), 1u) << promptsShown(msgs).toStdString();
    EXPECT_EQ(msgs.last().prompt,
              notice + QStringLiteral("ระบบจึงยังไม่ได้บันทึกรายการนี้ ข้อมูลที่พิมพ์ไว้ยังอยู่บนหน้าจอ ") + remedy);
    EXPECT_TRUE(coded.isEmpty()) << coded.join(QLatin1Char(' ')).toStdString();
    // The window stays adding, with what was typed.
    for (const auto& [box, text] : typed)
        EXPECT_EQ(w->txtFieldData(box).Text(), text) << box;
    EXPECT_TRUE(w->txtFieldData(typed.front().first).Enabled());

    CloseMainAsAdmin();
    gConnection.reset();
    EXPECT_TRUE(testsupport::SameFiles(before, testsupport::FilesBeside(path)));
    const QStringList made = QDir(place).entryList({QStringLiteral("*-journal"), QStringLiteral("*-wal"),
                                                    QStringLiteral("*-shm")},
                                                   QDir::Files | QDir::Hidden);
    EXPECT_TRUE(made.isEmpty()) << made.join(QLatin1Char(' ')).toStdString();
}
