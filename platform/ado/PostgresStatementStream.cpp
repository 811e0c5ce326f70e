// A large read's rows: on the database's reader connection, counted as they
// start in the same snapshot, or on the program's own connection from a
// cursor, a batch at a time.
#include "platform/ado/PostgresStatement.h"

#include "platform/ado/ServerWait.h"

#include "platform/ado/PostgresDatabase.h"
#include "platform/ado/PostgresPipeline.h"
#include "platform/ado/PostgresReader.h"
#include "platform/ado/PostgresSortedRead.h"
#include "platform/ado/PostgresSqlText.h"
#include "platform/ado/Quoting.h"

#include <libpq-fe.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace ado {

namespace {

bool commandDone(PGconn* connection, const char* command)
{
    PGresult* result = awaitExec(connection, command);
    const bool done = PQresultStatus(result) == PGRES_COMMAND_OK;
    PQclear(result);
    return done;
}

void readAnswers(PGconn* connection)
{
    while (PGresult* rest = awaitResult(connection))
        PQclear(rest);
}

// The rows not wanted are not sent (the reader runs nothing else a late
// cancel could reach).
void cancelRead(PGconn* connection)
{
    if (PGcancel* cancel = PQgetCancel(connection)) {
        char error[256];
        PQcancel(cancel, error, int(sizeof error));
        PQfreeCancel(cancel);
    }
}

// The reader runs the statement's text afresh; the fields are those the
// statement was described with on the program's connection. A table changed
// since by another program gives other columns, which must not fill the old
// fields by position.
bool sameColumns(const PGresult* rows, const PGresult* description)
{
    if (!description)
        return true;
    const int n = PQnfields(description);
    if (PQnfields(rows) != n)
        return false;
    for (int i = 0; i < n; ++i) {
        if (PQftype(rows, i) != PQftype(description, i) || PQfmod(rows, i) != PQfmod(description, i)
            || std::strcmp(PQfname(rows, i), PQfname(description, i)) != 0)
            return false;
    }
    return true;
}

constexpr const char* kReadOnlySnapshot = "BEGIN ISOLATION LEVEL REPEATABLE READ, READ ONLY";

bool cursorCommandDone(const PGresult* result)
{
    const ExecStatusType status = PQresultStatus(result);
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

// A cursor's rows come in batches, each one result: libpq makes a result of
// every row in its single-row mode, which costs several times the row. The
// first batch is as small as the first rows a recordset shows at its open.
constexpr int kFirstCursorRows = 64;
constexpr int kCursorBatchRows = 1024;
constexpr const char* kCursorName = "ado_rows";
// The server makes each batch whole before it sends it: a FETCH keeps its
// rows in a store of its own, made afresh at every FETCH. A store of some
// tens of kilobytes lives in memory the server's allocator keeps; a larger
// one takes fresh memory at every FETCH, which costs the server more than
// libpq's results of single rows cost the program. A batch after the first
// is therefore about this many bytes, its rows sized by the first batch's.
constexpr qint64 kCursorBatchBytes = 64 * 1024;
// What the server keeps of a row beside its values: the tuple's header and
// a length word or so per column.
constexpr qint64 kStoredRowBytes = 24;
constexpr qint64 kStoredColumnBytes = 4;

// The rows of a batch after `first`, by the size of its rows.
int batchRowsAfter(const PGresult* first)
{
    const int rows = PQntuples(first);
    const int columns = PQnfields(first);
    if (rows == 0)
        return kCursorBatchRows;
    qint64 bytes = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            bytes += PQgetlength(first, r, c);
    }
    const qint64 rowBytes = bytes / rows + kStoredRowBytes + kStoredColumnBytes * columns;
    return int(std::clamp<qint64>(kCursorBatchBytes / rowBytes, kFirstCursorRows, kCursorBatchRows));
}

}  // namespace

bool PostgresStatement::streamThroughCursor(std::function<void()>& finish)
{
    PGconn* connection = m_db.handle();
    if (PQpipelineStatus(connection) != PQ_PIPELINE_OFF || PQtransactionStatus(connection) != PQTRANS_IDLE)
        return false;
    const QByteArray declare = QByteArray("DECLARE ") + kCursorName + " NO SCROLL CURSOR FOR " + m_text;
    const QByteArray firstFetch = "FETCH " + QByteArray::number(kFirstCursorRows) + " FROM " + kCursorName;
    const std::vector<const char*> values = boundValues();
    // One round trip: the transaction, the cursor and its first rows. The
    // cursor is planned as the statement run whole is (the planner would
    // otherwise favour its first rows), and a read left half done while the
    // user looks at its first rows is no idle transaction that a server's
    // timeout may end, as a statement's rows still coming in are not.
    Pipeline pipeline(connection);
    pipeline.send("BEGIN");
    pipeline.send("SET LOCAL cursor_tuple_fraction = 1");
    pipeline.send("SET LOCAL idle_in_transaction_session_timeout = 0");
    pipeline.queue([&] {
        return PQsendQueryParams(connection, declare.constData(), m_parameterCount, m_parameterTypes.data(),
                                 values.data(), nullptr, nullptr, 0);
    });
    pipeline.send(firstFetch.constData());
    std::vector<PGresult*> results = pipeline.results();
    PGresult* first = results.back();
    results.pop_back();
    bool started = true;
    bool lost = false;
    for (PGresult* result : results) {
        if (started && !cursorCommandDone(result)) {
            started = false;
            lost = m_db.connectionLost(result);
        }
        PQclear(result);
    }
    const bool rows = started && PQresultStatus(first) == PGRES_TUPLES_OK;
    if (started && !rows)
        lost = m_db.connectionLost(first);
    // The statement runs as usual where it cannot be read from a cursor
    // (or the table's columns changed since it was described: see
    // sameColumns), which tells its failure as any other; a connection
    // found lost is made anew there.
    if (lost || !started || (rows && !sameColumns(first, m_description))) {
        PQclear(first);
        if (!lost)
            commandDone(connection, "ROLLBACK");
        return false;
    }
    // A failure of the first rows is told at the first step.
    m_cursor = true;
    m_streaming = true;
    m_streamConnection = connection;
    m_firstStreamed = first;
    m_fetchSent = false;
    m_cursorRows = 0;
    m_cursorTypes.resize(size_t(PQnfields(m_description)));
    for (size_t i = 0; i < m_cursorTypes.size(); ++i)
        m_cursorTypes[i] = PQftype(m_description, int(i));
    m_changes = 0;
    m_batchRows = batchRowsAfter(first);
    if (rows && PQntuples(first) == kFirstCursorRows)
        fetchNext(m_batchRows);
    m_cursorFinish = finish;
    m_db.holdForStream(std::move(finish));
    return true;
}

void PostgresStatement::fetchNext(int rows)
{
    const QByteArray fetch = "FETCH " + QByteArray::number(rows) + " FROM " + kCursorName;
    // Not sent (a broken connection): its answer is then missing, which
    // fails the read as a lost connection.
    PQsendQuery(m_streamConnection, fetch.constData());
    m_fetchSent = true;
    m_fetchRows = rows;
}

bool PostgresStatement::stepCursor()
{
    if (m_result && m_row + 1 < PQntuples(m_result)) {
        ++m_row;
        return true;
    }
    PQclear(m_result);
    m_result = nullptr;
    m_row = -1;
    bool more = true;
    PGresult* result = nullptr;
    if (m_firstStreamed) {
        result = m_firstStreamed;
        m_firstStreamed = nullptr;
    } else if (m_fetchSent) {
        result = awaitResult(m_streamConnection);
        if (result)
            readAnswers(m_streamConnection);
        m_fetchSent = false;
        // The next batch is asked for before this one is used: the server
        // makes it meanwhile.
        if (result && PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) == m_fetchRows)
            fetchNext(m_batchRows);
    } else {
        more = false;  // the last batch was short
    }
    if (more && result && PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) > 0) {
        m_result = result;
        m_row = 0;
        m_cursorRows += PQntuples(result);
        m_lastReadRows = m_cursorRows;
        return true;
    }
    PGconn* connection = m_streamConnection;
    endStreaming();
    if (more && (!result || PQresultStatus(result) != PGRES_TUPLES_OK)) {
        if (!result)
            result = PQmakeEmptyPGresult(connection, PGRES_FATAL_ERROR);
        if (!m_db.connectionLost(result) && streamAgainPast(m_cursorRows)) {
            PQclear(result);
            return stepStream();
        }
        m_cursorFinish = nullptr;
        PostgresDatabase::raiseResult(result, connection, m_sql);
    }
    m_cursorFinish = nullptr;
    PQclear(result);
    // The end: an empty result, so that the next steps find no row.
    m_result = PQmakeEmptyPGresult(nullptr, PGRES_TUPLES_OK);
    m_row = 0;
    return false;
}

bool PostgresStatement::streamAgainPast(qint64 rowsGiven)
{
    std::function<void()> finish = std::move(m_cursorFinish);
    m_cursorFinish = nullptr;
    PGconn* connection = m_db.streamHandle();
    if (!finish || PQpipelineStatus(connection) != PQ_PIPELINE_OFF || m_generation != m_db.generation()
        || sendPrepared() != 1)
        return false;
    if (PQsetSingleRowMode(connection) != 1) {
        readAnswers(connection);
        return false;
    }
    m_streaming = true;
    m_streamConnection = connection;
    m_skipRows = rowsGiven;
    m_db.holdForStream(std::move(finish));
    return true;
}

void PostgresStatement::endCursorStream()
{
    PQclear(m_firstStreamed);
    m_firstStreamed = nullptr;
    // A read given up before its end stays one worth a cursor.
    if (m_fetchSent) {
        readAnswers(m_streamConnection);
        m_lastReadRows = std::max(m_lastReadRows, kCursorWorthRows);
    }
    m_fetchSent = false;
    // Closes the cursor; a transaction failed by its rows is rolled back.
    commandDone(m_streamConnection, "COMMIT");
    m_cursor = false;
    m_streaming = false;
    m_streamConnection = nullptr;
    m_db.endStream();
}

bool PostgresStatement::streamOnReader(std::function<void()>& finish)
{
    PostgresReader* reader = m_db.reader();
    PGconn* connection = reader ? reader->take() : nullptr;
    if (!connection)
        return false;
    // The rows and their count see one snapshot: the read runs in a
    // read-only transaction of repeatable read, whose snapshot the count
    // on the program's connection takes over.
    if (!commandDone(connection, kReadOnlySnapshot))
        return false;  // the reader is made anew at its next use
    const std::vector<const char*> values = boundValues();
    // A large read the server sorts comes by its rows' locators, counted
    // as they are read.
    QStringList origins;
    for (int i = 0; i < columnCount(); ++i)
        origins << origin(i).column;
    const QString table = columnCount() > 0 ? origin(0).table : QString();
    bool transactionLost = false;
    m_sorted = PostgresSortedRead::start(
        connection, {m_sql, m_text, m_description, table, origins, m_parameterTypes, values}, transactionLost);
    if (m_sorted) {
        m_streamRows = m_sorted->rowCount();
        m_streaming = true;
        m_onReader = true;
        m_streamConnection = connection;
        m_changes = 0;
        reader->hold(std::move(finish));
        return true;
    }
    if (transactionLost && !(commandDone(connection, "ROLLBACK") && commandDone(connection, kReadOnlySnapshot)))
        return false;
    PGresult* exported = awaitExec(connection, "SELECT pg_export_snapshot()");
    const QByteArray snapshot = PQresultStatus(exported) == PGRES_TUPLES_OK && PQntuples(exported) == 1
                                    ? QByteArray(PQgetvalue(exported, 0, 0))
                                    : QByteArray();
    PQclear(exported);
    if (snapshot.isEmpty()
        || PQsendQueryParams(connection, m_text.constData(), m_parameterCount, m_parameterTypes.data(), values.data(),
                             nullptr, nullptr, 0)
               != 1
        || PQsetSingleRowMode(connection) != 1) {
        readAnswers(connection);
        commandDone(connection, "ROLLBACK");
        return false;
    }
    // Counted while the server makes the first row.
    m_streamRows = countInSnapshot(snapshot);
    PGresult* first = awaitResult(connection);
    const ExecStatusType status = PQresultStatus(first);
    const bool rows = first && (status == PGRES_SINGLE_TUPLE || status == PGRES_TUPLES_OK);
    if (!rows || !sameColumns(first, m_description)) {
        // Run on the program's connection as usual, where a failure of the
        // statement itself, or its columns changed under it, is told as any
        // other.
        if (rows && status == PGRES_SINGLE_TUPLE)
            cancelRead(connection);
        PQclear(first);
        readAnswers(connection);
        commandDone(connection, "ROLLBACK");
        m_streamRows = -1;
        return false;
    }
    m_firstStreamed = first;
    m_streaming = true;
    m_onReader = true;
    m_streamConnection = connection;
    m_changes = 0;
    reader->hold(std::move(finish));
    return true;
}

qint64 PostgresStatement::countInSnapshot(const QByteArray& snapshot)
{
    // Free and outside a transaction: a stream starts only there.
    PGconn* connection = m_db.handle();
    if (PQtransactionStatus(connection) != PQTRANS_IDLE)
        return -1;
    qint64 rows = -1;
    if (commandDone(connection, kReadOnlySnapshot)
        && commandDone(connection, (QStringLiteral("SET TRANSACTION SNAPSHOT ") + QuoteText(QString::fromUtf8(snapshot)))
                                       .toUtf8()
                                       .constData())) {
        const QByteArray count = postgresCountText(QString::fromUtf8(m_text)).toUtf8();
        const std::vector<const char*> values = boundValues();
        PGresult* result = awaitExecParams(connection, count.constData(), m_parameterCount, m_parameterTypes.data(),
                                        values.data(), nullptr, nullptr, 0);
        if (PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) == 1)
            rows = std::strtoll(PQgetvalue(result, 0, 0), nullptr, 10);
        PQclear(result);
    }
    if (PQtransactionStatus(connection) != PQTRANS_IDLE)
        commandDone(connection, "ROLLBACK");
    return rows;
}

void PostgresStatement::endReaderStream(bool midway)
{
    if (m_sorted) {
        // Between its batches nothing runs on the reader.
        m_sorted.reset();
        midway = false;
    }
    PQclear(m_firstStreamed);
    m_firstStreamed = nullptr;
    PGconn* connection = m_streamConnection;
    if (midway)
        cancelRead(connection);
    readAnswers(connection);
    commandDone(connection, "ROLLBACK");
    m_streaming = false;
    m_onReader = false;
    m_streamConnection = nullptr;
    if (PostgresReader* reader = m_db.reader())
        reader->release();
}

}  // namespace ado
