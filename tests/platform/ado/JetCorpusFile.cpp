/*
 * Turns corpus text files into cases and judges a statement's result against them. read() parses a
 * file, loadText() gathers the scripts for its database, and check() runs one case through a
 * function the caller supplies, so the same cases can test different ways of running SQL.
 * Unreadable files raise vb::Error 53, while a differing result becomes a GoogleTest failure.
 */
#include "JetCorpusFile.h"

#include "JetTestDatabase.h"

#include "platform/vb/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

QString JetCorpusFile::folder()
{
    return JetTestDatabase::sourcePath(QStringLiteral("tests/platform/ado/corpus"));
}

// Walks the lines with two pieces of state: current, null until the first title, and inExpected,
// set by "---". "#" and "@load" lines are recognised anywhere, even inside a statement. Other text
// before the first title is skipped.
JetCorpusFile JetCorpusFile::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw vb::Error(53, QStringLiteral("cannot read %1").arg(path));
    JetCorpusFile corpus;
    JetCorpusCase* current = nullptr;
    bool inExpected = false;
    int number = 0;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // Counted before comments are skipped, so a case's line is the real position of its title
        // in the file, starting at 1.
        ++number;
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1Char('#')))
            continue;
        if (trimmed.startsWith(QLatin1String("@load "))) {
            corpus.loads << trimmed.mid(6).trimmed();
        } else if (trimmed.startsWith(QLatin1String("==="))) {
            corpus.cases.push_back({trimmed.mid(3).trimmed(), QString(), QStringList(), number});
            // Taken again after each push_back, because a growing vector may move its elements and
            // leave the old pointer dangling.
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
            // Adds the untrimmed line, so indentation inside the statement survives; blank lines
            // are dropped.
            current->sql += (current->sql.isEmpty() ? QString() : QStringLiteral("\n")) + line;
        }
    }
    return corpus;
}

std::vector<std::string> JetCorpusFile::names()
{
    std::vector<std::string> names;
    const QStringList files = QDir(folder()).entryList({QStringLiteral("*.corpus")}, QDir::Files, QDir::Name);
    for (const QString& name : files)
        names.push_back(QFileInfo(name).completeBaseName().toStdString());
    return names;
}

QString JetCorpusFile::loadText() const
{
    // A single @load replaces the whole default list.
    const QStringList files = loads.isEmpty()
        ? QStringList{QStringLiteral("db/schema.sql"), QStringLiteral("db/seed.sql"),
                      QStringLiteral("tests/platform/ado/corpus/fixture.sql")}
        : loads;
    QString text;
    for (const QString& load : files) {
        QFile file(JetTestDatabase::sourcePath(load));
        if (!file.open(QIODevice::ReadOnly))
            throw vb::Error(53, QStringLiteral("cannot read %1").arg(file.fileName()));
        // The added newline keeps a script that ends in a "--" comment from swallowing the first
        // line of the next.
        text += QString::fromUtf8(file.readAll()) + QLatin1Char('\n');
    }
    return text;
}

void JetCorpusCase::check(const std::function<JetTestDatabase::Result(const QString&)>& run,
                          Qt::CaseSensitivity columnNames) const
{
    ASSERT_FALSE(expected.isEmpty()) << "a case without an expected result";
    const QString& first = expected.first();
    if (first.startsWith(QLatin1String("error:"))) {
        const QString words = first.mid(6).trimmed();
        try {
            run(sql);
            // Records the failure without throwing, so the catch below is not entered.
            ADD_FAILURE() << "ran, but should fail with: " << qPrintable(words);
        } catch (const vb::Error& e) {
            EXPECT_TRUE(e.description().contains(words, Qt::CaseInsensitive))
                << "failed with: " << qPrintable(e.description());
        }
        return;
    }
    JetTestDatabase::Result result;
    try {
        result = run(sql);
    } catch (const vb::Error& e) {
        ADD_FAILURE() << "failed: " << qPrintable(e.description());
        return;
    }
    if (first == QLatin1String("ok"))
        return;
    QStringList expectedRows = expected;
    if (first.startsWith(QLatin1String("columns:"))) {
        const QString want = first.mid(8).trimmed();
        const QString got = result.columns.join(QLatin1String(" | "));
        // columnNames decides whether names differing only in case match; the inner EXPECT_EQ then
        // serves to print both texts.
        if (got.compare(want, columnNames) != 0) {
            EXPECT_EQ(got.toStdString(), want.toStdString());
        }
        expectedRows.removeFirst();
    }
    // Tested after the columns line is removed, so "(no rows)" works with or without one.
    if (expectedRows == QStringList{QStringLiteral("(no rows)")})
        expectedRows.clear();
    // Rows are compared as one text, so their order counts.
    EXPECT_EQ(result.rows.join(QLatin1Char('\n')).toStdString(), expectedRows.join(QLatin1Char('\n')).toStdString());
}
