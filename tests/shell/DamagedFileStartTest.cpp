// The start on a company file a power cut left behind, its newest records
// only in its log ("-wal"): damaged (a page of a table or its first page
// overwritten with zeros, or the file cut to half), the one message says so in Thai, naming
// the file and what to do, the program ends without a main window, and the
// file, its log and the log's index keep every byte, nothing made or
// removed beside them. Whole, the same file opens with the log's records.
// The other files the start refuses (empty, in the old Jet format, no
// database, not there) are told in Thai the same way. The splash opens the
// connection first, so the whole start runs.
#include "CrashLeftFile.h"
#include "ShellTestFolder.h"

#include "core/globals/sysGlobal.h"
#include "core/startup/Main.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MDIForm.h"
#include "platform/vb/Convert.h"
#include "platform/vb/MsgBox.h"
#include "shell/windows/ShellStartup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

#include <gtest/gtest.h>

namespace {

struct DamagedFileStartTest : ::testing::Test {
    ~DamagedFileStartTest() override
    {
        forms::FormRegistry::instance().clear();
        gConnection.reset();
    }

    // Runs the program's start on the company's file at `path`, which it
    // must refuse: the one message's text ("" when there is not one), the
    // main window not shown, the file and what lies beside it as they were.
    static QString refusedStart(const QString& path)
    {
        const std::map<QString, QByteArray> before = testsupport::FilesBeside(path);
        gConnection.reset();
        vb::ScriptedMsgBox boxes;
        EXPECT_EQ(Main(0, nullptr, ShellStartupWindows()), 0);
        const forms::MDIForm* main = forms::FormRegistry::instance().mdiForm();
        EXPECT_TRUE(!main || !main->Visible());
        EXPECT_TRUE(testsupport::SameFiles(before, testsupport::FilesBeside(path)));
        forms::FormRegistry::instance().clear();
        gConnection.reset();
        EXPECT_EQ(boxes.shown().size(), 1u);
        return boxes.shown().size() == 1 ? boxes.last().prompt : QString();
    }
};

// The newest customer, in the log alone.
const QString kNewest = QStringLiteral("INSERT INTO CUSTOMER (CUSTOMER_NO, NAME) VALUES ('C-NEWEST', 'ลูกค้าล่าสุด')");

}  // namespace

TEST_F(DamagedFileStartTest, ADamagedFileIsRefusedInThaiAndKeepsEveryByte)
{
    const struct {
        const char* name;
        std::function<void(const QString&)> spoil;
    } cases[] = {
        {"a page of a table overwritten with zeros", [](const QString& path) { testsupport::ZeroATablePage(path); }},
        {"the first page overwritten with zeros", [](const QString& path) { testsupport::ZeroTheFirstPage(path); }},
        {"the file cut to half", [](const QString& path) { QFile::resize(path, QFileInfo(path).size() / 2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShellTestFolder folder;
        const QString path = folder.databasePath();
        testsupport::LeaveInLogAsACrash(path, kNewest);
        c.spoil(path);
        const QString prompt = refusedStart(path);
        EXPECT_TRUE(prompt.startsWith(QStringLiteral("ไฟล์ฐานข้อมูล %1 เสียหาย ").arg(path))) << qPrintable(prompt);
        EXPECT_TRUE(prompt.contains(QStringLiteral("ไม่ได้เขียนสิ่งใดลงในไฟล์นี้"))) << qPrintable(prompt);
        EXPECT_TRUE(prompt.contains(QStringLiteral("อย่าลบไฟล์ %1-wal ").arg(path))) << qPrintable(prompt);
        EXPECT_TRUE(prompt.contains(QStringLiteral("ไฟล์สำรอง"))) << qPrintable(prompt);
        // The engine's words stay in the trace.
        for (const char* word : {"btreeInitPage", "malformed", "damaged", "database", "Page"})
            EXPECT_FALSE(prompt.contains(QLatin1String(word))) << word << ": " << qPrintable(prompt);
    }
}

// An update file waiting to be merged into it changes nothing of that: the
// damage is told once (not inside the merge's message and again alone),
// and the update file stays for a start on a whole file.
TEST_F(DamagedFileStartTest, ADamagedFileWithAnUpdateBesideIsToldOnce)
{
    ShellTestFolder folder;
    const QString path = folder.databasePath();
    testsupport::LeaveInLogAsACrash(path, kNewest);
    testsupport::ZeroATablePage(path);
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Update")));
    const QString update = folder.path() + kUpdateDatabasePath;
    ShellTestFolder::runOn(update, QStringLiteral("CREATE TABLE T (X LONG)"));
    const QString prompt = refusedStart(path);
    const QString damaged = QStringLiteral("ไฟล์ฐานข้อมูล %1 เสียหาย ").arg(path);
    EXPECT_TRUE(prompt.startsWith(damaged)) << qPrintable(prompt);
    EXPECT_EQ(prompt.count(damaged), 1) << qPrintable(prompt);
    EXPECT_TRUE(QFileInfo::exists(update));
}

TEST_F(DamagedFileStartTest, EveryOtherFileTheStartRefusesIsToldInThai)
{
    const auto written = [](const QByteArray& bytes) {
        return [bytes](const QString& path) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
    };
    const struct {
        const char* name;
        std::function<void(const QString&)> make;  // in place of the company's file
        QString starts;                            // %1 the file
    } cases[] = {
        {"an empty file", written(QByteArray()), QStringLiteral("ไฟล์ฐานข้อมูล %1 เป็นไฟล์ว่าง ")},
        {"the old Jet format", written(QByteArray("\x00\x01\x00\x00Standard Jet DB\x00\x01\x00\x00\x00", 24)),
         QStringLiteral("ไฟล์ฐานข้อมูล %1 เป็นฐานข้อมูลรูปแบบเก่า (Jet) ")},
        {"no database", written(QByteArray(4096, 'x')), QStringLiteral("ไฟล์ %1 ไม่ใช่ฐานข้อมูลที่โปรแกรมนี้เปิดได้ ")},
        {"no file", [](const QString&) {}, QStringLiteral("ไม่พบไฟล์ฐานข้อมูล %1 ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShellTestFolder folder;
        const QString path = folder.databasePath();
        ASSERT_TRUE(QFile::remove(path));
        c.make(path);
        const QString prompt = refusedStart(path);
        EXPECT_TRUE(prompt.startsWith(c.starts.arg(path))) << qPrintable(prompt);
        for (const char* word : {"database", "file", "Could", "not"})
            EXPECT_FALSE(prompt.contains(QLatin1String(word))) << word << ": " << qPrintable(prompt);
    }
}

TEST_F(DamagedFileStartTest, TheSameFileWholeOpensWithTheRecordsOfItsLog)
{
    ShellTestFolder folder;
    testsupport::LeaveInLogAsACrash(folder.databasePath(), kNewest);
    gConnection.reset();
    vb::ScriptedMsgBox boxes;
    QString newest;
    StartupWindows windows;
    windows.showMainWindow = [&] {
        ado::Recordset customer;
        customer.Open(QStringLiteral("SELECT NAME FROM CUSTOMER WHERE CUSTOMER_NO = 'C-NEWEST'"), *gConnection);
        newest = customer.IsEOF() ? QStringLiteral("(none)") : vb::CStr(customer.value(QStringLiteral("NAME")));
    };
    EXPECT_EQ(Main(0, nullptr, windows), 0);
    EXPECT_EQ(newest, QStringLiteral("ลูกค้าล่าสุด"));
    EXPECT_TRUE(boxes.shown().empty()) << qPrintable(boxes.last().prompt);
}
