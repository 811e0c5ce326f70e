/*
 * Checks the file layer on real files in temporary folders: paths, copies, the text encodings,
 * replacing a file whole, permissions, the settings store and opening documents. Failures of the
 * file functions arrive as vb::Error, which the tests turn into a number through errorOf or catch
 * to read the message. Contents are compared as raw bytes where the encoding or the survival of an
 * old file matters. Permissions are read back from the file system after each write. Each test
 * makes the files it needs, and the settings tests clear their own entries first.
 */
#include "platform/os/App.h"
#include "platform/os/Desktop.h"
#include "platform/os/Files.h"
#include "platform/os/Settings.h"
#include "platform/vb/Error.h"

#include "FullDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <functional>

using namespace os;

namespace {

// Gives 0 when nothing was thrown, so 0 means success in the checks. An exception of another type
// passes through and fails the test.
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
    // Read without QIODevice::Text and undecoded, so line ends and byte order marks show as they
    // are on disk.
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

}  // namespace

TEST(Files, NormalisesMixedSeparators)
{
    // Backslashes turn into slashes and doubled ones become one, while upper and lower case stay
    // as given.
    EXPECT_EQ(NormalisePath(QStringLiteral("\\images\\logo.bmp")), QStringLiteral("/images/logo.bmp"));
    EXPECT_EQ(NormalisePath(QStringLiteral("/opt/k//Update/Kestrova.MDB")),
              QStringLiteral("/opt/k/Update/Kestrova.MDB"));
    App::setPath(QStringLiteral("/opt/kestrova"));
    // A leading separator does not make the name absolute: it is still taken below the program's
    // folder.
    EXPECT_EQ(ProgramFile(QStringLiteral("\\errmsg.txt")), QStringLiteral("/opt/kestrova/errmsg.txt"));
    EXPECT_EQ(ProgramFile(QStringLiteral("Report/a.rpt")), QStringLiteral("/opt/kestrova/Report/a.rpt"));
    App::setPath(QString());
}

TEST(Files, TellsFilesFromFolders)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Kestrova.MDB"));
    QFile(file).open(QIODevice::WriteOnly);
    // A folder with a database's extension, so the answer has to come from the file system and not
    // from the name.
    QDir(dir.path()).mkdir(QStringLiteral("folder.MDB"));
    EXPECT_TRUE(IsFile(file));
    EXPECT_FALSE(IsFolder(file));
    EXPECT_FALSE(IsFile(dir.filePath(QStringLiteral("folder.MDB"))));
    EXPECT_TRUE(IsFolder(dir.filePath(QStringLiteral("folder.MDB"))));
    EXPECT_FALSE(IsFile(dir.filePath(QStringLiteral("none"))));
    EXPECT_TRUE(DeleteFile(file));
    EXPECT_FALSE(IsFile(file));
    // Deleting asks for the file to be absent, so a second call succeeds as well.
    EXPECT_TRUE(DeleteFile(file));  // already gone
}

TEST(Files, CopyReportsTheRunTimesErrors)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("logo.bmp"));
    WriteFileAtomically(source, QByteArray("BM123"));
    const QString target = dir.filePath(QStringLiteral("images/logo.bmp"));
    // The images folder does not exist yet: a missing folder on the target's side gives 76, apart
    // from the 53 a missing source gives below.
    EXPECT_EQ(errorOf([&] { CopyFile(source, target, true); }), 76);
    QDir(dir.path()).mkdir(QStringLiteral("images"));
    EXPECT_EQ(errorOf([&] { CopyFile(source, target, false); }), 0);
    EXPECT_EQ(bytesOf(target), QByteArray("BM123"));
    // The source changes so that the next copies can be told from the first: the target must hold
    // BM123 until overwriting is allowed and BM456 after.
    WriteFileAtomically(source, QByteArray("BM456"));
    // With overwriting off, an existing target is refused with 58.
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
    // Code page 874 takes one byte for each of these characters, Thai ones included, so the sizes
    // match. UTF-8 would need three bytes for a Thai letter, and a doubled line end would also
    // show here.
    EXPECT_EQ(bytes.size(), text.size());
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    const QStringList lines = ReadLinesCp874(path);
    // The line end after the last line does not make an empty third one.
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
        // The lengths are given because a QByteArray made from the bare literal would stop at the
        // first NUL. In the UTF-16 case the literal is also split after the mark, or the letter a
        // behind \xFE would be read as one more hex digit.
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
        // The cases share one file name, so Truncate clears the bytes of the case before.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        // Closed before it is read, so that the reader does not miss bytes still in the buffer.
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
    // A write into a missing folder gives 75, where CopyFile gives 76.
    EXPECT_EQ(errorOf([&] { WriteTextCp874(path, QStringLiteral("|\"x\"")); }), 75);
    EXPECT_FALSE(QFile::exists(path));
    // Replacing a file keeps the old one until the new one is whole.
    const QString kept = dir.filePath(QStringLiteral("export.txt"));
    WriteTextCp874(kept, QStringLiteral("old"));
    WriteTextCp874(kept, QStringLiteral("new"));
    EXPECT_EQ(bytesOf(kept), QByteArray("new"));
}

namespace {

// The names in a folder, hidden ones too: what a write left behind.
QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

unsigned modeOf(const QString& path)
{
    // Zeroed first, so a path that cannot be read gives mode 0. lstat reports on a link itself and
    // not on the file behind it.
    struct stat status {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 07777;
}

struct ReplaceCase {
    const char* name;
    // Both ways take the same two paths, so one test body serves them; the plain write has no use
    // for the source.
    std::function<void(const QString& source, const QString& target)> replace;
};

// Each puts 4096 bytes where 14 stood, so what is left in the target tells old from new at once.
// The copy finds its bytes in the source file the test prepares.
const ReplaceCase kReplaceCases[] = {
    {"write", [](const QString&, const QString& target) { WriteFileAtomically(target, QByteArray(4096, 'n')); }},
    {"copy", [](const QString& source, const QString& target) { CopyFile(source, target, true); }},
};

}  // namespace

// A replacement that runs out of room keeps the old file, leaves no piece
// of the new one, and says the disk is full.
TEST(Files, ReplacingOnAFullDiskKeepsTheOldFileAndSaysSo)
{
    for (const ReplaceCase& c : kReplaceCases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("images"));
        QDir().mkpath(folder);
        const QString target = folder + QStringLiteral("/logo.bmp");
        WriteFileAtomically(target, QByteArray("BM old picture"));
        const QString source = dir.filePath(QStringLiteral("new.bmp"));
        // Written while there is still room, and kept outside `folder`, so the listing at the end
        // shows only the target and any leftovers.
        WriteFileAtomically(source, QByteArray(4096, 'n'));
        // Stays 0 if the replacement throws nothing, which the check for 61 then reports.
        int error = 0;
        QString description;
        {
            // The full disk lasts for this block only, so the reads and listings below run under
            // normal conditions.
            testsupport::FullDisk full;
            try {
                c.replace(source, target);
            } catch (const vb::Error& e) {
                error = e.number();
                description = e.description();
            }
        }
        EXPECT_EQ(error, 61);
        EXPECT_TRUE(description.startsWith(QStringLiteral("Disk full"))) << qPrintable(description);
        // The message has to name the file the user asked for, not a temporary one beside it.
        EXPECT_TRUE(description.contains(target)) << qPrintable(description);
        EXPECT_EQ(bytesOf(target), QByteArray("BM old picture"));
        EXPECT_EQ(namesIn(folder), QStringList{QStringLiteral("logo.bmp")});
    }
}

// What the program writes may hold identity numbers: the file is its
// owner's alone from its first byte, whatever the process's mask, and a
// name that is a symbolic link gets the file in place of the link, while
// the file the link pointed at is left alone.
TEST(Files, AWrittenFileIsItsOwnersAloneAndReplacesALinkNotWhatItPointsAt)
{
    QTemporaryDir dir;
    const QString outside = dir.filePath(QStringLiteral("outside.txt"));
    WriteFileAtomically(outside, QByteArray("someone else's"));
    ASSERT_TRUE(QFile::setPermissions(outside, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                   | QFile::ReadOther));
    // With a mask of 0 the system takes no permission bits away, so the 0600 found below must come
    // from the writer itself. The old mask is put back after the loop.
    const mode_t before = ::umask(0);
    struct Case {
        const char* name;
        bool link;
        bool existing;
    };
    for (const Case& c : {Case{"new file", false, false}, Case{"replaced file", false, true},
                          Case{"symbolic link", true, false}}) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('_')));
        if (c.existing) {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            // In Qt's flags 0x7777 is read, write and execute for owner, user, group and others:
            // the widest old file, whose mode must not pass to its replacement.
            old.setPermissions(QFileDevice::Permissions(0x7777));
        }
        if (c.link) {
            ASSERT_TRUE(QFile::link(outside, path));
        }
        WriteTextCp874(path, QStringLiteral("3101234567890|นาย ก"));
        // Asked for all three cases; in the link case it shows that the name now holds a file of
        // its own.
        EXPECT_FALSE(QFileInfo(path).isSymLink());
        EXPECT_EQ(modeOf(path), 0600u);
        EXPECT_EQ(ReadLinesCp874(path), QStringList{QStringLiteral("3101234567890|นาย ก")});
    }
    ::umask(before);
    EXPECT_EQ(bytesOf(outside), QByteArray("someone else's"));
    // 0644 is what setPermissions gave it above: writing through the link would have changed the
    // bytes, and tightening through it the mode.
    EXPECT_EQ(modeOf(outside), 0644u);
}

// A copied picture keeps its source's permissions.
TEST(Files, ACopyKeepsTheSourcesPermissions)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("logo.bmp"));
    WriteFileAtomically(source, QByteArray("BM"));
    ::chmod(QFile::encodeName(source).constData(), 0644);
    // The source was set to 0644, which differs from the 0600 a written text file gets, so the
    // check can tell a mode carried over from one newly given.
    const QString target = dir.filePath(QStringLiteral("copy.bmp"));
    CopyFile(source, target, false);
    EXPECT_EQ(modeOf(target), 0644u);
    EXPECT_EQ(bytesOf(target), QByteArray("BM"));
}

TEST(Files, Utf16WithByteOrderMark)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("datalink.udl"));
    const QString text = QStringLiteral("[oledb]\r\n; ไทย\r\nData Source=a.db\r\n");
    WriteTextUtf16(path, text);
    const QByteArray bytes = bytesOf(path);
    // FF FE is the little-endian mark; each letter follows with its low byte first, so "[" and "o"
    // each have a zero byte behind them.
    EXPECT_TRUE(bytes.startsWith(QByteArray("\xFF\xFE[\0o\0", 6)));
    // Two bytes for the mark and two for each UTF-16 unit: the first line, nine units with its CR
    // and LF, takes 18. Line ends changed on the way would alter the sum.
    EXPECT_EQ(bytes.size(), 2 + 2 * text.size());
    EXPECT_EQ(ReadTextUtf16(path), text);
}

TEST(Settings, KeptPerApplicationSectionAndKey)
{
    QStandardPaths::setTestModeEnabled(true);
    // Clears what an interrupted earlier run may have left, so that the next call really falls
    // back to its default.
    DeleteSetting(QStringLiteral("KestrovaTest"), QStringLiteral("data"), QStringLiteral("usestandalone"));
    EXPECT_EQ(GetSetting(QStringLiteral("KestrovaTest"), QStringLiteral("data"),
                         QStringLiteral("usestandalone"), QStringLiteral("1")),
              QStringLiteral("1"));
    // Saves "0", unlike the default "1" above, so a value read back cannot be mistaken for the
    // default.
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
    // QSettings serves only to work out the file's name here; the values go through SaveSetting
    // and GetSetting. The ASSERT after the first save confirms that the store uses this very file.
    const QString path = QSettings(QStringLiteral("Kestrova"), app).fileName();
    // Removed so that the first save has to create the file, the moment at which its permissions
    // are chosen.
    QFile::remove(path);
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    // Qt also reports what the current user may do, in separate User bits. Masking with the
    // owner's read and write bits and these leaves those out of the comparison.
    const auto otherBits = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;

    SaveSetting(app, QStringLiteral("data"), QStringLiteral("serverpassword"), QStringLiteral("s3cret"));
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(QFile::permissions(path) & (ownerOnly | otherBits), ownerOnly);

    // Opens the file to group and others; saving a different key must close it again and keep the
    // value stored before.
    QFile::setPermissions(path, ownerOnly | QFile::ReadGroup | QFile::ReadOther);
    SaveSetting(app, QStringLiteral("data"), QStringLiteral("usestandalone"), QStringLiteral("1"));
    EXPECT_EQ(QFile::permissions(path) & (ownerOnly | otherBits), ownerOnly);
    EXPECT_EQ(GetSetting(app, QStringLiteral("data"), QStringLiteral("serverpassword")), QStringLiteral("s3cret"));
    QFile::remove(path);
}

TEST(Desktop, FailuresAreAnsweredNotShown)
{
    QTemporaryDir dir;
    // Here the folder Manual is missing as well; below, the folder exists and only the file is
    // missing, and the two answers must differ.
    EXPECT_EQ(OpenWithDesktop(dir.filePath(QStringLiteral("Manual/Manual-Kestrova-SME.chm"))),
              ShellResult::PathNotFound);
    EXPECT_EQ(OpenWithDesktop(dir.filePath(QStringLiteral("none.chm"))), ShellResult::FileNotFound);
}
