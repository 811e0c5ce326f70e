/*
 * Turns a statement's text into a thrown ColumnsChanged whose message quotes the SQL on one line,
 * as simplified() collapses line breaks and runs of blanks.
 */
#include "platform/ado/ColumnsChanged.h"

#include "platform/ado/ProviderError.h"

namespace ado {

void raiseColumnsChanged(const QString& sql)
{
    throw ColumnsChanged(AdoErr::ProviderFailure,
                         QStringLiteral("Another program changed the structure of a table this statement reads "
                                        "while it was being opened; open it again (statement: %1)")
                             .arg(sql.simplified()),
                         QStringLiteral("Data access"));
}

}  // namespace ado
