/*
 * Reads the first Company row into a block that supplies the company boxes of a new return. The
 * block's found is set only when a row exists, and the caller tests it before copying anything.
 */
#include "vat/pp30/Pp30CompanyBlock.h"

#include "core/startup/sysGlobal.h"
#include "core/values/modGen_Func.h"
#include "platform/ado/Recordset.h"

namespace pp30company {

Pp30CompanyBlock getCompanyData()
{
    Pp30CompanyBlock block;
    ado::Recordset rs;
    rs.Open(QStringLiteral("select * from Company"), *gConnection, ado::adOpenForwardOnly, ado::adLockReadOnly);
    if (!rs.IsEOF()) {
        block.found = true;
        block.companyName = NullToEmpty(rs.value(QStringLiteral("COMPANY_NAME")));
        block.locationName = block.companyName;
        block.branch = NullToEmpty(rs.value(QStringLiteral("COMPANY_BRANCH")));
        block.vatId = NullToEmpty(rs.value(QStringLiteral("COMPANY_VATID")));
        for (int i = 0; i < 12; ++i) {
            // Index 0 gives COMPANY_ADDR1 and 9 gives COMPANY_ADDR10; the postcode and phone
            // follow at 10 and 11.
            const QString column = i < 10   ? QStringLiteral("COMPANY_ADDR%1").arg(i + 1)
                                   : i == 10 ? QStringLiteral("COMPANY_POSTCODE")
                                             : QStringLiteral("COMPANY_PHONE");
            const vb::Variant cell = rs.value(column);
            // A null part adds neither its separator nor, for the phone, its label to the joined
            // address.
            if (cell.isNull())
                continue;
            block.parts[i] = NullToEmpty(cell);
            block.addr += (i == 11 ? QStringLiteral(" โทร ") : QStringLiteral(" ")) + block.parts[i];
        }
    }
    rs.Close();
    return block;
}

}  // namespace pp30company
