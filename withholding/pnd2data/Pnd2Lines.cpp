/*
 * States the monthly return's line grid and the rules around it: its columns, the key that marks
 * duplicates, the database fields and the cells a new payee line starts with. makePnd2Data() joins
 * these into one LineEntryLineData on top of the shared familyLineData(), and MonthlyData() builds
 * it once for all callers. Column positions come from the Column enum throughout, so the grid
 * list, the read map and the storage map have to agree with it.
 */
#include "withholding/pnd2data/Pnd2Lines.h"

#include "withholding/returns/LineEntryLinePieces.h"
#include "withholding/returns/LineEntryValues.h"

using namespace lineentry;

namespace pnd2lines {

namespace {

std::vector<LineColumn> pnd2Columns()
{
    LineColumn name = textColumn(QStringLiteral("ชื่อพนักงาน"), 2450);
    // Narrower from 9 line rows on.
    name.narrowWidth = 2210;
    // Position in this list is the grid column number, so the order has to follow the Column enum:
    // 14 entries, with ColSelect at 0 and ColLineId at 13.
    return {
        selectColumn(),
        codedListColumn(QStringLiteral("ประเภทเงินได้"), 1200, IncomeTypes()),
        name,
        // Wide enough for a full date, "30/11/2569", in the grid's font.
        textColumn(QStringLiteral("วันที่จ่าย"), 960, LineEditorKind::Calendar),
        amountColumn(QStringLiteral("อัตราภาษี"), 900, QStringLiteral("11017")),
        amountColumn(QStringLiteral("เงินได้"), 1400, QStringLiteral("11052")),
        amountColumn(QStringLiteral("หักส่งภาษี"), 1200, QStringLiteral("11053")),
        conditionColumn(),
        textColumn(QStringLiteral("บัญชีเงินฝาก"), 1350, LineEditorKind::Text),
        textColumn(QStringLiteral("รหัสแบบ"), 900),
        textColumn(QStringLiteral("รหัสผู้รับเงิน"), 1000),
        idColumn(QStringLiteral("บัตรประชาชน")),
        idColumn(QStringLiteral("เลขผู้เสียภาษี")),
        textColumn(QStringLiteral("รหัสรายการ"), 1200),
    };
}

LineEntryLineData makePnd2Data()
{
    const LineColumns read{.type = ColType,
                           .name = ColName,
                           .payDate = ColPayDate,
                           .rate = ColRate,
                           .income = ColIncome,
                           .tax = ColTax,
                           .condition = ColCondition,
                           .returnId = ColReturnId,
                           .payeeNo = ColPayeeNo,
                           .cardId = ColCardId,
                           .vatId = ColVatId};
    LineEntryLineData d = familyLineData(pnd2Columns(), read, IncomeTypes());
    // The same payee may have several lines as long as the type, rate or bank account differs.
    d.duplicateKey = {ColBank, ColType, ColName, ColRate};
    d.storage = lineStorage(QStringLiteral("PND2"), QStringLiteral("PND2_DETAIL"), QStringLiteral("Id"), ColReturnId, ColLineId);
    d.storage.fields = storedFields(read, {
        storedField(LineField::Bank, ColBank),
        storedField(LineField::Rate, ColRate),
        storedField(LineField::Income, ColIncome),
        storedField(LineField::Tax, ColTax),
        storedField(LineField::PayDate, ColPayDate),
        storedField(LineField::Condition, ColCondition),
    });
    d.payees = individualPayees(read, IncomeTypes().front());
    // Added to the cells individualPayees() sets up, so a new line starts with today as its pay
    // date.
    d.payees.cells.push_back({ColPayDate, NewCellSource::Today, {}});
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

const LineEntryLineData& MonthlyData()
{
    static const LineEntryLineData data = makePnd2Data();
    return data;
}

}  // namespace pnd2lines
