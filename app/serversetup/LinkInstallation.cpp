/*
 * Points an installation at a server database. It checks the folder and the link, logs in with the
 * given password and looks for the company's tables, and writes only when all of that went well.
 * The password goes into the user's settings store and the rest into the folder's data link, so a
 * failure to write either one is followed by saving the earlier password again.
 */
#include "app/serversetup/LinkInstallation.h"

#include "app/serversetup/Interruption.h"
#include "app/serversetup/ServerConnection.h"
#include "app/serversetup/ServerText.h"
#include "app/serversetup/SetupError.h"
#include "core/data/CompanyTables.h"
#include "core/messages/DatabaseNameText.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/ServerConnect.h"
#include "platform/ado/ServerTables.h"
#include "platform/ado/ServerPassword.h"
#include "platform/vb/Error.h"

#include <QDir>
#include <QFileInfo>

#include <libpq-fe.h>

#include <optional>

void linkInstallation(const LinkRequest& request)
{
    const QFileInfo folder(request.folder);
    if (!folder.isDir())
        throw SetupError(QStringLiteral("The program folder %1 does not exist. Nothing was changed.").arg(request.folder));
    if (const QString problem = ado::serverLinkProblemText(request.link.problem()); !problem.isEmpty())
        throw SetupError(problem + QStringLiteral(" Nothing was changed."));
    if (request.link.user().isEmpty())
        throw SetupError(QStringLiteral("Give the role the program logs in as (--role). Nothing was changed."));

    // A signal ends the wait for the server, however long it keeps silent,
    // and the catalogue is read within the statement deadline.
    const ado::ServerParameters parameters = request.link.parameters(request.password);
    // Takes the wake descriptor and the test for a signal, so this wait can end early. The signal
    // is then reported by throwIfRequested below, before the failure text is looked at.
    const ado::ServerConnect connected =
        ado::connectToServer(parameters, {Interruption::wakeDescriptor(), &Interruption::requested});
    // A signal while the server was tried: nothing has been changed yet.
    Interruption::throwIfRequested();
    const QString server = QStringLiteral("%1 (port %2)").arg(request.link.host()).arg(request.link.port());
    QString failure = connected.failure;
    // Without a value, the tables could not be read, because the login or the query failed. An
    // empty list means that the company's tables are all there, and a filled one names what is
    // lacking. The code below depends on telling these apart.
    std::optional<ado::Shortfall> missing;
    if (connected.end == ado::ServerConnect::End::Connected) {
        pg_conn* connection = connected.connection.get();
        try {
            ServerConnection::bounded(connection, [&] { missing = ado::missingServerTables(connection, CompanyTables()); });
        } catch (const StatementStopped& e) {
            // bounded() stops the query for a signal or when its time is up, and only the cause
            // tells which.
            if (e.cause == StatementStopped::Cause::Signal)
                throw Interrupted();
            throw SetupError(QStringLiteral("Reading the tables of the database %1 on %2 failed: %3. Nothing was changed.")
                                 .arg(request.link.database(), server, e.message()));
        }
        if (!missing)
            failure = QString::fromUtf8(PQerrorMessage(connection)).trimmed();
    }
    if (!missing) {
        // A message that quotes the password must not show it. The test for an empty password is
        // needed because an empty search text matches at every position and would scatter
        // asterisks through the message.
        if (!request.password.isEmpty())
            failure.replace(request.password, QStringLiteral("********"));
        if (failure.isEmpty())
            failure = QStringLiteral("The server could not be reached.");
        const QString reason = ado::connectionFailureReasons(ServerText::shown(failure));
        // The cause is read from the failure itself, not from the text prepared for display.
        if (ado::ServerOpenCauseOf(failure) == ado::ServerOpenCause::PasswordRefused)
            throw SetupError(QStringLiteral("The server %1 refused the password of the role %2 for the database %3: "
                                            "%4 Nothing was changed.")
                                 .arg(server, request.link.user(), request.link.database(), reason));
        throw SetupError(QStringLiteral("The database %1 on %2 cannot be reached: %3 Nothing was changed.")
                             .arg(request.link.database(), server, reason));
    }
    // The program would refuse it at every start.
    if (!missing->empty())
        throw SetupError(NotCompanyDatabaseText({request.link.database(), request.link.host()}, *missing)
                         + QStringLiteral(" จึงไม่ได้ตั้งค่าโปรแกรมในโฟลเดอร์ %1 ให้ใช้ฐานข้อมูลนี้ "
                                          "และไม่ได้เปลี่ยนแปลงสิ่งใด กรุณาเลือกฐานข้อมูลที่สร้างด้วยคำสั่ง create หรือ copy")
                               .arg(request.folder));

    // The password first: a data link naming the server without it would
    // leave the installation unable to log in. When either cannot be
    // written, the password the user had is put back.
    const QString previous = ado::savedServerPassword();
    // The store keeps one password for each user, so the earlier one has to be read before this
    // call replaces it.
    if (!ado::saveServerPassword(request.password)) {
        ado::saveServerPassword(previous);
        throw SetupError(QStringLiteral("The password cannot be kept in this user's settings store (%1). "
                                        "Nothing was changed.")
                             .arg(ado::serverPasswordStore()));
    }
    try {
        request.link.toDataLink().write(QDir(request.folder).filePath(QStringLiteral("datalink.udl")));
    } catch (...) {
        // Without this, a folder still linked to the earlier server would be left with the new
        // role's password.
        ado::saveServerPassword(previous);
        throw SetupError(QStringLiteral("The data link in %1 cannot be written: %2 Nothing was changed.")
                             .arg(request.folder, vb::toError(std::current_exception()).description()));
    }
}
