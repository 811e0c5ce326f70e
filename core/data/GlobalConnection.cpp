/*
 * Replaces the shared gConnection and opens it, remembering a server that gave no answer. The
 * memory is one static optional: a failed open fills it, the next open looks at it before trying,
 * and ForgetUnansweredServer empties it.
 */
#include "core/data/GlobalConnection.h"

#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ProviderError.h"
#include "platform/vb/Error.h"

#include <optional>

namespace {

std::optional<vb::Error>& unansweredServer()
{
    static std::optional<vb::Error> failure;
    return failure;
}

// The server took no connection in the deadline, or the user stopped waiting.
bool unanswered(const vb::Error& error)
{
    const ado::FailureMeaning meaning = ado::MeaningOf(error);
    return meaning == ado::FailureMeaning::ServerConnectGivenUp
           || (meaning == ado::FailureMeaning::ServerNotOpened
               && error.description().contains(QLatin1String("timeout expired")));
}

}  // namespace

void ForgetUnansweredServer()
{
    unansweredServer().reset();
}

void OpenGlobalConnection(const ado::RequiredTables& requiredTables)
{
    gConnection = std::make_shared<ado::Connection>();
    gConnection->setCursorLocation(ado::adUseClient);
    gConnection->setRequiredTables(requiredTables);
    gConnectionString = DataLinkConnectionString();
    // Tested only after gConnection and gConnectionString are set, so this early failure leaves
    // them as a failed open does.
    if (unansweredServer())
        throw *unansweredServer();
    try {
        gConnection->Open(gConnectionString, QString(), QString());
    } catch (const vb::Error& e) {
        // Other failures are not stored, so the next call tries the open again.
        if (unanswered(e))
            unansweredServer() = e;
        throw;
    }
}
