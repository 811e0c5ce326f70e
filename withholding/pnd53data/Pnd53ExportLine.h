#pragma once

#include "core/returns/ExportSlot.h"

#include <QString>
#include <QStringList>

namespace ado {
class Recordset;
}

// The PND53 online-filing line: 27 double-quoted fields, each written as
// "|" + '"' + text + '"', for one payee slot of the attachment pages: the
// identity number, the tax id, the name whole, the address in five parts
// and a rest, and three income lines of six fields (date, type, rate,
// amount, tax, condition).
namespace pnd53 {

using ExportIncome = returns::ExportIncome;

// The name as the file writes it: runs of up to eight blanks become one
// and the blanks at either end go; no title is split off.
QString ExportName(const QString& name);

// The address in five parts and a rest (six texts), packed by
// returns::packAddress with parts of 29 characters after this return's
// replacements, in order: "อ. ", "ต. ", "จ. ", "แขวง " and "ตำบล " lose
// their blank, "ถ. " and "ถนน " are written "ถนน", "ซ. " is written "ซอย",
// a line break counts as a blank, and a shopping centre written
// "อาคารศูนย์การค้า" or "อ.ศูนย์การค้า" is written "ศูนย์การค้า".
QStringList PackExportAddress(const QString& address);

// The line of one payee; empty when both ids are empty.
QString FormatExportLine(const QString& cardId, const QString& vatId, const QString& name, const QString& address,
                         const ExportIncome& line1, const ExportIncome& line2, const ExportIncome& line3);

// The line of slot `slot` (1..7) of a PND53 attachment page row; empty
// when the slot has no entry or neither id. A value holding '"' or '|', or
// a character code page 874 cannot carry, and a date that does not split,
// raise vb::Error naming the payee.
QString FormatExportSlot(ado::Recordset& page, int slot);

// The completion notes of an export over the page rows: the payees left
// out for want of both ids, and the payees written without a name.
QStringList ExportNotes(ado::Recordset& pages);

}  // namespace pnd53
