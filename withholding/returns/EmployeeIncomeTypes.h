#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The five income types of sections 40(1) and 40(2) that the employees'
// returns (PND1, PND1K) file.
namespace lineentry {

// Their rows' captions on the totals page, numbered 1 to 5.
const QStringList& EmployeeTotalsCaptions();
// The captions of the legend below the grid, type 1 first, as they stand
// (their runs of blanks break the lines of the legend's boxes).
const std::vector<QString>& EmployeeLegendCaptions();

}  // namespace lineentry
