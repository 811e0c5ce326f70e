#pragma once

#include <QByteArray>
#include <QString>

struct sqlite3;

namespace ado {

// The checks a database file passes before the program works on it, and how
// SQLite is to open it. Each failure raises the refusal of the file
// (raiseDatabaseFileRefusal: a FailureMeaning that DatabaseOf names the file
// of), before anything is written to it.
namespace DatabaseFile {

// Refuses a file SQLite cannot use before SQLite touches it: one that cannot
// be read, an empty one (SQLite would take it for a new database and the
// first write would make one there), one in the old Jet format, one that is
// no SQLite database (damaged, when a SQLite log lies beside it: its first
// page was overwritten).
void checkBeforeOpen(const QString& path);

// False when this process may not write the file or the folder that holds
// it (where SQLite keeps its side files).
bool isWritable(const QString& path);

// True when a write-ahead log ("-wal") with records in it lies beside the
// file but SQLite cannot read it in place: its index ("-shm") is missing and
// cannot be made, as the folder may not be written.
bool logUnreadableInPlace(const QString& path);

// The name to give sqlite3_open_v2 with SQLITE_OPEN_URI: the file itself, or,
// opened read-only in a folder without the side files a WAL database is read
// through (which cannot be made there), the file as one that nothing changes.
// Raises when that would pass over the records of a log (logUnreadableInPlace).
QByteArray openName(const QString& path, bool readOnly);

// True when an SQLite connection of a process on this machine (this one
// included) holds the file open: a lock on the file's lock bytes, or on
// those of its "-shm", which a connection in WAL mode keeps for as long as
// it has the file open. Side files beside a file no connection holds are
// what a program left at its end or in a crash. Only looks: nothing is
// written and no lock is taken.
bool heldOpen(const QString& path);

// Refuses a file that fails SQLite's quick check on the connection, or
// whose structure SQLite cannot read (DatabaseFileDamaged). A lock another
// program held past the busy timeout raises AdoErr::Locked; any other
// failure of the check refuses the file as one that cannot be read.
void checkIntact(sqlite3* db, const QString& path);

// The quick check of the file read so that nothing in it or beside it
// changes (UntouchedReading, a log beside its index read in place): a file
// refused keeps every byte, its side files too, and none is made or
// removed. Every record is checked, those still in a log (a crash's last
// ones) too. A file that changed while it was read is checked again.
void checkUntouched(const QString& path);

}  // namespace DatabaseFile

}  // namespace ado
