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
// A column of 13-digit ids (a card id, a tax id), wide enough for one.
LineColumn idColumn(const QString& caption);
// The withholding condition's List column ("เงื่อนไข"), wide enough for
// its drop-down to show each condition whole.
LineColumn conditionColumn();
// An Amount column the forms print with no room for a sign; a text that is
// no amount is refused with the catalogue's message `refusal`.
LineColumn amountColumn(const QString& caption, int width, const QString& refusal);

// The texts of `texts` that are not empty as list entries, code n at
// position n - 1.
std::vector<LineListEntry> listEntries(const std::vector<QString>& texts);

// The grid columns the family's rules and new lines read; -1 where the
// grid has none.
struct LineColumns {
    int type = -1;
    int name = -1;  // the payee's name: a line in use has it
    int payDate = -1;
    int rate = -1;
    int income = -1;
    int tax = -1;
    int condition = -1;
    int returnId = -1;
    int payeeNo = -1;
    int cardId = -1;
    int vatId = -1;
};

// The line data of a grid of `columns` read as `read` says, filing
// `types`: the family's conditions, its totals boxes, the narrow columns
// narrowing from 9 rows on. The return states its duplicate key, its
// storage and its payees.
LineEntryLineData familyLineData(std::vector<LineColumn> columns, const LineColumns& read,
                                 const std::vector<QString>& types);

// The header boxes the family's totals go to.
TotalsBoxes familyTotals();

// The line table `table` of the returns in `headerTable` (keyed by ID):
// the lines keyed by the return's PND_ID, their
// own record number in `lineIdField`, loaded in type order; `returnColumn`
// and `lineIdColumn` show those two numbers after a load. The return lists
// its fields.
LineStorage lineStorage(const QString& headerTable, const QString& table, const QString& lineIdField, int returnColumn,
                        int lineIdColumn);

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
// The fields every line table stores first, from the grid's columns
// `read`: the type, the payee's number, name, card id and tax id; then
// `more`, in order.
std::vector<StoredField> storedFields(const LineColumns& read, const std::vector<StoredField>& more);

// The employees new lines come from (PND1, PND1K), the chooser's first
// entry adding each of them: a new line's type the first, its name, pay
// date today, salary and tax the employee's, the first condition, the
// return's number and the employee's number, card id and tax id, in the
// grid's columns `c`. The return adds the cells of its other columns.
PayeeSource employeePayees(const LineColumns& c);
// The individual payees (PND2, PND2K), the same way: a new line's type
// `firstType`, its name, rate, income and tax nought, the first condition,
// the return's number and the payee's code, card id and tax id.
PayeeSource individualPayees(const LineColumns& c, const QString& firstType);

}  // namespace lineentry
