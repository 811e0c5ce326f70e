// Runs the corpus: the program's SQL texts, each with the result the old
// engine gives, against a small database whose rows hold the traps (Thai
// names, "03" months, "1,234.50" amounts, Nulls, mixed letter case, a
// Buddhist-era 29/02).
//
// The corpus files are read by JetCorpusFile (their format is described there).
//
// Each file runs twice: straight on a SQLite handle, and through the
// data-access objects the windows use (Connection::Execute for statements,
// Recordset::Open for queries).

#include "AdoTestDatabase.h"
#include "JetCorpusFile.h"
#include "JetTestDatabase.h"

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Decimal.h"
#include "platform/vb/Error.h"

#include <gtest/gtest.h>

namespace {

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
    const QString path = JetCorpusFile::folder() + QLatin1Char('/') + QString::fromStdString(name) + QLatin1String(".corpus");
    const JetCorpusFile corpus = JetCorpusFile::read(path);
    ASSERT_FALSE(corpus.cases.empty()) << qPrintable(path);

    std::function<JetTestDatabase::Result(const QString&)> run;
    std::unique_ptr<JetTestDatabase> sqlite;
    std::unique_ptr<AdoRunner> ado;
    if (engine == Engine::Sqlite) {
        sqlite = std::make_unique<JetTestDatabase>();
        sqlite->exec(corpus.loadText());
        run = [&](const QString& sql) { return sqlite->run(sql); };
    } else {
        ado = std::make_unique<AdoRunner>(corpus.loadText());
        run = [&](const QString& sql) { return ado->run(sql); };
    }
    const auto& db = run;

    for (const JetCorpusCase& c : corpus.cases) {
        SCOPED_TRACE(qPrintable(QStringLiteral("%1:%2 %3\n%4").arg(path).arg(c.line).arg(c.title, c.sql)));
        c.check(db, Qt::CaseSensitive);
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, JetCorpus,
                         testing::Combine(testing::ValuesIn(JetCorpusFile::names()),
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
