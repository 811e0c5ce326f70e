// A file that could not be written is told by its reason and its file, in
// Thai, from the error the write raised (also once raised again under 75);
// nothing of the file is left behind.
#include "platform/os/Files.h"
#include "platform/os/WriteFailure.h"
#include "platform/vb/Error.h"

#include "FullDisk.h"
#include "LockedFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>


using os::WriteFailureReason;

namespace {

// Handed to WriteInLockedFolder, which the test of the folder without write permission uses to run
// its write.
const char* const kLockedFolderVariable = "KESTROVA_OS_LOCKED_FOLDER";

// Runs the write and hands back the vb::Error it threw as a value, so a test can look at it after
// the write's scope has ended. An empty result means that nothing was thrown; an exception of
// another type passes through and fails the test.
std::optional<vb::Error> failureOf(const std::function<void()>& write)
{
    try {
        write();
    } catch (const vb::Error& e) {
        return e;
    }
    return std::nullopt;
}

// Hidden and system entries are listed too, so a leftover temporary file with a leading dot would
// show. Sorting by name lets two listings be compared with ==.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// What the user reads of a failed write of `path`: the file, its folder,
// the reason's words, that nothing was made, and none of the system's words.
void expectToldInThai(const vb::Error& error, const QString& path, WriteFailureReason reason, const QString& says)
{
    const os::WriteFailure failure = os::WriteFailureOf(error);
    EXPECT_EQ(failure.reason, reason) << error.description().toStdString();
    EXPECT_EQ(failure.path, path);
    const QString text = os::WriteFailureText(error);
    EXPECT_TRUE(text.contains(path)) << text.toStdString();
    EXPECT_TRUE(text.contains(says)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("ระบบไม่ได้สร้างหรือเปลี่ยนแปลงไฟล์นี้"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("กรุณา"))) << text.toStdString();
    // The part of the description before its first colon is taken as the system's wording. It must
    // not be empty: every string contains the empty one, so the next check would then fail.
    const QString technical = error.description().section(QLatin1Char(':'), 0, 0);
    EXPECT_FALSE(text.contains(technical)) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Error"))) << text.toStdString();
}

}  // namespace

TEST(WriteFailure, EachFailedWriteIsToldByItsReasonAndFile)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    QFile plain(QDir(folder).filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("x");
    plain.close();
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("taken.txt")));
    // Taken once "plain" and "taken.txt" exist, so each case can demand exactly these two entries
    // after its failed write.
    const QStringList before = entriesOf(folder);
    struct Case {
        const char* name;
        QString path;
        WriteFailureReason reason;
        QString says;
        bool fullDisk = false;
    };
    // The second case uses the ordinary file "plain" as a parent folder, and the third aims at a
    // name that a directory already holds.
    const Case cases[] = {
        // A name with brackets and Thai letters is read back whole.
        {"a missing folder", QDir(folder).filePath(QStringLiteral("ไม่มี (2567)/ภ.ง.ด.1 (ม.ค.).txt")),
         WriteFailureReason::FolderMissing, QStringLiteral("ไม่พบโฟลเดอร์ ") + folder + QStringLiteral("/ไม่มี (2567)")},
        {"a folder that is a file", QDir(folder).filePath(QStringLiteral("plain/out.txt")),
         WriteFailureReason::FolderMissing, QStringLiteral("ไม่พบโฟลเดอร์")},
        {"a folder of that name", QDir(folder).filePath(QStringLiteral("taken.txt")), WriteFailureReason::Other,
         QStringLiteral("กรุณาลองบันทึกในโฟลเดอร์อื่นหรือใช้ชื่อไฟล์อื่น")},
        {"a full disk", QDir(folder).filePath(QStringLiteral("big.txt")), WriteFailureReason::DiskFull,
         QStringLiteral("เต็ม"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<vb::Error> error;
        {
            // The optional builds FullDisk only for the case that asks for it, and the enclosing
            // block ends it before the checks and the next case run.
            std::optional<testsupport::FullDisk> full;
            if (c.fullDisk)
                full.emplace();
            error = failureOf([&] { os::WriteFileAtomically(c.path, QByteArray(4096, 'n')); });
        }
        ASSERT_TRUE(error.has_value());
        expectToldInThai(*error, c.path, c.reason, c.says);
        EXPECT_EQ(entriesOf(folder), before);
    }
}

// Neither the number nor the words alone make a failed write: a bare 75 and an error 61 whose text
// starts with "Disk full: " both give the reason None and an empty text.
TEST(WriteFailure, AnyOtherErrorIsNoFailedWrite)
{
    for (const vb::Error& error : {vb::Error(vb::ErrNo::PermissionDenied), vb::Error(75),
                                   vb::Error(vb::ErrNo::InvalidProcedureCall, QStringLiteral("รายการเสีย")),
                                   vb::Error(61, QStringLiteral("Disk full: "))}) {
        SCOPED_TRACE(error.description().toStdString());
        EXPECT_EQ(os::WriteFailureOf(error).reason, WriteFailureReason::None);
        EXPECT_TRUE(os::WriteFailureText(error).isEmpty());
    }
}

// A folder the user may not write.
TEST(WriteFailure, AFolderWithoutWritePermissionIsToldAndGetsNoFile)
{
    testsupport::WriteInLockedFolder(kLockedFolderVariable, [](const QString& locked) {
        const QString path = QDir(locked).filePath(QStringLiteral("ภ.ง.ด.3 ม.ค..txt"));
        const std::optional<vb::Error> error = failureOf([&] { os::WriteFileAtomically(path, "|\"x\"\r\n"); });
        // This leaves only the lambda when it fails, which is enough to keep the next line from
        // dereferencing an empty optional.
        ASSERT_TRUE(error.has_value());
        expectToldInThai(*error, path, WriteFailureReason::NoPermission,
                         QStringLiteral("ไม่มีสิทธิ์เขียนไฟล์ในโฟลเดอร์ ") + locked);
    });
}
