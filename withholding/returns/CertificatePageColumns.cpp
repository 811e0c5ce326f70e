/*
 * Builds the column lists that the attachment pages of the certificate returns share, as separate
 * blocks for page, payee, income line and page foot. The functions keep no state and return a
 * fresh list at each call. The blocks are tied together by column names: pageSums pairs names from
 * incomeLineColumns with names from footColumns.
 */
#include "withholding/returns/CertificatePageColumns.h"

#include "core/returns/CoverFiller.h"

using returns::ColumnKind;
using returns::PageColumn;

namespace returnpages {

std::vector<PageColumn> pageColumns()
{
    return {
        {QStringLiteral("id"), ColumnKind::Integer},
        {QStringLiteral("vat_id"), ColumnKind::Text, 20},
        {QStringLiteral("branch_id"), ColumnKind::Text, returns::BranchNumberCells},
        {QStringLiteral("gid"), ColumnKind::Integer},
    };
}

// The name and address sizes come from the caller; the other sizes are fixed here.
std::vector<PageColumn> payeeColumns(int nameSize, int addressSize)
{
    return {
        {QStringLiteral("gid"), ColumnKind::Integer},
        {QStringLiteral("pthname"), ColumnKind::Text, nameSize},
        {QStringLiteral("pthvatid"), ColumnKind::Text, 10},
        {QStringLiteral("pthcardid"), ColumnKind::Text, 20},
        {QStringLiteral("pthaddr"), ColumnKind::Text, addressSize},
    };
}

std::vector<PageColumn> incomeLineColumns()
{
    return {
        {QStringLiteral("typedate"), ColumnKind::Text, 20},
        {QStringLiteral("typedetail"), ColumnKind::Text, 50},
        {QStringLiteral("typerate"), ColumnKind::Currency},
        {QStringLiteral("typeamount"), ColumnKind::Money},
        {QStringLiteral("typepase"), ColumnKind::Money},
        {QStringLiteral("typecase"), ColumnKind::Text, 10},
    };
}

std::vector<PageColumn> footColumns()
{
    return {
        {QStringLiteral("typeamountsum"), ColumnKind::Money},
        {QStringLiteral("typepasesum"), ColumnKind::Money},
        {QStringLiteral("pay_day"), ColumnKind::Integer},
        {QStringLiteral("pay_month"), ColumnKind::Text, 20},
        {QStringLiteral("pay_year"), ColumnKind::Integer},
        {QStringLiteral("pay_name"), ColumnKind::Text, 100},
        {QStringLiteral("pay_position"), ColumnKind::Text, 50},
    };
}

// Each pair is the line column first, then the foot column that takes its sum. PagesRefusal finds
// a sum's box through these pairs, so a renamed column must change here too.
std::vector<std::pair<QString, QString>> pageSums()
{
    return {{QStringLiteral("typeamount"), QStringLiteral("typeamountsum")},
            {QStringLiteral("typepase"), QStringLiteral("typepasesum")}};
}

}  // namespace returnpages
