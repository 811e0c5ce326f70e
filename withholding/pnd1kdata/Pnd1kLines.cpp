/*
 * Builds the one description of the PND1K grid that the window, the import and the pages work
 * from. pnd1kColumns() lays out the columns by position, and makeData() passes them with a map of
 * column roles to the shared family builder, then sets the duplicate key, the storage and the
 * payee cells on the result. Data() keeps that result in a static, so it is built once.
 */
#include "withholding/pnd1kdata/Pnd1kLines.h"

#include "withholding/returns/LineEntryLinePieces.h"
#include "withholding/returns/LineEntryValues.h"

using namespace lineentry;

namespace pnd1klines {

namespace {

// The place in the returned list is the column number, so the order must follow the Column enum:
// conditionColumn() is the seventh entry and so column 6, ColCondition. An entry put in the middle
// shifts the ones after it; the pay date therefore keeps its place at width 0.
std::vector<LineColumn> pnd1kColumns()
{
    LineColumn name = textColumn(QStringLiteral("ชื่อพนักงาน"), 3450);
    // Narrower from 9 line rows on.
    name.narrowWidth = 3210;
    // The address is held for the pages, never shown nor aligned.
    LineColumn address;
    address.caption = QStringLiteral("ที่อยู่");
    return {
        selectColumn(),
        codedListColumn(QStringLiteral("ประเภทเงินได้"), 1500, IncomeTypeTexts()),
        name,
        textColumn(QStringLiteral("วันที่จ่าย"), 0),
        amountColumn(QStringLiteral("เงินได้"), 1600, QStringLiteral("11052")),
        amountColumn(QStringLiteral("หักส่งภาษี"), 1380, QStringLiteral("11053")),
        conditionColumn(),
        textColumn(QStringLiteral("รหัสแบบ"), 900),
        textColumn(QStringLiteral("รหัสพนักงาน"), 1000),
        idColumn(QStringLiteral("บัตรประชาชน")),
        idColumn(QStringLiteral("เลขผู้เสียภาษี")),
        textColumn(QStringLiteral("รหัสรายการ"), 1200),
        address,
    };
}

LineEntryLineData makeData()
{
    // The pay date's cell is filled as the employees' returns fill it,
    // though it is never stored.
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
    LineEntryLineData d = familyLineData(pnd1kColumns(), read, IncomeTypeTexts());
    d.duplicateKey = {ColType, ColName};
    d.storage = lineStorage(QStringLiteral("PND1K"), QStringLiteral("PND1K_DETAIL"), QStringLiteral("Id"), ColReturnId, ColLineId);
    // ColPayDate has a role in `read` but no entry in this list, while the address has one
    // although the grid never shows it.
    d.storage.fields = storedFields(read, {
        storedField(LineField::Income, ColIncome),
        storedField(LineField::Tax, ColTax),
        storedField(LineField::Condition, ColCondition),
        storedField(LineField::Address, ColAddress),
    });
    d.payees = employeePayees(read);
    // Appended after employeePayees() has set the cells, since assigning d.payees later would drop
    // it.
    d.payees.cells.push_back({ColAddress, NewCellSource::Field, QStringLiteral("ADDRESS")});
    return d;
}

}  // namespace

const LineEntryLineData& Data()
{
    static const LineEntryLineData data = makeData();
    return data;
}

}  // namespace pnd1klines
