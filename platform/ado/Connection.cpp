#include "platform/ado/Connection.h"

#include "platform/ado/DataLink.h"
#include "platform/ado/JetDialect.h"
#include "platform/ado/PostgresDatabase.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/ServerLink.h"
#include "platform/ado/ServerPassword.h"
#include "platform/ado/SqliteDatabase.h"
#include "platform/ado/ValueConversion.h"
#include "platform/os/App.h"
#include "platform/os/Files.h"

#include <QDir>

namespace ado {

namespace {

// A path as the data-link file or connection string writes it, with either
// separator; a relative path (a bare file name) is read from the current folder.
QString resolvedPath(const QString& path)
{
    const QString normal = os::NormalisePath(path.trimmed());
    return QDir::isAbsolutePath(normal) ? normal : QDir(os::CurrentFolder()).filePath(normal);
}

// The init string asks to read only: its Mode names Read ("Mode=Read",
// "Mode=Read|Share Deny None") and no writing.
bool readsOnly(const DataLink& link)
{
    bool read = false;
    for (const QString& part : link.property(QStringLiteral("Mode")).split(QLatin1Char('|'))) {
        const QString word = part.trimmed();
        if (word.contains(QLatin1String("Write"), Qt::CaseInsensitive))
            return false;
        read = read || word.compare(QLatin1String("Read"), Qt::CaseInsensitive) == 0;
    }
    return read;
}

}  // namespace

Connection::~Connection()
{
    try {
        Close();
    } catch (...) {
    }
}

void Connection::setConnectionString(const QString& connectionString)
{
    if (m_db)
        raiseAdo(AdoErr::ObjectOpen);
    const DataLink given = DataLink::fromInitString(connectionString);
    m_connectionString = given.hasPassword() ? given.displayString() : connectionString;
}

void Connection::Open(const QString& connectionString, const QString&, const QString&, int)
{
    if (m_db)
        raiseAdo(AdoErr::ObjectOpen);
    if (!connectionString.isEmpty())
        setConnectionString(connectionString);
    // The password, when the string holds one, stays in this local object.
    const DataLink given = DataLink::fromInitString(
        connectionString.isEmpty() ? m_connectionString : connectionString);
    const QString linkFile = given.property(QStringLiteral("File Name"));
    const DataLink link = linkFile.isEmpty() ? given : DataLink::read(resolvedPath(linkFile));
    if (ServerLink::isServer(link)) {
        // A data link naming a server: the password comes from the user's
        // settings store, never from the link or the connection string.
        const ServerLink server = ServerLink::fromDataLink(link);
        m_db = PostgresDatabase::open(server.parameters(savedServerPassword()), {server.database(), server.host()},
                                      m_requiredTables);
        return;
    }
    const QString source = link.dataSource();
    if (source.isEmpty())
        raiseAdo(AdoErr::ProviderFailure,
                 QStringLiteral("The connection settings name no database file (Data Source)."));
    // A data link names a database file: the SQLite form of the engine,
    // shared, or a handle of its own that leaves the file as it is when the
    // connection string asks to read only.
    std::shared_ptr<SharedDatabase> file = readsOnly(given) ? SqliteDatabase::openUntouched(resolvedPath(source))
                                                            : SqliteDatabase::open(resolvedPath(source));
    const Shortfall missing = shortfallOf(m_requiredTables, [&](const QString& table) -> std::optional<QStringList> {
        const std::optional<CatalogTable> held = file->catalogTable(table);
        if (!held)
            return std::nullopt;
        QStringList columns;
        for (const CatalogColumn& column : held->columns)
            columns << column.name;
        return columns;
    });
    if (!missing.empty())
        raiseNotProgramDatabase({file->path(), QString()}, missing);
    m_db = std::move(file);
}

void Connection::Close()
{
    if (!m_db)
        return;
    std::shared_ptr<SharedDatabase> db = std::move(m_db);
    db->rollbackAllOf(this);
}

void Connection::requireOpen() const
{
    if (!m_db)
        raiseAdo(AdoErr::ObjectClosed);
}

qint64 Connection::Execute(const QString& sql, const std::vector<vb::Variant>& parameters)
{
    requireOpen();
    const QString text = jet::translate(sql, m_db.get());
    std::vector<SqlValue> values;
    values.reserve(parameters.size());
    for (const vb::Variant& p : parameters)
        values.push_back(toBound(p));
    return m_db->execute(text, values);
}

int Connection::BeginTrans()
{
    requireOpen();
    return m_db->beginTransaction(this);
}

void Connection::CommitTrans()
{
    requireOpen();
    m_db->commitTransaction(this);
}

void Connection::RollbackTrans()
{
    requireOpen();
    m_db->rollbackTransaction(this);
}

QString Connection::DatabasePath() const
{
    return m_db ? m_db->path() : QString();
}

bool Connection::IsReadOnly() const
{
    return m_db && m_db->readOnly();
}

sqlite3* Connection::handle() const
{
    const auto* sqlite = dynamic_cast<const SqliteDatabase*>(m_db.get());
    return sqlite ? sqlite->handle() : nullptr;
}

std::shared_ptr<SharedDatabase> Connection::database() const
{
    return m_db;
}

}  // namespace ado
