#include "withholding/returns/ReturnPageEntries.h"

#include "core/values/Money.h"
#include "withholding/returns/CertificateGridColumns.h"
#include "withholding/returns/CertificateTicks.h"

namespace returnpages {

using namespace certgrid;

std::vector<returns::AttachmentEntry> Entries(const LineTable& grid, const TickSelection& ticks,
                                             const PayeeIdRule& payeeIds)
{
    std::vector<returns::AttachmentEntry> entries;
    for (const TickedCertificate& c : TickedCertificates(grid, ticks)) {
        returns::AttachmentEntry entry;
        const int first = c.firstRow;
        entry.values[QStringLiteral("pthname")] = grid.cell(first, ColPayee);
        entry.values[QStringLiteral("pthaddr")] = grid.cell(first, ColAddress);
        payeeIds(entry.values, grid.cell(first, ColVatId), grid.cell(first, ColCardId));
        for (int r : c.rows) {
            returns::ColumnValues line;
            line[QStringLiteral("typedate")] = grid.cell(r, ColDate);
            line[QStringLiteral("typedetail")] = grid.cell(r, ColLabel);
            if (const std::optional<vb::Currency> rate = Money::tryParseFactor(grid.cell(r, ColRate)))
                line[QStringLiteral("typerate")] = vb::Variant(*rate);
            line[QStringLiteral("typeamount")] = grid.cell(r, ColAmount);
            const QString tax = grid.cell(r, ColTax);
            if (!tax.isEmpty())
                line[QStringLiteral("typepase")] = tax;
            line[QStringLiteral("typecase")] = grid.cell(r, ColCondition);
            entry.lines.push_back(std::move(line));
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace returnpages
