/*
 * Translates a data-access error into one Thai sentence built from three parts: the cause, what
 * did not happen, and what to do next. DatabaseFailureText tries the field and file refusals
 * first, then picks a sentence by the provider's meaning of the error; the helpers above it vary
 * the wording by DatabaseStep. An empty result means that no sentence fits, and the two callers at
 * the end rely on it to fall back on the error's own description. The parts are joined by plain
 * concatenation, so the spaces at their edges matter.
 */
#include "core/messages/DatabaseFailureText.h"

#include "core/messages/DatabaseNameText.h"
#include "core/messages/FieldRefusalText.h"
#include "core/messages/RefusedFileText.h"
#include "core/messages/modTrace.h"
#include "platform/ado/ProviderError.h"
#include "platform/vb/Error.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Gives the middle clause of a sentence. It opens with "so the system", which needs a cause before
// it, and has no space at either end: callers put one after the cause and start the advice with
// another.
QString notDone(DatabaseStep step)
{
    // With no default label, a compiler can warn here when a DatabaseStep is added. Read leaves
    // the switch and shares the final return, which also covers a value outside the enum.
    switch (step) {
    case DatabaseStep::Save: return QStringLiteral("ระบบจึงยังไม่ได้บันทึกรายการนี้");
    case DatabaseStep::Delete: return QStringLiteral("ระบบจึงยังไม่ได้ลบรายการนี้");
    case DatabaseStep::Read: break;
    }
    return QStringLiteral("ระบบจึงอ่านข้อมูลไม่ได้");
}

// The connection went while a save or a delete was half done: none of it
// was written, and the window still holds what was typed.
QString lostMidway(DatabaseStep step)
{
    // Only the save sentence says that the typed data is still on the screen; a delete has no
    // typed data to speak of. Both ask for the same action again once the server is back.
    switch (step) {
    case DatabaseStep::Save:
        return QStringLiteral("การเชื่อมต่อกับเครื่องแม่ข่ายฐานข้อมูลขาดไประหว่างบันทึก รายการนี้จึงยังไม่ได้บันทึก "
                              "ข้อมูลที่พิมพ์ไว้ยังอยู่บนหน้าจอ ให้บันทึกอีกครั้งเมื่อเครื่องแม่ข่ายกลับมาใช้งานได้");
    case DatabaseStep::Delete:
        return QStringLiteral("การเชื่อมต่อกับเครื่องแม่ข่ายฐานข้อมูลขาดไประหว่างลบ รายการนี้จึงยังไม่ได้ลบ "
                              "ให้ลบอีกครั้งเมื่อเครื่องแม่ข่ายกลับมาใช้งานได้");
    case DatabaseStep::Read:
        break;
    }
    return QStringLiteral("การเชื่อมต่อกับเครื่องแม่ข่ายฐานข้อมูลขาดไประหว่างทำรายการ ระบบจึงอ่านข้อมูลไม่ได้ "
                          "ให้ลองอีกครั้งเมื่อเครื่องแม่ข่ายกลับมาใช้งานได้");
}

// The server did not answer, or the user stopped waiting for it: the
// statement was cancelled on the server and nothing of it was written.
QString silent(const vb::Error& error, DatabaseStep step)
{
    // The error may carry no silence details; the server name is then empty and the seconds 0, and
    // the sentence is still built.
    const std::optional<ado::ServerSilence> silence = ado::ServerSilenceOf(error);
    const QString server = silence ? silence->server : QString();
    // The two meanings differ only in this opening. For a server vm silent for 30 seconds it says
    // that vm did not answer within 30 seconds and the command was cancelled; when the user gave
    // up, it says that the waiting for vm was cancelled, without a time. The ending by step is
    // common to both.
    const QString first = ado::MeaningOf(error) == ado::FailureMeaning::ServerSilent
                              ? QStringLiteral("เครื่องแม่ข่ายฐานข้อมูล %1 ไม่ตอบภายใน %2 วินาที ระบบจึงยกเลิกคำสั่งที่ส่งไป ")
                                    .arg(server)
                                    .arg(silence ? silence->seconds : 0)
                              : QStringLiteral("ยกเลิกการรอเครื่องแม่ข่ายฐานข้อมูล %1 แล้ว ").arg(server);
    switch (step) {
    case DatabaseStep::Save:
        return first + QStringLiteral("รายการนี้จึงยังไม่ได้บันทึก ข้อมูลที่พิมพ์ไว้ยังอยู่บนหน้าจอ "
                                      "กรุณาตรวจสอบเครือข่ายและเครื่องแม่ข่าย แล้วกดบันทึกอีกครั้ง");
    case DatabaseStep::Delete:
        return first + QStringLiteral("รายการนี้จึงยังไม่ได้ลบ กรุณาตรวจสอบเครือข่ายและเครื่องแม่ข่าย แล้วลบอีกครั้ง");
    case DatabaseStep::Read:
        break;
    }
    return first + QStringLiteral("ระบบจึงยังอ่านข้อมูลไม่ได้ กรุณาตรวจสอบเครือข่ายและเครื่องแม่ข่าย แล้วลองอีกครั้ง");
}

// A database that takes no write: which file, and why (the user's rights on
// it or on its folder); a server's database is named without a file.
QString readOnlyCause(const QString& path)
{
    // An empty path means that there is no file or folder to name, so the cause speaks only of the
    // user's right to write the database.
    if (path.isEmpty())
        return QStringLiteral("ฐานข้อมูลของบริษัทเปิดได้เฉพาะอ่าน เพราะผู้ใช้นี้ไม่มีสิทธิ์เขียนฐานข้อมูล ");
    // Both values go into one arg call, which fills the places in a single pass, so a percent sign
    // in the path is not taken for a place. A file D:/data/office.db is named with its folder
    // D:/data, both with the separators of the platform.
    return QStringLiteral("ไฟล์ฐานข้อมูล %1 เปิดได้เฉพาะอ่าน เพราะผู้ใช้เครื่องนี้ไม่มีสิทธิ์เขียนไฟล์นี้ "
                          "หรือโฟลเดอร์ %2 ที่เก็บไฟล์นี้ ")
        .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
}

// What a read-only database allows, and what the user does to write again.
QString readOnlyRemedy(const QString& path)
{
    // This clause comes first for files and servers alike: records can be viewed, but not saved,
    // changed or deleted. The advice after it ends with opening the program again.
    const QString allowed = QStringLiteral("ดูรายการได้ แต่บันทึก แก้ไข หรือลบรายการไม่ได้ ");
    if (path.isEmpty())
        return allowed + QStringLiteral("กรุณาขอให้ผู้ดูแลระบบให้สิทธิ์เขียนฐานข้อมูลนี้ แล้วเปิดโปรแกรมอีกครั้ง");
    return allowed
           + QStringLiteral("กรุณาขอให้ผู้ดูแลระบบให้สิทธิ์เขียนไฟล์ %1 และโฟลเดอร์ %2 แล้วเปิดโปรแกรมอีกครั้ง")
                 .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
}

// A write the read-only database refused: nothing of it was made.
QString readOnlyRefusal(const QString& path, DatabaseStep step)
{
    // Each step assigns its own text, and each text ends in a space because the remedy follows it
    // directly.
    QString notMade;
    switch (step) {
    case DatabaseStep::Save:
        notMade = QStringLiteral("ระบบจึงยังไม่ได้บันทึกรายการนี้ ข้อมูลที่พิมพ์ไว้ยังอยู่บนหน้าจอ ");
        break;
    case DatabaseStep::Delete: notMade = QStringLiteral("ระบบจึงยังไม่ได้ลบรายการนี้ "); break;
    // A write can be refused while the step is Read, so this text says that no data was changed,
    // not that reading failed.
    case DatabaseStep::Read: notMade = QStringLiteral("ระบบจึงยังไม่ได้เปลี่ยนแปลงข้อมูล "); break;
    }
    return readOnlyCause(path) + notMade + readOnlyRemedy(path);
}

// The database a failure to open it names, in Thai words.
QString named(const vb::Error& error)
{
    // The result starts with the Thai noun for a database or a database file, so the sentences put
    // it straight after the verb "open" with no space between.
    return DatabaseNameText(ado::DatabaseOf(error));
}

}  // namespace

// The order decides which sentence wins. A refused value or a refused file has more exact advice
// than the general meanings, so both are tested before the switch. No label is passed for a field,
// so the sentence speaks of the value typed, unless RaiseLabelledRefusal has already put the box's
// name into the error.
QString DatabaseFailureText(const vb::Error& error, DatabaseStep step)
{
    // A value its field cannot take: the user mends the box.
    if (const QString refusal = FieldRefusalText(error); !refusal.isEmpty())
        return refusal;
    // A database file refused before it was used: the user keeps or mends the file.
    if (const QString refused = RefusedFileText(error); !refused.isEmpty())
        return refused;
    switch (ado::MeaningOf(error)) {
    // The advice is to cancel and reopen the window, not to retry at once, because the window
    // shows data older than what the other machine left.
    case ado::FailureMeaning::ChangedByAnother:
        return QStringLiteral("รายการนี้ถูกแก้ไขหรือลบจากเครื่องอื่นหลังจากที่เปิดขึ้นมาดู ")
               + notDone(step)
               + QStringLiteral(" และข้อมูลของเครื่องอื่นยังคงอยู่ กรุณากดยกเลิก "
                                "แล้วเปิดหน้าจอนี้ใหม่เพื่อดูข้อมูลล่าสุดก่อนทำรายการอีกครั้ง");
    case ado::FailureMeaning::Busy:
        return QStringLiteral("รายการนี้กำลังถูกบันทึกจากเครื่องอื่นหรือโปรแกรมอื่นในขณะนี้ ") + notDone(step)
               + QStringLiteral(" กรุณารอสักครู่แล้วลองอีกครั้ง");
    case ado::FailureMeaning::ServerUnreachable:
        return QStringLiteral("ติดต่อเครื่องแม่ข่ายฐานข้อมูลไม่ได้ ") + notDone(step)
               + QStringLiteral(" กรุณาตรวจสอบว่าเครื่องแม่ข่ายเปิดอยู่และเครือข่ายใช้งานได้ แล้วลองอีกครั้ง");
    case ado::FailureMeaning::TransactionLost:
        return lostMidway(step);
    case ado::FailureMeaning::ServerSilent:
    case ado::FailureMeaning::ServerWaitGivenUp:
        return silent(error, step);
    // From here to ServerNotOpened the failure is in opening the database, so the step plays no
    // part: the sentences name the database and end by asking the user to open the program again.
    case ado::FailureMeaning::ServerConnectGivenUp:
        return QStringLiteral("ยกเลิกการเชื่อมต่อกับเครื่องแม่ข่ายฐานข้อมูลแล้ว จึงยังไม่ได้เปิด%1 "
                              "กรุณาตรวจสอบว่าเครื่องแม่ข่ายเปิดอยู่และเครือข่ายใช้งานได้ แล้วเปิดโปรแกรมอีกครั้ง")
            .arg(named(error));
    case ado::FailureMeaning::ServerPasswordRefused:
        return QStringLiteral("เครื่องแม่ข่ายฐานข้อมูลไม่รับรหัสผ่านของเครื่องนี้ จึงเปิด%1 ไม่ได้ "
                              "กรุณาให้ผู้ดูแลระบบตั้งรหัสผ่านฐานข้อมูลของเครื่องนี้ใหม่ แล้วเปิดโปรแกรมอีกครั้ง")
            .arg(named(error));
    case ado::FailureMeaning::ServerCertificateRefused:
        return QStringLiteral("เครื่องนี้ไม่ยอมรับใบรับรอง (certificate) ของเครื่องแม่ข่ายฐานข้อมูล จึงเปิด%1 ไม่ได้ "
                              "ใบรับรองนั้นไม่ได้ลงนามด้วยใบรับรองหลัก (root certificate) ที่เครื่องนี้ใช้ตรวจสอบ "
                              "หรือไม่ได้ออกให้กับชื่อเครื่องแม่ข่ายที่ตั้งไว้ กรุณาให้ผู้ดูแลระบบตรวจสอบใบรับรองหลักของเครื่องนี้ "
                              "และใบรับรองของเครื่องแม่ข่าย แล้วเปิดโปรแกรมอีกครั้ง")
            .arg(named(error));
    case ado::FailureMeaning::ServerRootCertificateMissing:
        return QStringLiteral("เครื่องนี้อ่านใบรับรองหลัก (root certificate) ที่ใช้ตรวจสอบเครื่องแม่ข่ายฐานข้อมูลไม่ได้ "
                              "จึงเปิด%1 ไม่ได้ กรุณาให้ผู้ดูแลระบบวางไฟล์ใบรับรองหลักของสำนักงานไว้ในเครื่องนี้ "
                              "แล้วเปิดโปรแกรมอีกครั้ง")
            .arg(named(error));
    case ado::FailureMeaning::ServerWithoutTls:
        return QStringLiteral("เครื่องแม่ข่ายฐานข้อมูลไม่รับการเชื่อมต่อแบบเข้ารหัส (TLS) ซึ่งเครื่องนี้ต้องใช้ "
                              "จึงเปิด%1 ไม่ได้ กรุณาให้ผู้ดูแลระบบเปิด TLS (ssl = on) บนเครื่องแม่ข่าย "
                              "แล้วเปิดโปรแกรมอีกครั้ง")
            .arg(named(error));
    case ado::FailureMeaning::ServerNotOpened:
        return QStringLiteral("เปิด%1 ไม่ได้ กรุณาตรวจสอบว่าเครื่องแม่ข่ายเปิดอยู่ "
                              "เครือข่ายใช้งานได้ และการตั้งค่าการเชื่อมต่อของเครื่องนี้ถูกต้อง แล้วเปิดโปรแกรมอีกครั้ง")
            .arg(named(error));
    // The first half says what the database lacks; the part added here starts with a space and
    // says that the program neither opened nor changed it.
    case ado::FailureMeaning::NotProgramDatabase:
        return NotCompanyDatabaseText(ado::DatabaseOf(error), ado::ShortfallOf(error))
               + QStringLiteral(" โปรแกรมจึงไม่ได้เปิดฐานข้อมูลนี้ และไม่ได้เปลี่ยนแปลงสิ่งใดในฐานข้อมูลนี้ "
                                "กรุณาให้ผู้ดูแลระบบตั้งค่าเครื่องนี้ให้ใช้ฐานข้อมูลของบริษัท แล้วเปิดโปรแกรมอีกครั้ง");
    case ado::FailureMeaning::DatabaseReadOnly:
        return readOnlyRefusal(ado::DatabaseOf(error).database, step);
    // These meanings have no sentence here. A file failure that RefusedFileText could word has
    // already returned above; whatever still arrives gives an empty text, which tells the caller
    // to show the error's own description. They are listed instead of using a default, so a
    // compiler can point out a meaning added later.
    case ado::FailureMeaning::DatabaseFileMissing:
    case ado::FailureMeaning::DatabaseFileUnreadable:
    case ado::FailureMeaning::DatabaseFileEmpty:
    case ado::FailureMeaning::DatabaseFileOldFormat:
    case ado::FailureMeaning::NotADatabaseFile:
    case ado::FailureMeaning::DatabaseFileDamaged:
    case ado::FailureMeaning::DatabaseLogUnreadableHere:
    case ado::FailureMeaning::DatabaseFileNotCopied:
    case ado::FailureMeaning::SeveralStatements:
    case ado::FailureMeaning::KeyViolation:
    case ado::FailureMeaning::Other:
        break;
    }
    return QString();
}

// Joins the same cause and remedy as readOnlyRefusal but leaves out the middle clause, because no
// write has been tried yet.
QString ReadOnlyDatabaseNotice(const QString& path)
{
    return readOnlyCause(path) + readOnlyRemedy(path);
}

QString DatabaseFailureShown(const vb::Error& error, DatabaseStep step)
{
    // An untranslated error is returned as it is and adds no trace line here, since the user sees
    // the technical text. For a translated one the line "number=description" is the record of what
    // the engine said.
    const QString text = DatabaseFailureText(error, step);
    if (text.isEmpty())
        return error.description();
    // The sentence stands for the technical text, which the trace keeps.
    WriteTrace(10, QString::number(error.number()) + QLatin1Char('=') + error.description());
    return text;
}

// Unlike DatabaseFailureShown, this writes no "number=description" line when a sentence replaces
// the technical text. The fallback is three lines parted by CR LF: key with description, number,
// and source.
QString ActionFailureText(const QString& key, const vb::Error& error, DatabaseStep step)
{
    const QString text = DatabaseFailureText(error, step);
    if (!text.isEmpty())
        return text;
    return QStringLiteral("Func->ControlData[") + key + QStringLiteral("]: ") + error.description()
           + QStringLiteral("\r\nNumber: ") + QString::number(error.number()) + QStringLiteral("\r\nObject Source: ")
           + error.source();
}
