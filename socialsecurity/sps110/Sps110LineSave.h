#pragma once

#include "socialsecurity/sps110/Sps110Boxes.h"

#include <QString>

class LineTable;

namespace ado {
class Connection;
}

namespace sps110 {

// Writes the lines of the return whose ID is in box 17 from the grid's
// table, line by line from the top, so that its SPS110_DETAIL rows become
// exactly its ticked employees:
// - a ticked line writes its employee's line (SPS_ID box 17, EMPLOYEE_NO
//   column 6), taking the identity number, name, wage and contribution of
//   columns 1 to 4 (the amounts as held, a blank one Null); a line already
//   stored keeps its key and takes the four values;
// - a line whose tick cell is "q" deletes its employee's line;
// - any other tick cell, and a line without an employee code, writes
//   nothing.
// Runs inside the caller's transaction, every value bound. A write the
// database refuses, or a ticked line whose wage or contribution is no
// amount, raises vb::Error, so the caller rolls the return back.
void SaveContributionLines(const LineTable& grid, const BoxReader& box, ado::Connection& connection);

// The lines of a return in their stored order, as the grid fill and the
// print read them; its one parameter is the return's ID.
QString linesQuery();

// How many lines the return of `returnId` has stored: the line count its
// print states on part 1.
int savedLineCount(const QString& returnId, ado::Connection& connection);

}  // namespace sps110
