#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// A program folder for one test: the database "Kestrova.db" made from the
// given SQL files of the source tree (the shipped schema and its rows by
// default), the data-link file naming it, and the message catalogue of
// appdir/. The program folder (os::App, gAppPath) points here while the
// object lives; gConnection is left to the test.
class ShellTestFolder {
public:
    explicit ShellTestFolder(const QStringList& sqlFiles = {QStringLiteral("db/schema.sql"),
                                                            QStringLiteral("db/seed.sql")});
    ~ShellTestFolder();

    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    QString databasePath() const { return filePath(QStringLiteral("Kestrova.db")); }

    // Runs SQL straight on the database file, as another program would.
    void run(const QString& sql) const;
    // The first column of the first row, as text ("" for none or Null).
    QString scalar(const QString& sql) const;
    // The SQL of every table and index, to see whether anything changed.
    QString schemaText() const;

    // A user of LOGIN with the digest of the password.
    void addUser(const QString& name, const QString& password, const QString& fullName, bool admin) const;

    // Opens gConnection on the data-link file, as the main window does.
    void openConnection() const;

    // A file of the source tree, read as UTF-8.
    static QString sourceText(const QString& relative);
    // Runs SQL on any database file (made when missing).
    static void runOn(const QString& databasePath, const QString& sql);

private:
    QTemporaryDir m_dir;
    QString m_savedAppPath;
};
