#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace ado {
class Recordset;
}

// One payee slot of a return's attachment pages as the online-filing
// lines read it: every column as text, a column without value as the
// empty text, money as plain digits ("10000", "1.5"). Shared by the
// returns whose pages hold three income lines a slot.
namespace returns {

// One income line of a slot.
struct ExportIncome {
    QString date;       // "05/01/51"
    QString detail;     // income type
    QString rate;       // "3", "1.5"
    QString baht;       // "10000"
    QString satang;     // "00"
    QString taxBaht;
    QString taxSatang;
    QString condition;  // "1", "2", "3"
};

// The columns of slot `slot` of the current page row: `gid`, `pthcardid`,
// `pthvatid`, `pthname`, `pthaddr` and, for lines 1 to 3, `typedate`,
// `typedetail`, `typerate`, `typeamount` and its "c", `typepase` and its
// "c", `typecase`.
struct ExportSlot {
    QString entry;
    QString cardId;
    QString vatId;
    QString name;
    QString address;
    std::array<ExportIncome, 3> lines;
};
ExportSlot readExportSlot(ado::Recordset& page, int slot);

// Whether the slot holds a payee at all (an entry number, a name or an id).
bool slotHasEntry(const ExportSlot& slot);

// "รายการที่ 7 บริษัท ก จำกัด": the payee as the export's messages name it.
QString slotPayeeText(const ExportSlot& slot);

// A return's fields of one payee's line, in the file's order.
using ExportFields = std::function<QStringList(const ExportSlot& payee)>;

// The line of slot `slot` of the current page row: empty when the slot
// has neither id; else the fields `fieldsOf` gives for it, joined. An
// error while the fields are made (a date that does not split), and a
// field holding what the file cannot carry ('"', '|', a line break, a
// character code page 874 lacks), raise vb::Error naming the payee.
QString formatExportSlot(ado::Recordset& page, int slot, const ExportFields& fieldsOf);

// The line of a payee given as texts: empty when it has neither id (its
// fields are not made); else the fields `fieldsOf` gives for it, joined,
// refusing nothing.
QString formatExportPayee(const ExportSlot& payee, const ExportFields& fieldsOf);

// The six fields of one income line: date, type, rate, amount, tax,
// condition. The date gets its full year (ExpandBuddhistYear); a satang
// text that is not empty follows its baht after "."; with `zeroRule` (lines
// 2 and 3) a rate, baht or tax baht of exactly "0" is left empty; a rate
// that is not empty and has no "." gets ".00".
std::array<QString, 6> exportIncomeFields(const ExportIncome& line, bool zeroRule);

// The 18 fields of a slot's three income lines in order, the zero rule on
// lines 2 and 3.
QStringList exportIncomeLinesFields(const std::array<ExportIncome, 3>& lines);

// The completion notes of an export over the page rows, `slotsPerPage`
// slots a row, one for each slot that holds a payee: "<payee>: ไม่ได้ส่งออก
// ..." for a payee with neither id (left out of the file), else the note
// `nameNote` gives for a payee whose name the file cannot write whole
// (after "<payee>: "; none when it gives an empty text).
QStringList exportSlotNotes(ado::Recordset& pages, int slotsPerPage,
                            const std::function<QString(const ExportSlot& slot)>& nameNote);

// The fields of a line as the files write them: each as "|" + '"' + text
// + '"', nothing escaped (the caller refuses what a field cannot carry).
QString joinExportFields(const QStringList& fields);

}  // namespace returns
