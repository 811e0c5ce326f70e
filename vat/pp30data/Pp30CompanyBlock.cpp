/*
 * Fills the company block of a new return from the stored company row.
 */
#include "vat/pp30data/Pp30CompanyBlock.h"

#include "core/data/CompanyRow.h"

namespace pp30company {

Pp30CompanyBlock getCompanyData()
{
    Pp30CompanyBlock block;
    const std::optional<CompanyRow> row = CompanyRow::read();
    if (!row)
        return block;
    block.found = true;
    block.companyName = row->name;
    block.locationName = block.companyName;
    block.branch = row->branchNumber;
    block.vatId = row->vatId;
    for (size_t i = 0; i < block.parts.size(); ++i)
        block.parts[i] = row->part(i);
    // Joined from the row and not from `parts`, where a Null and an empty text look alike although
    // they join differently.
    block.addr = joinCompanyAddress(*row, CompanyAddressJoin::Certificate);
    return block;
}

}  // namespace pp30company
