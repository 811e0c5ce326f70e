#pragma once

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <map>

// Database files as a crash leaves them, a page of one overwritten, and
// what lies in and beside a file, to see that nothing changed.
namespace testsupport {

// Runs `sql` on the SQLite database file at `path` in WAL mode without a
// checkpoint and leaves the file, its "-wal" and its "-shm" as a power cut
// leaves them: the records of `sql` are in the log alone.
void LeaveInLogAsACrash(const QString& path, const QString& sql);

// Overwrites with zeros, in the file itself, the first root page of a table
// or an index (in the order of the file's catalogue) that its log holds no
// newer version of, so that the log cannot mend it. Returns that page's
// number (from 1).
int ZeroATablePage(const QString& path);

// Overwrites the file's first page (its header and the catalogue's root)
// with zeros: the file no longer reads as a database.
void ZeroTheFirstPage(const QString& path);

// Every file in the folder whose name starts with the file's (the file, its
// side files, anything made beside it), by name, with its bytes.
std::map<QString, QByteArray> FilesBeside(const QString& path);

// Success when the files and their bytes are the same; else both lists of
// names and sizes.
::testing::AssertionResult SameFiles(const std::map<QString, QByteArray>& before,
                                     const std::map<QString, QByteArray>& after);

}  // namespace testsupport
