#pragma once

#include <QString>
#include <QStringList>

namespace ado {
class Recordset;
}

// The PND3 online-filing line: 29 double-quoted fields, each written as
// "|" + '"' + text + '"', for one payee slot of the attachment pages.

// One income line as the page row holds it.
struct Pnd3ExportIncome {
    QString date;       // "05/01/51"
    QString detail;     // income type
    QString rate;       // "3", "1.5"
    QString baht;       // "10000"
    QString satang;     // "00"
    QString taxBaht;
    QString taxSatang;
    QString condition;  // "1", "2", "3"
};

// The first title of the list that the name starts with, compared
// exactly: "นางสาว", "นาง", "นาย", "น.ส.", "คุณ", "ว่าที่ ร.ต.หญิง", "ดร.",
// "ว่าที่ ร.ต."; empty when none does (a title inside the name is part of
// the name: "นายสมชาย นางรอง" gives "นาย").
QString GetNameTitle(const QString& name);

// Title, first name and last name of a payee's name. The title counts only
// at the start of the name, trying the list in its order, and is removed
// there only; a name that is only a title gives an empty first name.
struct Pnd3PayeeName {
    QString title;
    QString firstName;
    QString lastName;
};
Pnd3PayeeName SplitPayeeName(const QString& name);

// The address in five parts and a rest (six texts). Words are cut to 29
// characters; a word joins the current part while the part's length and
// the word's stay within 29, else it opens the next part, and after part 5
// every word goes to the rest. A part of one word starts with a blank, and
// a part of three or more words can reach 30 characters. "ถ. " and "ซ. "
// are written "ถนน" and "ซอย", and a line break counts as a blank.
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
