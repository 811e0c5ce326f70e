#pragma once

#include "platform/vb/Variant.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ado {
class Connection;
class ForwardRead;
}  // namespace ado

// What a window read of one record's rows in a table of lines (or links),
// kept so that the record's save or delete can tell whether another
// machine changed them since. A window that writes a record's lines by
// replacing them would otherwise put back lines another machine corrected
// meanwhile, under a header whose totals no longer match them, or write
// lines for a record another machine deleted.
//
// The window takes the lines when it shows a record (take()); its save or
// delete calls check() inside the transaction that writes, before the
// first row is written: the record's header row is held there until the
// transaction ends (another save or delete of the same record waits for
// it; saves of other records do not), and the whole save is refused with
// the provider's "changed by another program" failure when the header row
// is gone or the stored lines are no longer the ones taken. The lines are
// compared as a set of rows, each with every column the query gives: what
// is kept of a row is a 128-bit digest of its cells as the engine gives
// them (each cell's kind and its number, or a text's bytes), keyed afresh
// in each run of the program, taken in the read's own pass; no copy of the
// rows.
//
// Every value reaches the database as a bound parameter; the names come
// from code.
class LinesAsRead {
public:
    struct Source {
        QString headerTable;  // "PND1"
        QString headerKey;    // its key column, "ID"
        // The record's lines, their "?" marks filled by the values given
        // to take().
        QString linesSql;
    };

    explicit LinesAsRead(Source source);
    ~LinesAsRead();
    LinesAsRead(LinesAsRead&&) noexcept;
    LinesAsRead& operator=(LinesAsRead&&) noexcept;

    // Reads and keeps the stored lines of the record whose header has the
    // key `key`, the lines query's marks filled by `lines` (none: the key).
    // A record without a line is kept as one without a line.
    void take(ado::Connection& connection, const vb::Variant& key, std::vector<vb::Variant> lines = {});
    // The same from rows read elsewhere through the lines query itself
    // (the window's own load): begin, every row of the read, then end.
    void begin(const vb::Variant& key, std::vector<vb::Variant> lines = {});
    void add(const ado::ForwardRead& row);
    void end();
    // Nothing kept (no record shown, or a new one): check() passes. A read
    // begun and not ended (it failed) keeps nothing either, but check()
    // refuses then: the lines shown are not the stored ones.
    void forget();
    bool holds() const { return m_kept.has_value(); }
    // The key of the record kept; Empty when none.
    vb::Variant key() const { return m_kept ? m_kept->key : vb::Variant(); }

    // See the class comment: inside the caller's transaction, before the
    // record's rows are written or deleted; `deleting` words the refusal.
    // Nothing kept: passes without reading.
    void check(ado::Connection& connection, bool deleting = false) const;

    // After the record's rows were written, inside the same transaction:
    // reads the record's lines as now stored, to keep in place of those
    // taken once the save is done (keepWritten()); a save that is undone
    // keeps the lines taken before (dropWritten()).
    void readWritten(ado::Connection& connection, const vb::Variant& key, std::vector<vb::Variant> lines = {});
    void keepWritten();
    void dropWritten() { m_written.reset(); }

private:
    struct RowDigest {
        quint64 first = 0;
        quint64 second = 0;
        auto operator<=>(const RowDigest&) const = default;
    };
    struct Kept {
        vb::Variant key;
        std::vector<vb::Variant> lines;  // the lines query's values
        std::vector<RowDigest> rows;     // each row's digest, sorted
    };
    static Kept keptOf(const vb::Variant& key, std::vector<vb::Variant> lines);
    std::vector<RowDigest> readRows(ado::Connection& connection, const Kept& kept) const;
    RowDigest digestOf(const ado::ForwardRead& read) const;

    Source m_source;
    QString m_holdHeader;
    std::optional<Kept> m_kept;
    std::optional<Kept> m_taking;
    std::optional<Kept> m_written;
    // A row's values laid end to end, its room kept from row to row.
    mutable std::string m_row;
    // The check's read, prepared once while the connection's database stays.
    mutable std::unique_ptr<ado::ForwardRead> m_read;
};
