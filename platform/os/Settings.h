#pragma once

#include <QString>

namespace os {

// The per-user settings store: texts kept by application name, section and
// key ("Kestrova", "data", "connectionstring"). It holds passwords, so its
// file is readable and writable by its owner alone (mode 600), from before
// the first value is written.
QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue = QString());
// Both return false when the store's file could not be written.
bool SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value);
bool DeleteSetting(const QString& appName, const QString& section, const QString& key);
// The store's file.
QString SettingsFile(const QString& appName);

}  // namespace os
