#include "platform/ado/JetDialect.h"

#include "platform/ado/JetPostgres.h"
#include "platform/ado/SharedDatabase.h"

#include "platform/ado/JetDdlTranslator.h"
#include "platform/ado/JetFunctions.h"
#include "platform/ado/JetSyntaxError.h"
#include "platform/ado/JetThaiCollation.h"
#include "platform/ado/JetTokenizer.h"
#include "platform/ado/JetTranslator.h"
#include "platform/vb/Error.h"

#include <QHash>
#include <QMutex>

#include <sqlite3.h>

namespace ado::jet {

namespace {

// Translations by statement text. Statement texts are built by
// concatenation with values in them, so the cache is emptied when it grows
// past a limit.
struct Cache {
    static constexpr qsizetype Limit = 4096;

    QMutex mutex;
    QHash<QString, QString> translations;
};

Cache& cache()
{
    static Cache instance;
    return instance;
}

[[noreturn]] void raiseUntranslatable(const QString& sql, const JetSyntaxError& error)
{
    throw vb::Error(SyntaxErrorNumber,
                    QStringLiteral("The statement cannot be run: %1 (at character %2). The statement: %3")
                        .arg(error.reason())
                        .arg(error.position() + 1)
                        .arg(sql),
                    QStringLiteral("Kestrova SQL"));
}

}  // namespace

QString translate(const QString& sql, SharedDatabase* db)
{
    if (db && db->dialect() == SharedDatabase::Dialect::PostgreSql)
        return translate(sql, SqlTarget::Postgres);
    Cache& c = cache();
    {
        QMutexLocker lock(&c.mutex);
        const auto found = c.translations.constFind(sql);
        if (found != c.translations.cend())
            return *found;
    }
    try {
        JetTokenStream tokens(JetTokenizer::tokenize(sql));
        if (JetDdlTranslator::startsDdl(tokens.peek())) {
            // DDL runs rarely and may read the database's structure: never cached.
            return JetDdlTranslator(tokens, db).statements().join(QLatin1String(";\n"));
        }
        const QString translation = JetTranslator(tokens).statement();
        QMutexLocker lock(&c.mutex);
        if (c.translations.size() >= Cache::Limit)
            c.translations.clear();
        c.translations.insert(sql, translation);
        return translation;
    } catch (const JetSyntaxError& error) {
        raiseUntranslatable(sql, error);
    }
}

void registerFunctions(sqlite3* db)
{
    JetFunctions::registerOn(db);
    JetThaiCollation::registerOn(db);
    // An unknown name in double quotes must fail, not turn into a text:
    // "count([NoSuchColumn])" tells whether a column exists.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
}

int compareText(const QString& a, const QString& b)
{
    return JetThaiCollation::compare(a, b);
}

}  // namespace ado::jet
