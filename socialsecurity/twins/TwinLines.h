#pragma once

#include "core/lines/LineTable.h"
#include "platform/vb/Variant.h"
#include "socialsecurity/twins/TwinLineLayout.h"

#include <QDate>
#include <QString>

#include <vector>

// The working lines of an SPS1-03/1 or SPS6-09 form, held as a line table
// of texts whose key is the tick column; its lines are numbered from 0 (the
// grid shows line n as row n + 1, and a blank row while there is none).
// The date stays the text the line was given or read with, so that it is
// written back unchanged.
namespace twinlines {

// An employee as EMPLOYEE holds it; a Null column is a Null Variant.
struct Employee {
    vb::Variant code;    // EMPLOYEE_NO
    vb::Variant name;    // NAME
    vb::Variant cardId;  // CARDID
};

LineTable makeTable(const TwinLineLayout& layout);

// The name column's width while the grid has `lineRows` line rows.
int nameWidth(const TwinLineLayout& layout, int lineRows);
// The name column's width while the grid shows `table` (an empty one as
// one blank row).
int nameWidth(const TwinLineLayout& layout, const LineTable& table);

// Appends the employees not listed yet, in their order, and returns how
// many were added. An employee is listed when a line's identity cell equals
// its CARDID, or, without a CARDID (Null or empty), when a line holds its
// employee code. A new line goes after the last; it is ticked, dated
// `today` in the Buddhist era, and on SPS6-09 has the reason "1. ลาออก".
int AddGrid(LineTable& table, const TwinLineLayout& layout, const std::vector<Employee>& employees,
            const QDate& today);

// CmdDelete: the selected line goes and the lines below move up; a line
// out of range (the heading row selected) removes nothing.
void CmdDelete(LineTable& table, int line);

// The lines whose tick cell holds the tick mark.
qint16 CountTickedRows(const LineTable& table);

// SPS6-09's reasons. The reason of a line: 1 to 6 for the first ticked
// reason cell, 0 when none is ticked.
qint16 GetTerminationReason(const LineTable& table, const TwinLineLayout& layout, int line);
// An empty box becomes the tick and the other five reasons of the line
// empty boxes; the ticked reason is cleared. A column that holds no
// reason, or no line, changes nothing.
void CheckReasonColumn(LineTable& table, const TwinLineLayout& layout, int line, int column);
// The cell of reason `reason` for a stored reason text: the tick mark when
// the text reads as that number, else the empty box.
QString getTypeValue(qint16 reason, const QString& stored);

// The date of a new line: "dd/mm/yyyy" with the Buddhist-era year.
QString buddhistDate(const QDate& day);

}  // namespace twinlines
