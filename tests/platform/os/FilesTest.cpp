#include "platform/os/App.h"
#include "platform/os/Desktop.h"
#include "platform/os/Files.h"
#include "platform/os/Settings.h"
#include "platform/vb/Error.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace os;

namespace {

int errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vb::Error& e) {
        return e.number();
    }
    return 0;
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

}  // namespace

TEST(Files, NormalisesMixedSeparators)
{
    EXPECT_EQ(NormalisePath(QStringLiteral("\\images\\logo.bmp")), QStringLiteral("/images/logo.bmp"));
    EXPECT_EQ(NormalisePath(QStringLiteral("/opt/k//Update/Kestrova.MDB")),
              QStringLiteral("/opt/k/Update/Kestrova.MDB"));
    App::setPath(QStringLiteral("/opt/kestrova"));
    EXPECT_EQ(ProgramFile(QStringLiteral("\\errmsg.txt")), QStringLiteral("/opt/kestrova/errmsg.txt"));
    EXPECT_EQ(ProgramFile(QStringLiteral("Report/a.rpt")), QStringLiteral("/opt/kestrova/Report/a.rpt"));
    App::setPath(QString());
}

TEST(Files, TellsFilesFromFolders)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Kestrova.MDB"));
    QFile(file).open(QIODevice::WriteOnly);
    QDir(dir.path()).mkdir(QStringLiteral("folder.MDB"));
    EXPECT_TRUE(IsFile(file));
    EXPECT_FALSE(IsFolder(file));
    EXPECT_FALSE(IsFile(dir.filePath(QStringLiteral("folder.MDB"))));
    EXPECT_TRUE(IsFolder(dir.filePath(QStringLiteral("folder.MDB"))));
    EXPECT_FALSE(IsFile(dir.filePath(QStringLiteral("none"))));
    EXPECT_TRUE(DeleteFile(file));
    EXPECT_FALSE(IsFile(file));
    EXPECT_TRUE(DeleteFile(file));  // already gone
}

TEST(Files, CopyReportsTheRunTimesErrors)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("logo.bmp"));
    WriteFileAtomically(source, QByteArray("BM123"));
    const QString target = dir.filePath(QStringLiteral("images/logo.bmp"));
    EXPECT_EQ(errorOf([&] { CopyFile(source, target, true); }), 76);
    QDir(dir.path()).mkdir(QStringLiteral("images"));
    EXPECT_EQ(errorOf([&] { CopyFile(source, target, false); }), 0);
    EXPECT_EQ(bytesOf(target), QByteArray("BM123"));
    WriteFileAtomically(source, QByteArray("BM456"));
    EXPECT_EQ(errorOf([&] { CopyFile(source, target, false); }), 58);
    EXPECT_EQ(errorOf([&] { CopyFile(source, target, true); }), 0);
    EXPECT_EQ(bytesOf(target), QByteArray("BM456"));
    EXPECT_EQ(errorOf([&] { CopyFile(dir.filePath(QStringLiteral("none")), target, true); }), 53);
}

TEST(Files, Cp874TextWithCrLf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("errmsg.txt"));
    const QString text = QStringLiteral("10034:กรุณาใส่รหัส:รายละเอียด\r\n10035:ข้อความ:x\r\n");
    WriteTextCp874(path, text);
    const QByteArray bytes = bytesOf(path);
    EXPECT_EQ(bytes.size(), text.size());
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    const QStringList lines = ReadLinesCp874(path);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("10034:กรุณาใส่รหัส:รายละเอียด"));
    EXPECT_EQ(errorOf([&] { ReadLinesCp874(dir.filePath(QStringLiteral("none.txt"))); }), 53);
}

// A NUL byte in a text file read in would reach the database as U+0000,
// which neither engine stores: the file is refused, named in the message.
TEST(Files, TextFilesHoldingANulAreRefused)
{
    QTemporaryDir dir;
    const struct {
        const char* name;
        QByteArray bytes;
        std::function<void(const QString&)> read;
    } cases[] = {
        {"code page 874", QByteArray("10034:ab\0c\r\n", 12), [](const QString& p) { ReadLinesCp874(p); }},
        {"UTF-16 with its mark", QByteArray("\xFF\xFE" "a\0\0\0b\0", 8), [](const QString& p) { ReadTextUtf16(p); }},
        {"UTF-8", QByteArray("a\0b", 3), [](const QString& p) { ReadTextUtf16(p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("input.txt"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        try {
            c.read(path);
            ADD_FAILURE() << "the file was read";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), vb::ErrNo::InvalidProcedureCall);
            EXPECT_TRUE(e.description().contains(QStringLiteral("input.txt"))) << qPrintable(e.description());
            EXPECT_TRUE(e.description().contains(QStringLiteral("U+0000")));
        }
    }
}

TEST(Files, AFailedWriteLeavesNoFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/export.txt"));
    EXPECT_EQ(errorOf([&] { WriteTextCp874(path, QStringLiteral("|\"x\"")); }), 75);
    EXPECT_FALSE(QFile::exists(path));
    // Replacing a file keeps the old one until the new one is whole.
    const QString kept = dir.filePath(QStringLiteral("export.txt"));
    WriteTextCp874(kept, QStringLiteral("old"));
    WriteTextCp874(kept, QStringLiteral("new"));
    EXPECT_EQ(bytesOf(kept), QByteArray("new"));
}

TEST(Files, Utf16WithByteOrderMark)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("datalink.udl"));
    const QString text = QStringLiteral("[oledb]\r\n; ไทย\r\nData Source=a.db\r\n");
    WriteTextUtf16(path, text);
    const QByteArray bytes = bytesOf(path);
    EXPECT_TRUE(bytes.startsWith(QByteArray("\xFF\xFE[\0o\0", 6)));
    EXPECT_EQ(bytes.size(), 2 + 2 * text.size());
    EXPECT_EQ(ReadTextUtf16(path), text);
}

TEST(Settings, KeptPerApplicationSectionAndKey)
{
    QStandardPaths::setTestModeEnabled(true);
    DeleteSetting(QStringLiteral("KestrovaTest"), QStringLiteral("data"), QStringLiteral("usestandalone"));
    EXPECT_EQ(GetSetting(QStringLiteral("KestrovaTest"), QStringLiteral("data"),
                         QStringLiteral("usestandalone"), QStringLiteral("1")),
              QStringLiteral("1"));
    SaveSetting(QStringLiteral("KestrovaTest"), QStringLiteral("data"), QStringLiteral("usestandalone"),
                QStringLiteral("0"));
    EXPECT_EQ(GetSetting(QStringLiteral("KestrovaTest"), QStringLiteral("data"), QStringLiteral("usestandalone")),
              QStringLiteral("0"));
    DeleteSetting(QStringLiteral("KestrovaTest"), QStringLiteral("data"), QStringLiteral("usestandalone"));
}

// The store keeps passwords: its file is its owner's alone from the first
// value on, also when an earlier version left it readable by others.
TEST(Settings, TheStoreFileIsReadableByItsOwnerAlone)
{
    QStandardPaths::setTestModeEnabled(true);
    const QString app = QStringLiteral("KestrovaModeTest");
    const QString path = QSettings(QStringLiteral("Kestrova"), app).fileName();
    QFile::remove(path);
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    const auto otherBits = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;

    SaveSetting(app, QStringLiteral("data"), QStringLiteral("serverpassword"), QStringLiteral("s3cret"));
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(QFile::permissions(path) & (ownerOnly | otherBits), ownerOnly);

    QFile::setPermissions(path, ownerOnly | QFile::ReadGroup | QFile::ReadOther);
    SaveSetting(app, QStringLiteral("data"), QStringLiteral("usestandalone"), QStringLiteral("1"));
    EXPECT_EQ(QFile::permissions(path) & (ownerOnly | otherBits), ownerOnly);
    EXPECT_EQ(GetSetting(app, QStringLiteral("data"), QStringLiteral("serverpassword")), QStringLiteral("s3cret"));
    QFile::remove(path);
}

TEST(Desktop, FailuresAreAnsweredNotShown)
{
    QTemporaryDir dir;
    EXPECT_EQ(OpenWithDesktop(dir.filePath(QStringLiteral("Manual/Manual-Kestrova-SME.chm"))),
              ShellResult::PathNotFound);
    EXPECT_EQ(OpenWithDesktop(dir.filePath(QStringLiteral("none.chm"))), ShellResult::FileNotFound);
}
