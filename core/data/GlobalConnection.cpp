#include "core/data/GlobalConnection.h"

#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"

void OpenGlobalConnection(const ado::RequiredTables& requiredTables)
{
    gConnection = std::make_shared<ado::Connection>();
    gConnection->setCursorLocation(ado::adUseClient);
    gConnection->setRequiredTables(requiredTables);
    gConnectionString = DataLinkConnectionString();
    gConnection->Open(gConnectionString, QString(), QString());
}
