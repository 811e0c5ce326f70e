#include "withholding/returns/ReturnPageEntries.h"

#include "core/values/Money.h"
#include "platform/forms/FlexGrid.h"
#include "withholding/returns/CertificateGridColumns.h"
#include "withholding/returns/CertificateTicks.h"

namespace returnpages {

using namespace certgrid;

std::vector<returns::AttachmentEntry> Entries(const forms::FlexGrid& grid, const PayeeIdRule& payeeIds)
{
    std::vector<returns::AttachmentEntry> entries;
    for (const TickedCertificate& c : TickedCertificates(grid)) {
        returns::AttachmentEntry entry;
        const int first = c.firstRow;
        entry.values[QStringLiteral("pthname")] = grid.TextMatrix(first, ColPayee);
        entry.values[QStringLiteral("pthaddr")] = grid.TextMatrix(first, ColAddress);
        payeeIds(entry.values, grid.TextMatrix(first, ColVatId), grid.TextMatrix(first, ColCardId));
        for (int r : c.rows) {
            returns::ColumnValues line;
            line[QStringLiteral("typedate")] = grid.TextMatrix(r, ColDate);
            line[QStringLiteral("typedetail")] = grid.TextMatrix(r, ColLabel);
            if (const std::optional<vb::Currency> rate = Money::tryParseFactor(grid.TextMatrix(r, ColRate)))
                line[QStringLiteral("typerate")] = vb::Variant(*rate);
            line[QStringLiteral("typeamount")] = grid.TextMatrix(r, ColAmount);
            const QString tax = grid.TextMatrix(r, ColTax);
            if (!tax.isEmpty())
                line[QStringLiteral("typepase")] = tax;
            line[QStringLiteral("typecase")] = grid.TextMatrix(r, ColCondition);
            entry.lines.push_back(std::move(line));
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace returnpages
