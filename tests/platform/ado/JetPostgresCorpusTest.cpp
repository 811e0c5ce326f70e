// Runs the dialect's corpus (corpus/*.corpus, as JetCorpusTest runs it on
// SQLite) on a PostgreSQL server: the shipped schema converted by
// postgresSchema, its rows and the corpus's fixture loaded, every statement
// translated for PostgreSQL and run on a raw libpq connection, with the
// same expected results. Column names compare ignoring letter case: the
// server gives names in the lower case of the converted schema.
//
// Needs the test server (KESTROVA_PG_SOCKET); skipped without it.

#include "JetCorpusFile.h"
#include "PgDialectDatabase.h"

#include "platform/vb/Error.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

// Cases that cannot give SQLite's result on PostgreSQL, by file and the
// start of their statement, with the reason. They still run, for what they
// change in the database.
struct KnownDifference {
    const char* file;
    const char* statement;
    const char* reason;
};

constexpr KnownDifference knownDifferences[] = {
    {"clauses", "SELECT  ReceiptNo, ReceiptName, ReceiptDate, IIF(ReceiptSale > 0",
     "an IIf whose branches are a number and a text has one type on PostgreSQL: both give texts ('1500')"},
    {"functions", "SELECT max(NAME) FROM CUSTOMER WHERE NAME LIKE 'acme%'",
     "'Acme Trading' and 'ACME trading' are equal ignoring letter case; which one max gives is the engine's choice"},
    {"ddl", "SELECT InvoiceId, InvoiceNo FROM Invoice WHERE InvoiceNo LIKE 'IV67%'",
     "an identity number taken by an INSERT that failed is not given back on PostgreSQL"},
    {"upgrade", "select max(ID) from BIHARKNATIJAI",
     "an identity number taken by an INSERT that failed is not given back on PostgreSQL"},
};

const KnownDifference* knownDifference(const std::string& file, const QString& sql)
{
    for (const KnownDifference& known : knownDifferences) {
        if (file == known.file && sql.trimmed().startsWith(QLatin1String(known.statement)))
            return &known;
    }
    return nullptr;
}

class JetPostgresCorpus : public testing::TestWithParam<std::string> {};

TEST_P(JetPostgresCorpus, GivesTheOldEnginesResults)
{
    if (PgDialectDatabase::socketFolder().isEmpty())
        GTEST_SKIP() << "no PostgreSQL test server (KESTROVA_PG_SOCKET is not set)";
    const std::string& name = GetParam();
    const QString path = JetCorpusFile::folder() + QLatin1Char('/') + QString::fromStdString(name) + QLatin1String(".corpus");
    const JetCorpusFile corpus = JetCorpusFile::read(path);
    ASSERT_FALSE(corpus.cases.empty()) << qPrintable(path);

    PgDialectDatabase db(QString::fromStdString(name));
    db.loadSqlite(corpus.loadText());
    const auto run = [&](const QString& sql) { return db.run(sql); };

    for (const JetCorpusCase& c : corpus.cases) {
        if (const KnownDifference* known = knownDifference(name, c.sql)) {
            std::cout << "[ known    ] " << name << ": " << known->reason << "\n";
            try {
                run(c.sql);
            } catch (const vb::Error&) {
            }
            continue;
        }
        SCOPED_TRACE(qPrintable(QStringLiteral("%1:%2 %3\n%4").arg(path).arg(c.line).arg(c.title, c.sql)));
        c.check(run, Qt::CaseInsensitive);
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, JetPostgresCorpus, testing::ValuesIn(JetCorpusFile::names()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             for (char& ch : name) {
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             }
                             return name + "_onPostgres";
                         });

}  // namespace
