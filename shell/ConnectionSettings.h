#pragma once

#include <QString>

// The current user's connection settings: application "Kestrova" (the
// product name), section "data".

// The database password that data-link files and the update database's
// connection carry ("databasepassword"). It lives only in the settings
// store, so it is written into those connection texts and nowhere else:
// never shown, traced or put in a message. Empty when none is set.
QString DatabasePassword();

// The init string with the database password appended when there is one.
QString WithDatabasePassword(const QString& initString);

// "connectionstring" and "usestandalone" of the connection-settings dialog.
QString SavedConnectionPath();
QString SavedUseStandalone();
void SaveConnectionChoice(const QString& path, const QString& useStandalone);
