/*
 * Reads, saves and deletes one password through the settings store, under the same title, section
 * and key each time.
 */
#include "platform/ado/ServerPassword.h"

#include "platform/os/App.h"
#include "platform/os/Settings.h"

namespace ado {

namespace {

const QString kSection = QStringLiteral("data");
const QString kKey = QStringLiteral("serverpassword");

}  // namespace

QString savedServerPassword()
{
    return os::GetSetting(os::App::Title(), kSection, kKey);
}

bool saveServerPassword(const QString& password)
{
    // Clearing the password removes the key instead of storing an empty value.
    if (password.isEmpty())
        return os::DeleteSetting(os::App::Title(), kSection, kKey);
    return os::SaveSetting(os::App::Title(), kSection, kKey, password);
}

QString serverPasswordStore()
{
    return os::SettingsFile(os::App::Title());
}

}  // namespace ado
