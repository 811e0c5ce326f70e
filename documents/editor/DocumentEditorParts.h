#pragma once

#include "core/text/ThaiDate.h"
#include "platform/vb/MsgBox.h"

#include <QDate>
#include <QString>

// What the document editor's source files share: layout measures, the
// kinds of sale and today's date as a document takes it.
namespace doceditor {

inline constexpr int kOneLine = 315;
inline constexpr int kVerticalScrollBar = 2;

inline const QString kGoods = QStringLiteral("สินค้า");
inline const QString kServices = QStringLiteral("บริการ");

// Today as "dd/mm/yyyy" in the Buddhist era.
inline QString todayText()
{
    QString date = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    return FormatDateText(date, 4);
}

// The title of the editor's refusals.
inline const QString kErrorTitle = QStringLiteral("พบข้อผิดพลาด");

// A check's refusal, as every check of the editor shows it.
inline void refuse(const QString& message)
{
    vb::MsgBox(message, vb::vbExclamation | vb::vbOKOnly, kErrorTitle);
}

}  // namespace doceditor
