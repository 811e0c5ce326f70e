#pragma once

#include "withholding/returns/LineEntryLineData.h"
#include "withholding/returns/LineEntryReturnMembers.h"

#include <QString>

#include <vector>

// The lines of an annual line-entry return read from the monthly returns of
// its tax year (PND1K from PND1, PND2K from PND2): every monthly line of
// that year, whatever its month and filing, summed per group of lines with
// the same texts, income type and condition, with the address the payee
// table holds now. The sums are exact, amounts stored as "#,##0.00" texts
// included. Nothing is written to the database.
namespace lineentry {

// A text of the monthly line that goes into a grid column as it stands;
// lines that differ in one of them (letter case aside) are summed apart.
struct ImportedText {
    QString field;  // of the monthly line table
    int column = -1;
};

// Where an annual return finds the year's monthly lines.
struct YearLineSource {
    QString returnTable;  // "PND2": ID, PND_MONTH, PND_YEAR
    QString lineTable;    // "PND2_DETAIL", with the line data's return field
    // Named in a refusal: the monthly form ("ภ.ง.ด.2") and its payees
    // ("ผู้มีเงินได้").
    QString formName;
    QString payeeWord;
    // The payee's code first (a line without one is refused), then the
    // other texts that keep groups apart, each with its grid column.
    std::vector<ImportedText> texts;
    // The payee's present address: the payee table, its code and address
    // columns; it goes into `addressColumn`.
    QString payeeTable;
    QString payeeCodeField;
    QString addressField;
    int addressColumn = -1;
    // Income types the annual return never takes: their lines are left out.
    std::vector<int> leftOutTypes;
};

// The summed lines of `year` as lines of the annual grid `lines` (type and
// condition as codes, amounts to the satang), each
// showing the return's `number`: by income type, then the payee's code and
// name in the Thai text order, then the order their first monthly lines
// were entered. A monthly line the grid cannot take (no payee code, a type
// the annual return does not file, a condition outside its list, an amount
// that is no number) refuses the whole import with a message naming its
// monthly return and payee, the first such line in that order, and no line
// is given. A year that gives no line says why in `nothing`: it holds no
// monthly line, or only lines of the types left out (naming the types the
// annual return takes).
ImportedLines ReadYearLines(const YearLineSource& source, const LineEntryLineData& lines, const QString& year,
                            const QString& number);

}  // namespace lineentry
