/*
 * Describes how grid lines of the two returns fill their attachment pages, and hands that
 * description to the shared page builder. Each form has a PageSource naming the slot columns, the
 * grid column behind each one, the header boxes and the condition texts. pageSource() builds both
 * descriptions once and picks one by form; createPages and createRecordset only pass it on with
 * the caller's lines and boxes, so a layout change belongs in the descriptions.
 */
#include "withholding/pnd2/Pnd2Pages.h"

#include "withholding/returns/LineReturnHeader.h"

namespace pnd2 {

using lineentry::SlotValue;
using returns::ColumnKind;
using returns::PageColumn;

namespace {

// Slot columns that both forms share; date and address belong to one form each and are declared
// where they are used. The name texts are repeated in slotFields, so a rename has to be made in
// both places.
const PageColumn kName{QStringLiteral("name"), ColumnKind::Text, 100};
const PageColumn kCardId{QStringLiteral("cardid"), ColumnKind::Text, 20};
const PageColumn kVatId{QStringLiteral("vatid"), ColumnKind::Text, 20};
const PageColumn kSalary{QStringLiteral("salary"), ColumnKind::Money};
const PageColumn kEmployee{QStringLiteral("employee"), ColumnKind::Money};
const PageColumn kCase{QStringLiteral("case"), ColumnKind::Text, 1};
const PageColumn kRate{QStringLiteral("rate"), ColumnKind::Text, 20};
const PageColumn kBankbook{QStringLiteral("bankbook"), ColumnKind::Text, 20};
const lineentry::PageBoxes kBoxes{lineentry::BoxVatId, lineentry::BoxBranch, lineentry::BoxPayName,
                                  lineentry::BoxPayPosition, lineentry::BoxPrintDate};

lineentry::PageSource pnd2Source()
{
    lineentry::PageSource s;
    // A slot takes 13 columns, since gid, type and the two /c columns join the nine listed; seven
    // slots make 91, and the 13 page columns bring the row to 104.
    s.shape = lineentry::lineEntryPageShape(
        linesPerPage(Pnd2Form::PND2),
        {kName, kCardId, kVatId, {QStringLiteral("date"), ColumnKind::Text, 20}, kSalary, kEmployee, kCase, kRate,
         kBankbook});
    s.typeColumn = ColType;
    s.slotFields = {
        {QStringLiteral("name"), ColName},
        {QStringLiteral("cardid"), ColCardId},
        {QStringLiteral("vatid"), ColVatId},
        {QStringLiteral("date"), ColPayDate},
        {QStringLiteral("salary"), ColIncome, SlotValue::Amount},
        {QStringLiteral("employee"), ColTax, SlotValue::Amount},
        {QStringLiteral("case"), ColCondition, SlotValue::Condition},
        {QStringLiteral("rate"), ColRate},
        {QStringLiteral("bankbook"), ColBank},
    };
    s.boxes = kBoxes;
    s.conditions = pnd2lines::Conditions();
    return s;
}

lineentry::PageSource pnd2kSource()
{
    lineentry::PageSource s;
    s.shape = lineentry::lineEntryPageShape(
        linesPerPage(Pnd2Form::PND2K),
        {kName, kCardId, kVatId, kRate, {QStringLiteral("address"), ColumnKind::Text, 255}, kSalary, kEmployee, kCase,
         kBankbook});
    s.typeColumn = KColType;
    // Here the rate is marked SlotValue::Rate, where the monthly form leaves it at the default.
    s.slotFields = {
        {QStringLiteral("name"), KColName},
        {QStringLiteral("cardid"), KColCardId},
        {QStringLiteral("vatid"), KColVatId},
        {QStringLiteral("rate"), KColRate, SlotValue::Rate},
        {QStringLiteral("address"), KColAddress},
        {QStringLiteral("salary"), KColIncome, SlotValue::Amount},
        {QStringLiteral("employee"), KColTax, SlotValue::Amount},
        {QStringLiteral("case"), KColCondition, SlotValue::Condition},
        {QStringLiteral("bankbook"), KColBank},
    };
    s.boxes = kBoxes;
    s.conditions = pnd2lines::Conditions();
    return s;
}

}  // namespace

int linesPerPage(Pnd2Form form)
{
    return form == Pnd2Form::PND2 ? 7 : 5;
}

const lineentry::PageSource& pageSource(Pnd2Form form)
{
    static const lineentry::PageSource sources[] = {pnd2Source(), pnd2kSource()};
    // The index follows the array's order, PND2 first; the array is static, so the returned
    // reference stays valid.
    return sources[form == Pnd2Form::PND2 ? 0 : 1];
}

lineentry::LinePages createPages(Pnd2Form form, const LineTable& lines)
{
    return lineentry::createPages(lines, pageSource(form));
}

lineentry::PageBuild createRecordset(Pnd2Form form, const LineTable& lines, const lineentry::BoxReader& boxes)
{
    return lineentry::createRecordset(lines, boxes, pageSource(form));
}

}  // namespace pnd2
