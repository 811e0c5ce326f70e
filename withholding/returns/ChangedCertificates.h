#pragma once

#include "core/lines/LineTable.h"
#include "core/lines/TickSelection.h"
#include "core/values/Money.h"
#include "withholding/returns/ReturnLinks.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// A saved certificate return against its certificates as they stand now.
// The return keeps the income and tax totals its save worked from the
// certificates it ticked, and each of its links keeps that certificate's
// income and tax of then. The certificate window lets a held certificate's
// amounts change afterwards (a tax typed over), here or on another machine:
// the stored totals then lag behind the certificates' lines, and a print
// would put the totals of then on the cover and the lines of now on the
// attachment pages. ChangesSinceSave tells it and names the certificates
// that moved, for the window's notice and for the print's and the export's
// refusal.
namespace certreturn {

struct Sums {
    Money income;
    Money tax;
    bool operator==(const Sums&) const = default;
};

// A certificate of the return whose sums are no longer those of its save.
struct ChangedCertificate {
    QString name;               // "1/001 นาย ก", as a message names it
    std::optional<Sums> saved;  // as the save took them; none: not kept
    std::optional<Sums> now;    // none: the return lists it no longer
};

struct ChangedReturn {
    // The stored totals as the window's boxes hold them.
    QString storedIncome;
    QString storedTax;
    // What the ticked certificates sum to now.
    Sums now;
    // The certificates that moved since the save, in the grid's order, then
    // those the grid lists no longer.
    std::vector<ChangedCertificate> changed;
    // Ticked certificates whose links keep no sums (saved before the links
    // kept them): any of them may have moved.
    int unknown = 0;
};

// The stored totals (the boxes' texts; an empty one is nought) against the
// income and tax of the ticked certificates of `lines` now, as the totals
// walk adds them: nothing when both agree. Else the links of the return
// (`links`, as read with the lines) tell which certificates moved: a
// ticked one whose sums differ from those its link kept, a linked one the
// lines no longer tick (named by `nameOfUnlisted` from its ID).
std::optional<ChangedReturn> ChangesSinceSave(const QString& storedIncome, const QString& storedTax,
                                              const LineTable& lines, const TickSelection& ticks,
                                              const std::vector<ReturnLinks::Link>& links,
                                              const std::function<QString(qint32)>& nameOfUnlisted);

// "book/number payee" of a stored certificate, read on gConnection; for
// one that is gone, its ID: "รหัส 12 (ถูกลบแล้ว)".
QString StoredCertificateName(qint32 id);

// What the refusal stops.
enum class Refused { Print, Export };

// The refusal of a print or an export of a changed return, whole: the
// totals stored and now, the certificates that moved (ten at most, then
// their count), and what to do: Edit (the totals are worked again from the
// certificates), Save, then print or export.
QString ChangedRefusal(const ChangedReturn& changed, const QString& formName, Refused refused);
// The window's notice while the return is shown: the two tax totals, the
// first certificate that moved and how many more, and what to do.
QString ChangedNotice(const ChangedReturn& changed);
// The certificates that moved, one a line (the notice's tooltip).
QString ChangedList(const ChangedReturn& changed);

}  // namespace certreturn
