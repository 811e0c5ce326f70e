/*
 * Fills one fixed text with the user, role and database names, giving SQL that can be pasted as it
 * stands.
 */
#include "app/serversetup/SetUpUserNotice.h"

#include "platform/ado/Quoting.h"

QString setUpUserNotice(const QString& user, const QString& database, const QString& role)
{
    const QString quotedUser = ado::QuoteName(user);
    // The SQL takes the quoted names (%3, %4), the prose the plain ones. One arg call replaces all
    // five together, so a %1 inside a name is left alone.
    return QStringLiteral(
               "Note: %1, which made the database, is no member of the role %2 any more, but it\n"
               "keeps CREATEROLE: with it, it can grant itself the role again (GRANT %3 TO %4)\n"
               "and read every record of %5, the program's password hashes too. Once no more\n"
               "company databases are to be made, remove it as the server's superuser\n"
               "(sudo -u postgres psql):\n"
               "    DROP ROLE %4;\n"
               "or keep it without the right to make roles:\n"
               "    ALTER ROLE %4 NOCREATEROLE;\n")
        .arg(user, role, ado::QuoteName(role), quotedUser, database);
}
