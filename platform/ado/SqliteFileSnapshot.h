#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct sqlite3;

namespace ado {

class UntouchedReading;

// A database file read as one consistent whole: never written, its
// structure and rows read inside one read transaction, so that a program
// writing to the file meanwhile changes nothing of what is read. Records
// still in the file's write-ahead log ("-wal") beside it are read too, and
// a change a rollback journal ("-journal") was left to undo is not. When no
// program has the file open, nothing beside it is made or written: a side
// file keeps its bytes and its time (a log or journal with something in it
// is read with the file as a copy of our own; else the file is read alone,
// without SQLite's locks: end the programs that use it first). Only the
// side files of a program that has the file open are read through, where
// SQLite keeps its readers' marks. Every failure raises a vb::Error naming
// the file and, where one is being read, the table; a failure to open it
// also says what became of the copy made to read it.
class SqliteFileSnapshot {
public:
    // One entry of the file's own catalogue (sqlite_master), SQLite's
    // internal tables and the indexes it makes for keys left out.
    struct Entry {
        enum class Kind { Table, Index, View, Trigger };
        Kind kind;
        QString name;
        QString table;  // the table an index or trigger belongs to
        QString sql;    // the statement that made it, as the file keeps it
    };
    // A value as text: an integer in decimal, a real number in the shortest
    // form that reads back the same, a text as it is; nothing for Null.
    using Value = std::optional<QString>;

    // Refuses a file that is missing, is no SQLite database, or fails
    // SQLite's quick check; then starts the read transaction.
    explicit SqliteFileSnapshot(const QString& path);
    ~SqliteFileSnapshot();
    SqliteFileSnapshot(const SqliteFileSnapshot&) = delete;
    SqliteFileSnapshot& operator=(const SqliteFileSnapshot&) = delete;

    // Tables first, then indexes, views and triggers, each in the order they
    // were made.
    const std::vector<Entry>& entries() const { return m_entries; }

    // The highest auto-number each table with one has given out (SQLite's
    // sqlite_sequence, which remembers numbers of rows deleted since):
    // table and number.
    const std::vector<std::pair<QString, QString>>& sequences() const { return m_sequences; }

    // Ends the reading: the read transaction and the file are closed, and
    // the folder of our own the file was copied into to be read (with its
    // log or journal), when one was made, is removed. Says
    // what became of that copy: "The copy of <file> made in <folder> to
    // read it was removed.", or that it could not be, naming the folder;
    // "" when the file was read where it is. Nothing can be read after it;
    // the object's end does the same, silently.
    QString close();

    // The columns of a table, in their order.
    QStringList columns(const QString& table) const;

    // Calls `row` with each row of the table, its values in the order of
    // columns(table). Raises for a value held as binary data, which no
    // column of the program's holds, and for a text holding U+0000, which
    // no server stores.
    void readRows(const QString& table, const std::function<void(const std::vector<Value>&)>& row) const;

private:
    void readSequences();
    [[noreturn]] void fail(const QString& what) const;

    QString m_path;
    // How the file is read: in place, or as a copy of our own with its log
    // or journal (UntouchedReading, which copies any log with records).
    std::unique_ptr<UntouchedReading> m_reading;
    sqlite3* m_db = nullptr;
    std::vector<Entry> m_entries;
    std::vector<std::pair<QString, QString>> m_sequences;
};

}  // namespace ado
