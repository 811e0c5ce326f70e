#include "core/data/CompanyTables.h"

const QStringList& CompanyTables()
{
    static const QStringList tables{QStringLiteral("Company"), QStringLiteral("LOGIN")};
    return tables;
}
