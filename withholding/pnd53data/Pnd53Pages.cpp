/*
 * Supplies the layout of the PND53 attachment pages and cover, and turns box texts into the column
 * values the pages carry. The page shape and the cover table are built at the first call and then
 * shared as constants. In the value maps a column without an entry differs from one holding empty
 * text, and the functions here use that difference to leave out a number that does not fit the
 * form.
 */
#include "withholding/pnd53data/Pnd53Pages.h"

#include "withholding/returns/CertificatePageColumns.h"
#include "withholding/returns/ReturnCoverRows.h"

using returns::CoverRule;
using returns::CoverTable;

// Seven payees a page and wider texts than PND3's; the branch keeps the five
// cells of the box (a five-digit branch is never cut).
const returns::AttachmentPageShape& pnd53PageShape()
{
    // The lambda runs once, which lets the shape be filled member by member and still be constant.
    static const returns::AttachmentPageShape shape = [] {
        returns::AttachmentPageShape s;
        s.slotsPerPage = 7;
        s.linesPerSlot = returnpages::LinesPerPayee;
        s.pageColumns = returnpages::pageColumns();
        s.slotColumns = returnpages::payeeColumns(300, 300);
        s.lineColumns = returnpages::incomeLineColumns();
        s.footColumns = returnpages::footColumns();
        // The last line of slots 6 and 7 has the form's wider income-type box.
        s.sizeOf = {{QStringLiteral("typedetail63"), 60}, {QStringLiteral("typedetail73"), 60}};
        s.pageSums = returnpages::pageSums();
        return s;
    }();
    return shape;
}

// Only the length decides, and the identity number goes first: with 13 characters there and 10 in
// the tax id, only `pthcardid` is written. The other column is not cleared, so the entry must
// arrive without ids.
void Pnd53PayeeIds(returns::ColumnValues& entry, const QString& vatId, const QString& cardId)
{
    if (cardId.size() == 13)
        entry[QStringLiteral("pthcardid")] = cardId;
    else if (vatId.size() == 10)
        entry[QStringLiteral("pthvatid")] = vatId;
}

QString Pnd53BranchId(const QString& branch)
{
    if (branch.size() > returns::BranchNumberCells)
        return QString();
    // A null text is empty too, and returning `branch` itself would pass that null on as the sign
    // for "too long". This literal gives an empty text that is not null.
    if (branch.isEmpty())
        return QLatin1String("");
    return branch;
}

returns::ColumnValues Pnd53PageValues(const Pnd53PageBoxes& boxes)
{
    returns::ColumnValues values;
    values[QStringLiteral("vat_id")] = boxes.vatId;
    const QString branch = Pnd53BranchId(boxes.branch);
    // The test is for null, not for empty: an empty branch is still written, as empty text.
    if (!branch.isNull())
        values[QStringLiteral("branch_id")] = branch;
    returns::putFilingDate(values, boxes.printDate);
    values[QStringLiteral("pay_name")] = boxes.payName;
    values[QStringLiteral("pay_position")] = boxes.payPosition;
    return values;
}

const CoverTable& pnd53CoverTable()
{
    // Each row written out here names a control of the cover and then the source it is filled
    // from. The PictureIfFlag rows use their column as a flag for a picture instead of as text.
    static const CoverTable table = coverrows::joined({
        coverrows::withholder(),
        // The branch as typed.
        {{QStringLiteral("TextBranch"), QStringLiteral("PUHARK_BRANCH")}},
        coverrows::certificateAmounts(),
        coverrows::filingDateAndSigner(),
        coverrows::taxIdCells(),
        {{QStringLiteral("PicMT3"), QStringLiteral("MT3"), CoverRule::PictureIfFlag},
         {QStringLiteral("PicMT65"), QStringLiteral("MT65"), CoverRule::PictureIfFlag},
         {QStringLiteral("PicMT69"), QStringLiteral("MT69"), CoverRule::PictureIfFlag}},
        coverrows::filingTicks(),
        coverrows::monthTicks(QStringLiteral("PND_MONTH")),
        {{QStringLiteral("TextAdditional"), QStringLiteral("TYPE2_DETAIL")}},
        // The "ใบแนบ ภ.ง.ด.53" box is ticked by the page count.
        coverrows::attachmentCounts(Pnd53PayeeCount, Pnd53PageCount),
    });
    return table;
}
