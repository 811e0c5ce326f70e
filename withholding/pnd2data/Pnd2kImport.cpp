/*
 * Tells the shared year import where the monthly lines and payee addresses are stored and which
 * yearly grid column each text goes to. YearLines() builds that description on its first call,
 * then reads with the year and return number given, together with the yearly line data.
 */
#include "withholding/pnd2data/Pnd2kImport.h"

#include "withholding/pnd2data/Pnd2Lines.h"
#include "withholding/returns/YearLineImport.h"

namespace pnd2 {

namespace {

lineentry::YearLineSource source()
{
    using namespace pnd2lines;
    lineentry::YearLineSource s;
    s.returnTable = QStringLiteral("PND2");
    s.lineTable = QStringLiteral("PND2_DETAIL");
    s.formName = QStringLiteral("ภ.ง.ด.2");
    s.payeeWord = QStringLiteral("ผู้มีเงินได้");
    // A changed rate or bank account during the year makes another line.
    s.texts = {{QStringLiteral("Employee_no"), KColPayeeNo}, {QStringLiteral("Employee_name"), KColName},
               {QStringLiteral("Employee_Cardid"), KColCardId}, {QStringLiteral("Employee_vatid"), KColVatId},
               {QStringLiteral("Rate_pase"), KColRate},          {QStringLiteral("bank_book"), KColBank}};
    s.payeeTable = QStringLiteral("PUTUKHARK");
    s.payeeCodeField = QStringLiteral("PUTUKHARK_CODE");
    s.addressField = QStringLiteral("PUTUKHARK_ADDRESS");
    s.addressColumn = KColAddress;
    // Lines of this type are passed over rather than refused, although 1 lies outside the yearly
    // types.
    s.leftOutTypes = {1};
    return s;
}

}  // namespace

lineentry::ImportedLines YearLines(const QString& year, const QString& number)
{
    static const lineentry::YearLineSource from = source();
    return lineentry::ReadYearLines(from, pnd2lines::AnnualData(), year, number);
}

}  // namespace pnd2
