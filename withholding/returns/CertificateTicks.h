#pragma once

#include "core/lines/LineTable.h"
#include "core/lines/TickSelection.h"
#include "core/values/Money.h"

#include <QStringList>

#include <vector>

// The ticked certificates of a return's lines (the certificate grid's
// table and its tick selection): the walk over the lines that counts them
// and sums their income lines, the lines of each, and the slots they fill
// on the attachment pages.
namespace certgrid {

struct TickTotals {
    qint16 certificates = 0;
    Money paid;
    Money tax;
};

// The lines from the first: a line whose amount or tax cell is empty is
// passed over; a ticked certificate line counts and adds its amounts; a
// continuation line adds its amounts when its certificate is ticked; an
// unticked line ends the certificate. An amount held as it was read (no
// amount) raises a type mismatch naming its line, never adds nought.
TickTotals WalkTicks(const LineTable& lines, const TickSelection& ticks);

// The same walk, certificate by certificate: each ticked certificate the
// walk counts, by its certificate line, with the income and tax of the
// lines it adds. The totals are their sums.
struct CertificateSums {
    int line = 0;
    Money paid;
    Money tax;
};
std::vector<CertificateSums> WalkTickedCertificates(const LineTable& lines, const TickSelection& ticks);

// The lines of each ticked certificate, numbered from 0: its certificate
// line, then its continuation lines (lines below with no mark, up to the
// next certificate line or the last line).
struct TickedCertificate {
    int firstLine = 0;
    std::vector<int> lines;
};
std::vector<TickedCertificate> TickedCertificates(const LineTable& lines, const TickSelection& ticks);
// The certificate line of each ticked certificate (its firstLine in
// TickedCertificates), in order, without walking its continuation lines.
std::vector<int> TickedCertificateLines(const TickSelection& ticks);

// The attachment-page slots of the ticked certificates, in order: each
// certificate's lines in runs of `linesPerSlot`, so that one of more lines
// goes on in the slots after its first (lines 4 to 6 of a slot of three in
// its second), each under the certificate's payee.
struct CertificateSlot {
    int certificateLine = 0;  // the certificate's line (its payee, its name)
    int firstLineNumber = 1;  // the number of the slot's first line in its certificate, from 1
    std::vector<int> lines;
};
std::vector<CertificateSlot> CertificateSlots(const LineTable& lines, const TickSelection& ticks, int linesPerSlot);

// "book/number payee" of a certificate line, as a message names it.
QString CertificateName(const LineTable& lines, int line);

}  // namespace certgrid
