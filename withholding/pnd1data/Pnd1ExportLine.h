#pragma once

#include <QString>
#include <QStringList>

namespace ado {
class Recordset;
}

// The PND1 online-filing line: ten double-quoted fields, each written as
// "|" + '"' + text + '"', for one line slot of the attachment pages:
// income type, line number, id (the tax id when it has 13 characters,
// else the card id), title, first name, last name, pay date with its full
// Buddhist year, income, tax, condition.
namespace pnd1 {

// The title a name starts with (returns::nameTitle): "นางสาวทดสอบ ระบบ"
// gives "นางสาว"; a title inside the name is part of the name.
QString GetNameTitle(const QString& name);

// One slot of a page row as the file reads it, every column as text.
struct ExportSlot {
    QString type;  // the page's Gtype
    QString number;
    QString cardId;
    QString vatId;
    QString name;
    QString payDate;  // "dd/mm/yy"
    QString incomeBaht;
    QString incomeSatang;
    QString taxBaht;
    QString taxSatang;
    QString condition;
};
ExportSlot readExportSlot(ado::Recordset& page, int slot);

// The line of a slot; empty when both ids are empty.
QString FormatExportLine(const ExportSlot& slot);

// The line of slot `slot` (1..8) of the current page row; empty when the
// slot has neither id. A value holding '"' or '|', or a character code
// page 874 cannot carry, and a pay date of eight characters that does not
// split, raise vb::Error naming the line.
QString FormatExportSlot(ado::Recordset& page, int slot);

// The completion notes over the page rows: the lines left out for want of
// both a card id and a tax id, one a note.
QStringList ExportNotes(ado::Recordset& pages);

}  // namespace pnd1
