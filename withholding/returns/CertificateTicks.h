#pragma once

#include "core/lines/LineTable.h"
#include "core/lines/TickSelection.h"
#include "core/values/Money.h"

#include <QStringList>

#include <vector>

// The ticked certificates of a return's lines (the certificate grid's
// table and its tick selection): the walk over the rows that counts them
// and sums their income lines, and the rows of each.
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
TickTotals WalkTicks(const LineTable& lines, const TickSelection& ticks);

// The rows of each ticked certificate: its certificate row, then its
// continuation rows (rows below with no mark, up to the next certificate
// row or the grid's end).
struct TickedCertificate {
    int firstRow = 0;
    std::vector<int> rows;
};
std::vector<TickedCertificate> TickedCertificates(const LineTable& lines, const TickSelection& ticks);

// "book/number payee" of each ticked certificate with more than
// `linesPerSlot` income lines.
QStringList CertificatesWithMoreLines(const LineTable& lines, const TickSelection& ticks, int linesPerSlot);

}  // namespace certgrid
