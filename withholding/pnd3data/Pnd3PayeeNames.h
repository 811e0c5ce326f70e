#pragma once

#include "core/returns/PrintedPayeeName.h"

#include <QString>

namespace reports {
class Report;
}

// A payee's name as the PND3 attachment page prints it: under "ชื่อ" and
// under "ชื่อสกุล" (returns::splitPrintedName).
using Pnd3PrintedName = returns::PrintedPayeeName;
Pnd3PrintedName SplitPrintedName(const QString& payee);

// The attachment layout's name blanks of slots 1 to 6: "PayeeName1" ..
// "PayeeName6" and "PayeeSurname1" .. "PayeeSurname6".
inline const QString Pnd3NameObject = QStringLiteral("PayeeName");
inline const QString Pnd3SurnameObject = QStringLiteral("PayeeSurname");

// Fills the name blanks of each page from its row's `pthname1` ..
// `pthname6` as the page is laid out (an empty slot leaves them empty).
void showPayeeNames(reports::Report& pages);
