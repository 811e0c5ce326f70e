#pragma once

#include "core/lines/LineColumn.h"

#include <QString>

#include <vector>

// What a line-entry return (PND1, PND1K, PND2, PND2K) states of its lines:
// the grid's columns and which of them the rules read, the income types and
// conditions its lists offer, the header boxes the totals go to, how a line
// is stored and read back, and where new lines come from. The rules of
// LineEntryLines read only this; a return adds a row of data, never a
// branch in the rules.
namespace lineentry {

// How a stored column takes its value from a line's cell, and gives it back.
enum class StoredKind {
    Text,       // the cell's text (an amount "#,##0.00"); an empty cell is stored empty; back: the text
    TypeCode,   // the type's code as text, a stored text that is no code as it was read; back: the code
    Amount,     // the money amount (empty: 0.00); back: the amount to the satang
    Condition,  // the condition's code as a 32-bit number; back: the code
    // The amount as "#,##0.00", a stored text that is no amount as it was
    // read; back: the amount to the satang (a rate kept as text).
    FormattedText,
};

struct StoredField {
    QString name;  // the column of the line table
    int column = -1;
    StoredKind kind = StoredKind::Text;
};

// The table a return's lines live in. Lines are rewritten whole at each
// save: the return's rows go, then every line goes in, in grid order.
struct LineStorage {
    QString headerTable;  // the returns' table, "PND1", keyed by ID
    QString table;        // "PND1_DETAIL"
    QString returnField;  // the return's number, compared as text
    QString lineIdField;  // given by the database on insert, never written
    // The stored order of the lines a load shows.
    QString order;
    // Written in this order after the return's number.
    std::vector<StoredField> fields;
    // The grid columns that show the return's number and the line's own
    // record number after a load.
    int returnColumn = -1;
    int lineIdColumn = -1;
};

// Where a new line's cell takes its value from.
enum class NewCellSource {
    Fixed,         // `value` as its column reads it (a type's text as its code, "0.00" as an amount)
    Field,         // the payee row's column `value`; Null leaves the cell empty
    AmountField,   // the same, as an amount to the satang (a text that is no amount as it stands)
    Today,         // today as "dd/mm/yy" with the two-digit Buddhist year
    ReturnNumber,  // the number of the return being added or edited
};

struct NewCell {
    int column = -1;
    NewCellSource source = NewCellSource::Fixed;
    QString value;
};

// The payees a new line is copied from, and the chooser above the grid.
struct PayeeSource {
    QString table;      // "EMPLOYEE"
    QString nameField;  // the chooser's entries and the one-payee match
    // The order of "all payees".
    QString allOrder;
    // The chooser's first entry, which adds every payee.
    QString allEntry;
    // Only the payees whose `filterField` holds `filterValue` (bound);
    // every payee while `filterField` is empty.
    QString filterField;
    QString filterValue;
    // The cells of a new line; the others stay empty.
    std::vector<NewCell> cells;
};

// The header boxes the totals are written into: type t (from 1) has its
// count in `firstType` + 3 (t - 1), its income in the next box and its tax
// in the one after; the overall count, income and tax follow the same way
// from `overall`; the grand total is the overall tax plus the surcharge.
struct TotalsBoxes {
    int firstType = -1;
    int overall = -1;
    int surcharge = -1;
    int grandTotal = -1;
};

struct LineEntryLineData {
    std::vector<LineColumn> columns;
    // A line in use has this cell filled; only its cells open editors.
    int keyColumn = -1;
    int typeColumn = -1;
    int incomeColumn = -1;
    int taxColumn = -1;
    int conditionColumn = -1;
    // Type code n is the text at position n - 1 (the type column's entry
    // of code n). An empty text is a type this return does not file: its
    // lines load with its code, shown as the number, are not totalled,
    // and its totals boxes are left as they are.
    std::vector<QString> types;
    // Condition code n is the text at position n - 1.
    std::vector<QString> conditions;
    // Two lines that show the same texts in these columns are one line twice.
    std::vector<int> duplicateKey;
    // The narrow columns narrow while the grid has more rows than this,
    // the header counted.
    int rowsOfWideColumns = 9;
    TotalsBoxes totals;
    LineStorage storage;
    PayeeSource payees;
};

}  // namespace lineentry
