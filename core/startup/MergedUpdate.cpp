/*
 * Recognises an update file by its content alone. Remember writes the file's digest as one line of
 * text into the program folder, and AlreadyMerged hashes the present file again and compares. Name
 * and file time play no part, so other bytes under the same name count as a new update.
 */
#include "core/startup/MergedUpdate.h"

#include "platform/os/Files.h"
#include "platform/vb/Error.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace MergedUpdate {

namespace {

// The file in the program folder that keeps the digest.
QString memoPath(const QString& programFolder)
{
    return programFolder + QStringLiteral("/Update.merged");
}

// The SHA-256 digest of the file in hexadecimal; empty when it cannot be read.
QByteArray digestOf(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // addData reads the file to its end and returns false on a read error, so a partly read file
    // never yields a digest.
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return hash.result().toHex();
}

}  // namespace

bool AlreadyMerged(const QString& updatePath, const QString& programFolder)
{
    QFile memo(memoPath(programFolder));
    if (!memo.open(QIODevice::ReadOnly))
        return false;
    // Takes off the newline that Remember writes after the digest; with it the comparison would
    // fail.
    const QByteArray kept = memo.readAll().trimmed();
    // An empty memo must not match, because an unreadable update file gives an empty digest too.
    return !kept.isEmpty() && kept == digestOf(updatePath);
}

bool Remember(const QString& updatePath, const QString& programFolder)
{
    const QByteArray digest = digestOf(updatePath);
    if (digest.isEmpty())
        return false;
    return vb::TryStep([&] { os::WriteFileAtomically(memoPath(programFolder), digest + '\n'); });
}

QString NotRemovedText(const QString& updatePath)
{
    return QStringLiteral("ปรับปรุงฐานข้อมูลของบริษัทจากไฟล์อัพเดท %1 ครบแล้ว แต่ลบไฟล์อัพเดทนี้ไม่ได้\r\n"
                          "กรุณาลบไฟล์นี้เอง หรือให้ผู้ดูแลเครื่องให้สิทธิ์เขียนในโฟลเดอร์ %2 "
                          "แก่ผู้ใช้ที่เปิดโปรแกรม\r\n"
                          "โปรแกรมจะไม่นำไฟล์นี้มาปรับปรุงฐานข้อมูลซ้ำอีก")
        .arg(QDir::toNativeSeparators(updatePath),
             QDir::toNativeSeparators(QFileInfo(updatePath).absolutePath()));
}

}  // namespace MergedUpdate
