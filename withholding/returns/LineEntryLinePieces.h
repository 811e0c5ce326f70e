#pragma once

#include "withholding/returns/LineEntryLineData.h"

#include <QString>

#include <vector>

// The pieces of line data the returns with typed lines (PND1, PND1K, PND2,
// PND2K) have in common: the kinds of grid column, the stored fields of the
// line tables, the line table's keys and order, the totals boxes and the
// payee tables new lines come from. Each return states its own line data
// from them, with its own column numbers, widths and order.
namespace lineentry {

// The sliver the grids open with; the lines carry no mark.
LineColumn selectColumn();
// A column of centred cells shown as held; `editor` how a cell is edited.
LineColumn textColumn(const QString& caption, int width, LineEditorKind editor = LineEditorKind::None);
// A List column holding the code of its pick: its entries the texts of
// `texts` that are not empty, code n at position n - 1.
LineColumn codedListColumn(const QString& caption, int width, const std::vector<QString>& texts);
// An Amount column the forms print with no room for a sign; a text that is
// no amount is refused with the catalogue's message `refusal`.
LineColumn amountColumn(const QString& caption, int width, const QString& refusal);

// The texts of `texts` that are not empty as list entries, code n at
// position n - 1.
std::vector<LineListEntry> listEntries(const std::vector<QString>& texts);

// The header boxes the family's totals go to.
TotalsBoxes familyTotals();

// The line table `table`: the lines keyed by the return's PND_ID, their
// own record number in `lineIdField`, loaded in type order; `returnColumn`
// and `lineIdColumn` show those two numbers after a load. The return lists
// its fields.
LineStorage lineStorage(const QString& table, const QString& lineIdField, int returnColumn, int lineIdColumn);

// The fields of the family's line tables, each with its stored name and
// kind.
enum class LineField {
    Type,        // PND_TYPE: the type's code
    PayeeNo,     // EMPLOYEE_NO
    PayeeName,   // employee_name
    CardId,      // Employee_CARDID
    VatId,       // Employee_VATID
    Income,      // salary_total: an amount
    Tax,         // employee_total: an amount
    PayDate,     // pnd_date
    Condition,   // PND_Case: the condition's code
    Address,     // Employee_address
    Bank,        // bank_book
    Rate,        // Rate_pase: the rate as "#,##0.00"
    RateAsHeld,  // Rate_pase: the rate's text as the line holds it
};

// `field` stored from grid column `column`.
StoredField storedField(LineField field, int column);

// The employees (PND1, PND1K) and the individual payees (PND2, PND2K) new
// lines come from, the chooser's first entry adding each of them; the
// return lists the cells of a new line.
PayeeSource employeePayees();
PayeeSource individualPayees();

}  // namespace lineentry
