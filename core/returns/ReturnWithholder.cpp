#include "core/returns/ReturnWithholder.h"

namespace returns {

namespace {

// A table's name, branch and tax id columns, its numbered address parts,
// and the columns that follow them.
WithholderColumns withholderColumnsOf(const QString& prefix, int addressParts, const QStringList& after)
{
    WithholderColumns c{prefix + QStringLiteral("_NAME"), prefix + QStringLiteral("_BRANCH"),
                        prefix + QStringLiteral("_VATID"), {}};
    for (int i = 1; i <= addressParts; ++i)
        c.address << prefix + QStringLiteral("_ADDR%1").arg(i);
    c.address << after;
    return c;
}

}  // namespace

const WithholderColumns& CompanyWithholderColumns()
{
    static const WithholderColumns columns = withholderColumnsOf(
        QStringLiteral("COMPANY"), 10, {QStringLiteral("COMPANY_POSTCODE"), QStringLiteral("COMPANY_PHONE")});
    return columns;
}

const WithholderColumns& AgentWithholderColumns()
{
    static const WithholderColumns columns = withholderColumnsOf(QStringLiteral("DOTRAN"), 12, {});
    return columns;
}

}  // namespace returns
