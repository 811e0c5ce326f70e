/*
 * Decides whether a save may write to a path and words the refusal in Thai. SaveTargetRefusal
 * tests the path against the program folder, the open databases and the settings file in turn; the
 * first match supplies the message, and RefuseSaveTarget shows it.
 */
#include "platform/forms/SaveTarget.h"

#include "platform/ado/SqliteDatabase.h"
#include "platform/os/App.h"
#include "platform/os/Files.h"
#include "platform/os/Settings.h"
#include "platform/vb/MsgBox.h"

#include <QStringList>

namespace forms {

namespace {

// The files of the databases open now, and the side files SQLite keeps
// beside each.
QStringList openDatabaseFiles()
{
    QStringList files;
    for (const QString& database : ado::SqliteDatabase::openFiles()) {
        files << database;
        // An open data.db yields data.db, data.db-wal, data.db-shm and data.db-journal, whether or
        // not the side files exist at that moment.
        for (const char* side : {"-wal", "-shm", "-journal"})
            files << database + QLatin1String(side);
    }
    return files;
}

}  // namespace

QString SaveTargetRefusal(const QString& path)
{
    // The tests use the resolved path, while the messages quote the path as the caller gave it.
    const QString target = os::ResolvedPath(path);
    if (os::IsInProgramFolder(target))
        return QStringLiteral("ไม่ได้บันทึกไฟล์ %1 เพราะโฟลเดอร์ %2 เป็นโฟลเดอร์ของโปรแกรม "
                              "ซึ่งเก็บไฟล์ที่โปรแกรมใช้ทำงาน เช่น ฐานข้อมูลบริษัทและแบบฟอร์มรายงาน "
                              "ไฟล์ในโฟลเดอร์นี้ยังคงเหมือนเดิม "
                              "กรุณาเลือกโฟลเดอร์อื่น เช่น โฟลเดอร์เอกสารของคุณ")
            .arg(path, os::App::Path());
    // This compares whole strings, so openFiles() has to give its paths in the form that
    // ResolvedPath returns.
    if (openDatabaseFiles().contains(target))
        return QStringLiteral("ไม่ได้บันทึกไฟล์ %1 เพราะเป็นไฟล์ฐานข้อมูลบริษัทที่โปรแกรมใช้งานอยู่ "
                              "ไฟล์นี้ยังคงเหมือนเดิม กรุณาเลือกโฟลเดอร์อื่น")
            .arg(path);
    if (target == os::ResolvedPath(os::SettingsFile(os::App::Title())))
        return QStringLiteral("ไม่ได้บันทึกไฟล์ %1 เพราะเป็นไฟล์ค่าตั้งของโปรแกรม "
                              "ไฟล์นี้ยังคงเหมือนเดิม กรุณาเลือกโฟลเดอร์อื่น")
            .arg(path);
    return {};
}

bool RefuseSaveTarget(const QString& path, const QString& title)
{
    const QString refusal = SaveTargetRefusal(path);
    if (refusal.isEmpty())
        return false;
    vb::MsgBox(refusal, vb::vbOKOnly + vb::vbExclamation, title);
    return true;
}

QString ReplaceQuestion(const QString& path)
{
    return path + QStringLiteral(" มีอยู่แล้ว ต้องการแทนที่หรือไม่");
}

}  // namespace forms
