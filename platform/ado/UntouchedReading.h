#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace ado {

// How SQLite is to open a database file to read it so that nothing in the
// file or beside it changes: no side file is made, written or removed, and
// no log is written back into the file.
//
// A program that has the file open (DatabaseFile::heldOpen) is read through
// its own side files, under SQLite's locks, so that its writes meanwhile
// change nothing of what is read; SQLite keeps its readers' marks there.
// Otherwise what lies beside the file was left by a program's end or crash
// and stays as it is: a rollback journal ("-journal") with something in it,
// or a log ("-wal") with records in it and no index ("-shm") beside it, is
// read with the file as a copy of our own in the temporary folder; a log
// beside its index is read in place with the index opened read-only (which
// SQLite then does not trust: it reads the log itself into memory), or
// copied as well when so asked; the file alone is read as one that nothing
// changes.
class UntouchedReading {
public:
    // What becomes of a log with records in it that lies beside its index.
    enum class IndexedLog { ReadInPlace, Copied };

    // Raises the refusal DatabaseFileNotCopied when a copy is needed and
    // cannot be made.
    UntouchedReading(const QString& path, IndexedLog indexedLog);
    // The copy goes, silently.
    ~UntouchedReading();
    UntouchedReading(const UntouchedReading&) = delete;
    UntouchedReading& operator=(const UntouchedReading&) = delete;

    // The name and the flags to give sqlite3_open_v2 (SQLITE_OPEN_URI among
    // them): a copy of our own is opened to be written (a journal's change
    // is undone there), anything else only to be read.
    const QByteArray& name() const { return m_name; }
    int flags() const;

    // Removes the copy, once every connection to it is closed. Says what
    // became of it: "The copy of <file> made in <folder> to read it was
    // removed.", or that it could not be, naming the folder; "" when the
    // file was read where it is.
    QString removeCopy();

private:
    // Copies the file and its side files of `logs` ("-wal", "-journal")
    // into a folder of our own: the name of the copy.
    QString copyWithLogs(const QStringList& logs);

    QString m_path;
    std::unique_ptr<QTemporaryDir> m_copy;
    QByteArray m_name;
};

}  // namespace ado
