#include "platform/ado/JetDialect.h"

namespace ado::jet {

// Pass-through until the dialect is written.
QString translate(const QString& sql)
{
    return sql;
}

void registerFunctions(sqlite3*)
{
}

}  // namespace ado::jet
