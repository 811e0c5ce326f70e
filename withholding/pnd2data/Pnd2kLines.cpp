/*
 * Builds the yearly counterpart of MonthlyData(): grid columns, read map, duplicate key, storage
 * fields and the defaults of a new payee line. AnnualIncomeTypes() supplies the type list for the
 * columns and the defaults, and AnnualData() builds the whole once and hands out the same object.
 */
#include "withholding/pnd2data/Pnd2Lines.h"

#include "withholding/returns/LineEntryLinePieces.h"

// The PND2K return's lines: the yearly payments of types 2 to 5, with the
// payee's address and no pay date.
using namespace lineentry;

namespace pnd2lines {

namespace {

// The order has to follow the KColumn enum, with the address at 13. The empty fifteenth entry
// brings the list up to KColumnCount, which is 15 though the last named column is 13.
std::vector<LineColumn> pnd2kColumns()
{
    LineColumn name = textColumn(QStringLiteral("ชื่อพนักงาน"), 2530);
    // Narrower from 9 line rows on.
    name.narrowWidth = 2280;
    // The rate loads as it was stored, a text; an edit writes an amount.
    LineColumn rate = amountColumn(QStringLiteral("อัตราภาษี"), 1000, QStringLiteral("11017"));
    // Has to come after amountColumn(), whose format it replaces.
    rate.format = LineFormat::Text;
    return {
        selectColumn(),
        codedListColumn(QStringLiteral("ประเภทเงินได้"), 1500, AnnualIncomeTypes()),
        name,
        rate,
        amountColumn(QStringLiteral("เงินได้"), 1600, QStringLiteral("11052")),
        amountColumn(QStringLiteral("หักส่งภาษี"), 1380, QStringLiteral("11053")),
        conditionColumn(),
        textColumn(QStringLiteral("บัญชีเงินฝาก"), 1350, LineEditorKind::Text),
        textColumn(QStringLiteral("รหัสแบบ"), 900),
        textColumn(QStringLiteral("รหัสผู้รับเงิน"), 1000),
        idColumn(QStringLiteral("บัตรประชาชน")),
        idColumn(QStringLiteral("เลขผู้เสียภาษี")),
        textColumn(QStringLiteral("รหัสรายการ"), 1200),
        textColumn(QStringLiteral("ที่อยู่"), 1000),
        // Never written.
        LineColumn{},
    };
}

LineEntryLineData makePnd2kData()
{
    const LineColumns read{.type = KColType,
                           .name = KColName,
                           .rate = KColRate,
                           .income = KColIncome,
                           .tax = KColTax,
                           .condition = KColCondition,
                           .returnId = KColReturnId,
                           .payeeNo = KColPayeeNo,
                           .cardId = KColCardId,
                           .vatId = KColVatId};
    LineEntryLineData d = familyLineData(pnd2kColumns(), read, AnnualIncomeTypes());
    // The rate and the bank account are not part of the key here, unlike in the monthly data.
    d.duplicateKey = {KColType, KColName};
    d.storage = lineStorage(QStringLiteral("PND2K"), QStringLiteral("PND2K_DETAIL"), QStringLiteral("Id"), KColReturnId, KColLineId);
    d.storage.fields = storedFields(read, {
        storedField(LineField::RateAsHeld, KColRate),
        storedField(LineField::Income, KColIncome),
        storedField(LineField::Tax, KColTax),
        storedField(LineField::Condition, KColCondition),
        storedField(LineField::Address, KColAddress),
        storedField(LineField::Bank, KColBank),
    });
    // Type 1 is not filed: new lines take type 2.
    d.payees = individualPayees(read, AnnualIncomeTypes()[1]);
    // Fills the address cell of a new line from the payee's record; the monthly grid has no such
    // cell.
    d.payees.cells.push_back({KColAddress, NewCellSource::Field, QStringLiteral("PUTUKHARK_ADDRESS")});
    return d;
}

}  // namespace

const std::vector<QString>& AnnualIncomeTypes()
{
    static const std::vector<QString> texts = [] {
        std::vector<QString> types = IncomeTypes();
        // Emptied, not erased: removing it would shift type 2 to position 0 and break the rule
        // that code n stands at n - 1. Working on a copy leaves the shared list untouched.
        types.front().clear();
        return types;
    }();
    return texts;
}

const LineEntryLineData& AnnualData()
{
    static const LineEntryLineData data = makePnd2kData();
    return data;
}

}  // namespace pnd2lines
