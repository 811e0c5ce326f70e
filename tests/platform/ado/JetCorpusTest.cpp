// Runs the corpus: the program's SQL texts, each with the result the old
// engine gives, against a small database whose rows hold the traps (Thai
// names, "03" months, "1,234.50" amounts, Nulls, mixed letter case, a
// Buddhist-era 29/02).
//
// A corpus file (tests/platform/ado/corpus/*.corpus) holds cases run in
// order on one fresh database:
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

#include "JetTestDatabase.h"

#include "platform/vb/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

struct Case {
    QString title;
    QString sql;
    QStringList expected;
    int line = 0;
};

struct Corpus {
    QStringList loads;
    std::vector<Case> cases;
};

QString corpusFolder()
{
    return JetTestDatabase::sourcePath(QStringLiteral("tests/platform/ado/corpus"));
}

Corpus readCorpus(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw vb::Error(53, QStringLiteral("cannot read %1").arg(path));
    Corpus corpus;
    Case* current = nullptr;
    bool inExpected = false;
    int number = 0;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        ++number;
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1Char('#')))
            continue;
        if (trimmed.startsWith(QLatin1String("@load "))) {
            corpus.loads << trimmed.mid(6).trimmed();
        } else if (trimmed.startsWith(QLatin1String("==="))) {
            corpus.cases.push_back({trimmed.mid(3).trimmed(), QString(), QStringList(), number});
            current = &corpus.cases.back();
            inExpected = false;
        } else if (!current) {
            continue;
        } else if (trimmed == QLatin1String("---") && !inExpected) {
            inExpected = true;
        } else if (inExpected) {
            if (!trimmed.isEmpty())
                current->expected << trimmed;
        } else if (!trimmed.isEmpty()) {
            current->sql += (current->sql.isEmpty() ? QString() : QStringLiteral("\n")) + line;
        }
    }
    return corpus;
}

std::vector<std::string> corpusFiles()
{
    std::vector<std::string> names;
    const QStringList files = QDir(corpusFolder()).entryList({QStringLiteral("*.corpus")}, QDir::Files, QDir::Name);
    for (const QString& name : files)
        names.push_back(QFileInfo(name).completeBaseName().toStdString());
    return names;
}

class JetCorpus : public testing::TestWithParam<std::string> {};

TEST_P(JetCorpus, GivesTheOldEnginesResults)
{
    const QString path = corpusFolder() + QLatin1Char('/') + QString::fromStdString(GetParam()) + QLatin1String(".corpus");
    const Corpus corpus = readCorpus(path);
    ASSERT_FALSE(corpus.cases.empty()) << qPrintable(path);

    JetTestDatabase db;
    const QStringList loads = corpus.loads.isEmpty()
        ? QStringList{QStringLiteral("db/schema.sql"), QStringLiteral("db/seed.sql"),
                      QStringLiteral("tests/platform/ado/corpus/fixture.sql")}
        : corpus.loads;
    for (const QString& load : loads)
        db.load(load);

    for (const Case& c : corpus.cases) {
        SCOPED_TRACE(qPrintable(QStringLiteral("%1:%2 %3\n%4").arg(path).arg(c.line).arg(c.title, c.sql)));
        ASSERT_FALSE(c.expected.isEmpty()) << "a case without an expected result";
        const QString& first = c.expected.first();
        if (first.startsWith(QLatin1String("error:"))) {
            const QString words = first.mid(6).trimmed();
            try {
                db.run(c.sql);
                ADD_FAILURE() << "ran, but should fail with: " << qPrintable(words);
            } catch (const vb::Error& e) {
                EXPECT_TRUE(e.description().contains(words, Qt::CaseInsensitive))
                    << "failed with: " << qPrintable(e.description());
            }
            continue;
        }
        JetTestDatabase::Result result;
        try {
            result = db.run(c.sql);
        } catch (const vb::Error& e) {
            ADD_FAILURE() << "failed: " << qPrintable(e.description());
            continue;
        }
        if (first == QLatin1String("ok"))
            continue;
        QStringList expectedRows = c.expected;
        if (first.startsWith(QLatin1String("columns:"))) {
            EXPECT_EQ(result.columns.join(QLatin1String(" | ")).toStdString(),
                      first.mid(8).trimmed().toStdString());
            expectedRows.removeFirst();
        }
        if (expectedRows == QStringList{QStringLiteral("(no rows)")})
            expectedRows.clear();
        EXPECT_EQ(result.rows.join(QLatin1Char('\n')).toStdString(), expectedRows.join(QLatin1Char('\n')).toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, JetCorpus, testing::ValuesIn(corpusFiles()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             for (char& ch : name) {
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             }
                             return name;
                         });

}  // namespace
