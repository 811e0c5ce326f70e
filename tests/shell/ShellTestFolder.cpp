/*
 * Builds a program folder with its database and pictures for a test by handing a set of options to
 * CoreTestDatabase, and adds login users to it.
 */
#include "ShellTestFolder.h"

#include "shell/passwords/HashCode.h"

namespace {

TestDatabase::Options ProgramFolder(const QStringList& sqlFiles, TestEngine engine)
{
    TestDatabase::Options o;
    o.engine = engine;
    o.sqlFiles = sqlFiles;
    o.programFolder = true;
    o.pictures = true;
    return o;
}

}  // namespace

ShellTestFolder::ShellTestFolder(const QStringList& sqlFiles, TestEngine engine)
    : CoreTestDatabase(ProgramFolder(sqlFiles, engine), false)
{
}

// The row holds the digest, not the password. Quotes inside a value are doubled, so it's becomes
// 'it''s', and Admin is stored as -1 or 0.
void ShellTestFolder::addUser(const QString& name, const QString& password, const QString& fullName,
                              bool admin) const
{
    const QString digest = EncodePassword(password);
    auto quoted = [](QString s) { return QLatin1Char('\'') + s.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''); };
    run(QStringLiteral("INSERT INTO LOGIN (USERNAME, ENCODE_PASSWORD, FULLNAME, Admin) VALUES (%1, %2, %3, %4)")
            .arg(quoted(name), quoted(digest), quoted(fullName), admin ? QStringLiteral("-1") : QStringLiteral("0")));
}
