/*
 * Reads the first company row and joins its address for the forms. read() keeps Null address parts
 * apart from empty ones, and joinCompanyAddress relies on that difference when it picks one of two
 * joining routines.
 */
#include "core/data/CompanyRow.h"

#include "core/data/sysQueries.h"
#include "core/globals/sysGlobal.h"
#include "core/values/modGen_Func.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

namespace {

QString joinHeading(const CompanyRow& row)
{
    QString address = row.part(0);
    // Parts "A", "" and "B" give "A B": an empty part adds no blank.
    for (size_t i = 1; i <= CompanyRow::PostcodePart; ++i) {
        const QString part = row.part(i);
        if (!part.isEmpty())
            address += QLatin1Char(' ') + part;
    }
    if (row.phoneInAddress) {
        if (!row.phone.isEmpty())
            address += QStringLiteral("   โทร ") + row.phone;
        if (!row.fax.isEmpty())
            address += QStringLiteral(", โทรสาร ") + row.fax;
    }
    // With an empty first part the text begins with the blank set before the next one; this
    // removes it.
    return vb::LTrim(address);
}

QString joinPresentParts(const CompanyRow& row, bool blankBeforeFirst)
{
    QString address;
    for (size_t i = 0; i < row.addressParts.size(); ++i) {
        // Only Null is skipped. An empty part still adds its separator, so "A", "", "B" leaves two
        // blanks between A and B.
        if (!row.addressParts[i])
            continue;
        if (i == CompanyRow::PhonePart)
            address += QStringLiteral(" โทร ");
        else if (i > 0 || blankBeforeFirst)
            address += QLatin1Char(' ');
        address += *row.addressParts[i];
    }
    return address;
}

}  // namespace

std::optional<CompanyRow> CompanyRow::read()
{
    ado::Recordset rs;
    rs.Open(QStringLiteral("select * from Company order by COMPANY_ID"), *gConnection, ado::adOpenStatic, ado::adLockReadOnly,
            ado::adCmdText);
    if (rs.IsEOF())
        return std::nullopt;
    const auto text = [&rs](const char* column) { return NullToEmpty(rs.value(QString::fromLatin1(column))); };
    CompanyRow row;
    row.id = text("COMPANY_ID");
    row.name = text("COMPANY_NAME");
    row.vatId = text("COMPANY_VATID");
    row.branchNumber = text("COMPANY_BRANCH");
    row.branchName = text("BRANCH");
    row.phone = text("COMPANY_PHONE");
    row.fax = text("COMPANY_FAX");
    row.logoFile = text("COMPANY_LOGO");
    row.phoneInAddress = text("IS_APPEND_ADDSTEL") == QLatin1String("1");
    for (size_t i = 0; i < row.addressParts.size(); ++i) {
        // Index 0 reads COMPANY_ADDR1, 9 COMPANY_ADDR10, 10 the postcode and 11 the phone.
        const QString column = i < PostcodePart ? QStringLiteral("COMPANY_ADDR%1").arg(i + 1)
                               : i == PostcodePart ? QStringLiteral("COMPANY_POSTCODE")
                                                   : QStringLiteral("COMPANY_PHONE");
        const vb::Variant value = rs.value(column);
        if (!value.isNull())
            row.addressParts[i] = NullToEmpty(value);
    }
    rs.Close();
    return row;
}

std::optional<vb::Variant> CompanyRow::readColumn(const QString& column)
{
    // A column name cannot be passed as a parameter and is joined into the statement, so it has to
    // be a known one first.
    if (!CatalogueHasColumn(QStringLiteral("Company"), column))
        vb::Raise(vb::ErrNo::InvalidProcedureCall, QStringLiteral("Company has no column ") + column);
    ado::Recordset rs;
    rs.Open(QStringLiteral("select ") + column + QStringLiteral(" from Company order by COMPANY_ID"), *gConnection, ado::adOpenStatic,
            ado::adLockReadOnly, ado::adCmdText);
    if (rs.IsEOF())
        return std::nullopt;
    vb::Variant value = rs.value(0);
    rs.Close();
    return value;
}

QString GetCompanyField(const QString& column)
{
    // Two cases stay apart: no row at all raises below, while a stored Null goes on to CStr.
    const std::optional<vb::Variant> value = CompanyRow::readColumn(column);
    if (!value)
        vb::Raise(vb::ErrNo::InvalidProcedureCall, QStringLiteral("ไม่พบข้อมูลบริษัท กรุณาบันทึกข้อมูลบริษัทก่อน"));
    return vb::CStr(*value);
}

QString joinCompanyAddress(const CompanyRow& row, CompanyAddressJoin join)
{
    switch (join) {
    case CompanyAddressJoin::Heading: return joinHeading(row);
    case CompanyAddressJoin::Certificate: return joinPresentParts(row, true);
    case CompanyAddressJoin::SalesRegister: return vb::LTrim(joinPresentParts(row, true));
    case CompanyAddressJoin::PurchaseRegister: return joinPresentParts(row, false);
    }
    // Reached only by a value outside the enum.
    return {};
}
