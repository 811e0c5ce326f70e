#pragma once

#include "core/values/Money.h"

#include <QStringList>

#include <vector>

namespace forms {
class FlexGrid;
}

// The marks of the certificate grid: toggling, ticking or clearing them
// all, and the walk over the rows that counts the ticked certificates and
// sums their income lines.
namespace certgrid {

struct TickTotals {
    qint16 certificates = 0;
    Money paid;
    Money tax;
};

// Rows 1 to the last: a row whose amount or tax cell is empty is passed
// over; a ticked certificate row counts and adds its line; a continuation
// row adds its line when its certificate is ticked; an unticked row ends
// the certificate. Cells are read as amounts ("1,234.50"); a cell that is
// no amount adds nothing.
TickTotals WalkTicks(const forms::FlexGrid& grid);

// Rows 1 to the last whose mark is exactly the tick.
qint16 CountTickedRows(const forms::FlexGrid& grid);

// The row's mark switched; false for a row with no mark (a continuation
// row, the empty row of an empty grid, a row out of range).
bool ToggleMark(forms::FlexGrid& grid, int row);
// Every unticked mark ticked, or every ticked one cleared.
void SetAllMarks(forms::FlexGrid& grid, bool ticked);

// The rows of each ticked certificate: its certificate row, then its
// continuation rows (rows below with no mark, up to the next certificate
// row or the grid's end).
struct TickedCertificate {
    int firstRow = 0;
    std::vector<int> rows;
};
std::vector<TickedCertificate> TickedCertificates(const forms::FlexGrid& grid);

// "book/number payee" of each ticked certificate with more than
// `linesPerSlot` income lines.
QStringList CertificatesWithMoreLines(const forms::FlexGrid& grid, int linesPerSlot);

}  // namespace certgrid
