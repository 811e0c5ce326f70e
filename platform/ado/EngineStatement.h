#pragma once

#include "platform/ado/ColumnOrigin.h"
#include "platform/ado/SqlValue.h"

#include <QString>
#include <QtGlobal>

#include <functional>

namespace ado {

// One cell of a result row as the engine holds it, for a reader that keeps
// its own copy: text stays the engine's UTF-8 bytes, valid until the next
// step (SQLite's column text; libpq's PQgetvalue of a text-format result).
struct EngineCell {
    SqlValue::Kind kind = SqlValue::Kind::Null;
    qint64 integer = 0;
    double real = 0;
    const char* text = nullptr;
    int size = 0;
};

// A statement prepared by an engine (SharedDatabase's forms): parameters
// bound by number from 1, stepped row by row, its columns read as
// SqlValue. Only Statement, the loan that hands it out, calls it.
//
// The PostgreSQL form: prepared with PQprepare (its "?" placeholders
// numbered $1..$n), parameters sent as text with their types, step walks
// the rows of the result (PQexecPrepared, or a cursor for large results),
// a cell's kind read off the column's type OID (int2/4/8 Integer,
// float/numeric Real, else Text), changes() from PQcmdTuples.
class EngineStatement {
public:
    virtual ~EngineStatement() = default;

    virtual int parameterCount() const = 0;
    virtual int columnCount() const = 0;
    virtual QString columnName(int column) const = 0;
    // The column's base table and declaration, when it has one.
    virtual ColumnOrigin origin(int column) const = 0;
    // True when running the statement may change data (not a plain query).
    virtual bool changesData() const = 0;

    virtual void bind(int index, const SqlValue& value) = 0;
    // A whole number, a real: bound as bind() binds them, without a
    // SqlValue made for them where the engine can.
    virtual void bindInteger(int index, qint64 value) { bind(index, SqlValue::integer(value)); }
    virtual void bindReal(int index, double value) { bind(index, SqlValue::real(value)); }
    // A text given as its UTF-8 bytes (a record cache's own form), copied
    // at the call. An engine that keeps UTF-8 takes them as they are; the
    // others take the text as bind() would.
    virtual void bindUtf8(int index, const char* bytes, qsizetype size)
    {
        bind(index, SqlValue::text(QString::fromUtf8(bytes, size)));
    }
    // A text as the UTF-8 bytes QString::toUtf8 gives for it, ending in a
    // zero byte at `size` and holding none before, which the caller keeps
    // where they are, unchanged, until the statement is bound anew,
    // cleared or goes: bound as bind() binds the text, without a copy
    // where the engine can.
    virtual void bindKeptUtf8(int index, const char* bytes, qsizetype size) = 0;
    // Runs the statement so that its rows come from the engine as they are
    // stepped, the first at once: until its last row is read (or it is
    // reset), the connection is the statement's, and any other use of it
    // first calls `finish`, which must read the rest. False, and nothing
    // run, where the engine does not do this (SQLite steps as it reads
    // anyway, and streams only apart), inside a transaction, or for a
    // statement that changes data. With `apart`, an engine that can runs
    // it on a connection of its own for such reads, leaving the connection
    // free (finish is then called when that one is wanted), and counts its
    // rows as it starts (streamRowCount).
    virtual bool stream(std::function<void()> finish, bool apart)
    {
        Q_UNUSED(finish);
        Q_UNUSED(apart);
        return false;
    }
    // The rows a stream started by stream() brings, when the engine
    // counted them at its start in the stream's own snapshot; -1 otherwise.
    virtual qint64 streamRowCount() const { return -1; }
    // Steps once: true on a row, false when done; raises a vb::Error with
    // the provider's number (ProviderError's mapping) on failure.
    virtual bool step() = 0;
    // Steps once a statement that changes data, run inside a group
    // (Savepoint) that undoes the whole of it on any failure before
    // anything else runs on the connection: an engine that runs each
    // statement of a transaction in a savepoint of its own, so that its
    // failure undoes it alone and leaves the transaction usable
    // (PostgreSQL), runs it without one. Otherwise as step().
    virtual bool stepInGroup() { return step(); }
    // Back to before the first step; bound values stay.
    virtual void reset() = 0;
    virtual void clearBindings() = 0;

    // Column `column` of the current row.
    virtual SqlValue value(int column) const = 0;
    // The first `count` columns of the current row, in one call.
    virtual void readCells(EngineCell* cells, int count) const = 0;
    // The rows the last run of this statement inserted, changed or deleted.
    virtual qint64 changes() const = 0;
};

}  // namespace ado
