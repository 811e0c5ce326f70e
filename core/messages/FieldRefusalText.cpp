/*
 * Words a refused field value in Thai under the caption of its box. RaiseLabelledRefusal is for
 * callers that know the label: it stores the finished sentence in a new error, whose source lets
 * FieldRefusalText hand it back unchanged further up.
 */
#include "core/messages/FieldRefusalText.h"

#include "core/messages/modTrace.h"
#include "platform/ado/ProviderError.h"
#include "platform/vb/Error.h"

#include <QRegularExpression>

namespace {

// The source of a refusal already told in Thai with its box's label.
const QString kLabelledSource = QStringLiteral("FieldRefusal");

QString refusalSentence(const ado::FieldRefusal& r, const QString& label)
{
    QString box = BoxNameOf(label);
    if (box.isEmpty())
        box = QStringLiteral("ข้อมูลที่ใส่");
    // The trace pairs the field's name with the box, because the sentence leaves the field's name
    // out.
    WriteTrace(10, QStringLiteral("[FieldRefusal] ") + r.field + QStringLiteral(": ") + box);
    switch (r.kind) {
    case ado::FieldRefusalKind::TooLong:
        return QStringLiteral("%1 ยาว %2 ตัวอักษร ซึ่งเกินกว่าที่เก็บได้ %3 ตัวอักษร กรุณาแก้ไขให้สั้นลง")
                   .arg(box)
                   .arg(r.length)
                   .arg(r.limit);
    case ado::FieldRefusalKind::OutOfRange:
        return QStringLiteral("%1 %2 มีค่าเกินกว่าที่เก็บได้ กรุณาตรวจสอบจำนวนอีกครั้ง").arg(box, r.value);
    case ado::FieldRefusalKind::NotNumber:
        return QStringLiteral("%1 ต้องเป็นตัวเลข %2 ไม่ใช่ตัวเลข").arg(box, r.value);
    case ado::FieldRefusalKind::NotDate:
        return QStringLiteral("%1 ต้องเป็นวันที่ %2 ไม่ใช่วันที่").arg(box, r.value);
    }
    return QString();
}

}  // namespace

QString BoxNameOf(const QString& label)
{
    QString box = label.simplified();
    // Marks are stripped in a loop with a trim each time, so "* Name :" becomes "Name" and
    // repeated marks go too.
    while (box.startsWith(QLatin1Char('*')))
        box = box.mid(1).trimmed();
    while (box.endsWith(QLatin1Char(':')))
        box = box.chopped(1).trimmed();
    // Both alternatives can match in one label, so "(2) Name..." gives "Name". A single final dot
    // stays.
    static const QRegularExpression optionMarks(QStringLiteral("^\\(\\d+\\)\\s+|\\s*(\\.{2,}|\u2026)$"));
    box.remove(optionMarks);
    return box;
}

QString FieldRefusalText(const vb::Error& error, const QString& label)
{
    // Number and source must both match before the description is taken for a finished sentence.
    if (error.number() == ado::AdoErr::FieldValue && error.source() == kLabelledSource)
        return error.description();
    const std::optional<ado::FieldRefusal> refusal = ado::FieldRefusalOf(error);
    return refusal ? refusalSentence(*refusal, label) : QString();
}

void RaiseLabelledRefusal(const vb::Error& error, const QString& label)
{
    // A refusal that already has its label keeps it; a second call with another label throws it on
    // as it is.
    if (error.source() != kLabelledSource) {
        if (const std::optional<ado::FieldRefusal> refusal = ado::FieldRefusalOf(error))
            throw vb::Error(error.number(), refusalSentence(*refusal, label), kLabelledSource);
    }
    throw error;
}
