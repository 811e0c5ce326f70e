#include "platform/ado/JetDialect.h"

#include "platform/ado/JetPostgres.h"
#include "platform/ado/SharedDatabase.h"

#include "platform/ado/JetDdlTranslator.h"
#include "platform/ado/JetFunctions.h"
#include "platform/ado/JetSchemaFacts.h"
#include "platform/ado/JetSyntaxError.h"
#include "platform/ado/JetThaiCollation.h"
#include "platform/ado/JetTokenizer.h"
#include "platform/ado/JetTranslator.h"
#include "platform/ado/ProviderError.h"
#include "platform/vb/Error.h"
#include "platform/vb/StorableText.h"

#include <QHash>
#include <QMutex>

#include <array>

#include <sqlite3.h>

namespace ado::jet {

namespace {

// Translations by statement text. Statement texts are built by
// concatenation with values in them, so the cache is emptied when it grows
// past a limit. A translation made with a database's facts holds their
// stamp (0 for none): found with another, it is made again.
struct Cache {
    static constexpr qsizetype Limit = 4096;

    struct Entry {
        QString translation;
        quint64 stamp = 0;
    };
    QMutex mutex;
    QHash<QString, Entry> translations;
    // The texts translated last, found again by their storage: a caller
    // that keeps its statement's text (a constant, a member) finds it
    // without hashing or checking it again. Each entry holds its text, so
    // the storage is not reused for another while it is here.
    struct Recent {
        QString sql;
        QString translation;
        quint64 stamp = 0;
    };
    std::array<Recent, 8> recent;
    size_t nextRecent = 0;

    const QString* recentOf(const QString& sql, quint64 stamp) const
    {
        for (const Recent& r : recent) {
            if (r.sql.constData() == sql.constData() && r.sql.size() == sql.size() && !r.sql.isNull()
                && r.stamp == stamp)
                return &r.translation;
        }
        return nullptr;
    }
    void remember(const QString& sql, const QString& translation, quint64 stamp)
    {
        recent[nextRecent] = Recent{sql, translation, stamp};
        nextRecent = (nextRecent + 1) % recent.size();
    }
};

// One cache for each target.
Cache& cache(SqlTarget target)
{
    static Cache sqlite;
    static Cache postgres;
    return target == SqlTarget::Postgres ? postgres : sqlite;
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

namespace {

QString translateFor(const QString& sql, SqlTarget target, SharedDatabase* db)
{
    Cache& c = cache(target);
    JetSchemaFacts* facts = target == SqlTarget::Postgres && db ? db->schemaFacts() : nullptr;
    const quint64 stamp = facts ? facts->stamp() : 0;
    {
        QMutexLocker lock(&c.mutex);
        if (const QString* translation = c.recentOf(sql, stamp))
            return *translation;
    }
    // A value pasted into the text with U+0000 in it: SQLite would read the
    // statement only up to there, a server not at all.
    if (vb::HoldsUnstorableCharacter(sql))
        raiseAdo(AdoErr::FieldValue, vb::UnstorableTextMessage());
    {
        QMutexLocker lock(&c.mutex);
        const auto found = c.translations.constFind(sql);
        if (found != c.translations.cend() && found->stamp == stamp) {
            c.remember(sql, found->translation, stamp);
            return found->translation;
        }
    }
    try {
        JetTokenStream tokens(JetTokenizer::tokenize(sql));
        if (JetDdlTranslator::startsDdl(tokens.peek())) {
            // DDL runs rarely and may read the database's structure: never
            // cached. On the server it reads nothing.
            return JetDdlTranslator(tokens, target == SqlTarget::Sqlite ? db : nullptr, target)
                .statements()
                .join(QLatin1String(";\n"));
        }
        const QString translation = JetTranslator(tokens, target, facts).statement();
        QMutexLocker lock(&c.mutex);
        if (c.translations.size() >= Cache::Limit)
            c.translations.clear();
        c.translations.insert(sql, {translation, stamp});
        c.remember(sql, translation, stamp);
        return translation;
    } catch (const JetSyntaxError& error) {
        raiseUntranslatable(sql, error);
    }
}

}  // namespace

QString translate(const QString& sql, SharedDatabase* db)
{
    const bool server = db && db->dialect() == SharedDatabase::Dialect::PostgreSql;
    return translateFor(sql, server ? SqlTarget::Postgres : SqlTarget::Sqlite, db);
}

QString translate(const QString& sql, SqlTarget target)
{
    return translateFor(sql, target, nullptr);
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
