/*
 * Reads and writes the connection settings as texts under the application's title and one section.
 * Nothing is cached here: a read asks the settings store on each call. Loading and saving spell
 * the same keys separately, so a key changed in one must be changed in the other.
 */
#include "shell/session/ConnectionSettings.h"

#include "platform/os/App.h"
#include "platform/os/Settings.h"

namespace {

const QString kSection = QStringLiteral("data");

QString setting(const QString& key)
{
    return os::GetSetting(os::App::Title(), kSection, key);
}

}  // namespace

QString DatabasePassword()
{
    return setting(QStringLiteral("databasepassword"));
}

QString WithDatabasePassword(const QString& initString)
{
    const QString password = DatabasePassword();
    if (password.isEmpty())
        return initString;
    // The leading semicolon ends the last entry of the init string, which therefore needs none of
    // its own.
    return initString + QStringLiteral(";Jet OLEDB:Database Password=") + password;
}

QString SavedConnectionPath()
{
    return setting(QStringLiteral("connectionstring"));
}

QString SavedUseStandalone()
{
    return setting(QStringLiteral("usestandalone"));
}

void SaveConnectionChoice(const QString& path, const QString& useStandalone)
{
    os::SaveSetting(os::App::Title(), kSection, QStringLiteral("connectionstring"), path);
    os::SaveSetting(os::App::Title(), kSection, QStringLiteral("usestandalone"), useStandalone);
}

ServerChoice SavedServerChoice()
{
    // Filled by position: the order must stay that of ServerChoice's fields, since swapped texts
    // would still compile.
    return {setting(QStringLiteral("useserver")), setting(QStringLiteral("serverhost")),
            setting(QStringLiteral("serverport")), setting(QStringLiteral("serverdatabase")),
            setting(QStringLiteral("serveruser"))};
}

void SaveServerChoice(const ServerChoice& choice)
{
    const auto save = [](const char* key, const QString& value) {
        os::SaveSetting(os::App::Title(), kSection, QString::fromLatin1(key), value);
    };
    save("useserver", choice.useServer);
    save("serverhost", choice.host);
    save("serverport", choice.port);
    save("serverdatabase", choice.database);
    save("serveruser", choice.user);
}
