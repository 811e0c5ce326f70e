#pragma once

#include "platform/ado/EngineStatement.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

struct pg_conn;
struct pg_result;

namespace ado {

class PostgresDatabase;
class PostgresSortedRead;

// A statement prepared on the server (its "?" placeholders numbered
// $1..$n) and described in the same round trip, for its columns and its
// parameters' types. Values are sent as text; a run reads its whole
// result, which the steps then walk. Inside a transaction a run or a
// prepare goes in a savepoint of its own, sent with it in one round trip
// (libpq's pipeline mode): a failure undoes that statement alone.
// Transaction words (BEGIN, COMMIT, SAVEPOINT, ...) run as they stand and
// are not prepared. A statement prepared on a connection since made anew
// is prepared again before it runs; one that finds the connection lost
// outside a transaction runs once more on a new connection. A read
// streamed on the program's connection comes a row a result, or, once the
// statement's last read brought many rows, from a cursor in a transaction
// of its own, a batch of rows a result. A large read the server
// sorts, streamed apart, comes as its rows' locators in order and the
// rows by them (PostgresSortedRead).
class PostgresStatement final : public EngineStatement {
public:
    PostgresStatement(PostgresDatabase& db, QString sql);
    PostgresStatement(const PostgresStatement&) = delete;
    PostgresStatement& operator=(const PostgresStatement&) = delete;
    ~PostgresStatement() override;

    int parameterCount() const override { return m_parameterCount; }
    int columnCount() const override;
    QString columnName(int column) const override;
    ColumnOrigin origin(int column) const override;
    bool changesData() const override { return m_changesData; }

    void bind(int index, const SqlValue& value) override;
    void bindKeptUtf8(int index, const char* bytes, qsizetype size) override;
    bool stream(std::function<void()> finish, bool apart) override;
    qint64 streamRowCount() const override { return m_streamRows; }
    bool step() override;
    bool stepInGroup() override;
    void reset() override;
    void clearBindings() override;

    SqlValue value(int column) const override;
    void readCells(EngineCell* cells, int count) const override;
    qint64 changes() const override { return m_changes; }

private:
    void prepareOnServer();
    // Runs the statement; inside a transaction in a savepoint of its own
    // unless `inGroup` (stepInGroup).
    void run(bool inGroup = false);
    // The results of `attempt`, run on a live connection: when its first
    // result tells the connection is lost, it runs once more on a new one
    // (outside a transaction), or the transaction is lost (inside one).
    std::vector<pg_result*> onLiveConnection(const std::function<std::vector<pg_result*>()>& attempt);
    // A transaction word that has nothing to do once its transaction was
    // lost with the connection (ROLLBACK, ROLLBACK TO, RELEASE).
    bool endsLostTransaction() const;
    // Sends the prepared statement with its bound values (PQsendQueryPrepared).
    int sendPrepared();
    // The next row of a stream, or false at its end (its last result kept,
    // so that further steps say done).
    bool stepStream();
    // The same, for a read by batches from a cursor.
    bool stepCursor();
    // The same, for a sorted read taken apart.
    bool stepSorted();
    // The result holding the current row.
    const pg_result* currentRows() const;
    // Reads whatever is left of the stream, and gives the connection back;
    // `midway`: the rest is not wanted (a read on the reader connection is
    // cancelled rather than read to its end).
    void endStreaming(bool midway = false);
    // The stream on the database's reader connection, in a read-only
    // transaction whose snapshot the count shares (PostgresStatementStream.cpp).
    bool streamOnReader(std::function<void()>& finish);
    // The rows of the statement in the reader's exported `snapshot`,
    // counted on the program's connection; -1 when it cannot tell.
    qint64 countInSnapshot(const QByteArray& snapshot);
    void endReaderStream(bool midway);
    // The stream on the program's connection as a cursor's batches, in a
    // transaction of their own (PostgresStatementStream.cpp); false, with
    // nothing left open, where the statement cannot be read so.
    bool streamThroughCursor(std::function<void()>& finish);
    // Asks for the cursor's next batch of `rows`, whose answer is read
    // when the rows before it are used up.
    void fetchNext(int rows);
    void endCursorStream();
    // After a batch failed half-way: the statement streamed again a row at
    // a time, past the `rowsGiven` rows the batches before gave, so that
    // the rows before the failing one come as they would have without the
    // cursor. False when it cannot be sent.
    bool streamAgainPast(qint64 rowsGiven);
    std::vector<const char*> boundValues() const;

    PostgresDatabase& m_db;
    QString m_sql;  // for the messages of failures
    QByteArray m_text;  // as prepared: placeholders numbered
    QByteArray m_name;
    quint64 m_generation = 0;  // of the connection it was prepared on
    bool m_control = false;
    bool m_ddl = false;
    bool m_undoes = false;  // ROLLBACK or ABORT
    // DDL and other statements that wait for a read of the table to end.
    bool m_locksTables = false;
    bool m_changesData = false;
    int m_parameterCount = 0;
    std::vector<unsigned int> m_parameterTypes;
    std::vector<QByteArray> m_values;
    std::vector<bool> m_null;
    pg_result* m_description = nullptr;
    pg_result* m_result = nullptr;
    int m_row = -1;
    bool m_streaming = false;  // rows come one result each (libpq's single-row mode)
    pg_result* m_firstStreamed = nullptr;  // the stream's first answer, read at its start
    pg_conn* m_streamConnection = nullptr;  // the stream's: the reader's or the program's
    bool m_onReader = false;
    // The stream's rows come from a cursor, a batch a result; a FETCH of
    // m_fetchRows rows is on its way while m_fetchSent.
    bool m_cursor = false;
    bool m_fetchSent = false;
    int m_fetchRows = 0;
    int m_batchRows = 0;  // of each batch after the first, by the first's rows
    qint64 m_cursorRows = 0;  // the rows of the batches taken so far
    std::vector<unsigned int> m_cursorTypes;  // its columns' types, as described
    std::function<void()> m_cursorFinish;  // the stream's finish, for streamAgainPast
    qint64 m_skipRows = 0;  // rows of a stream to pass over before its next row
    // The rows of the statement's last read on the program's connection:
    // from this many on, the next read comes from a cursor.
    static constexpr qint64 kCursorWorthRows = 2048;
    qint64 m_lastReadRows = 0;
    // The rows of the statement's kind can be read from a cursor (a SELECT,
    // VALUES, TABLE or WITH that changes nothing).
    bool m_cursorable = false;
    qint64 m_streamRows = -1;  // the stream's rows, counted at its start; -1 unknown
    // While a sorted read streams apart: its rows, fetched by locator.
    std::unique_ptr<PostgresSortedRead> m_sorted;
    qint64 m_changes = 0;
};

}  // namespace ado
