/*
 * Turns an error from the update merge into a sentence for the user: the error is sorted into one
 * of ado's failure meanings, and the clause for that meaning is set into a fixed frame. One switch
 * holds the clauses for the file as a whole, the other those for a single table.
 * UpdateIncompleteText sorts nothing; it joins table sentences that are already built and adds
 * what was created.
 */
#include "shell/session/UpdateMergeText.h"

#include "platform/ado/ProviderError.h"
#include "platform/vb/Error.h"

#include <QDir>

namespace {

using ado::FailureMeaning;

// What is wrong with the update file, after "ไฟล์อัพเดท <file> ".
QString updateFileFault(FailureMeaning meaning)
{
    switch (meaning) {
    case FailureMeaning::DatabaseFileEmpty:
        return QStringLiteral("เสียหาย: เป็นไฟล์ว่าง ไม่มีข้อมูลสำหรับปรับปรุงฐานข้อมูล");
    case FailureMeaning::NotADatabaseFile:
        return QStringLiteral("เสียหาย: ไม่ใช่ฐานข้อมูลที่โปรแกรมนี้เปิดได้");
    case FailureMeaning::DatabaseFileDamaged:
        return QStringLiteral("เสียหาย: ข้อมูลบางส่วนในไฟล์ไม่ครบหรือถูกเขียนทับ");
    case FailureMeaning::DatabaseFileOldFormat:
        return QStringLiteral("เป็นฐานข้อมูลรูปแบบเก่า (Jet) ซึ่งโปรแกรมนี้เปิดไม่ได้");
    // Meanings that concern a table, such as KeyViolation, also end here, so the sentence then
    // says only that the file cannot be read.
    default:
        break;
    }
    return QStringLiteral("อ่านไม่ได้");
}

// Why a table could not be added, after "เพราะ".
QString tableFault(const vb::Error& error)
{
    switch (ado::MeaningOf(error)) {
    case FailureMeaning::SeveralStatements:
        return QStringLiteral("คำสั่งสร้างตารางนี้จากไฟล์อัพเดทมีมากกว่าหนึ่งคำสั่ง ซึ่งโปรแกรมไม่ยอมให้ทำงาน");
    case FailureMeaning::KeyViolation:
        return QStringLiteral("ข้อมูลของตารางนี้ในไฟล์อัพเดทมีค่าซ้ำกันในคีย์ที่ห้ามซ้ำ");
    case FailureMeaning::Busy:
        return QStringLiteral("ฐานข้อมูลของบริษัทกำลังถูกบันทึกจากเครื่องอื่นหรือโปรแกรมอื่นในขณะนั้น");
    default:
        break;
    }
    return QStringLiteral("ฐานข้อมูลของบริษัทรับโครงสร้างหรือข้อมูลของตารางนี้จากไฟล์อัพเดทไม่ได้");
}

}  // namespace

QString UpdateFileFailureText(const vb::Error& error, const QString& updatePath)
{
    // Both values go in through one arg call, so a "%2" inside the path stays text and is not
    // taken for the place of the fault.
    return QStringLiteral("ไฟล์อัพเดท %1 %2 ฐานข้อมูลของบริษัทไม่ได้ถูกแก้ไข "
                          "กรุณาขอไฟล์อัพเดทชุดใหม่จากผู้ให้บริการโปรแกรมมาวางแทนไฟล์นี้")
        .arg(QDir::toNativeSeparators(updatePath), updateFileFault(ado::MeaningOf(error)));
}

QString UpdateTableFailureText(const QString& table, const vb::Error& error)
{
    return QStringLiteral("ตาราง %1: เพิ่มจากไฟล์อัพเดทไม่ได้ เพราะ%2 ตารางนี้จึงไม่ได้ถูกเพิ่มในฐานข้อมูลของบริษัท")
        .arg(table, tableFault(error));
}

QString UpdateIncompleteText(const QStringList& failures, const QStringList& created)
{
    QString text = failures.join(QStringLiteral("\r\n"));
    // With nothing created the line is left out, so no heading stands over an empty list.
    if (!created.isEmpty())
        text += QStringLiteral("\r\nตารางที่เพิ่มในฐานข้อมูลของบริษัทแล้ว: ") + created.join(QStringLiteral(", "));
    return text + QStringLiteral("\r\nหากยังไม่สำเร็จเมื่อเปิดโปรแกรมครั้งต่อไป "
                                 "กรุณาขอไฟล์อัพเดทชุดใหม่จากผู้ให้บริการโปรแกรม");
}
