#include "platform/os/WriteFailure.h"

#include "platform/vb/Error.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace os {

namespace {

// The run time's error of each reason; its standard words begin the
// description, which is how WriteFailureOf knows the reason again.
struct ReasonError {
    WriteFailureReason reason;
    int number;
};

constexpr ReasonError kReasonErrors[] = {
    {WriteFailureReason::DiskFull, 61},
    {WriteFailureReason::FolderMissing, vb::ErrNo::PathNotFound},
    {WriteFailureReason::NoPermission, vb::ErrNo::PermissionDenied},
    {WriteFailureReason::Other, 75},
};

int numberOf(WriteFailureReason reason)
{
    for (const ReasonError& e : kReasonErrors) {
        if (e.reason == reason)
            return e.number;
    }
    return 75;
}

QString prefixOf(const ReasonError& e)
{
    return vb::standardDescription(e.number) + QStringLiteral(": ");
}

}  // namespace

WriteFailureReason WriteFailureReasonOf(int code)
{
    switch (code) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return WriteFailureReason::DiskFull;
    case ENOENT:
    case ENOTDIR:
        return WriteFailureReason::FolderMissing;
    case EACCES:
    case EPERM:
    case EROFS:
        return WriteFailureReason::NoPermission;
    default:
        return WriteFailureReason::Other;
    }
}

void RaiseWriteFailure(int code, const QString& path)
{
    RaiseWriteFailure(WriteFailureReasonOf(code), path, QString::fromLocal8Bit(std::strerror(code)));
}

void RaiseWriteFailure(WriteFailureReason reason, const QString& path, const QString& detail)
{
    const int number = numberOf(reason);
    vb::Raise(number, vb::standardDescription(number) + QStringLiteral(": ") + path + QStringLiteral(" (") + detail
                          + QLatin1Char(')'));
}

WriteFailure WriteFailureOf(const vb::Error& error)
{
    const QString& text = error.description();
    for (const ReasonError& e : kReasonErrors) {
        const QString prefix = prefixOf(e);
        if (!text.startsWith(prefix))
            continue;
        // The detail is the system's words, which hold no bracket: the path
        // (which may) ends where the last one opens.
        QString path = text.mid(prefix.size());
        if (const qsizetype open = path.lastIndexOf(QStringLiteral(" (")); open >= 0 && path.endsWith(QLatin1Char(')')))
            path.truncate(open);
        if (path.isEmpty())
            return {};
        return {e.reason, path};
    }
    return {};
}

QString WriteFailureText(const vb::Error& error)
{
    const WriteFailure failure = WriteFailureOf(error);
    const QString file = failure.path;
    const QString folder = QFileInfo(file).absolutePath();
    const QString notWritten = QStringLiteral("บันทึกไฟล์ %1 ไม่ได้ ").arg(file);
    const QString nothingMade = QStringLiteral("ระบบไม่ได้สร้างหรือเปลี่ยนแปลงไฟล์นี้ ");
    switch (failure.reason) {
    case WriteFailureReason::None:
        return {};
    case WriteFailureReason::NoPermission:
        return notWritten + QStringLiteral("เพราะไม่มีสิทธิ์เขียนไฟล์ในโฟลเดอร์ %1 ").arg(folder) + nothingMade
            + QStringLiteral("กรุณาเลือกโฟลเดอร์อื่นที่มีสิทธิ์เขียน เช่น โฟลเดอร์เอกสารของคุณ แล้วบันทึกอีกครั้ง");
    case WriteFailureReason::FolderMissing:
        return notWritten + QStringLiteral("เพราะไม่พบโฟลเดอร์ %1 ").arg(folder) + nothingMade
            + QStringLiteral("กรุณาเลือกโฟลเดอร์ที่มีอยู่ แล้วบันทึกอีกครั้ง");
    case WriteFailureReason::DiskFull:
        return notWritten + QStringLiteral("เพราะพื้นที่ในดิสก์ที่เก็บโฟลเดอร์ %1 เต็ม ").arg(folder) + nothingMade
            + QStringLiteral("กรุณาลบไฟล์ที่ไม่ใช้ออกจากดิสก์นั้น หรือเลือกโฟลเดอร์บนดิสก์อื่น แล้วบันทึกอีกครั้ง");
    case WriteFailureReason::Other:
        break;
    }
    return notWritten + nothingMade + QStringLiteral("กรุณาลองบันทึกในโฟลเดอร์อื่นหรือใช้ชื่อไฟล์อื่น");
}

}  // namespace os
