#pragma once

#include "JetTestDatabase.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

// A corpus file (corpus/*.corpus): the program's SQL texts, each with the
// result the old engine gives, run in order on one fresh database.
//   @load <file>      SQLite scripts that make the database (paths from the
//                     source root); without any, db/schema.sql,
//                     db/seed.sql and tests/platform/ado/corpus/fixture.sql
//   === <title>
//   <the statement, on one or more lines>
//   ---
//   columns: a | b    (optional) the column names
//   <rows>            values joined by " | ": NULL, numbers, 'texts'
//   (no rows)         an empty result
//   ok                runs, result not checked
//   error: <words>    fails with a message holding these words
// Lines starting with "#" are comments.
struct JetCorpusCase {
    QString title;
    QString sql;
    QStringList expected;
    int line = 0;

    // Runs the case and reports (as GoogleTest failures) where its result
    // differs from the expected one; column names compared with the given
    // sensitivity to letter case.
    void check(const std::function<JetTestDatabase::Result(const QString&)>& run,
               Qt::CaseSensitivity columnNames) const;
};

struct JetCorpusFile {
    QStringList loads;
    std::vector<JetCorpusCase> cases;

    static QString folder();
    static JetCorpusFile read(const QString& path);
    // The corpus names (file names without ".corpus"), in order.
    static std::vector<std::string> names();
    // The text of the scripts the corpus loads, one after the other.
    QString loadText() const;
};
