#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh database in a temporary folder for one test: the schema given
// (or the shipped one), a data-link file beside it naming it, and the
// connection string that reads that file.
class AdoTestDatabase {
public:
    explicit AdoTestDatabase(const QString& schemaSql = {});

    QString folder() const { return m_dir.path(); }
    QString databasePath() const;
    QString dataLinkPath() const;
    QString connectionString() const { return QStringLiteral("FILE NAME=") + dataLinkPath(); }

    // Runs SQL straight on the file, as another program would.
    void run(const QString& sql) const;
    // The first column of the first row of a query, as text ("" for none).
    QString scalar(const QString& sql) const;

    // The text of the shipped empty database.
    static QString shippedSchema();

private:
    QTemporaryDir m_dir;
};
