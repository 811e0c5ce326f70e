/*
 * Describes the PND1 grid and its storage as data for the shared line-entry rules. makeData starts
 * from familyLineData and then sets the duplicate key, the storage and the payee source, and
 * Data() keeps the result for the life of the program. The annual form copies that result and
 * adapts it, so a change here reaches both returns.
 */
#include "withholding/pnd1data/Pnd1Lines.h"

#include "withholding/returns/EmployeeIncomeTypes.h"
#include "withholding/returns/LineEntryLinePieces.h"
#include "withholding/returns/LineEntryValues.h"

using namespace lineentry;

namespace pnd1lines {

namespace {

LineEntryLineData makeData()
{
    // Tells the shared code which grid column plays each role; the stored fields and the payee
    // cells below are built from the same mapping.
    const LineColumns read{.type = ColType,
                           .name = ColName,
                           .payDate = ColPayDate,
                           .income = ColIncome,
                           .tax = ColTax,
                           .condition = ColCondition,
                           .returnId = ColReturnId,
                           .payeeNo = ColEmployeeNo,
                           .cardId = ColCardId,
                           .vatId = ColVatId};
    LineEntryLineData d = familyLineData(Columns(), read, IncomeTypes());
    // Income type and name together make the key, so one name under types 1 and 2 gives two
    // different keys.
    d.duplicateKey = {ColType, ColName};
    d.storage = lineStorage(QStringLiteral("PND1"), QStringLiteral("PND1_DETAIL"), QStringLiteral("id"), ColReturnId, ColLineId);
    d.storage.fields = storedFields(read, {
        storedField(LineField::Income, ColIncome),
        storedField(LineField::Tax, ColTax),
        storedField(LineField::PayDate, ColPayDate),
        storedField(LineField::Condition, ColCondition),
    });
    d.payees = employeePayees(read);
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

const std::vector<QString>& LegendCaptions()
{
    return EmployeeLegendCaptions();
}

std::vector<LineColumn> Columns()
{
    LineColumn name = textColumn(QStringLiteral("ชื่อพนักงาน"), 2950);
    // Narrower from 9 line rows on.
    name.narrowWidth = 2720;
    // The order must follow the Column enum, which is used to index this list: the name is entry
    // 2, the pay date entry 3 and the line id entry 11. A column inserted here without its enum
    // value would shift the ones after it.
    return {
        selectColumn(),
        codedListColumn(QStringLiteral("ประเภทเงินได้"), 1200, IncomeTypes()),
        name,
        textColumn(QStringLiteral("วันที่จ่าย"), 1180, LineEditorKind::Calendar),
        amountColumn(QStringLiteral("เงินได้"), 1400, QStringLiteral("11052")),
        amountColumn(QStringLiteral("หักส่งภาษี"), 1200, QStringLiteral("11053")),
        conditionColumn(),
        textColumn(QStringLiteral("รหัสแบบ"), 900),
        textColumn(QStringLiteral("รหัสพนักงาน"), 1000),
        idColumn(QStringLiteral("บัตรประชาชน")),
        idColumn(QStringLiteral("เลขผู้เสียภาษี")),
        textColumn(QStringLiteral("รหัสรายการ"), 1200),
    };
}

const LineEntryLineData& Data()
{
    static const LineEntryLineData data = makeData();
    return data;
}

}  // namespace pnd1lines
