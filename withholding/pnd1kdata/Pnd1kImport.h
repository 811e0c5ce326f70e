#pragma once

#include "withholding/returns/LineEntryReturnMembers.h"

#include <QString>

// The lines of an annual PND1K return read from the monthly PND1 returns of
// its tax year: every monthly line of that year, whatever its month and
// filing, summed per employee, income type and condition, with the address
// the employee table holds now.
namespace pnd1k {

// The summed lines as grid lines showing the return's `number`, in
// ascending income type. A monthly line the grid cannot take (a type
// outside 1..5, a condition outside 1..3, no employee number) refuses the
// whole import, naming its monthly return and employee.
lineentry::ImportedLines YearLines(const QString& year, const QString& number);

}  // namespace pnd1k
