#pragma once

#include "core/returns/CoverFiller.h"

#include <QString>
#include <QStringList>

// What the PP30 form shows from a return before its data is bound: the
// fourteen ticks (each by its flag column), the month picture and the two
// amounts in words. The sources are the print recordset's field names for
// the flags and the month, and the two computed sources below for the
// words.
namespace pp30print {

// The amount written in words under the net tax (item 11 or 12) and
// under the total with surcharge and penalty (item 15 or 16).
inline const QString NetVatWordsSource = QStringLiteral("NetVatWords");
inline const QString TotalWordsSource = QStringLiteral("TotalWords");

// The flag sources of the ticks, in the order they are set.
QStringList tickFlags();

// The form's cover table: the ticks in order, the two amounts in words,
// then the month picture (PicM1..PicM12 by the month's number).
const returns::CoverTable& coverTable();

// The objects hidden when the return has neither surcharge nor penalty.
QStringList surchargeObjects();

}  // namespace pp30print
