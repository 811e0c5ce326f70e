/*
 * Turns the monthly PND1 lines of a year into PND1K grid lines by describing the monthly tables to
 * the shared year reader. source() pairs each text field with the annual grid column it lands in,
 * and YearLines() adds the annual line data, the year and the return number.
 */
#include "withholding/pnd1kdata/Pnd1kImport.h"

#include "withholding/pnd1kdata/Pnd1kLines.h"
#include "withholding/returns/YearLineImport.h"

namespace pnd1k {

namespace {

// PND1 lines of one employee, name, identity number and tax id sum into one
// line per type and condition.
lineentry::YearLineSource source()
{
    using namespace pnd1klines;
    lineentry::YearLineSource s;
    s.returnTable = QStringLiteral("PND1");
    s.lineTable = QStringLiteral("PND1_DETAIL");
    s.formName = QStringLiteral("ภ.ง.ด.1");
    s.payeeWord = QStringLiteral("พนักงาน");
    s.texts = {{QStringLiteral("Employee_no"), ColEmployeeNo},
               {QStringLiteral("Employee_name"), ColName},
               {QStringLiteral("Employee_Cardid"), ColCardId},
               {QStringLiteral("Employee_vatid"), ColVatId}};
    // The address is looked up in EMPLOYEE by Employee_no, so it is set apart from the texts taken
    // from the monthly lines.
    s.payeeTable = QStringLiteral("EMPLOYEE");
    s.payeeCodeField = QStringLiteral("Employee_no");
    s.addressField = QStringLiteral("Address");
    s.addressColumn = ColAddress;
    return s;
}

}  // namespace

lineentry::ImportedLines YearLines(const QString& year, const QString& number)
{
    static const lineentry::YearLineSource from = source();
    return lineentry::ReadYearLines(from, pnd1klines::Data(), year, number);
}

}  // namespace pnd1k
