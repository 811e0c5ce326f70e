/*
 * Describes the PND3 attachment page and cover as data: the columns a page row has, and which
 * printed object takes which source under which rule. Both tables are built on their first call
 * and afterwards handed out by const reference, so callers share one copy. The branch function
 * produces the text for the page's branch_id column, and it shares one cell count with that
 * column's size and the cover's branch row.
 */
#include "withholding/pnd3/Pnd3Pages.h"

#include "withholding/returns/ReturnCoverRows.h"

using returns::ColumnKind;
using returns::CoverRule;
using returns::CoverTable;

const returns::AttachmentPageShape& pnd3PageShape()
{
    // The lambda runs once, on the first call, so a later call costs only the return of the
    // reference.
    static const returns::AttachmentPageShape shape = [] {
        returns::AttachmentPageShape s;
        s.slotsPerPage = 6;
        s.linesPerSlot = 3;
        s.pageColumns = {
            {QStringLiteral("id"), ColumnKind::Integer},
            {QStringLiteral("vat_id"), ColumnKind::Text, 20},
            {QStringLiteral("branch_id"), ColumnKind::Text, returns::BranchNumberCells},
            {QStringLiteral("gid"), ColumnKind::Integer},
        };
        s.slotColumns = {
            {QStringLiteral("gid"), ColumnKind::Integer},
            {QStringLiteral("pthname"), ColumnKind::Text, 100},
            {QStringLiteral("pthvatid"), ColumnKind::Text, 10},
            {QStringLiteral("pthcardid"), ColumnKind::Text, 20},
            {QStringLiteral("pthaddr"), ColumnKind::Text, 200},
        };
        s.lineColumns = {
            {QStringLiteral("typedate"), ColumnKind::Text, 20},
            {QStringLiteral("typedetail"), ColumnKind::Text, 50},
            {QStringLiteral("typerate"), ColumnKind::Currency},
            {QStringLiteral("typeamount"), ColumnKind::Money},
            {QStringLiteral("typepase"), ColumnKind::Money},
            {QStringLiteral("typecase"), ColumnKind::Text, 10},
        };
        s.footColumns = {
            {QStringLiteral("typeamountsum"), ColumnKind::Money},
            {QStringLiteral("typepasesum"), ColumnKind::Money},
            {QStringLiteral("pay_day"), ColumnKind::Integer},
            {QStringLiteral("pay_month"), ColumnKind::Text, 20},
            {QStringLiteral("pay_year"), ColumnKind::Integer},
            {QStringLiteral("pay_name"), ColumnKind::Text, 100},
            {QStringLiteral("pay_position"), ColumnKind::Text, 50},
        };
        // The last line of the last slot has the form's wider income-type box.
        s.sizeOf = {{QStringLiteral("typedetail63"), 60}};
        // Each pair is a line column and the foot column for its page total; both names must match
        // entries in lineColumns and footColumns above.
        s.pageSums = {{QStringLiteral("typeamount"), QStringLiteral("typeamountsum")},
                      {QStringLiteral("typepase"), QStringLiteral("typepasesum")}};
        return s;
    }();
    return shape;
}

QString Pnd3BranchId(const QString& branch)
{
    // Null here means "too long to fit", which is a different answer from the empty text returned
    // below for a missing branch.
    if (branch.size() > returns::BranchNumberCells)
        return QString();
    if (branch.isEmpty())
        return QLatin1String("");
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
