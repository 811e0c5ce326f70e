/*
 * Builds the data that describes a return's lines: grid columns, stored fields, totals boxes and
 * the payees new lines are copied from. The column builders all start from textColumn and add
 * format, editor or list to it. A LineColumns value then tells the other builders where each
 * meaning sits in the grid, so the same one must be used throughout and must match the order of
 * the columns passed in. Nothing here reads or writes the database; table and field names are only
 * recorded for the line rules.
 */
#include "withholding/returns/LineEntryLinePieces.h"

#include "withholding/returns/WithholdingAlignments.h"
#include "withholding/returns/LineEntryValues.h"
#include "withholding/returns/LineReturnHeader.h"
#include "withholding/returns/ReturnGridWidths.h"

#include <utility>

namespace lineentry {

namespace {

struct LineFieldRow {
    LineField field;
    const char* name;
    StoredKind kind;
};

// Ties each line field to its database column and the way it is converted. Rate and RateAsHeld
// name the same column and differ only in kind: the first is formatted as an amount, the second is
// kept as the cell's text. A return should list just one of them, or the column would be named
// twice for a line.
const LineFieldRow kLineFields[] = {
    {LineField::Type, "PND_TYPE", StoredKind::TypeCode},
    {LineField::PayeeNo, "EMPLOYEE_NO", StoredKind::Text},
    {LineField::PayeeName, "employee_name", StoredKind::Text},
    {LineField::CardId, "Employee_CARDID", StoredKind::Text},
    {LineField::VatId, "Employee_VATID", StoredKind::Text},
    {LineField::Income, "salary_total", StoredKind::Amount},
    {LineField::Tax, "employee_total", StoredKind::Amount},
    {LineField::PayDate, "pnd_date", StoredKind::Text},
    {LineField::Condition, "PND_Case", StoredKind::Condition},
    {LineField::Address, "Employee_address", StoredKind::Text},
    {LineField::Bank, "bank_book", StoredKind::Text},
    {LineField::Rate, "Rate_pase", StoredKind::FormattedText},
    {LineField::RateAsHeld, "Rate_pase", StoredKind::Text},
};

}  // namespace

LineColumn selectColumn()
{
    return textColumn(QStringLiteral("เลือก"), 23);
}

LineColumn textColumn(const QString& caption, int width, LineEditorKind editor)
{
    // The format is left at its default, so builders that need another set it after this call.
    LineColumn c;
    c.caption = caption;
    c.width = width;
    c.alignment = whalign::GridCentre;
    c.editor = editor;
    return c;
}

LineColumn codedListColumn(const QString& caption, int width, const std::vector<QString>& texts)
{
    LineColumn c = textColumn(caption, width, LineEditorKind::List);
    // The Code format goes with the entries below, which pair each text with its number.
    c.format = LineFormat::Code;
    c.entries = listEntries(texts);
    return c;
}

LineColumn idColumn(const QString& caption)
{
    return textColumn(caption, returngrid::kIdWidth);
}

LineColumn conditionColumn()
{
    return codedListColumn(QStringLiteral("เงื่อนไข"), returngrid::kConditionWidth, ConditionTexts());
}

LineColumn amountColumn(const QString& caption, int width, const QString& refusal)
{
    // An amount column keeps the centred alignment of textColumn. It refuses negative values, but
    // no upper limit is set here.
    LineColumn c = textColumn(caption, width, LineEditorKind::Amount);
    c.format = LineFormat::Amount;
    c.refusalCode = refusal;
    c.refusesNegative = true;
    return c;
}

std::vector<LineListEntry> listEntries(const std::vector<QString>& texts)
{
    std::vector<LineListEntry> entries;
    for (size_t i = 0; i < texts.size(); ++i) {
        // An empty text is left out of the list but still uses up its number, so codes stay equal
        // to positions: from "A", "", "C" come A with code 1 and C with code 3. Closing the gap
        // would change the meaning of codes already stored.
        if (!texts[i].isEmpty())
            entries.push_back({texts[i], int(i) + 1});
    }
    return entries;
}

LineEntryLineData familyLineData(std::vector<LineColumn> columns, const LineColumns& read,
                                 const std::vector<QString>& types)
{
    // The duplicate key, storage and payees are not filled in here; the return has to add them
    // before the lines can be stored or copied from payees.
    LineEntryLineData d;
    d.columns = std::move(columns);
    // The payee's name is the key, so a line counts as in use once its name cell is filled.
    d.keyColumn = read.name;
    d.typeColumn = read.type;
    d.incomeColumn = read.income;
    d.taxColumn = read.tax;
    d.conditionColumn = read.condition;
    d.types = types;
    d.conditions = ConditionTexts();
    d.rowsOfWideColumns = 9;
    d.totals = familyTotals();
    return d;
}

TotalsBoxes familyTotals()
{
    // These are the first boxes of each run, from which the rest are counted: type 3 has its count
    // in BoxFirstTypeTotal + 6, its income in + 7 and its tax in + 8.
    return {BoxFirstTypeTotal, BoxAllCount, BoxSurcharge, BoxGrandTotal};
}

LineStorage lineStorage(const QString& headerTable, const QString& table, const QString& lineIdField, int returnColumn,
                        int lineIdColumn)
{
    // The list of stored fields stays empty here and is set by the return, for which storedFields
    // gives the common start.
    LineStorage s;
    s.headerTable = headerTable;
    s.table = table;
    s.returnField = QStringLiteral("PND_ID");
    s.lineIdField = lineIdField;
    // Lines come back grouped by type, and within a type by id. The names are literal, so a table
    // passed in must have these three columns.
    s.order = QStringLiteral("pnd_type, id, employee_name");
    s.returnColumn = returnColumn;
    s.lineIdColumn = lineIdColumn;
    return s;
}

StoredField storedField(LineField field, int column)
{
    for (const LineFieldRow& row : kLineFields) {
        if (row.field == field)
            return {QString::fromLatin1(row.name), column, row.kind};
    }
    // A field without a row in kLineFields yields an empty name and column -1, and the column
    // passed in is dropped. A new LineField therefore needs its row in the table.
    return {};
}

std::vector<StoredField> storedFields(const LineColumns& read, const std::vector<StoredField>& more)
{
    std::vector<StoredField> fields = {
        storedField(LineField::Type, read.type),
        storedField(LineField::PayeeNo, read.payeeNo),
        storedField(LineField::PayeeName, read.name),
        storedField(LineField::CardId, read.cardId),
        storedField(LineField::VatId, read.vatId),
    };
    // The return's own fields go after the five common ones, and this is also the order in which
    // they are written. Repeats are not filtered out, so `more` must not name a common field
    // again.
    fields.insert(fields.end(), more.begin(), more.end());
    return fields;
}

PayeeSource employeePayees(const LineColumns& c)
{
    PayeeSource p;
    p.table = QStringLiteral("EMPLOYEE");
    p.nameField = QStringLiteral("NAME");
    p.allOrder = QStringLiteral("EMPLOYEE_NO, name");
    p.allEntry = QStringLiteral(" พนักงานทุกคน");
    // Income and tax are copied from the employee's row, so a new line starts with that person's
    // usual figures. Type and condition start as the first text of their lists, which must
    // therefore not be empty. The rate gets no cell here and stays blank.
    p.cells = {
        {c.type, NewCellSource::Fixed, IncomeTypeTexts().front()},
        {c.name, NewCellSource::Field, QStringLiteral("NAME")},
        {c.payDate, NewCellSource::Today, {}},
        {c.income, NewCellSource::AmountField, QStringLiteral("SALARY")},
        {c.tax, NewCellSource::AmountField, QStringLiteral("HARKPASE")},
        {c.condition, NewCellSource::Fixed, ConditionTexts().front()},
        {c.returnId, NewCellSource::ReturnNumber, {}},
        {c.payeeNo, NewCellSource::Field, QStringLiteral("EMPLOYEE_NO")},
        {c.cardId, NewCellSource::Field, QStringLiteral("CARDID")},
        {c.vatId, NewCellSource::Field, QStringLiteral("VATID")},
    };
    return p;
}

PayeeSource individualPayees(const LineColumns& c, const QString& firstType)
{
    PayeeSource p;
    p.table = QStringLiteral("PUTUKHARK");
    p.nameField = QStringLiteral("PUTUKHARK_NAME");
    p.allOrder = QStringLiteral("PUTUKHARK_code, PUTUKHARK_name");
    p.allEntry = QStringLiteral(" เลือกทุกคน");
    // Only rows with IS_COMPANY equal to 0 are offered, which keeps companies out of both the
    // chooser and the entry that adds everyone.
    p.filterField = QStringLiteral("IS_COMPANY");
    p.filterValue = QStringLiteral("0");
    // Nothing in the payee's row supplies these amounts, so rate, income and tax start at zero and
    // are typed in.
    const QString zero = QStringLiteral("0.00");
    p.cells = {
        {c.type, NewCellSource::Fixed, firstType},
        {c.name, NewCellSource::Field, QStringLiteral("PUTUKHARK_NAME")},
        {c.rate, NewCellSource::Fixed, zero},
        {c.income, NewCellSource::Fixed, zero},
        {c.tax, NewCellSource::Fixed, zero},
        {c.condition, NewCellSource::Fixed, ConditionTexts().front()},
        {c.returnId, NewCellSource::ReturnNumber, {}},
        {c.payeeNo, NewCellSource::Field, QStringLiteral("PUTUKHARK_CODE")},
        {c.cardId, NewCellSource::Field, QStringLiteral("PUTUKHARK_CARDID")},
        {c.vatId, NewCellSource::Field, QStringLiteral("PUTUKHARK_VATID")},
    };
    return p;
}

}  // namespace lineentry
