#pragma once

#include "core/returns/ReturnSaveRules.h"
#include "withholding/returns/LineEntryReturnMembers.h"
#include "withholding/returns/LineReturnHeader.h"

#include <vector>

// The pieces the returns with typed lines (PND1, PND1K, PND2, PND2K) have
// in common; each return lists those it takes, in its own order.
namespace lineentry {

// The signer's name is given.
returns::SaveRule signerRule();
// An additional filing has its number, a whole one.
returns::SaveRule filingNumberRule();
// The surcharge is an amount, zero or more.
returns::SaveRule surchargeRule();

// The filing type: (1) normal or (2) additional, which takes its number;
// picking the normal filing empties the number.
OptionPair filingTypeOption(const QString& frame, Place normal, Place additional);
// Where the tax is filed: on the paper form (`caption`) or on computer
// media; picking the paper empties the media's quantity and receipt.
OptionPair paperOption(const QString& frame, const QString& caption, Place paper, Place media);
// The filing type on its frame, and the paper or media on `picture` over the
// media's frame, as the monthly form's header lays them; `officeRows` lower
// where the revenue offices make the withholder frame taller.
OptionPair filingTypeOption();
OptionPair paperOption(const QString& caption, const QString& picture, int officeRows = 0);

// What every return of the family with a header of `kind` states alike:
// its boxes' count; its period, twelve years from four before this one (a
// month and a year: a pick while adding or editing changes the period only,
// the lines stay; a year alone: the lines are the year's sums, a pick while
// adding or editing reloads the stored lines, and lines imported for the
// year left are dropped, the caption over the lines has no month); the
// boxes by their meaning (a year alone has no month, and no surcharge a
// change of which recomputes); the withholder's boxes filled from the
// company's columns, the phone after "โทร"; its `lines` with the in-cell
// editors of their type, income, tax and condition columns; the messages of
// a line twice in the grid and of no line to file. The return states the
// rest.
LineEntryReturnMembers familyMembers(HeaderKind kind, const LineEntryLineData& lines);

// The approval letter for the 3 percent rate, where the company has one.
std::vector<CompanyExtra> approvalLetterExtras();
// The annual returns' revenue offices, the area's and the province's.
std::vector<CompanyExtra> revenueOfficeExtras();

}  // namespace lineentry
