#pragma once

#include "withholding/returns/LineEntryReturnMembers.h"

#include <QString>

// The lines of a yearly PND2K return read from the monthly PND2 returns of
// its tax year: every monthly line of that year but those of type 1 (not
// filed yearly), whatever its month and filing, summed per payee, type,
// rate, condition and bank account, with the address the payee table holds
// now.
namespace pnd2 {

// The summed lines as PND2K grid lines showing the return's `number`, in
// ascending income type; the rate and the bank account as stored. A
// monthly line the grid cannot take (no payee code, a type outside 2..5, a
// condition outside 1..3, an amount that is no number) refuses the whole
// import, naming its monthly return and payee.
lineentry::ImportedLines YearLines(const QString& year, const QString& number);

}  // namespace pnd2
