#pragma once

#include "core/lines/LineTable.h"
#include "platform/vb/Variant.h"
#include "socialsecurity/TwinLineLayout.h"

#include <QDate>
#include <QString>

#include <vector>

// The working lines of an SPS1-03/1 or SPS6-09 form, held as a line table
// whose key is the tick column: a row without the tick mark is the blank
// row, shown when the form has no line and taken by the next added line.
namespace twinlines {

// An employee as EMPLOYEE holds it; a Null column is a Null Variant.
struct Employee {
    vb::Variant code;    // EMPLOYEE_NO
    vb::Variant name;    // NAME
    vb::Variant cardId;  // CARDID
};

LineTable makeTable(const TwinLineLayout& layout);

// The name column's width while the table has `lineRows` line rows.
int nameWidth(const TwinLineLayout& layout, int lineRows);

// Appends the employees not listed yet, in their order, and returns how
// many were added. An employee is listed when a row's identity cell equals
// its CARDID, or, without a CARDID (Null or empty), when a row holds its
// employee code. A new line goes into the blank row when there is one,
// else after the last; it is ticked, dated `today` in the Buddhist era,
// and on SPS6-09 has the reason "1. ลาออก".
int AddGrid(LineTable& table, const TwinLineLayout& layout, const std::vector<Employee>& employees,
            const QDate& today);

// CmdDelete: the selected line goes and the rows below move up; the only
// line is emptied to the blank row; the heading row (0) removes nothing.
void CmdDelete(LineTable& table, int selectedRow);

// Rows 1 to the last whose tick cell holds the tick mark.
qint16 CountTickedRows(const LineTable& table);

// SPS6-09's reasons. The reason of a row: 1 to 6 for the first ticked
// reason cell, 0 when none is ticked.
qint16 GetTerminationReason(const LineTable& table, const TwinLineLayout& layout, qint16 row);
// An empty box becomes the tick and the other five reasons of the row
// empty boxes; the ticked reason is cleared. A column that holds no reason
// changes nothing.
void CheckReasonColumn(LineTable& table, const TwinLineLayout& layout, qint16 row, qint16 column);
// The cell of reason `reason` for a stored reason text: the tick mark when
// the text reads as that number, else the empty box.
QString getTypeValue(qint16 reason, const QString& stored);

// The date of a new line: "dd/mm/yyyy" with the Buddhist-era year.
QString buddhistDate(const QDate& day);

}  // namespace twinlines
