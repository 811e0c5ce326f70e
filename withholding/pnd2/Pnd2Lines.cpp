/*
 * Builds the line data of the monthly PND2 return and the annual PND2K return from one recipe. A
 * GridShape says where each column stands and how wide the varying ones are; makeData() turns a
 * shape, a list of income types and a table name into columns, storage and payee cells.
 * MonthlyData() and AnnualData() then add the duplicate key and the stored fields, which differ.
 * Both results are function-local statics, built at the first call and shared by reference, so a
 * change to makeData() reaches both returns.
 */
#include "withholding/pnd2/Pnd2Lines.h"

#include "platform/forms/FlexGrid.h"
#include "withholding/returns/LineEntryValues.h"

#include <algorithm>

using namespace lineentry;
using forms::FlexGrid;

namespace pnd2lines {

namespace {

// How one return's grid differs from the other's: its column numbers,
// widths and the types it files.
struct GridShape {
    int columnCount;
    // payDate and address may be -1, meaning the grid has no such column; the other column numbers
    // must lie in 0..columnCount-1, as columnsOf() uses them as indexes unchecked.
    int type, name, payDate, rate, income, tax, condition, bank;
    int returnId, payeeNo, cardId, vatId, lineId, address;
    int typeWidth, nameWidth, narrowNameWidth, rateWidth, incomeWidth, taxWidth;
};

// The values are matched to the members by position alone. Two swapped numbers still compile and
// would put a caption, width or stored value on the wrong column.
const GridShape kMonthly{ColumnCount, ColType,    ColName,    ColPayDate, ColRate, ColIncome, ColTax,
                         ColCondition, ColBank,   ColReturnId, ColPayeeNo, ColCardId, ColVatId, ColLineId,
                         -1,          1200,       2450,       2210,       900,     1400,      1200};
const GridShape kAnnual{KColumnCount, KColType,     KColName,   -1,         KColRate,  KColIncome, KColTax,
                        KColCondition, KColBank,    KColReturnId, KColPayeeNo, KColCardId, KColVatId, KColLineId,
                        KColAddress,  1500,         2530,       2280,       1000,      1600,       1380};

// The code of an entry is its place in the list plus one, counted over empty texts too. From {"",
// b, c} come b with code 2 and c with code 3, so leaving a type out does not renumber the rest.
std::vector<LineListEntry> entriesOf(const std::vector<QString>& texts)
{
    std::vector<LineListEntry> entries;
    for (size_t i = 0; i < texts.size(); ++i) {
        if (!texts[i].isEmpty())
            entries.push_back({texts[i], int(i) + 1});
    }
    return entries;
}

LineColumn column(const char* caption, int width, LineEditorKind editor = LineEditorKind::None)
{
    LineColumn c;
    c.caption = QString::fromUtf8(caption);
    c.width = width;
    c.alignment = FlexGrid::flexAlignCenterCenter;
    c.editor = editor;
    return c;
}

// A List column that holds the code of its pick.
LineColumn codedListColumn(const char* caption, int width, const std::vector<QString>& texts)
{
    LineColumn c = column(caption, width, LineEditorKind::List);
    c.format = LineFormat::Code;
    c.entries = entriesOf(texts);
    return c;
}

// `refusal` is the message code kept with the column, given as plain digits, hence Latin-1; the
// Thai caption goes through UTF-8 in column().
LineColumn amountColumn(const char* caption, int width, const char* refusal)
{
    LineColumn c = column(caption, width, LineEditorKind::Amount);
    c.format = LineFormat::Amount;
    c.refusalCode = QString::fromLatin1(refusal);
    // The forms print rate, income and tax with no sign.
    c.refusesNegative = true;
    return c;
}

// Columns are set by number, not appended, so the order of these statements does not matter but
// the numbers in `g` must differ. A number that nothing here sets keeps a default LineColumn.
std::vector<LineColumn> columnsOf(const GridShape& g, const std::vector<QString>& types)
{
    std::vector<LineColumn> columns(size_t(g.columnCount));
    columns[0] = column("เลือก", 23);
    columns[size_t(g.type)] = codedListColumn("ประเภทเงินได้", g.typeWidth, types);
    columns[size_t(g.name)] = column("ชื่อพนักงาน", g.nameWidth);
    columns[size_t(g.name)].narrowWidth = g.narrowNameWidth;
    // Without this test the annual -1 would become a huge size_t and index far outside the vector;
    // the address below needs the same test for the monthly grid.
    if (g.payDate >= 0)
        columns[size_t(g.payDate)] = column("วันที่จ่าย", 880, LineEditorKind::Calendar);
    columns[size_t(g.rate)] = amountColumn("อัตราภาษี", g.rateWidth, "11017");
    columns[size_t(g.income)] = amountColumn("เงินได้", g.incomeWidth, "11052");
    columns[size_t(g.tax)] = amountColumn("หักส่งภาษี", g.taxWidth, "11053");
    columns[size_t(g.condition)] = codedListColumn("เงื่อนไข", 1350, Conditions());
    columns[size_t(g.bank)] = column("บัญชีเงินฝาก", 1350, LineEditorKind::Text);
    columns[size_t(g.returnId)] = column("รหัสแบบ", 900);
    columns[size_t(g.payeeNo)] = column("รหัสผู้รับเงิน", 1000);
    columns[size_t(g.cardId)] = column("บัตรประชาชน", 1200);
    columns[size_t(g.vatId)] = column("เลขผู้เสียภาษี", 1200);
    columns[size_t(g.lineId)] = column("รหัสรายการ", 1200);
    if (g.address >= 0)
        columns[size_t(g.address)] = column("ที่อยู่", 1000);
    return columns;
}

// Fills what both returns share. The caller still has to set duplicateKey and storage.fields,
// which stay at their defaults here.
LineEntryLineData makeData(const GridShape& g, const std::vector<QString>& types, const QString& table)
{
    LineEntryLineData d;
    d.columns = columnsOf(g, types);
    d.keyColumn = g.name;
    d.typeColumn = g.type;
    d.incomeColumn = g.income;
    d.taxColumn = g.tax;
    d.conditionColumn = g.condition;
    d.types = types;
    d.conditions = Conditions();
    d.rowsOfWideColumns = 9;
    d.totals = {BoxFirstTypeTotal, BoxAllCount, BoxSurcharge, BoxGrandTotal};
    d.storage.table = table;
    d.storage.returnField = QStringLiteral("PND_ID");
    d.storage.lineIdField = QStringLiteral("Id");
    d.storage.order = QStringLiteral("pnd_type, id, employee_name");
    d.storage.returnColumn = g.returnId;
    d.storage.lineIdColumn = g.lineId;
    d.payees.table = QStringLiteral("PUTUKHARK");
    d.payees.nameField = QStringLiteral("PUTUKHARK_NAME");
    d.payees.allOrder = QStringLiteral("PUTUKHARK_code, PUTUKHARK_name");
    d.payees.allEntry = QStringLiteral(" เลือกทุกคน");
    d.payees.filterField = QStringLiteral("IS_COMPANY");
    d.payees.filterValue = QStringLiteral("0");
    // A new line starts on the first type the return files. The annual list begins with an empty
    // text, so its lines start on the second one. At least one text must be non-empty, since the
    // result of the search is read without a test.
    const QString firstType = *std::find_if(types.begin(), types.end(), [](const QString& t) { return !t.isEmpty(); });
    const QString zero = QStringLiteral("0.00");
    d.payees.cells = {
        {g.type, NewCellSource::Fixed, firstType},
        {g.name, NewCellSource::Field, QStringLiteral("PUTUKHARK_NAME")},
        {g.rate, NewCellSource::Fixed, zero},
        {g.income, NewCellSource::Fixed, zero},
        {g.tax, NewCellSource::Fixed, zero},
        {g.condition, NewCellSource::Fixed, Conditions().front()},
        {g.returnId, NewCellSource::ReturnNumber, {}},
        {g.payeeNo, NewCellSource::Field, QStringLiteral("PUTUKHARK_CODE")},
        {g.cardId, NewCellSource::Field, QStringLiteral("PUTUKHARK_CARDID")},
        {g.vatId, NewCellSource::Field, QStringLiteral("PUTUKHARK_VATID")},
    };
    // Only the monthly grid has a pay date, and a new line there starts with today's.
    if (g.payDate >= 0)
        d.payees.cells.push_back({g.payDate, NewCellSource::Today, {}});
    if (g.address >= 0)
        d.payees.cells.push_back({g.address, NewCellSource::Field, QStringLiteral("PUTUKHARK_ADDRESS")});
    return d;
}

}  // namespace

const std::vector<QString>& IncomeTypes()
{
    return IncomeTypeTexts();
}

const std::vector<QString>& AnnualIncomeTypes()
{
    static const std::vector<QString> texts = [] {
        std::vector<QString> types = IncomeTypes();
        // Cleared, not erased: the other texts keep their places and so their codes. The second
        // text stays at index 1 and entriesOf() still gives it code 2, the same as in the monthly
        // return.
        types.front().clear();
        return types;
    }();
    return texts;
}

const std::vector<QString>& Conditions()
{
    return ConditionTexts();
}

const LineEntryLineData& MonthlyData()
{
    static const LineEntryLineData data = [] {
        LineEntryLineData d = makeData(kMonthly, IncomeTypes(), QStringLiteral("PND2_DETAIL"));
        // Bank account and rate are part of the key, so two lines of one payee and type that
        // differ in either have different keys.
        d.duplicateKey = {ColBank, ColType, ColName, ColRate};
        d.storage.fields = {
            {QStringLiteral("PND_TYPE"), ColType, StoredKind::TypeCode},
            {QStringLiteral("EMPLOYEE_NO"), ColPayeeNo, StoredKind::Text},
            {QStringLiteral("employee_name"), ColName, StoredKind::Text},
            {QStringLiteral("Employee_CARDID"), ColCardId, StoredKind::Text},
            {QStringLiteral("Employee_VATID"), ColVatId, StoredKind::Text},
            {QStringLiteral("bank_book"), ColBank, StoredKind::Text},
            {QStringLiteral("Rate_pase"), ColRate, StoredKind::FormattedText},
            {QStringLiteral("salary_total"), ColIncome, StoredKind::Amount},
            {QStringLiteral("employee_total"), ColTax, StoredKind::Amount},
            {QStringLiteral("pnd_date"), ColPayDate, StoredKind::Text},
            {QStringLiteral("PND_Case"), ColCondition, StoredKind::Condition},
        };
        return d;
    }();
    return data;
}

const LineEntryLineData& AnnualData()
{
    static const LineEntryLineData data = [] {
        LineEntryLineData d = makeData(kAnnual, AnnualIncomeTypes(), QStringLiteral("PND2K_DETAIL"));
        // Type and name alone form the key, so a second rate or bank account does not set two
        // annual lines apart.
        d.duplicateKey = {KColType, KColName};
        // The rate loads as it was stored, a text; an edit writes an amount.
        d.columns[size_t(KColRate)].format = LineFormat::Text;
        // Against the monthly list, the pay date is gone, the address is added, and the rate is
        // stored as Text, not FormattedText, in step with the column format set above.
        d.storage.fields = {
            {QStringLiteral("PND_TYPE"), KColType, StoredKind::TypeCode},
            {QStringLiteral("EMPLOYEE_NO"), KColPayeeNo, StoredKind::Text},
            {QStringLiteral("employee_name"), KColName, StoredKind::Text},
            {QStringLiteral("Employee_CARDID"), KColCardId, StoredKind::Text},
            {QStringLiteral("Employee_VATID"), KColVatId, StoredKind::Text},
            {QStringLiteral("Rate_pase"), KColRate, StoredKind::Text},
            {QStringLiteral("salary_total"), KColIncome, StoredKind::Amount},
            {QStringLiteral("employee_total"), KColTax, StoredKind::Amount},
            {QStringLiteral("PND_Case"), KColCondition, StoredKind::Condition},
            {QStringLiteral("Employee_address"), KColAddress, StoredKind::Text},
            {QStringLiteral("bank_book"), KColBank, StoredKind::Text},
        };
        return d;
    }();
    return data;
}

}  // namespace pnd2lines
