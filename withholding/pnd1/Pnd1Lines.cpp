/*
 * Describes the PND1 lines as data instead of code: grid columns, texts with their codes, storage
 * fields, and how a new line is filled from an employee. Columns() builds the grid side from a
 * fixed table, and makeData() joins it with the storage and payee sides. Data() keeps the one
 * finished description, which the return's members pass to the shared line-entry family. The parts
 * refer to each other by column number, so a change of columns touches all of them.
 */
#include "withholding/pnd1/Pnd1Lines.h"

#include "platform/forms/FlexGrid.h"
#include "withholding/returns/LineEntryValues.h"

#include <array>

using namespace lineentry;
using forms::FlexGrid;

namespace pnd1lines {

namespace {

struct ColumnLook {
    const char* caption;
    int width;
    LineEditorKind editor;
};

// Entries stand in column order, as Columns() picks them by column number. The array's size is
// fixed, so one entry too few would still compile and leave the last column with no caption and
// width 0.
const std::array<ColumnLook, ColumnCount> kColumns = {{
    {"เลือก", 23, LineEditorKind::None},
    {"ประเภทเงินได้", 1200, LineEditorKind::List},
    {"ชื่อพนักงาน", 2950, LineEditorKind::None},
    {"วันที่จ่าย", 1180, LineEditorKind::Calendar},
    {"เงินได้", 1400, LineEditorKind::Amount},
    {"หักส่งภาษี", 1200, LineEditorKind::Amount},
    {"เงื่อนไข", 1350, LineEditorKind::List},
    {"รหัสแบบ", 900, LineEditorKind::None},
    {"รหัสพนักงาน", 1000, LineEditorKind::None},
    {"บัตรประชาชน", 1200, LineEditorKind::None},
    {"เลขผู้เสียภาษี", 1200, LineEditorKind::None},
    {"รหัสรายการ", 1200, LineEditorKind::None},
}};

// Column 2 narrows from 9 line rows on.
constexpr int kNarrowNameWidth = 2720;

// Codes count from 1, so texts[0] gets code 1 and texts[4] gets code 5; the order of a list
// therefore decides its codes.
std::vector<LineListEntry> entriesOf(const std::vector<QString>& texts)
{
    std::vector<LineListEntry> entries;
    for (size_t i = 0; i < texts.size(); ++i)
        entries.push_back({texts[i], int(i) + 1});
    return entries;
}

// Runs once, from Data(). The type and condition lists must not be empty, because their first
// entries become the preset cells of a new line.
LineEntryLineData makeData()
{
    LineEntryLineData d;
    d.columns = Columns();
    d.keyColumn = ColName;
    d.typeColumn = ColType;
    d.incomeColumn = ColIncome;
    d.taxColumn = ColTax;
    d.conditionColumn = ColCondition;
    d.types = IncomeTypes();
    d.conditions = Conditions();
    // Type and name together form the key, so one employee may appear once under each income type.
    d.duplicateKey = {ColType, ColName};
    d.rowsOfWideColumns = 9;
    d.totals = {BoxFirstTypeTotal, BoxAllCount, BoxSurcharge, BoxGrandTotal};
    d.storage.table = QStringLiteral("PND1_DETAIL");
    d.storage.returnField = QStringLiteral("PND_ID");
    d.storage.lineIdField = QStringLiteral("id");
    d.storage.order = QStringLiteral("pnd_type, id, employee_name");
    // Each entry ties a database field to a grid column and says in which form the value is
    // stored. The return's number and the line's id are named apart from these, in returnField and
    // lineIdField.
    d.storage.fields = {
        {QStringLiteral("PND_TYPE"), ColType, StoredKind::TypeCode},
        {QStringLiteral("EMPLOYEE_NO"), ColEmployeeNo, StoredKind::Text},
        {QStringLiteral("employee_name"), ColName, StoredKind::Text},
        {QStringLiteral("Employee_CARDID"), ColCardId, StoredKind::Text},
        {QStringLiteral("Employee_VATID"), ColVatId, StoredKind::Text},
        {QStringLiteral("salary_total"), ColIncome, StoredKind::Amount},
        {QStringLiteral("employee_total"), ColTax, StoredKind::Amount},
        {QStringLiteral("pnd_date"), ColPayDate, StoredKind::Text},
        {QStringLiteral("PND_Case"), ColCondition, StoredKind::Condition},
    };
    d.storage.returnColumn = ColReturnId;
    d.storage.lineIdColumn = ColLineId;
    d.payees.table = QStringLiteral("EMPLOYEE");
    d.payees.nameField = QStringLiteral("NAME");
    d.payees.allOrder = QStringLiteral("EMPLOYEE_NO, name");
    d.payees.allEntry = QStringLiteral(" พนักงานทุกคน");
    // Says where each cell of a new line comes from: a fixed text, an employee field, the current
    // day or the return's number. The line id column has no entry, as a new line has no stored id
    // yet.
    d.payees.cells = {
        {ColType, NewCellSource::Fixed, IncomeTypes().front()},
        {ColName, NewCellSource::Field, QStringLiteral("NAME")},
        {ColPayDate, NewCellSource::Today, {}},
        {ColIncome, NewCellSource::AmountField, QStringLiteral("SALARY")},
        {ColTax, NewCellSource::AmountField, QStringLiteral("HARKPASE")},
        {ColCondition, NewCellSource::Fixed, Conditions().front()},
        {ColReturnId, NewCellSource::ReturnNumber, {}},
        {ColEmployeeNo, NewCellSource::Field, QStringLiteral("EMPLOYEE_NO")},
        {ColCardId, NewCellSource::Field, QStringLiteral("CARDID")},
        {ColVatId, NewCellSource::Field, QStringLiteral("VATID")},
    };
    return d;
}

}  // namespace

const std::vector<QString>& IncomeTypes()
{
    return IncomeTypeTexts();
}

const std::vector<QString>& Conditions()
{
    return ConditionTexts();
}

// The captions carry their own numbers 1 to 5, so their order must follow the income types. The
// runs of blanks are part of the texts.
const std::vector<QString>& LegendCaptions()
{
    static const std::vector<QString> texts = {
        QStringLiteral("1. เงินได้ตามมาตรา 40(1) เงินเดือน ค่าจ้าง ฯลฯ กรณีทั่วไป"),
        QStringLiteral("2. เงินได้ตามมาตรา 40(1) เงินเดือน ค่าจ้าง ฯลฯ กรณีได้รับอนุมัติ           จากกรมสรรพกรใหัหักอัตราร้อยละ 3"),
        QStringLiteral("3. เงินได้ตามมาตรา 40(1)(2) กรณีนายจ้างจ่ายให้ครั้งเดียวเพราะ                 เหตุออกจากงาน"),
        QStringLiteral("4. เงินได้ตามมาตรา 40(2) กรณีผู้รับเงินได้เป็นผู้อยู่ในประเทศไทย "),
        QStringLiteral("5. เงินได้ตามมาตรา 40(2) กรณีผู้รับเงินได้มิได้เป็นผู้อยู่ในประเทศ     ไทย            "),
    };
    return texts;
}

// Takes caption, width and editor from kColumns, then adds by column number what only some columns
// need: the narrow width of the name, the amount rules of income and tax, and the pick lists of
// type and condition.
std::vector<LineColumn> Columns()
{
    std::vector<LineColumn> columns;
    for (int c = 0; c < ColumnCount; ++c) {
        const ColumnLook& look = kColumns[size_t(c)];
        LineColumn column;
        column.caption = QString::fromUtf8(look.caption);
        column.width = look.width;
        column.alignment = FlexGrid::flexAlignCenterCenter;
        column.editor = look.editor;
        if (c == ColName)
            column.narrowWidth = kNarrowNameWidth;
        if (c == ColIncome || c == ColTax) {
            column.format = LineFormat::Amount;
            // The forms print income and tax with no sign.
            column.refusesNegative = true;
        }
        // Income and tax each have a code of their own, so a refused entry can be told apart by
        // column.
        if (c == ColIncome)
            column.refusalCode = QStringLiteral("11052");
        if (c == ColTax)
            column.refusalCode = QStringLiteral("11053");
        // These cells are picked from a list in which each text is paired with its code.
        if (c == ColType || c == ColCondition) {
            column.format = LineFormat::Code;
            column.entries = entriesOf(c == ColType ? IncomeTypes() : Conditions());
        }
        columns.push_back(column);
    }
    return columns;
}

// Built on the first call and kept for the program's life, so callers may hold the reference.
const LineEntryLineData& Data()
{
    static const LineEntryLineData data = makeData();
    return data;
}

}  // namespace pnd1lines
