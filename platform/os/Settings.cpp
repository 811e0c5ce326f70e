/*
 * Keeps per-user text settings through a QSettings object opened afresh for each call. Saving and
 * deleting change only that object's memory at first; both then go through one write step that
 * restricts the file, syncs it and reports the status.
 */
#include "platform/os/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace os {

namespace {

QString settingKey(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}

// The store holds passwords (the database's, the server's): its file is
// made for its owner alone before anything is written to it, and kept so.
constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

void makeOwnerOnly(const QSettings& s)
{
    const QString path = s.fileName();
    if (!QFileInfo::exists(path)) {
        // The store's folder may not exist on a first run, and the file could not be created
        // without it.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly, kOwnerOnly))
            file.close();
    }
    QFile::setPermissions(path, kOwnerOnly);
}

bool write(QSettings& s)
{
    // Restricted before the sync so that no value reaches a file others can read, and again after
    // it because the sync may put a new file in place.
    makeOwnerOnly(s);
    s.sync();
    makeOwnerOnly(s);
    return s.status() == QSettings::NoError;
}

}  // namespace

QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue)
{
    QSettings s(QStringLiteral("Kestrova"), appName);
    return s.value(settingKey(section, key), defaultValue).toString();
}

bool SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value)
{
    QSettings s(QStringLiteral("Kestrova"), appName);
    s.setValue(settingKey(section, key), value);
    return write(s);
}

bool DeleteSetting(const QString& appName, const QString& section, const QString& key)
{
    QSettings s(QStringLiteral("Kestrova"), appName);
    s.remove(settingKey(section, key));
    return write(s);
}

QString SettingsFile(const QString& appName)
{
    return QSettings(QStringLiteral("Kestrova"), appName).fileName();
}

}  // namespace os
