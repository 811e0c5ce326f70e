#include "platform/ado/SharedDatabase.h"

#include "platform/ado/DatabaseFile.h"
#include "platform/ado/JetDialect.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/Savepoint.h"
#include "platform/vb/Error.h"

#include <QFileInfo>

#include <map>
#include <mutex>

#include <sqlite3.h>

namespace ado {

namespace {

int gBusyTimeout = 3000;
constexpr int kCacheLimit = 200;

std::recursive_mutex& registryMutex()
{
    static std::recursive_mutex m;
    return m;
}

std::map<QString, std::weak_ptr<SharedDatabase>>& registry()
{
    static std::map<QString, std::weak_ptr<SharedDatabase>> r;
    return r;
}

// Nothing but blanks and statement separators up to the end of the text.
bool isBlank(const char16_t* text)
{
    for (; *text; ++text) {
        if (!QChar(*text).isSpace() && *text != u';')
            return false;
    }
    return true;
}

}  // namespace

void SharedDatabase::setBusyTimeout(int milliseconds)
{
    gBusyTimeout = milliseconds;
}

int SharedDatabase::busyTimeout()
{
    return gBusyTimeout;
}

std::shared_ptr<SharedDatabase> SharedDatabase::open(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        raiseAdo(AdoErr::ProviderFailure,
                 QStringLiteral("Could not find the database file %1.").arg(path));
    const QString key = info.canonicalFilePath();

    std::lock_guard lock(registryMutex());
    if (auto shared = registry()[key].lock())
        return shared;

    DatabaseFile::checkBeforeOpen(key);
    // A file this process may not write, or in a folder it may not write,
    // is opened for reading only: browsing works, and every write fails
    // saying the file is read-only.
    const bool readOnly = !DatabaseFile::isWritable(key);
    sqlite3* db = nullptr;
    // The handle is used by one thread at a time, so SQLite need not lock
    // it around every call.
    const int rc = sqlite3_open_v2(DatabaseFile::openName(key, readOnly).constData(), &db,
                                   (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE)
                                       | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
    if (rc != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db))
                                   : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close(db);
        raiseAdo(AdoErr::ProviderFailure,
                 QStringLiteral("The database file %1 cannot be opened: %2").arg(key, message));
    }
    std::shared_ptr<SharedDatabase> shared(new SharedDatabase(db, key));
    sqlite3_busy_timeout(db, gBusyTimeout);
    sqlite3_extended_result_codes(db, 1);
    auto run = [&](const QString& sql) {
        try {
            shared->exec(sql);
        } catch (const vb::Error& e) {
            raiseAdo(e.number(), QStringLiteral("The database file %1 cannot be opened: %2")
                                     .arg(key, e.description()));
        }
    };
    // Reading the schema proves the file is a database, and the quick check
    // that it is whole, before anything is written to it. WAL lets other
    // programs read while this one writes; a read-only file keeps its
    // journal mode.
    run(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    DatabaseFile::checkIntact(db, key);
    if (!sqlite3_db_readonly(db, "main"))
        run(QStringLiteral("PRAGMA journal_mode=WAL"));
    jet::registerFunctions(db);
    registry()[key] = shared;
    return shared;
}

SharedDatabase::SharedDatabase(sqlite3* db, QString path) : m_db(db), m_path(std::move(path)) {}

SharedDatabase::~SharedDatabase()
{
    {
        std::lock_guard lock(registryMutex());
        auto it = registry().find(m_path);
        if (it != registry().end() && it->second.expired())
            registry().erase(it);
    }
    for (const CacheEntry& entry : std::as_const(m_cache))
        sqlite3_finalize(entry.statement);
    // Leaving with a transaction open rolls it back: nothing half-done is kept.
    sqlite3_close_v2(m_db);
}

Statement SharedDatabase::prepare(const QString& sql)
{
    auto it = m_cache.find(sql);
    if (it != m_cache.end() && !it->onLoan) {
        it->onLoan = true;
        return Statement(this, it->statement, sql, true);
    }
    sqlite3_stmt* statement = nullptr;
    const char16_t* tail = nullptr;
    const int rc = sqlite3_prepare16_v3(m_db, sql.utf16(), int(sql.size() * 2),
                                        SQLITE_PREPARE_PERSISTENT, &statement,
                                        reinterpret_cast<const void**>(&tail));
    if (rc != SQLITE_OK)
        raiseSqlite(m_db, rc, sql);
    if (!statement)
        raiseAdo(AdoErr::SyntaxError, QStringLiteral("The statement is empty."));
    if (!isBlank(tail)) {
        sqlite3_finalize(statement);
        raiseAdo(AdoErr::SyntaxError,
                 QStringLiteral("Only one statement can run here (statement: %1)")
                     .arg(sql.simplified()));
    }
    // A statement on loan stays out of the cache; its twin is used once.
    if (it != m_cache.end())
        return Statement(this, statement, sql, false);
    if (m_cache.size() >= kCacheLimit) {
        for (auto c = m_cache.begin(); c != m_cache.end();) {
            if (c->onLoan) {
                ++c;
                continue;
            }
            m_cacheKeys.remove(c->statement);
            sqlite3_finalize(c->statement);
            c = m_cache.erase(c);
        }
    }
    m_cache.insert(sql, CacheEntry{statement, true});
    m_cacheKeys.insert(statement, sql);
    return Statement(this, statement, sql, true);
}

std::optional<Statement> SharedDatabase::prepareNext(const QString& sql, qsizetype& offset)
{
    const auto* start = reinterpret_cast<const char16_t*>(sql.utf16());
    const char16_t* end = start + sql.size();
    const char16_t* next = start + offset;
    while (next < end && !isBlank(next)) {
        sqlite3_stmt* statement = nullptr;
        const char16_t* tail = nullptr;
        const int rc = sqlite3_prepare16_v3(m_db, next, int((end - next) * 2), 0, &statement,
                                            reinterpret_cast<const void**>(&tail));
        if (rc != SQLITE_OK)
            raiseSqlite(m_db, rc, sql);
        const QString text = QString::fromUtf16(next, tail - next);
        next = tail;
        offset = next - start;
        if (statement)
            return Statement(this, statement, text, false);
    }
    offset = sql.size();
    return std::nullopt;
}

void SharedDatabase::giveBack(sqlite3_stmt* statement)
{
    const auto key = m_cacheKeys.constFind(statement);
    if (key == m_cacheKeys.constEnd()) {
        sqlite3_finalize(statement);
        return;
    }
    m_cache[*key].onLoan = false;
}

void SharedDatabase::exec(const QString& sql)
{
    Statement statement = prepare(sql);
    while (statement.step()) {
        // a row of a pragma's answer: not wanted
    }
}

qint64 SharedDatabase::execute(const QString& sql, const std::vector<SqlValue>& values)
{
    auto wrongCount = [&](size_t wanted) {
        raiseAdo(AdoErr::InvalidArgument,
                 QStringLiteral("The statement takes %1 values and %2 were given (statement: %3)")
                     .arg(wanted)
                     .arg(values.size())
                     .arg(sql.simplified()));
    };
    size_t nextValue = 0;
    auto run = [&](Statement& statement) -> qint64 {
        const size_t wanted = size_t(statement.parameterCount());
        if (nextValue + wanted > values.size())
            wrongCount(nextValue + wanted);
        for (size_t i = 1; i <= wanted; ++i)
            statement.bind(int(i), values[nextValue++]);
        const bool changes = !sqlite3_stmt_readonly(statement.get());
        const qint64 before = sqlite3_total_changes64(m_db);
        bool row = statement.step();
        if (!changes)
            return 0;
        while (row)
            row = statement.step();
        return sqlite3_total_changes64(m_db) - before;
    };

    if (!sql.contains(QLatin1Char(';'))) {
        Statement statement = prepare(sql);
        if (size_t(statement.parameterCount()) != values.size())
            wrongCount(size_t(statement.parameterCount()));
        return run(statement);
    }
    qint64 changed = 0;
    Savepoint group(*this);
    qsizetype offset = 0;
    while (std::optional<Statement> statement = prepareNext(sql, offset))
        changed += run(*statement);
    if (nextValue != values.size())
        wrongCount(nextValue);
    group.release();
    return changed;
}

int SharedDatabase::beginTransaction(const void* owner)
{
    QString name;
    if (m_levels.empty()) {
        // Taking the write lock at once lets the busy timeout do its work;
        // a transaction that read first could not wait for it later.
        exec(QStringLiteral("BEGIN IMMEDIATE"));
    } else {
        name = QStringLiteral("ado_level_%1").arg(m_levels.size());
        exec(QStringLiteral("SAVEPOINT ") + name);
    }
    m_levels.emplace_back(owner, name);
    int depth = 0;
    for (const auto& level : m_levels)
        depth += level.first == owner ? 1 : 0;
    return depth;
}

void SharedDatabase::endLevel(bool commit)
{
    const QString name = m_levels.back().second;
    if (name.isEmpty()) {
        exec(commit ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"));
    } else {
        if (!commit)
            exec(QStringLiteral("ROLLBACK TO ") + name);
        exec(QStringLiteral("RELEASE ") + name);
    }
    m_levels.pop_back();
}

void SharedDatabase::commitTransaction(const void* owner)
{
    if (m_levels.empty() || m_levels.back().first != owner)
        raiseAdo(AdoErr::IllegalOperation,
                 QStringLiteral("There is no transaction of this connection to commit."));
    endLevel(true);
}

void SharedDatabase::rollbackTransaction(const void* owner)
{
    if (m_levels.empty() || m_levels.back().first != owner)
        raiseAdo(AdoErr::IllegalOperation,
                 QStringLiteral("There is no transaction of this connection to roll back."));
    endLevel(false);
}

void SharedDatabase::rollbackAllOf(const void* owner)
{
    size_t lowest = m_levels.size();
    for (size_t i = 0; i < m_levels.size(); ++i) {
        if (m_levels[i].first == owner) {
            lowest = i;
            break;
        }
    }
    while (m_levels.size() > lowest)
        endLevel(false);
}

}  // namespace ado
