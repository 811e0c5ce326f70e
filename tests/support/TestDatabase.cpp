#include "TestDatabase.h"

#include "platform/ado/DataLink.h"
#include "platform/os/App.h"
#include "platform/os/Files.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <stdexcept>

TestDatabase::TestDatabase() : TestDatabase(Options{}) {}

TestDatabase::TestDatabase(const Options& options) : m_programFolder(options.programFolder)
{
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder for the test database");
    QString sql;
    for (const QString& file : options.sqlFiles)
        sql += sourceText(file) + QLatin1Char('\n');
    // The program opens only an existing database file: the pragma makes
    // one even for no SQL at all.
    runOn(databasePath(), QStringLiteral("PRAGMA user_version = 0;\n") + sql + options.sql);
    QString link = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + databasePath();
    if (!options.dataLinkProperties.isEmpty())
        link += QLatin1Char(';') + options.dataLinkProperties;
    ado::DataLink::fromInitString(link).write(dataLinkPath());
    if (!m_programFolder)
        return;
    os::WriteTextCp874(filePath(QStringLiteral("errmsg.txt")),
                       sourceText(QStringLiteral("appdir/errmsg.txt")).replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
    os::App::setPath(path());
    // The layouts of the printed documents, as the build puts them there.
    const QDir layouts(sourcePath(QStringLiteral("appdir/Report")));
    QDir(path()).mkdir(QStringLiteral("Report"));
    for (const QString& name : layouts.entryList({QStringLiteral("*.rpt")}, QDir::Files))
        os::CopyFile(layouts.filePath(name), filePath(QStringLiteral("Report/") + name), true);
    if (!options.pictures)
        return;
    // The pictures and the help folder, as the build puts them beside the program.
    const QDir images(sourcePath(QStringLiteral("appdir/images")));
    QDir(path()).mkdir(QStringLiteral("images"));
    QDir(path()).mkdir(QStringLiteral("Manual"));
    for (const QString& name : images.entryList(QDir::Files))
        os::CopyFile(images.filePath(name), filePath(QStringLiteral("images/") + name), true);
}

TestDatabase::~TestDatabase()
{
    if (m_programFolder)
        os::App::setPath(QString());
}

QString TestDatabase::sourcePath(const QString& relative)
{
    return QDir(QStringLiteral(KESTROVA_SOURCE_DIR)).filePath(relative);
}

QString TestDatabase::sourceText(const QString& relative)
{
    QFile file(sourcePath(relative));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing source file " + relative.toStdString());
    return QString::fromUtf8(file.readAll());
}

void TestDatabase::runOn(const QString& databasePath, const QString& sql)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(databasePath.toUtf8().constData(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open test database " + databasePath.toStdString());
    }
    sqlite3_busy_timeout(db, 2000);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    const std::string text = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw std::runtime_error("test SQL failed: " + text);
}

void TestDatabase::run(const QString& sql) const
{
    runOn(databasePath(), sql);
}

QString TestDatabase::scalar(const QString& sql) const
{
    sqlite3* db = nullptr;
    sqlite3_open(databasePath().toUtf8().constData(), &db);
    sqlite3_busy_timeout(db, 2000);
    sqlite3_stmt* statement = nullptr;
    QString value;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_type(statement, 0) != SQLITE_NULL)
        value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

QString TestDatabase::schemaText() const
{
    return scalar(QStringLiteral("SELECT group_concat(sql, ';') FROM (SELECT sql FROM sqlite_schema "
                                 "WHERE sql IS NOT NULL ORDER BY type, name)"));
}
