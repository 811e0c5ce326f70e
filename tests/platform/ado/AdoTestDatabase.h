#pragma once

#include <QString>
#include <QTemporaryDir>

#include <functional>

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
    // A table with a column of every type the schema uses, and three rows:
    // A-001 (all filled), a-002 (Nulls), B-003.
    static QString invoiceSchema();

private:
    QTemporaryDir m_dir;
};

// The number of the vb::Error a step raises (0 when it raises none), and
// its description.
int errorNumberOf(const std::function<void()>& step, QString* description = nullptr);
