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

void saveServerPassword(const QString& password)
{
    if (password.isEmpty())
        os::DeleteSetting(os::App::Title(), kSection, kKey);
    else
        os::SaveSetting(os::App::Title(), kSection, kKey, password);
}

}  // namespace ado
