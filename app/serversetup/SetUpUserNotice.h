#pragma once

#include <QString>

// What the set-up user still reaches, said after create or copy run by a
// user that is no superuser: the CREATEROLE it made the role with lets it
// grant itself the role again and read the company's records. The notice
// gives the statements, run as the server's superuser, that remove the
// user or take the right away.
QString setUpUserNotice(const QString& user, const QString& database, const QString& role);
