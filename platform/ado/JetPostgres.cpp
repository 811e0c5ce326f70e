#include "platform/ado/JetPostgres.h"

#include "platform/ado/JetDdlTranslator.h"
#include "platform/ado/JetDialect.h"
#include "platform/ado/JetSyntaxError.h"
#include "platform/ado/JetTokenizer.h"
#include "platform/ado/JetTranslator.h"
#include "platform/vb/Error.h"

#include <QFile>
#include <QHash>
#include <QMutex>

namespace ado::jet {

namespace {

// PostgreSQL translations by statement text, emptied when it grows past a
// limit (statement texts hold values).
struct PostgresCache {
    static constexpr qsizetype Limit = 4096;

    QMutex mutex;
    QHash<QString, QString> translations;
};

PostgresCache& postgresCache()
{
    static PostgresCache instance;
    return instance;
}

}  // namespace

QString translate(const QString& sql, SqlTarget target)
{
    if (target == SqlTarget::Sqlite)
        return translate(sql);
    PostgresCache& cache = postgresCache();
    {
        QMutexLocker lock(&cache.mutex);
        const auto found = cache.translations.constFind(sql);
        if (found != cache.translations.cend())
            return *found;
    }
    try {
        JetTokenStream tokens(JetTokenizer::tokenize(sql));
        if (JetDdlTranslator::startsDdl(tokens.peek()))
            return JetDdlTranslator(tokens, nullptr, target).statements().join(QLatin1String(";\n"));
        const QString translation = JetTranslator(tokens, target).statement();
        QMutexLocker lock(&cache.mutex);
        if (cache.translations.size() >= PostgresCache::Limit)
            cache.translations.clear();
        cache.translations.insert(sql, translation);
        return translation;
    } catch (const JetSyntaxError& error) {
        throw vb::Error(SyntaxErrorNumber,
                        QStringLiteral("The statement cannot be run: %1 (at character %2). The statement: %3")
                            .arg(error.reason())
                            .arg(error.position() + 1)
                            .arg(sql),
                        QStringLiteral("Kestrova SQL"));
    }
}

QString postgresFunctions()
{
    QFile file(QStringLiteral(":/ado/postgres/functions.sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw vb::Error(53, QStringLiteral("The server functions script is missing from the program."));
    return QString::fromUtf8(file.readAll());
}

}  // namespace ado::jet
