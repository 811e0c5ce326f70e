#include "core/printing/CompanyPrintTexts.h"

#include "core/data/CompanyRow.h"

std::optional<CompanyPrintTexts> CompanyPrintTexts::read()
{
    const std::optional<CompanyRow> row = CompanyRow::read();
    if (!row)
        return std::nullopt;
    CompanyPrintTexts texts;
    texts.name = row->name;
    texts.address = joinCompanyAddress(*row, CompanyAddressJoin::Heading);
    if (!row->phoneInAddress) {
        if (!row->phone.isEmpty())
            texts.telephone = QStringLiteral("โทร ") + row->phone;
        if (!row->fax.isEmpty())
            texts.telephone += QStringLiteral(", โทรสาร ") + row->fax;
    }
    texts.branch = row->branchName;
    texts.logoFile = row->logoFile;
    return texts;
}
