/*
 * Supplies the PND3 page shape and cover table, and two rules for values written to a page: which
 * id column a payee fills and how a branch number is padded. The columns come from shared
 * builders, and the sizes and cover rows particular to PND3 are added here. Each table is built on
 * first use and then shared by const reference.
 */
#include "withholding/pnd3data/Pnd3Pages.h"

#include "withholding/returns/CertificatePageColumns.h"
#include "withholding/returns/ReturnCoverRows.h"

using returns::CoverRule;
using returns::CoverTable;

const returns::AttachmentPageShape& pnd3PageShape()
{
    static const returns::AttachmentPageShape shape = [] {
        returns::AttachmentPageShape s;
        s.slotsPerPage = 6;
        s.linesPerSlot = returnpages::LinesPerPayee;
        s.pageColumns = returnpages::pageColumns();
        s.slotColumns = returnpages::payeeColumns(100, 200);
        s.lineColumns = returnpages::incomeLineColumns();
        s.footColumns = returnpages::footColumns();
        // The last line of the last slot has the form's wider income-type box.
        s.sizeOf = {{QStringLiteral("typedetail63"), 60}};
        s.pageSums = returnpages::pageSums();
        return s;
    }();
    return shape;
}

void Pnd3PayeeIds(returns::ColumnValues& entry, const QString& vatId, const QString& cardId)
{
    // Only the length decides. A 13-character cardId wins even when vatId is filled; with any
    // other length cardId is dropped and vatId is written, even if empty.
    const bool isCard = cardId.size() == 13;
    entry[QStringLiteral("pthvatid")] = isCard ? QString() : vatId;
    entry[QStringLiteral("pthcardid")] = isCard ? cardId : QString();
}

QString Pnd3BranchId(const QString& branch)
{
    if (branch.size() > returns::BranchNumberCells)
        return QString();
    if (branch.isEmpty())
        return QLatin1String("");
    // Only lengths 1 to 5 reach this call.
    return returns::branchNumberCells(branch);
}

const returns::CoverTable& pnd3CoverTable()
{
    static const CoverTable table = coverrows::joined({
        coverrows::withholder(),
        {{QStringLiteral("TextBranch"), QStringLiteral("PUHARK_BRANCH"), CoverRule::SpacedDigits, {},
          returns::BranchNumberCells, 4}},
        coverrows::certificateAmounts(),
        {{QStringLiteral("TextTotalThai"), QStringLiteral("VAT_OTHER_TOTAL"), CoverRule::ThaiWordsStarred}},
        coverrows::filingDateAndSigner(),
        coverrows::taxIdCells(),
        {{QStringLiteral("PicMT3"), QStringLiteral("MT3"), CoverRule::PictureIfFlag},
         {QStringLiteral("PicMT48"), QStringLiteral("MT48"), CoverRule::PictureIfFlag},
         {QStringLiteral("PicMT50"), QStringLiteral("MT50"), CoverRule::PictureIfFlag}},
        coverrows::filingTicks(),
        coverrows::monthTicks(QStringLiteral("PND_MONTH")),
        {{QStringLiteral("TextAdditional"), QStringLiteral("TYPE2_DETAIL")}},
        // The "ใบแนบ ภ.ง.ด.3" box: ticked when attachment pages go with the cover.
        coverrows::attachmentCounts(Pnd3PayeeCount, Pnd3PageCount),
    });
    return table;
}
