#pragma once

#include "withholding/returns/LineEntryReturnMembers.h"
#include "withholding/returns/LineReturnHeader.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The header and totals pages' pieces the returns with typed lines (PND1,
// PND1K, PND2, PND2K) have in common; each return lists those it takes, in
// its own order. `officeRows` is what an annual return's revenue offices
// add to the withholder frame's height: the frames below it stand as much
// lower.
namespace lineentry {

inline const QString WithholderFrame = QStringLiteral("Frame2");
inline const QString FilingFrame = QStringLiteral("Frame6");
inline const QString MediaFrame = QStringLiteral("Frame5");
inline const QString FiledFrame = QStringLiteral("Frame7");
inline const QString PeriodFrame = QStringLiteral("Frame8");
inline const QString PayerFrame = QStringLiteral("Frame4");
inline const QString ApprovalFrame = QStringLiteral("Frame9");

// The header page every return lays, in a window of 10200 by 9000 twips:
// the frames of the withholder, the filing type, the media, the filing
// date, the period (its caption a month and year's or a year's) and the
// payer, in that order; their boxes: the withholder's name (locked), tax
// id, branch and address, the additional filing's number, the media's
// quantity and receipt, the filing date with its calendar, the payer's
// position; the period lists (the month's and the year's, or the year's
// alone in the month's place) and the signer combo. The return adds its
// own frames, boxes, options, totals and lines page.
HeaderLayout headerLayout(HeaderKind kind, int officeRows = 0);

// Adds the frame of the approval letter for the 3 percent rate below the
// payer's, with the letter's number and date.
void addApprovalLetter(HeaderLayout& l, int officeRows = 0);

// The totals page's heads: the count, the income (`incomeHead`), the tax.
std::array<QString, 3> totalsHeads(const QString& incomeHead = QStringLiteral("เงินได้ทั้งสิ้น"));
// The rows of income types `firstType` to 5 (from 1), one caption each
// in type order.
std::vector<TotalsRow> typeTotalsRows(const QStringList& captions, int firstType = 1);
// The row of all types' count, income and tax.
TotalsRow allTypesRow(const QString& caption);
// The surcharge, a tax alone.
TotalsRow surchargeRow(const QString& caption);
// The tax and the surcharge together, the monthly form's last row.
TotalsRow grandTotalRow();

}  // namespace lineentry
