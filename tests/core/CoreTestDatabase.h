#pragma once

#include <QStringList>
#include <QTemporaryDir>

// A fresh database in a temporary program folder, opened as gConnection
// through its data-link file, with the given statements run on it.
class CoreTestDatabase {
public:
    explicit CoreTestDatabase(const QStringList& statements = {});
    ~CoreTestDatabase();
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_savedPath;
};
