#include "platform/os/Settings.h"

#include <QSettings>

namespace os {

namespace {

QString settingKey(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}

}  // namespace

QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue)
{
    QSettings s(QStringLiteral("Kestrova"), appName);
    return s.value(settingKey(section, key), defaultValue).toString();
}

void SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value)
{
    QSettings s(QStringLiteral("Kestrova"), appName);
    s.setValue(settingKey(section, key), value);
}

void DeleteSetting(const QString& appName, const QString& section, const QString& key)
{
    QSettings s(QStringLiteral("Kestrova"), appName);
    s.remove(settingKey(section, key));
}

}  // namespace os
