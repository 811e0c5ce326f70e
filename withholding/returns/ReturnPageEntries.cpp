/*
 * Turns the ticked certificate lines of a grid into the entries that fill a return's attachment
 * pages. CertificateSlots decides which lines share an entry and in what order; the code here only
 * copies cells into named columns. The payee's columns come from the slot's certificate line, the
 * income columns from each of its own lines.
 */
#include "withholding/returns/ReturnPageEntries.h"

#include "core/values/Money.h"
#include "withholding/returns/CertificateGridColumns.h"
#include "withholding/returns/CertificateTicks.h"

namespace returnpages {

using namespace certgrid;

namespace {

// A code cell as the pages print it: its number; empty when none.
QString pageCodeText(const LineTable& grid, int line, int column)
{
    const std::optional<int> code = grid.code(line, column);
    return code ? QString::number(*code) : QString();
}

}  // namespace

std::vector<returns::AttachmentEntry> Entries(const LineTable& grid, const TickSelection& ticks,
                                             const PayeeIdRule& payeeIds, int linesPerSlot)
{
    const auto text = [&grid](int line, int column) { return grid.value(line, column).text(); };
    std::vector<returns::AttachmentEntry> entries;
    for (const CertificateSlot& c : CertificateSlots(grid, ticks, linesPerSlot)) {
        returns::AttachmentEntry entry;
        const int first = c.certificateLine;
        entry.values[QStringLiteral("pthname")] = text(first, ColPayee);
        entry.values[QStringLiteral("pthaddr")] = text(first, ColAddress);
        // The rule writes straight into the entry's values, so which id columns exist is up to the
        // caller.
        payeeIds(entry.values, text(first, ColVatId), text(first, ColCardId));
        for (const int l : c.lines) {
            returns::ColumnValues line;
            line[QStringLiteral("typedate")] = text(l, ColDate);
            line[QStringLiteral("typedetail")] = text(l, ColLabel);
            // A rate held as it was read (no amount) prints none.
            if (const std::optional<Money> rate = grid.value(l, ColRate).amount())
                line[QStringLiteral("typerate")] = vb::Variant(rate->toCurrency());
            line[QStringLiteral("typeamount")] = grid.amount(l, ColAmount).format();
            // The emptiness test keeps a tax never stored apart from a stored zero: the first
            // leaves typepase out, the second is formatted like any amount.
            if (!grid.value(l, ColTax).isEmpty())
                line[QStringLiteral("typepase")] = grid.amount(l, ColTax).format();
            // Unlike the rate and the tax, the condition's column is set even without a code, as
            // an empty text.
            line[QStringLiteral("typecase")] = pageCodeText(grid, l, ColCondition);
            entry.lines.push_back(std::move(line));
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace returnpages
