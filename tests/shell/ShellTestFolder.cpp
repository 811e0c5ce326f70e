#include "ShellTestFolder.h"

#include "core/startup/sysGlobal.h"
#include "shell/HashCode.h"
#include "platform/ado/Connection.h"
#include "platform/ado/DataLink.h"
#include "platform/os/App.h"
#include "platform/os/Files.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <stdexcept>

ShellTestFolder::ShellTestFolder(const QStringList& sqlFiles) : m_savedAppPath(gAppPath)
{
    QString sql;
    for (const QString& file : sqlFiles)
        sql += sourceText(file) + QLatin1Char('\n');
    runOn(databasePath(), sql);
    ado::DataLink::fromInitString(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + databasePath())
        .write(filePath(QStringLiteral("datalink.udl")));
    os::WriteTextCp874(filePath(QStringLiteral("errmsg.txt")),
                       sourceText(QStringLiteral("appdir/errmsg.txt")).replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
    // The pictures and the help folder, as the build puts them beside the program.
    const QDir images(QDir(QStringLiteral(KESTROVA_SOURCE_DIR)).filePath(QStringLiteral("appdir/images")));
    QDir(path()).mkdir(QStringLiteral("images"));
    QDir(path()).mkdir(QStringLiteral("Manual"));
    for (const QString& name : images.entryList(QDir::Files))
        os::CopyFile(images.filePath(name), filePath(QStringLiteral("images/") + name), true);
    os::App::setPath(path());
    gAppPath = path();
}

ShellTestFolder::~ShellTestFolder()
{
    if (gConnection)
        gConnection->Close();
    gConnection.reset();
    os::App::setPath(QString());
    gAppPath = m_savedAppPath;
}

QString ShellTestFolder::sourceText(const QString& relative)
{
    QFile file(QDir(QStringLiteral(KESTROVA_SOURCE_DIR)).filePath(relative));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing source file " + relative.toStdString());
    return QString::fromUtf8(file.readAll());
}

void ShellTestFolder::runOn(const QString& databasePath, const QString& sql)
{
    sqlite3* db = nullptr;
    sqlite3_open(databasePath.toUtf8().constData(), &db);
    sqlite3_busy_timeout(db, 2000);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    const std::string text = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw std::runtime_error("test SQL failed: " + text);
}

void ShellTestFolder::run(const QString& sql) const
{
    runOn(databasePath(), sql);
}

QString ShellTestFolder::scalar(const QString& sql) const
{
    sqlite3* db = nullptr;
    sqlite3_open(databasePath().toUtf8().constData(), &db);
    sqlite3_stmt* statement = nullptr;
    QString value;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_type(statement, 0) != SQLITE_NULL)
        value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

QString ShellTestFolder::schemaText() const
{
    return scalar(QStringLiteral("SELECT group_concat(sql, ';') FROM (SELECT sql FROM sqlite_schema "
                                 "WHERE sql IS NOT NULL ORDER BY type, name)"));
}

void ShellTestFolder::addUser(const QString& name, const QString& password, const QString& fullName,
                              bool admin) const
{
    const QString digest = EncodePassword(password);
    auto quoted = [](QString s) { return QLatin1Char('\'') + s.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''); };
    run(QStringLiteral("INSERT INTO LOGIN (USERNAME, ENCODE_PASSWORD, FULLNAME, Admin) VALUES (%1, %2, %3, %4)")
            .arg(quoted(name), quoted(digest), quoted(fullName), admin ? QStringLiteral("-1") : QStringLiteral("0")));
}

void ShellTestFolder::openConnection() const
{
    gConnection = std::make_shared<ado::Connection>();
    gConnection->setCursorLocation(ado::adUseClient);
    gConnection->Open(DataLinkConnectionString());
}
