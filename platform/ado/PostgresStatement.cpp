#include "platform/ado/PostgresStatement.h"

#include "platform/ado/PostgresDatabase.h"
#include "platform/ado/PostgresPipeline.h"
#include "platform/ado/PostgresReader.h"
#include "platform/ado/PostgresSortedRead.h"
#include "platform/ado/PostgresSqlText.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/ServerWait.h"

#include <QLocale>

#include <libpq-fe.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace ado {

namespace {

// Type OIDs of pg_type that the values are read and sent by.
constexpr Oid kBool = 16;
constexpr Oid kInt8 = 20;
constexpr Oid kInt2 = 21;
constexpr Oid kInt4 = 23;
constexpr Oid kText = 25;
constexpr Oid kOid = 26;
constexpr Oid kFloat4 = 700;
constexpr Oid kFloat8 = 701;
constexpr Oid kNumeric = 1700;

const char* const kSavepoint = "SAVEPOINT ado_statement";
const char* const kRelease = "RELEASE SAVEPOINT ado_statement";
const char* const kUndo = "ROLLBACK TO SAVEPOINT ado_statement; RELEASE SAVEPOINT ado_statement";

bool succeeded(const PGresult* result)
{
    const ExecStatusType status = PQresultStatus(result);
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK || status == PGRES_EMPTY_QUERY;
}

bool isWholeNumberType(Oid type)
{
    return type == kInt2 || type == kInt4 || type == kInt8 || type == kOid;
}

// Runs the commands `send` puts into a pipeline, inside a transaction in
// a savepoint of their own, so that their failure undoes them alone and
// leaves the transaction usable; outside one, or without `ownSavepoint`
// (a group around them undoes their failure), they run as they are. The
// savepoint and its release travel with the commands: one round trip
// when they succeed, a second to undo them when one fails. Returns the
// commands' results (a failed savepoint's result stands for all of them).
template <class Send>
std::vector<PGresult*> guarded(PGconn* connection, Send send, bool ownSavepoint = true)
{
    const bool inTransaction = ownSavepoint && PQtransactionStatus(connection) == PQTRANS_INTRANS;
    Pipeline pipeline(connection);
    if (inTransaction)
        pipeline.send(kSavepoint);
    send(pipeline);
    if (inTransaction)
        pipeline.send(kRelease);
    std::vector<PGresult*> results = pipeline.results();
    if (!inTransaction)
        return results;
    PGresult* savepoint = results.front();
    PQclear(results.back());
    results.pop_back();
    results.erase(results.begin());
    if (!succeeded(savepoint)) {
        // Nothing ran; the savepoint's failure, with its message, comes first.
        for (PGresult*& result : results) {
            PQclear(result);
            result = PQmakeEmptyPGresult(connection, PGRES_FATAL_ERROR);
        }
        PQclear(results.front());
        results.front() = savepoint;
        return results;
    }
    PQclear(savepoint);
    for (PGresult* result : results) {
        if (!succeeded(result)) {
            PQclear(awaitExec(connection, kUndo));
            break;
        }
    }
    return results;
}

// A real number as the server writes one ("2.5", "1e+300", "NaN",
// "-Infinity"), read with the point whatever the machine's language
// settings say (strtod follows them: a decimal comma would read "2.5" as 2).
double readReal(const char* text)
{
    double value = 0;
    std::from_chars(text, text + std::strlen(text), value);
    return value;
}

// Whole numbers of up to this many digits are read without strtoll's
// general path; they cannot overflow.
constexpr int kShortDigits = 18;

// A whole number as the server writes one (an optional "-", digits).
qint64 readWhole(const char* text)
{
    const char* p = text;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    qint64 value = 0;
    int digits = 0;
    for (; *p >= '0' && *p <= '9' && digits < kShortDigits; ++p, ++digits)
        value = value * 10 + (*p - '0');
    if (digits == 0 || *p != '\0')
        return std::strtoll(text, nullptr, 10);
    return negative ? -value : value;
}

// Numeric text ("1234.5000") as SQLite keeps a number with numeric
// affinity: a whole number as an integer, else a real, exactly as strtod
// reads it.
void readNumericSlowly(const char* text, EngineCell& cell)
{
    const char* point = std::strchr(text, '.');
    bool whole = true;
    if (point) {
        for (const char* p = point + 1; *p; ++p)
            whole = whole && *p == '0';
    }
    if (whole && !std::strchr(text, 'e') && !std::strchr(text, 'N') && !std::strchr(text, 'I')) {
        errno = 0;
        char* end = nullptr;
        const long long value = std::strtoll(text, &end, 10);
        if (errno == 0 && (*end == '\0' || *end == '.')) {
            cell.kind = SqlValue::Kind::Integer;
            cell.integer = value;
            return;
        }
    }
    cell.kind = SqlValue::Kind::Real;
    cell.real = readReal(text);
}

// The same, for the numbers of every day (at most 18 significant digits,
// no exponent) without strtod: their digits as a whole number, exact in a
// double, divided by an exact power of ten, which IEEE arithmetic rounds
// as strtod rounds the decimal text.
void readNumeric(const char* text, EngineCell& cell)
{
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char* p = text;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    quint64 digitsValue = 0;
    int digits = 0;
    int decimals = 0;
    for (; *p >= '0' && *p <= '9'; ++p, ++digits)
        digitsValue = digitsValue * 10 + quint64(*p - '0');
    const quint64 wholePart = digitsValue;
    if (*p == '.') {
        for (++p; *p >= '0' && *p <= '9'; ++p, ++digits, ++decimals)
            digitsValue = digitsValue * 10 + quint64(*p - '0');
    }
    if (digits == 0 || digits > kShortDigits || *p != '\0') {
        readNumericSlowly(text, cell);
        return;
    }
    while (decimals > 0 && digitsValue % 10 == 0) {
        digitsValue /= 10;
        --decimals;
    }
    if (decimals == 0) {
        cell.kind = SqlValue::Kind::Integer;
        cell.integer = negative ? -qint64(wholePart) : qint64(wholePart);
        return;
    }
    if (digitsValue >= (quint64(1) << 53)) {
        readNumericSlowly(text, cell);
        return;
    }
    const double value = double(digitsValue) / kPowersOfTen[decimals];
    cell.kind = SqlValue::Kind::Real;
    cell.real = negative ? -value : value;
}

// A cell of a column of type `type`.
void readTypedCell(const PGresult* result, int row, int column, Oid type, EngineCell& cell)
{
    // Only a cell of no bytes can be Null (an empty text is not).
    const int size = PQgetlength(result, row, column);
    if (size == 0 && PQgetisnull(result, row, column)) {
        cell.kind = SqlValue::Kind::Null;
        return;
    }
    const char* text = PQgetvalue(result, row, column);
    switch (type) {
    case kInt2:
    case kInt4:
    case kInt8:
    case kOid:
        cell.kind = SqlValue::Kind::Integer;
        cell.integer = readWhole(text);
        return;
    case kBool:
        cell.kind = SqlValue::Kind::Integer;
        cell.integer = text[0] == 't' ? -1 : 0;
        return;
    case kFloat4:
    case kFloat8:
        cell.kind = SqlValue::Kind::Real;
        cell.real = readReal(text);
        return;
    case kNumeric:
        readNumeric(text, cell);
        return;
    default:
        cell.kind = SqlValue::Kind::Text;
        cell.text = text;
        cell.size = size;
        return;
    }
}

void readCell(const PGresult* result, int row, int column, EngineCell& cell)
{
    readTypedCell(result, row, column, PQftype(result, column), cell);
}

}  // namespace

PostgresStatement::PostgresStatement(PostgresDatabase& db, QString sql) : m_db(db), m_sql(std::move(sql))
{
    static const QStringList control = {
        QStringLiteral("BEGIN"),   QStringLiteral("START"),     QStringLiteral("COMMIT"),
        QStringLiteral("END"),     QStringLiteral("ROLLBACK"),  QStringLiteral("SAVEPOINT"),
        QStringLiteral("RELEASE"), QStringLiteral("SET"),       QStringLiteral("ABORT"),
    };
    const QString word = firstPostgresWord(m_sql);
    m_control = control.contains(word);
    // DO runs the dialect's index and constraint drops, which take the table
    // whole as a DROP does.
    m_ddl = word == QLatin1String("CREATE") || word == QLatin1String("ALTER") || word == QLatin1String("DROP")
            || word == QLatin1String("DO");
    // A rollback may undo DDL run since the transaction or savepoint began.
    m_undoes = word == QLatin1String("ROLLBACK") || word == QLatin1String("ABORT");
    static const QStringList locking = {QStringLiteral("TRUNCATE"), QStringLiteral("LOCK"), QStringLiteral("VACUUM"),
                                        QStringLiteral("CLUSTER"), QStringLiteral("REINDEX"), QStringLiteral("DO"),
                                        QStringLiteral("GRANT"),    QStringLiteral("REVOKE"), QStringLiteral("COMMENT"),
                                        QStringLiteral("REFRESH")};
    m_locksTables = m_ddl || locking.contains(word);
    static const QStringList queries = {QStringLiteral("SELECT"), QStringLiteral("VALUES"),
                                        QStringLiteral("SHOW"), QStringLiteral("TABLE"),
                                        QStringLiteral("EXPLAIN")};
    m_changesData = !queries.contains(word);
    if (word == QLatin1String("WITH")) {
        const QString upper = m_sql.toUpper();
        m_changesData = upper.contains(QLatin1String("INSERT ")) || upper.contains(QLatin1String("UPDATE "))
                        || upper.contains(QLatin1String("DELETE "));
    }
    m_cursorable = !m_changesData && word != QLatin1String("SHOW") && word != QLatin1String("EXPLAIN");
    if (m_control)
        return;
    const PostgresText text = postgresPlaceholders(m_sql);
    m_parameterCount = text.parameterCount;
    m_values.resize(size_t(m_parameterCount));
    m_null.assign(size_t(m_parameterCount), true);
    m_text = text.text.toUtf8();
    prepareOnServer();
}

PostgresStatement::~PostgresStatement()
{
    reset();
    PQclear(m_result);
    PQclear(m_description);
    if (!m_name.isEmpty() && m_generation == m_db.generation() && PQstatus(m_db.handle()) == CONNECTION_OK
        && PQtransactionStatus(m_db.handle()) != PQTRANS_INERROR) {
        PGresult* result = awaitExec(m_db.handle(), ("DEALLOCATE " + m_name).constData());
        PQclear(result);
    }
}

std::vector<PGresult*> PostgresStatement::onLiveConnection(const std::function<std::vector<PGresult*>()>& attempt)
{
    m_db.makeReady();
    for (bool again = true;; again = false) {
        const bool inTransaction = m_db.inEngineTransaction();
        std::vector<PGresult*> results = attempt();
        if (succeeded(results.front()) || !m_db.connectionLost(results.front()))
            return results;
        if (waitEndOf(m_db.streamHandle()) != WaitEnd::Answered) {
            for (PGresult* result : results)
                PQclear(result);
            // Not tried again: the user waited the whole deadline already.
            m_db.raiseIfCut(m_db.streamHandle(), inTransaction);
        }
        QString reason = QString::fromUtf8(PQresultErrorMessage(results.front())).trimmed();
        if (reason.isEmpty())
            reason = QString::fromUtf8(PQerrorMessage(m_db.handle())).trimmed();
        for (PGresult* result : results)
            PQclear(result);
        if (inTransaction)
            m_db.loseTransaction(reason);
        if (!again)
            m_db.raiseUnreachable(reason);
        m_db.reconnect(reason);  // raises when it cannot connect
    }
}

void PostgresStatement::prepareOnServer()
{
    PGconn* connection = nullptr;
    QByteArray name;
    // Prepared and described in one round trip.
    auto prepare = [&](const Oid* types) {
        return onLiveConnection([&] {
            connection = m_db.handle();
            name = m_db.nextStatementName();
            return guarded(connection, [&](Pipeline& pipeline) {
                pipeline.queue([&] {
                    return PQsendPrepare(connection, name.constData(), m_text.constData(), m_parameterCount, types);
                });
                pipeline.queue([&] { return PQsendDescribePrepared(connection, name.constData()); });
            });
        });
    };
    std::vector<PGresult*> results = prepare(nullptr);
    // A placeholder whose type nothing around it tells takes text.
    const char* state = PQresultErrorField(results[0], PG_DIAG_SQLSTATE);
    if (!succeeded(results[0]) && state && qstrcmp(state, "42P18") == 0) {
        for (PGresult* result : results)
            PQclear(result);
        const std::vector<Oid> types(size_t(m_parameterCount), kText);
        results = prepare(types.data());
    }
    if (!succeeded(results[0])) {
        PQclear(results[1]);
        PostgresDatabase::raiseResult(results[0], connection, m_sql);
    }
    PQclear(results[0]);
    m_name = name;
    m_generation = m_db.generation();
    if (!succeeded(results[1]))
        PostgresDatabase::raiseResult(results[1], connection, m_sql);
    PQclear(m_description);
    m_description = results[1];
    m_parameterTypes.resize(size_t(m_parameterCount));
    for (int i = 0; i < m_parameterCount && i < PQnparams(m_description); ++i)
        m_parameterTypes[size_t(i)] = PQparamtype(m_description, i);
}

int PostgresStatement::columnCount() const
{
    return m_description ? PQnfields(m_description) : 0;
}

QString PostgresStatement::columnName(int column) const
{
    return m_description ? QString::fromUtf8(PQfname(m_description, column)) : QString();
}

ColumnOrigin PostgresStatement::origin(int column) const
{
    if (!m_description)
        return {};
    const Oid table = PQftable(m_description, column);
    const int number = PQftablecol(m_description, column);
    if (table == InvalidOid || number <= 0)
        return {};
    return m_db.originOf(table, number);
}

void PostgresStatement::bind(int index, const SqlValue& value)
{
    if (index < 1 || index > m_parameterCount)
        raiseAdo(AdoErr::InvalidArgument,
                 QStringLiteral("The statement has no value number %1 (statement: %2)").arg(index).arg(m_sql.simplified()));
    const size_t i = size_t(index - 1);
    const Oid type = m_parameterTypes[i];
    m_null[i] = false;
    switch (value.kind()) {
    case SqlValue::Kind::Null:
        m_null[i] = true;
        m_values[i].clear();
        break;
    case SqlValue::Kind::Integer:
        if (type == kBool)
            m_values[i] = value.integer() ? "true" : "false";
        else
            m_values[i] = QByteArray::number(value.integer());
        break;
    case SqlValue::Kind::Real: {
        const double real = value.real();
        if (isWholeNumberType(type) && std::isfinite(real) && real == std::trunc(real) && std::fabs(real) < 9.2e18)
            m_values[i] = QByteArray::number(qint64(real));
        else if (type == kBool)
            m_values[i] = real != 0 ? "true" : "false";
        else
            m_values[i] = QByteArray::number(real, 'g', QLocale::FloatingPointShortest);
        break;
    }
    case SqlValue::Kind::Text:
        m_values[i] = value.text().toUtf8();
        break;
    }
}

void PostgresStatement::bindKeptUtf8(int index, const char* bytes, qsizetype size)
{
    // The bytes are the text's own UTF-8, sent as bind() sends a text.
    if (index < 1 || index > m_parameterCount)
        raiseAdo(AdoErr::InvalidArgument,
                 QStringLiteral("The statement has no value number %1 (statement: %2)").arg(index).arg(m_sql.simplified()));
    const size_t i = size_t(index - 1);
    m_null[i] = false;
    m_values[i] = QByteArray(bytes, size);
}

std::vector<const char*> PostgresStatement::boundValues() const
{
    std::vector<const char*> values(static_cast<size_t>(m_parameterCount));
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = m_null[i] ? nullptr : m_values[i].constData();
    return values;
}

int PostgresStatement::sendPrepared()
{
    std::vector<const char*> values = boundValues();
    return PQsendQueryPrepared(m_db.handle(), m_name.constData(), m_parameterCount, values.data(), nullptr, nullptr,
                               0);
}

bool PostgresStatement::endsLostTransaction() const
{
    if (!m_control)
        return false;
    const QString word = firstPostgresWord(m_sql);
    return word == QLatin1String("ROLLBACK") || word == QLatin1String("ABORT") || word == QLatin1String("RELEASE");
}

void PostgresStatement::run(bool inGroup)
{
    if (m_db.transactionLost() && endsLostTransaction()) {
        // Nothing is left to undo on the server; a whole transaction's end
        // lets the next statement connect again.
        const QString rest = m_sql.simplified().toUpper();
        if (!rest.startsWith(QLatin1String("ROLLBACK TO")) && !rest.startsWith(QLatin1String("RELEASE")))
            m_db.endLostTransaction();
        m_result = PQmakeEmptyPGresult(nullptr, PGRES_COMMAND_OK);
        m_changes = 0;
        return;
    }
    // A read still coming in on the reader connection holds its tables:
    // read to its end first, or the statement would wait for it in vain.
    if (m_locksTables && m_db.reader())
        m_db.reader()->finish();
    PGconn* connection = nullptr;
    PGresult* result = onLiveConnection([&]() -> std::vector<PGresult*> {
        connection = m_db.handle();
        if (m_control)
            return {awaitExec(connection, m_sql.toUtf8().constData())};
        if (m_generation != m_db.generation())
            prepareOnServer();
        return {guarded(
                    connection, [&](Pipeline& pipeline) { pipeline.queue([&] { return sendPrepared(); }); }, !inGroup)
                    .front()};
    }).front();
    if (!succeeded(result)) {
        // Another program changed the structure of a table this statement
        // was prepared on ("cached plan must not change result type"):
        // every statement is prepared anew from the next use on.
        const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
        if (state && qstrcmp(state, "0A000") == 0)
            m_db.schemaChanged();
        PostgresDatabase::raiseResult(result, connection, m_sql);
    }
    m_result = result;
    if (m_ddl || m_undoes)
        m_db.schemaChanged();
    const char* tuples = PQcmdTuples(result);
    m_changes = m_changesData && tuples && *tuples ? std::strtoll(tuples, nullptr, 10) : 0;
}

bool PostgresStatement::stream(std::function<void()> finish, bool apart)
{
    // A read outside a transaction only: inside one, a failure half-way
    // would take the transaction with it.
    if (m_result || m_streaming || m_control || m_changesData || m_db.transactionLost() || m_db.inEngineTransaction())
        return false;
    m_db.makeReady();
    if (m_generation != m_db.generation())
        prepareOnServer();
    m_streamRows = -1;
    const qint64 lastReadRows = m_lastReadRows;
    m_lastReadRows = 0;
    if (apart && streamOnReader(finish))
        return true;
    // A cursor costs a plan of its own at every read (the prepared
    // statement's plan is kept): only a statement whose last read was large
    // is read from one.
    if (m_cursorable && lastReadRows >= kCursorWorthRows && streamThroughCursor(finish))
        return true;
    PGconn* connection = m_db.handle();
    if (PQpipelineStatus(connection) != PQ_PIPELINE_OFF || sendPrepared() != 1)
        return false;  // nothing was sent: the statement runs as usual
    const bool singleRows = PQsetSingleRowMode(connection) == 1;
    // The first answer tells whether the connection still stands: one
    // found lost is made anew when the statement runs as usual.
    PGresult* first = awaitResult(connection);
    const ExecStatusType status = PQresultStatus(first);
    if (!singleRows || !first
        || (status != PGRES_SINGLE_TUPLE && !succeeded(first) && m_db.connectionLost(first))) {
        PQclear(first);
        endStreaming();
        return false;
    }
    m_firstStreamed = first;
    m_streaming = true;
    m_streamConnection = connection;
    m_changes = 0;
    m_db.holdForStream(std::move(finish));
    return true;
}

bool PostgresStatement::stepStream()
{
    if (m_sorted)
        return stepSorted();
    if (m_cursor)
        return stepCursor();
    PQclear(m_result);
    m_result = nullptr;
    m_row = -1;
    PGresult* result = m_firstStreamed ? m_firstStreamed : awaitResult(m_streamConnection);
    if (result && PQresultStatus(result) == PGRES_SINGLE_TUPLE)
        ++m_lastReadRows;
    m_firstStreamed = nullptr;
    // Rows a cursor's batches gave already (see stepCursor).
    for (; m_skipRows > 0 && result && PQresultStatus(result) == PGRES_SINGLE_TUPLE; --m_skipRows) {
        PQclear(result);
        result = awaitResult(m_streamConnection);
    }
    m_skipRows = 0;
    if (result && PQresultStatus(result) == PGRES_SINGLE_TUPLE) {
        m_result = result;
        m_row = 0;
        return true;
    }
    PGconn* connection = m_streamConnection;
    const bool onReader = m_onReader;
    endStreaming();
    if (!result || !succeeded(result)) {
        if (!result)
            result = PQmakeEmptyPGresult(connection, PGRES_FATAL_ERROR);
        const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
        if (state && qstrcmp(state, "0A000") == 0)
            m_db.schemaChanged();  // as in run
        if (!onReader)
            m_db.connectionLost(result);
        PostgresDatabase::raiseResult(result, connection, m_sql);
    }
    // The end: an empty result, kept so that the next steps find no row.
    m_result = result;
    m_row = 0;
    return false;
}

bool PostgresStatement::stepSorted()
{
    if (m_sorted->next()) {
        m_row = m_sorted->row();
        return true;
    }
    PGresult* failure = m_sorted->takeFailure();
    PGconn* connection = m_streamConnection;
    endStreaming();
    if (failure)
        PostgresDatabase::raiseResult(failure, connection, m_sql);
    // The end, as a stream's: the next steps find no row.
    m_result = PQmakeEmptyPGresult(nullptr, PGRES_TUPLES_OK);
    m_row = 0;
    return false;
}

const PGresult* PostgresStatement::currentRows() const
{
    return m_sorted ? m_sorted->rows() : m_result;
}

void PostgresStatement::endStreaming(bool midway)
{
    if (m_onReader) {
        endReaderStream(midway);
        return;
    }
    if (m_cursor) {
        endCursorStream();
        return;
    }
    // Results up to libpq's null one belong to this run; the connection
    // takes a new command only after them.
    PQclear(m_firstStreamed);
    m_firstStreamed = nullptr;
    while (PGresult* rest = awaitResult(m_db.streamHandle())) {
        m_lastReadRows += PQresultStatus(rest) == PGRES_SINGLE_TUPLE;
        PQclear(rest);
    }
    // libpq keeps its single-row mode for the next command sent in a
    // pipeline; a command sent outside one (an empty one) ends it.
    PQclear(awaitExec(m_db.streamHandle(), ""));
    m_streaming = false;
    m_db.endStream();
}

bool PostgresStatement::step()
{
    if (m_streaming)
        return stepStream();
    if (!m_result)
        run();
    if (m_row < PQntuples(m_result))
        ++m_row;
    return m_row < PQntuples(m_result);
}

// The group's savepoint undoes a failure: one of the statement's own
// would cost the server a subtransaction at every row of a batch.
bool PostgresStatement::stepInGroup()
{
    if (!m_streaming && !m_result && m_changesData && !m_control)
        run(true);
    return step();
}

void PostgresStatement::reset()
{
    if (m_streaming)
        endStreaming(true);
    m_cursorFinish = nullptr;
    m_skipRows = 0;
    PQclear(m_result);
    m_result = nullptr;
    m_row = -1;
}

void PostgresStatement::clearBindings()
{
    m_null.assign(m_null.size(), true);
}

SqlValue PostgresStatement::value(int column) const
{
    const PGresult* rows = currentRows();
    if (!rows || m_row < 0 || m_row >= PQntuples(rows))
        return {};
    EngineCell cell;
    readCell(rows, m_row, column, cell);
    switch (cell.kind) {
    case SqlValue::Kind::Null: return {};
    case SqlValue::Kind::Integer: return SqlValue::integer(cell.integer);
    case SqlValue::Kind::Real: return SqlValue::real(cell.real);
    case SqlValue::Kind::Text: return SqlValue::text(QString::fromUtf8(cell.text, cell.size));
    }
    return {};
}

void PostgresStatement::readCells(EngineCell* cells, int count) const
{
    const PGresult* rows = currentRows();
    // A cursor's batches have the columns the statement was described with
    // (streamThroughCursor checks its first).
    const bool described = m_cursor && m_cursorTypes.size() >= size_t(count);
    for (int column = 0; column < count; ++column) {
        cells[column] = EngineCell();
        const Oid type = described ? m_cursorTypes[size_t(column)] : PQftype(rows, column);
        readTypedCell(rows, m_row, column, type, cells[column]);
    }
}

}  // namespace ado
