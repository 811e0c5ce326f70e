#include "platform/ado/PostgresDatabase.h"

#include "platform/ado/FieldInfo.h"
#include "platform/ado/JetPostgres.h"
#include "platform/ado/OpenDatabases.h"
#include "platform/ado/PostgresReader.h"
#include "platform/ado/PostgresSchemaFacts.h"
#include "platform/ado/PostgresSqlText.h"
#include "platform/ado/PostgresStatement.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/Savepoint.h"
#include "platform/ado/ServerConnect.h"
#include "platform/ado/ServerTables.h"
#include "platform/ado/ServerWait.h"
#include "platform/ado/StatementValues.h"

#include <QRegularExpression>

#include <libpq-fe.h>


namespace ado {

namespace {

using OpenServers = OpenDatabases<PostgresDatabase>;

// What tells one server database apart from another: every parameter but
// the password.
QString registryKey(const ServerParameters& parameters)
{
    QStringList parts;
    for (const auto& p : parameters) {
        if (p.first != QLatin1String("password"))
            parts << p.first + QLatin1Char('=') + p.second;
    }
    return parts.join(QChar(0));
}

// Rows of a query on the catalogue, each as texts ("" for Null).
QList<QStringList> catalogRows(SharedDatabase& db, const QString& sql, const std::vector<SqlValue>& values = {})
{
    Statement statement = db.prepare(sql);
    statement.bindAll(values);
    QList<QStringList> rows;
    while (statement.step()) {
        QStringList row;
        for (int i = 0; i < statement.columnCount(); ++i)
            row << statement.value(i).toText();
        rows << row;
    }
    return rows;
}

EngineFailure failureOf(const QString& state)
{
    if (state == QLatin1String("23505"))
        return EngineFailure::UniqueViolation;
    if (state == QLatin1String("23502"))
        return EngineFailure::NotNull;
    if (state == QLatin1String("23514"))
        return EngineFailure::Check;
    if (state.startsWith(QLatin1String("23")))
        return EngineFailure::OtherConstraint;
    if (state == QLatin1String("55P03"))
        return EngineFailure::LockTimeout;
    if (state == QLatin1String("40P01") || state == QLatin1String("40001"))
        return EngineFailure::Conflict;
    if (state == QLatin1String("25006"))
        return EngineFailure::ReadOnly;
    if (state == QLatin1String("42P01"))
        return EngineFailure::UnknownTable;
    if (state == QLatin1String("42703"))
        return EngineFailure::UnknownColumn;
    if (state.startsWith(QLatin1String("42")))
        return EngineFailure::Syntax;
    // A connection exception, or the server shutting down or restarting.
    if (state.startsWith(QLatin1String("08")) || state == QLatin1String("57P01") || state == QLatin1String("57P02")
        || state == QLatin1String("57P03"))
        return EngineFailure::ConnectionLost;
    return EngineFailure::Other;
}

// The key's columns a unique violation names in its detail ("Key
// (invoiceno)=(...) already exists."), without the values.
QString keyColumns(const QString& detail)
{
    static const QRegularExpression key(QStringLiteral("^Key \\((.*?)\\)=\\("));
    const auto m = key.match(detail);
    return m.hasMatch() ? m.captured(1) : QString();
}

// A default as pg_get_expr writes it, in the SQLite form: "'abc'::character
// varying" is "'abc'", "'-1'::integer" is "-1".
QString plainDefault(QString expression)
{
    static const QRegularExpression cast(QStringLiteral("::[a-z ]+(\\(\\d+(,\\d+)?\\))?$"));
    bool casted = false;
    while (true) {
        const auto m = cast.match(expression);
        if (!m.hasMatch())
            break;
        expression.truncate(m.capturedStart());
        casted = true;
        if (expression.startsWith(QLatin1Char('(')) && expression.endsWith(QLatin1Char(')')))
            expression = expression.mid(1, expression.size() - 2);
    }
    static const QRegularExpression quotedNumber(QStringLiteral("^'(-?\\d+(\\.\\d+)?)'$"));
    if (casted) {
        const auto m = quotedNumber.match(expression);
        if (m.hasMatch())
            expression = m.captured(1);
    }
    return expression;
}

}  // namespace

QString sqliteDeclaredType(const QString& postgresType, bool identity)
{
    static const QRegularExpression varchar(QStringLiteral("^character varying\\((\\d+)\\)$"));
    if (const auto m = varchar.match(postgresType); m.hasMatch())
        return QStringLiteral("VARCHAR(%1)").arg(m.captured(1));
    static const QHash<QString, QString> types = {
        {QStringLiteral("character varying"), QStringLiteral("VARCHAR")},
        {QStringLiteral("text"), QStringLiteral("LONGTEXT")},
        {QStringLiteral("numeric(19,4)"), QStringLiteral("CURRENCY")},
        {QStringLiteral("integer"), QStringLiteral("LONG")},
        {QStringLiteral("smallint"), QStringLiteral("SMALLINT")},
        {QStringLiteral("jet_boolean"), QStringLiteral("BOOLEAN")},
        {QStringLiteral("boolean"), QStringLiteral("BOOLEAN")},
        {QStringLiteral("timestamp without time zone"), QStringLiteral("DATETIME")},
        {QStringLiteral("date"), QStringLiteral("DATETIME")},
        {QStringLiteral("double precision"), QStringLiteral("DOUBLE")},
        {QStringLiteral("real"), QStringLiteral("REAL")},
        {QStringLiteral("bigint"), QStringLiteral("BIGINT")},
    };
    if (identity && postgresType == QLatin1String("integer"))
        return QStringLiteral("INTEGER");
    return types.value(postgresType, postgresType.toUpper());
}

std::shared_ptr<PostgresDatabase> PostgresDatabase::open(const ServerParameters& parameters, const DatabaseName& name,
                                                        const RequiredTables& requiredTables)
{
    const QString key = registryKey(parameters);
    const auto lock = OpenServers::lock();
    if (auto shared = OpenServers::find(key))
        return shared;

    ServerParameters given = parameters;
    QString password;
    for (const auto& p : parameters) {
        if (p.first == QLatin1String("password"))
            password = p.second;
    }
    const auto add = [&given](const char* keyword, const QString& value) {
        for (const auto& p : given) {
            if (p.first == QLatin1String(keyword))
                return;
        }
        given.append({QLatin1String(keyword), value});
    };
    add("client_encoding", QStringLiteral("UTF8"));
    // A peer gone without a word (a dropped network, a machine switched
    // off) is found by TCP itself: keepalives on an idle connection, and a
    // limit on how long data sent may stay unanswered.
    add("keepalives", QStringLiteral("1"));
    add("keepalives_idle", QStringLiteral("15"));
    add("keepalives_interval", QStringLiteral("5"));
    add("keepalives_count", QStringLiteral("3"));
    add("tcp_user_timeout", QString::number(serverDeadlines().statement.count()));
    std::vector<QByteArray> texts;
    for (const auto& p : given) {
        texts.push_back(p.first.toUtf8());
        texts.push_back(p.second.toUtf8());
    }
    ConnectWait wait;
    wait.deadline = serverDeadlines().connect;
    ServerConnect made = connectToServer(given, wait);
    if (made.end == ServerConnect::End::Stopped)
        raiseServerOpenFailure(name, QString(), ServerOpenCause::GivenUp);
    if (made.end != ServerConnect::End::Connected) {
        QString message = made.failure.isEmpty() ? QStringLiteral("out of memory") : made.failure;
        if (!password.isEmpty())
            message.replace(password, QStringLiteral("********"));
        raiseServerOpenFailure(name, message, ServerOpenCauseOf(message));
    }
    PGconn* connection = made.connection.release();
    // Sends never block: what the socket does not take at once is sent
    // while the answer is awaited, within the deadline.
    PQsetnonblocking(connection, 1);
    // Asked before the functions go in: a database that is not the
    // program's is left as it was.
    if (!requiredTables.empty()) {
        const std::optional<Shortfall> missing = missingServerTables(connection, requiredTables);
        if (!missing || !missing->empty()) {
            const QString reason = QString::fromUtf8(PQerrorMessage(connection)).trimmed();
            PQfinish(connection);
            if (!missing)
                raiseServerOpenFailure(name, reason, ServerOpenCause::Other);
            raiseNotProgramDatabase(name, *missing);
        }
    }
    // The name the engine's own messages give it.
    QString shown = name.database + QStringLiteral(" on ") + name.host;
    std::shared_ptr<PostgresDatabase> shared(new PostgresDatabase(connection, key, std::move(shown), std::move(texts)));
    // The notices of the server (a savepoint released, ...) are not the user's.
    PQsetNoticeProcessor(connection, [](void*, const char*) {}, nullptr);
    shared->startSession();
    shared->bringFunctionsUpToDate(shared->path());
    OpenServers::add(key, shared);
    return shared;
}

QByteArray PostgresDatabase::sessionSettings() const
{
    // A quoted text is read as written whatever the server's or the
    // database's default: with standard_conforming_strings off, a
    // backslash would escape the closing quote and let the rest of a value
    // run on as SQL.
    return QStringLiteral("SET lock_timeout = %1; SET DateStyle = ISO, YMD; "
                          "SET standard_conforming_strings = on")
        .arg(busyTimeout())
        .toUtf8();
}

void PostgresDatabase::startSession()
{
    const QByteArray settings = sessionSettings();
    PGresult* result = awaitExec(m_connection, settings.constData());
    if (PQresultStatus(result) != PGRES_COMMAND_OK)
        raiseResult(result, m_connection, QString::fromUtf8(settings));
    PQclear(result);
}

void PostgresDatabase::finishStream() const
{
    if (!m_streamFinish)
        return;
    // The reader ends the stream as it reads the last row; taken out first
    // so that its own reads do not call it again.
    const std::function<void()> finish = std::move(m_streamFinish);
    m_streamFinish = nullptr;
    finish();
}

bool PostgresDatabase::rowsComing() const
{
    return m_streamFinish || (m_reader && m_reader->holding());
}

void PostgresDatabase::makeReady()
{
    finishStream();
    if (m_transactionLost)
        raiseTransactionLost(m_lossReason);
    if (!connectionUsable())
        reconnect(QString::fromUtf8(PQerrorMessage(m_connection)).trimmed());
}

bool PostgresDatabase::connectionLost(const pg_result* result)
{
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    // A failure without SQLSTATE is libpq's own; with a pipeline left half
    // read the connection broke before libpq marked it bad.
    const bool outOfStep = !state && (PQpipelineStatus(m_connection) != PQ_PIPELINE_OFF || PQconsumeInput(m_connection) == 0);
    const bool lost = PQstatus(m_connection) == CONNECTION_BAD || waitEndOf(m_connection) != WaitEnd::Answered || outOfStep || (state && qstrncmp(state, "08", 2) == 0)
                      || (state && (qstrcmp(state, "57P01") == 0 || qstrcmp(state, "57P02") == 0 || qstrcmp(state, "57P03") == 0));
    m_broken = m_broken || lost;
    return lost;
}

bool PostgresDatabase::connectionUsable() const
{
    return !m_broken && PQstatus(m_connection) != CONNECTION_BAD;
}

void PostgresDatabase::reconnect(const QString& reason)
{
    // Whatever broke this connection likely broke the reader's too.
    if (m_reader)
        m_reader->drop();
    clearWaitEnd(m_connection);
    ConnectWait wait;
    wait.deadline = serverDeadlines().connect;
    QString failure;
    const ServerConnect::End end = reconnectToServer(m_connection, wait, &failure);
    // What was prepared went with the old connection.
    ++m_generation;
    schemaChanged();
    if (end != ServerConnect::End::Connected || PQstatus(m_connection) != CONNECTION_OK) {
        m_broken = true;
        // The server took no connection in the deadline: it did not answer.
        const bool timedOut = end == ServerConnect::End::Failed && failure.endsWith(QLatin1String("timeout expired"));
        if (end == ServerConnect::End::Stopped || timedOut) {
            EngineError error;
            error.kind = timedOut ? EngineFailure::ServerSilent : EngineFailure::ServerWaitGivenUp;
            error.subject = serverNameOf(m_connection);
            error.message = QString::number((wait.deadline.count() + 999) / 1000);
            raiseEngineFailure(error);
        }
        raiseUnreachable(failure.isEmpty() ? reason : failure);
    }
    m_broken = false;
    PQsetnonblocking(m_connection, 1);
    startSession();
}

void PostgresDatabase::loseTransaction(const QString& reason)
{
    m_transactionLost = true;
    m_lossReason = reason;
    raiseTransactionLost(reason);
}

void PostgresDatabase::raiseIfCut(pg_conn* connection, bool inTransaction)
{
    if (waitEndOf(connection) == WaitEnd::Answered)
        return;
    m_broken = true;
    // The transaction went with the connection: the statements after this
    // one fail until it is rolled back, and none runs on a fresh
    // connection outside it.
    if (inTransaction) {
        m_transactionLost = true;
        m_lossReason = QStringLiteral("the server did not answer");
    }
    raiseResult(nullptr, connection, QString());
}

// The server's words stay in the error's description for the trace; the
// window shows the sentence the failure's meaning has.
void PostgresDatabase::raiseUnreachable(const QString& reason) const
{
    EngineError error;
    error.kind = EngineFailure::ConnectionLost;
    error.message = reason;
    raiseEngineFailure(error);
}

void PostgresDatabase::raiseTransactionLost(const QString& reason) const
{
    EngineError error;
    error.kind = EngineFailure::TransactionLost;
    error.message = reason;
    raiseEngineFailure(error);
}

void PostgresDatabase::bringFunctionsUpToDate(const QString& name)
{
    PGresult* result = awaitExec(m_connection, "SELECT jet_functions_version()");
    const bool current = PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) == 1
                         && QString::fromUtf8(PQgetvalue(result, 0, 0)) == jet::postgresFunctionsVersion();
    PQclear(result);
    if (current)
        return;
    // A database made by an older program: its functions as this program
    // has them, whole or not at all, one machine at a time.
    const QByteArray script = (QStringLiteral("BEGIN; SELECT pg_advisory_xact_lock(%1);\n").arg(kFunctionsLock)
                               + jet::postgresFunctions() + QStringLiteral("\nCOMMIT;"))
                                  .toUtf8();
    result = awaitExec(m_connection, script.constData());
    const bool done = PQresultStatus(result) == PGRES_COMMAND_OK;
    const QString message = QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
    PQclear(result);
    if (done)
        return;
    if (waitEndOf(m_connection) != WaitEnd::Answered)
        raiseResult(nullptr, m_connection, QString());
    PQclear(awaitExec(m_connection, "ROLLBACK"));
    raiseAdo(AdoErr::ProviderFailure,
             QStringLiteral("The SQL functions of the database %1 cannot be brought up to date: %2").arg(name, message));
}

PostgresDatabase::PostgresDatabase(pg_conn* connection, QString key, QString name,
                                   std::vector<QByteArray> parameters)
    : SharedDatabase(std::move(name)), m_connection(connection), m_key(std::move(key)),
      m_reader(std::make_unique<PostgresReader>(std::move(parameters), sessionSettings()))
{
}

PostgresDatabase::~PostgresDatabase()
{
    OpenServers::forget(m_key);
    m_cache.reset();  // the statements go before the connections
    m_reader.reset();
    // Closing the connection rolls back a transaction left open.
    PQfinish(m_connection);
}

QByteArray PostgresDatabase::nextStatementName()
{
    return "ado_" + QByteArray::number(++m_statements);
}

Statement PostgresDatabase::prepare(const QString& sql)
{
    if (EngineStatement* cached = m_cache->lend(sql))
        return Statement(this, cached, sql, true);
    if (splitPostgresStatements(sql).size() > 1)
        raiseSeveralStatements(sql);
    auto* statement = new PostgresStatement(*this, sql);
    // A statement on loan stays out of the cache; its twin is used once.
    if (m_cache->holds(sql))
        return Statement(this, statement, sql, false);
    m_cache->keep(sql, statement);
    return Statement(this, statement, sql, true);
}

void PostgresDatabase::giveBack(EngineStatement* statement)
{
    m_cache->giveBack(statement);
}

void PostgresDatabase::schemaChanged()
{
    m_origins.clear();
    m_keys.clear();
    m_cache->clear();
    if (m_facts)
        m_facts->forget();
}

JetSchemaFacts* PostgresDatabase::schemaFacts()
{
    if (!m_facts)
        m_facts = std::make_unique<PostgresSchemaFacts>(*this);
    return m_facts.get();
}

qint64 PostgresDatabase::run(Statement& statement)
{
    statement.step();
    return statement.changes();
}

qint64 PostgresDatabase::execute(const QString& sql, const std::vector<SqlValue>& values)
{
    StatementValues given(sql, values);
    auto run = [&](Statement& statement) -> qint64 {
        given.bindNext(statement);
        return this->run(statement);
    };

    const QStringList statements = splitPostgresStatements(sql);
    if (statements.size() <= 1) {
        Statement statement = prepare(statements.isEmpty() ? sql : statements.first());
        given.checkTakenBy(statement);
        return run(statement);
    }
    qint64 changed = 0;
    Savepoint group(*this);
    for (const QString& text : statements) {
        // Each is prepared only once those before it have run, as a later
        // one may name a table an earlier one creates.
        Statement statement(this, new PostgresStatement(*this, text), text, false);
        changed += run(statement);
    }
    given.checkAllTaken();
    group.release();
    return changed;
}

bool PostgresDatabase::inEngineTransaction() const
{
    // A lost connection holds no transaction, but one lost with it is
    // open until it is rolled back.
    if (!connectionUsable())
        return m_transactionLost;
    return PQtransactionStatus(handle()) != PQTRANS_IDLE;
}

void PostgresDatabase::beginEngineTransaction()
{
    exec(QStringLiteral("BEGIN"));
}

QString PostgresDatabase::rowLocator(const QString&) const
{
    return QString();
}

qint64 PostgresDatabase::lastInsertLocator() const
{
    return 0;
}

SharedDatabase::ValueCheck PostgresDatabase::sameValueCheck(const QString& quotedColumn, const FieldInfo& field) const
{
    // Text columns compare under jet_thai, which takes "ACME" for "Acme":
    // the "=" under the column's own collation lets its index serve, the
    // one under "C" tells every byte apart.
    if (field.isText())
        return {quotedColumn + QStringLiteral(" = ? AND ") + quotedColumn + QStringLiteral(" COLLATE \"C\" = ?"), 2};
    return {quotedColumn + QStringLiteral(" = ?"), 1};
}

QString PostgresDatabase::oneRowOf(const QString& quotedTable, const QString& conditions) const
{
    // The row is locked as it is found, so its ctid holds until the write.
    return QStringLiteral("ctid = (SELECT ctid FROM ") + quotedTable + QStringLiteral(" WHERE ") + conditions
           + QStringLiteral(" LIMIT 1 FOR UPDATE)");
}

ColumnOrigin PostgresDatabase::originOf(unsigned int table, int column)
{
    const quint64 key = (quint64(table) << 16) | quint64(column);
    if (auto found = m_origins.constFind(key); found != m_origins.constEnd())
        return *found;
    const auto rows = catalogRows(
        *this,
        QStringLiteral(
            "SELECT c.relname, a.attname, format_type(a.atttypid, a.atttypmod), a.attnotnull::int, "
            "(a.attidentity <> '')::int, "
            "(EXISTS (SELECT 1 FROM pg_index x WHERE x.indrelid = c.oid AND x.indisprimary "
            "AND a.attnum = ANY (x.indkey)))::int, (c.relnamespace = current_schema()::regnamespace)::int "
            "FROM pg_class c JOIN pg_attribute a ON a.attrelid = c.oid WHERE c.oid = ?::oid AND a.attnum = ?::int2"),
        {SqlValue::integer(table), SqlValue::integer(column)});
    ColumnOrigin origin;
    if (!rows.isEmpty()) {
        const QStringList& row = rows.first();
        origin.table = row[0];
        origin.column = row[1];
        origin.autoIncrement = row[4] == QLatin1String("1");
        origin.declaredType = sqliteDeclaredType(row[2], origin.autoIncrement);
        origin.notNull = row[3] == QLatin1String("1");
        origin.primaryKey = row[5] == QLatin1String("1");
        origin.inMainDatabase = row[6] == QLatin1String("1");
    }
    m_origins.insert(key, origin);
    return origin;
}

QList<CatalogEntry> PostgresDatabase::catalogEntries()
{
    QList<CatalogEntry> entries;
    const auto rows = catalogRows(
        *this, QStringLiteral("SELECT name, kind FROM (SELECT table_name::text AS name, "
                              "CASE WHEN table_type = 'VIEW' THEN 'VIEW' ELSE 'TABLE' END AS kind "
                              "FROM information_schema.tables WHERE table_schema = current_schema() "
                              "UNION ALL SELECT relname::text, 'SYSTEM TABLE' FROM pg_class "
                              "WHERE relnamespace = 'pg_catalog'::regnamespace AND relkind = 'r') AS entries "
                              "ORDER BY name COLLATE \"C\""));
    for (const QStringList& row : rows)
        entries << CatalogEntry{row[0], row[1]};
    return entries;
}

std::optional<CatalogTable> PostgresDatabase::catalogTable(const QString& name)
{
    const auto found = catalogRows(
        *this, QStringLiteral("SELECT oid::int8, relname FROM pg_class WHERE relnamespace = current_schema()::regnamespace "
                              "AND relkind IN ('r', 'p') AND lower(relname) = lower(?::text)"),
        {SqlValue::text(name)});
    if (found.isEmpty())
        return std::nullopt;
    const SqlValue oid = SqlValue::integer(found[0][0].toLongLong());
    CatalogTable table;
    table.name = found[0][1];

    const auto columns = catalogRows(
        *this, QStringLiteral("SELECT a.attname, format_type(a.atttypid, a.atttypmod), a.attnotnull::int, "
                              "coalesce(pg_get_expr(d.adbin, d.adrelid), ''), (a.attidentity <> '')::int, "
                              "coalesce(l.collname::text, '') "
                              "FROM pg_attribute a LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum "
                              "LEFT JOIN pg_collation l ON l.oid = a.attcollation AND l.collname <> 'default' "
                              "WHERE a.attrelid = ?::oid AND a.attnum > 0 AND NOT a.attisdropped ORDER BY a.attnum"),
        {oid});
    for (const QStringList& row : columns) {
        CatalogColumn column;
        column.name = row[0];
        column.autoIncrement = row[4] == QLatin1String("1");
        column.declaredType = sqliteDeclaredType(row[1], column.autoIncrement);
        column.nullable = row[2] != QLatin1String("1");
        column.defaultValue = column.autoIncrement ? QString() : plainDefault(row[3]);
        if (row[5] == QLatin1String("jet_thai"))
            column.collation = QStringLiteral("NOCASE");
        else if (!row[5].isEmpty())
            column.collation = row[5];
        const FieldInfo field = FieldInfo::fromDeclaredType(column.name, column.declaredType, !column.nullable);
        column.type = field.type;
        column.definedSize = field.definedSize;
        table.columns << column;
    }

    const auto indexes = catalogRows(
        *this, QStringLiteral("SELECT i.relname, x.indisunique::int, x.indisprimary::int, "
                              "(SELECT string_agg(a.attname, chr(31) ORDER BY k.n) "
                              "FROM unnest(x.indkey) WITH ORDINALITY k(attnum, n) "
                              "JOIN pg_attribute a ON a.attrelid = x.indrelid AND a.attnum = k.attnum) "
                              "FROM pg_index x JOIN pg_class i ON i.oid = x.indexrelid "
                              "WHERE x.indrelid = ?::oid ORDER BY x.indisprimary DESC, i.relname"),
        {oid});
    for (const QStringList& row : indexes) {
        CatalogIndex index;
        index.primaryKey = row[2] == QLatin1String("1");
        index.name = index.primaryKey ? QStringLiteral("PrimaryKey") : row[0];
        index.unique = row[1] == QLatin1String("1");
        index.columns = row[3].split(QChar(31), Qt::SkipEmptyParts);
        table.indexes << index;
    }
    return table;
}

bool PostgresDatabase::hasObjectNamed(const QString& name)
{
    return !catalogRows(*this,
                        QStringLiteral("SELECT 1 FROM pg_class WHERE relnamespace = current_schema()::regnamespace "
                                       "AND lower(relname) = lower(?1::text) "
                                       "UNION ALL SELECT 1 FROM pg_trigger t JOIN pg_class c ON c.oid = t.tgrelid "
                                       "WHERE NOT t.tgisinternal AND c.relnamespace = current_schema()::regnamespace "
                                       "AND lower(t.tgname) = lower(?1::text)"),
                        {SqlValue::text(name)})
                .isEmpty();
}

TableKeys PostgresDatabase::keysOf(const QString& table)
{
    if (m_keys.isEmpty() || m_keysExpiry.hasExpired()) {
        m_keys.clear();
        m_keysExpiry.setRemainingTime(m_keysLifetime);
    }
    const QString name = table.toLower();
    if (auto found = m_keys.constFind(name); found != m_keys.constEnd())
        return *found;
    TableKeys keys;
    const auto rows = catalogRows(
        *this,
        QStringLiteral("SELECT x.indisprimary::int, i.relname, "
                       "(SELECT string_agg(a.attname, chr(31) ORDER BY k.n) FROM unnest(x.indkey) WITH ORDINALITY k(attnum, n) "
                       "JOIN pg_attribute a ON a.attrelid = x.indrelid AND a.attnum = k.attnum), "
                       "(x.indisprimary AND x.indnatts = 1 AND EXISTS (SELECT 1 FROM pg_attribute a WHERE a.attrelid = x.indrelid "
                       "AND a.attnum = x.indkey[0] AND a.attidentity <> ''))::int "
                       "FROM pg_index x JOIN pg_class i ON i.oid = x.indexrelid JOIN pg_class t ON t.oid = x.indrelid "
                       "WHERE t.relnamespace = current_schema()::regnamespace AND lower(t.relname) = lower(?::text) "
                       "AND x.indisunique AND x.indpred IS NULL AND x.indexprs IS NULL "
                       "ORDER BY x.indisprimary DESC, i.relname"),
        {SqlValue::text(table)});
    for (const QStringList& row : rows) {
        // The auto-number tells rows apart where it is read; the unique
        // keys beside it serve a reading that leaves it out.
        if (row[3] == QLatin1String("1")) {
            keys.autoNumber = true;
            continue;
        }
        const QStringList columns = row[2].split(QChar(31), Qt::SkipEmptyParts);
        if (!columns.isEmpty())
            keys.uniqueKeys.push_back(columns);
    }
    m_keys.insert(name, keys);
    return keys;
}

void PostgresDatabase::raiseResult(pg_result* result, pg_conn* connection, const QString& sql)
{
    auto field = [&](int code) {
        const char* text = result ? PQresultErrorField(result, code) : nullptr;
        return text ? QString::fromUtf8(text) : QString();
    };
    EngineError error;
    // A wait that got no answer cut the connection: the server said nothing.
    if (const WaitEnd end = waitEndOf(connection); end != WaitEnd::Answered) {
       
        PQclear(result);
        error.kind = end == WaitEnd::TimedOut ? EngineFailure::ServerSilent : EngineFailure::ServerWaitGivenUp;
        error.subject = serverNameOf(connection);
        error.message = QString::number(lastDeadlineSeconds(connection));
        error.statement = sql;
        raiseEngineFailure(error);
    }
    const QString state = field(PG_DIAG_SQLSTATE);
    error.kind = failureOf(state);
    // A connection that broke gives no result (or one without a code).
    if (state.isEmpty() && PQstatus(connection) == CONNECTION_BAD)
        error.kind = EngineFailure::ConnectionLost;
    // The primary message only: the detail may quote the row's values.
    error.message = field(PG_DIAG_MESSAGE_PRIMARY);
    if (error.message.isEmpty())
        error.message = QString::fromUtf8(PQerrorMessage(connection)).trimmed();
    const QString table = field(PG_DIAG_TABLE_NAME);
    switch (error.kind) {
    case EngineFailure::UniqueViolation: {
        const QString columns = keyColumns(field(PG_DIAG_MESSAGE_DETAIL));
        error.subject = table.isEmpty() ? field(PG_DIAG_CONSTRAINT_NAME)
                                        : table + QLatin1Char('.') + (columns.isEmpty() ? field(PG_DIAG_CONSTRAINT_NAME) : columns);
        break;
    }
    case EngineFailure::NotNull:
        error.subject = table + QLatin1Char('.') + field(PG_DIAG_COLUMN_NAME);
        break;
    case EngineFailure::Check:
        error.subject = field(PG_DIAG_CONSTRAINT_NAME);
        break;
    default:
        break;
    }
    error.statement = sql;
    PQclear(result);
    raiseEngineFailure(error);
}

}  // namespace ado
