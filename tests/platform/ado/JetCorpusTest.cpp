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
//
// Each file runs twice: straight on a SQLite handle, and through the
// data-access objects the windows use (Connection::Execute for statements,
// Recordset::Open for queries).

#include "AdoTestDatabase.h"
#include "JetTestDatabase.h"

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Decimal.h"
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

QString loadText(const Corpus& corpus)
{
    const QStringList loads = corpus.loads.isEmpty()
        ? QStringList{QStringLiteral("db/schema.sql"), QStringLiteral("db/seed.sql"),
                      QStringLiteral("tests/platform/ado/corpus/fixture.sql")}
        : corpus.loads;
    QString text;
    for (const QString& load : loads) {
        QFile file(JetTestDatabase::sourcePath(load));
        if (!file.open(QIODevice::ReadOnly))
            throw vb::Error(53, QStringLiteral("cannot read %1").arg(file.fileName()));
        text += QString::fromUtf8(file.readAll()) + QLatin1Char('\n');
    }
    return text;
}

// A value read through a recordset, written as the raw runs write theirs.
QString variantText(const vb::Variant& value)
{
    if (value.isNull() || value.isEmpty())
        return QStringLiteral("NULL");
    if (value.isString()) {
        QString text = value.string();
        text.replace(QLatin1Char('\''), QLatin1String("''"));
        return QLatin1Char('\'') + text + QLatin1Char('\'');
    }
    if (value.isBoolean())
        return value.boolean() ? QStringLiteral("-1") : QStringLiteral("0");
    if (value.isNumeric())
        return vb::doubleToText(value.number());
    return vb::CStr(value);
}

// Runs statements through the data-access objects on a database file.
class AdoRunner {
public:
    explicit AdoRunner(const QString& schema) : m_db(schema) { m_connection.Open(m_db.connectionString()); }

    JetTestDatabase::Result run(const QString& sql)
    {
        JetTestDatabase::Result result;
        if (!sql.trimmed().startsWith(QLatin1String("select"), Qt::CaseInsensitive)) {
            m_connection.Execute(sql);
            return result;
        }
        ado::Recordset records;
        records.Open(sql, m_connection, ado::adOpenStatic, ado::adLockReadOnly);
        for (int i = 0; i < records.fieldCount(); ++i)
            result.columns << records.fieldInfo(i).name;
        for (; !records.IsEOF(); records.MoveNext()) {
            QStringList row;
            for (int i = 0; i < records.fieldCount(); ++i)
                row << variantText(records.value(i));
            result.rows << row.join(QLatin1String(" | "));
        }
        return result;
    }

private:
    AdoTestDatabase m_db;
    ado::Connection m_connection;
};

enum class Engine { Sqlite, Ado };

class JetCorpus : public testing::TestWithParam<std::tuple<std::string, Engine>> {};

TEST_P(JetCorpus, GivesTheOldEnginesResults)
{
    const auto& [name, engine] = GetParam();
    const QString path = corpusFolder() + QLatin1Char('/') + QString::fromStdString(name) + QLatin1String(".corpus");
    const Corpus corpus = readCorpus(path);
    ASSERT_FALSE(corpus.cases.empty()) << qPrintable(path);

    std::function<JetTestDatabase::Result(const QString&)> run;
    std::unique_ptr<JetTestDatabase> sqlite;
    std::unique_ptr<AdoRunner> ado;
    if (engine == Engine::Sqlite) {
        sqlite = std::make_unique<JetTestDatabase>();
        sqlite->exec(loadText(corpus));
        run = [&](const QString& sql) { return sqlite->run(sql); };
    } else {
        ado = std::make_unique<AdoRunner>(loadText(corpus));
        run = [&](const QString& sql) { return ado->run(sql); };
    }
    auto& db = run;

    for (const Case& c : corpus.cases) {
        SCOPED_TRACE(qPrintable(QStringLiteral("%1:%2 %3\n%4").arg(path).arg(c.line).arg(c.title, c.sql)));
        ASSERT_FALSE(c.expected.isEmpty()) << "a case without an expected result";
        const QString& first = c.expected.first();
        if (first.startsWith(QLatin1String("error:"))) {
            const QString words = first.mid(6).trimmed();
            try {
                db(c.sql);
                ADD_FAILURE() << "ran, but should fail with: " << qPrintable(words);
            } catch (const vb::Error& e) {
                EXPECT_TRUE(e.description().contains(words, Qt::CaseInsensitive))
                    << "failed with: " << qPrintable(e.description());
            }
            continue;
        }
        JetTestDatabase::Result result;
        try {
            result = db(c.sql);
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

INSTANTIATE_TEST_SUITE_P(Corpus, JetCorpus,
                         testing::Combine(testing::ValuesIn(corpusFiles()),
                                          testing::Values(Engine::Sqlite, Engine::Ado)),
                         [](const testing::TestParamInfo<std::tuple<std::string, Engine>>& info) {
                             std::string name = std::get<0>(info.param);
                             for (char& ch : name) {
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             }
                             return name + (std::get<1>(info.param) == Engine::Ado ? "_throughRecordset" : "_onSqlite");
                         });

}  // namespace
