#pragma once

#include <QString>

// The current user's connection settings: application "Kestrova" (the
// product name), section "data".

// The database password that the update database's connection carries
// ("databasepassword"). It lives only in the settings store and goes into
// that connection text alone: never into a data-link file, never shown,
// traced or put in a message. Empty when none is set.
QString DatabasePassword();

// The init string with the database password appended when there is one.
QString WithDatabasePassword(const QString& initString);

// "connectionstring" and "usestandalone" of the connection-settings dialog.
QString SavedConnectionPath();
QString SavedUseStandalone();
void SaveConnectionChoice(const QString& path, const QString& useStandalone);

// The server choice of the connection-settings dialog: "useserver" ("1"
// or "0"), "serverhost", "serverport", "serverdatabase", "serveruser". The
// server's password is kept apart (platform/ado/ServerPassword.h).
struct ServerChoice {
    QString useServer;
    QString host;
    QString port;
    QString database;
    QString user;
};
ServerChoice SavedServerChoice();
void SaveServerChoice(const ServerChoice& choice);
