#pragma once

#include <QString>

namespace os {

// The per-user settings store: texts kept by application name, section and
// key ("Kestrova", "data", "connectionstring").
QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue = QString());
void SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value);
void DeleteSetting(const QString& appName, const QString& section, const QString& key);

}  // namespace os
