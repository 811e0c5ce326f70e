#include "app/serversetup/LinkInstallation.h"

#include "app/serversetup/SetupError.h"
#include "platform/ado/ServerConnectionCheck.h"
#include "platform/ado/ServerPassword.h"
#include "platform/vb/Error.h"

#include <QDir>
#include <QFileInfo>

void linkInstallation(const LinkRequest& request)
{
    const QFileInfo folder(request.folder);
    if (!folder.isDir())
        throw SetupError(QStringLiteral("The program folder %1 does not exist. Nothing was changed.").arg(request.folder));
    if (const QString problem = ado::serverLinkProblemText(request.link.problem()); !problem.isEmpty())
        throw SetupError(problem + QStringLiteral(" Nothing was changed."));
    if (request.link.user().isEmpty())
        throw SetupError(QStringLiteral("Give the role the program logs in as (--role). Nothing was changed."));

    const QString failure = ado::testServerConnection(request.link.parameters(request.password));
    if (!failure.isEmpty())
        throw SetupError(QStringLiteral("The database %1 on %2 cannot be reached: %3 Nothing was changed.")
                             .arg(request.link.database(), request.link.host(), failure.trimmed()));

    // The password first: a data link naming the server without it would
    // leave the installation unable to log in. When either cannot be
    // written, the password the user had is put back.
    const QString previous = ado::savedServerPassword();
    if (!ado::saveServerPassword(request.password)) {
        ado::saveServerPassword(previous);
        throw SetupError(QStringLiteral("The password cannot be kept in this user's settings store (%1). "
                                        "Nothing was changed.")
                             .arg(ado::serverPasswordStore()));
    }
    try {
        request.link.toDataLink().write(QDir(request.folder).filePath(QStringLiteral("datalink.udl")));
    } catch (...) {
        ado::saveServerPassword(previous);
        throw SetupError(QStringLiteral("The data link in %1 cannot be written: %2 Nothing was changed.")
                             .arg(request.folder, vb::toError(std::current_exception()).description()));
    }
}
