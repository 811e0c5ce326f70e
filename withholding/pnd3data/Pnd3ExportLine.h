#pragma once

#include "core/returns/ExportSlot.h"
#include "core/returns/ExportTextRules.h"

#include <QString>
#include <QStringList>

namespace ado {
class Recordset;
}

// The PND3 online-filing line: 29 double-quoted fields, each written as
// "|" + '"' + text + '"', for one payee slot of the attachment pages.

// One income line as the page row holds it.
using Pnd3ExportIncome = returns::ExportIncome;

// The title a payee's name starts with (returns::nameTitle over the
// standard titles): "นายสมชาย นางรอง" gives "นาย".
QString GetNameTitle(const QString& name);

// Title, first name and last name of a payee's name (returns::splitPersonName).
using Pnd3PayeeName = returns::PersonName;
Pnd3PayeeName SplitPayeeName(const QString& name);

// The address in five parts and a rest (six texts), packed by
// returns::packAddress with parts of 29 characters after the shared
// returns::addressAbbreviations and nothing more.
QStringList PackExportAddress(const QString& address);

// The line of one payee; empty when both ids are empty.
QString FormatExportLine(const QString& cardId, const QString& vatId, const QString& name, const QString& address,
                         const Pnd3ExportIncome& line1, const Pnd3ExportIncome& line2, const Pnd3ExportIncome& line3);

// The line of slot `slot` (1..6) of a PND3 attachment page row; empty when
// the slot has no entry or neither id. A value holding '"' or '|', or a
// character code page 874 cannot carry, raises vb::Error naming the payee.
QString FormatPnd3ExportSlot(ado::Recordset& page, int slot);

// The completion notes of a PND3 export over the page rows: the payees
// left out for want of both ids, and the payees written without a first
// name (a name that is only a title, or no name), one note each.
QStringList Pnd3ExportNotes(ado::Recordset& pages);
