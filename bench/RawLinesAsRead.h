#pragma once

// What a window's save of a record read before does besides writing its
// lines, by hand against raw SQLite, for the line saves' floors: inside the
// save's transaction the record's header row held (an UPDATE of its key to
// itself, prepared once), the record's stored lines read (prepared once)
// and compared as a set of rows with the ones kept from the read before;
// after the write, the lines read once more and kept for the next save.
//
// A row is kept as its raw column values end to end (each value's SQLite
// type, then an integer's or a real's 8 bytes, or a text's or blob's
// length and bytes): exact where the window keeps a digest of each row,
// and cheaper, as nothing is hashed or sorted. The rows are compared in
// the order read, each against the kept row at its place; from the first
// that differs on, the rest are compared as sets (sorted), so rows that
// come in another order are no change, as for the window.
#include "AdoBenchSupport.h"

#include <QString>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

// Whether a line save's floor also does the work of a save of a record
// read before (RawLinesAsRead), or writes its lines alone.
enum class LinesAsReadWork { Without, HeldAndReadBack };

class RawLinesAsRead {
public:
    // The header row of `headerTable` whose `headerKey` is `key`; the lines
    // of `linesSql`, its one mark the same key.
    RawLinesAsRead(sqlite3* db, const QString& headerTable, const QString& headerKey, const QString& linesSql,
                   const QString& key)
        : m_db(db), m_key(key.toUtf8()),
          m_hold(prepare(db, QStringLiteral("UPDATE %1 SET %2 = %2 WHERE %2 = ?").arg(headerTable, headerKey))),
          m_lines(prepare(db, linesSql))
    {
        // Bound once: a reset keeps the bindings.
        for (sqlite3_stmt* s : {m_hold, m_lines})
            sqlite3_bind_text(s, 1, m_key.constData(), int(m_key.size()), SQLITE_STATIC);
    }
    ~RawLinesAsRead()
    {
        sqlite3_finalize(m_hold);
        sqlite3_finalize(m_lines);
    }
    RawLinesAsRead(const RawLinesAsRead&) = delete;
    RawLinesAsRead& operator=(const RawLinesAsRead&) = delete;

    // Reads the stored lines and keeps them: the window's load before the
    // first save, and each save's read after its write.
    void take()
    {
        m_kept.clear();
        m_keptEnds.clear();
        while (sqlite3_step(m_lines) == SQLITE_ROW)
            keepRow(m_lines, 0);
        sqlite3_reset(m_lines);
    }
    void readBack() { take(); }

    // Holds the header row; false when it is gone.
    bool hold()
    {
        return stepToEnd(m_hold) == SQLITE_DONE && sqlite3_changes(m_db) == 1;
    }

    // The check of a save, first in its transaction: the header held, the
    // stored lines read and compared with the kept ones. False where the
    // window's save is refused.
    bool check()
    {
        if (!hold())
            return false;
        beginCompare();
        while (sqlite3_step(m_lines) == SQLITE_ROW)
            compareRow(m_lines, 0);
        sqlite3_reset(m_lines);
        return endCompare();
    }

    // The same comparison over the rows of a read of the caller's own that
    // gives the lines' columns from `first` on, in the lines' order.
    void beginCompare()
    {
        m_compared = 0;
        m_apart = false;
        m_other.clear();
        m_otherEnds.clear();
    }
    void compareRow(sqlite3_stmt* read, int first)
    {
        if (!m_apart) {
            m_row.clear();
            appendRow(m_row, read, first);
            if (m_compared < m_keptEnds.size() && keptRow(m_compared) == m_row) {
                ++m_compared;
                return;
            }
            m_apart = true;
            m_other.append(m_row);
            m_otherEnds.push_back(m_other.size());
            return;
        }
        appendRow(m_other, read, first);
        m_otherEnds.push_back(m_other.size());
    }
    // True when the rows read are the kept ones, as a set.
    bool endCompare() const
    {
        if (!m_apart)
            return m_compared == m_keptEnds.size();
        std::vector<std::string_view> kept = rowsOf(m_kept, m_keptEnds, m_compared);
        std::vector<std::string_view> read = rowsOf(m_other, m_otherEnds, 0);
        if (kept.size() != read.size())
            return false;
        std::sort(kept.begin(), kept.end());
        std::sort(read.begin(), read.end());
        return kept == read;
    }

    size_t keptRows() const { return m_keptEnds.size(); }

private:
    // The row's values from column `first` on, appended to `to`.
    static void appendRow(std::string& to, sqlite3_stmt* read, int first)
    {
        const int columns = sqlite3_column_count(read);
        for (int i = first; i < columns; ++i) {
            const int type = sqlite3_column_type(read, i);
            to.push_back(char(type));
            switch (type) {
            case SQLITE_INTEGER: appendBytes(to, sqlite3_column_int64(read, i)); break;
            case SQLITE_FLOAT: appendBytes(to, sqlite3_column_double(read, i)); break;
            case SQLITE_TEXT:
            case SQLITE_BLOB: {
                const void* bytes = type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(read, i))
                                                        : sqlite3_column_blob(read, i);
                const int size = sqlite3_column_bytes(read, i);
                appendBytes(to, size);
                to.append(static_cast<const char*>(bytes), size_t(size));
                break;
            }
            default: break;  // Null
            }
        }
    }
    template <typename T>
    static void appendBytes(std::string& to, T value)
    {
        char bytes[sizeof value];
        std::memcpy(bytes, &value, sizeof value);
        to.append(bytes, sizeof value);
    }

    void keepRow(sqlite3_stmt* read, int first)
    {
        appendRow(m_kept, read, first);
        m_keptEnds.push_back(m_kept.size());
    }
    // Row `r` of rows kept end to end in `rows`, each ending at its place
    // in `ends`.
    static std::string_view rowOf(const std::string& rows, const std::vector<size_t>& ends, size_t r)
    {
        const size_t start = r ? ends[r - 1] : 0;
        return std::string_view(rows).substr(start, ends[r] - start);
    }
    static std::vector<std::string_view> rowsOf(const std::string& rows, const std::vector<size_t>& ends, size_t from)
    {
        std::vector<std::string_view> each;
        for (size_t r = from; r < ends.size(); ++r)
            each.push_back(rowOf(rows, ends, r));
        return each;
    }
    std::string_view keptRow(size_t r) const { return rowOf(m_kept, m_keptEnds, r); }

    sqlite3* m_db;
    QByteArray m_key;
    sqlite3_stmt* m_hold;
    sqlite3_stmt* m_lines;
    // The kept rows end to end, and where each ends.
    std::string m_kept;
    std::vector<size_t> m_keptEnds;
    // A comparison under way: the rows found alike so far, the row read,
    // and from the first that differs on, the rows read.
    size_t m_compared = 0;
    bool m_apart = false;
    std::string m_row;
    std::string m_other;
    std::vector<size_t> m_otherEnds;
};

}  // namespace bench
