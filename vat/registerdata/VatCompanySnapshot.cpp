/*
 * Copies the first company row into a snapshot, so a register holds its own texts of the
 * particulars.
 */
#include "vat/registerdata/VatCompanySnapshot.h"

#include "core/data/CompanyRow.h"

std::optional<VatCompanySnapshot> VatCompanySnapshot::read(VatAddressJoin join)
{
    const std::optional<CompanyRow> row = CompanyRow::read();
    if (!row)
        return std::nullopt;
    VatCompanySnapshot s;
    s.name = row->name;
    s.branchNumber = row->branchNumber;
    s.vatId = row->vatId;
    s.branchName = row->branchName;
    for (size_t i = 0; i < s.addressParts.size(); ++i)
        s.addressParts[i] = row->part(i);
    // Joined from the row, not from the copied parts; a join other than Purchase takes the sales
    // rule.
    s.address = joinCompanyAddress(*row, join == VatAddressJoin::Purchase ? CompanyAddressJoin::PurchaseRegister
                                                                          : CompanyAddressJoin::SalesRegister);
    return s;
}
