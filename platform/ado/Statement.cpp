/*
 * Holds one engine statement for the length of a loan and screens texts before they are bound to
 * it. Moving passes the loan on and leaves the source a null statement, so the loan ends once. The
 * destructor and move assignment end it through release(), which empties the statement, then gives
 * it back or deletes it.
 */
#include "platform/ado/Statement.h"

#include "platform/ado/ProviderError.h"
#include "platform/ado/SharedDatabase.h"
#include "platform/ado/ValueConversion.h"

#include <cstring>

namespace ado {

Statement::Statement(SharedDatabase* owner, EngineStatement* statement, QString sql, bool cached)
    : m_owner(owner), m_statement(statement), m_sql(std::move(sql)), m_cached(cached)
{
}

Statement::Statement(Statement&& other) noexcept
    : m_owner(other.m_owner),
      m_statement(other.m_statement),
      m_sql(std::move(other.m_sql)),
      m_cached(other.m_cached)
{
    other.m_statement = nullptr;
}

Statement& Statement::operator=(Statement&& other) noexcept
{
    if (this != &other) {
        // The loan held so far ends first; overwritten, its statement would be neither given back
        // nor deleted.
        release();
        m_owner = other.m_owner;
        m_statement = other.m_statement;
        m_sql = std::move(other.m_sql);
        m_cached = other.m_cached;
        other.m_statement = nullptr;
    }
    return *this;
}

Statement::~Statement()
{
    release();
}

void Statement::release()
{
    if (!m_statement)
        return;
    // The reset ends a running stream; clearing then drops pointers to bytes bound by
    // bindKeptUtf8(), which the caller need not keep past the loan.
    m_statement->reset();
    m_statement->clearBindings();
    if (m_cached && m_owner)
        m_owner->giveBack(m_statement);
    else
        delete m_statement;
    m_statement = nullptr;
}

void Statement::requireValueCount(size_t count) const
{
    if (qint64(count) != qint64(parameterCount()))
        raiseAdo(AdoErr::InvalidArgument,
                 QStringLiteral("The statement takes %1 values and %2 were given (statement: %3)")
                     .arg(parameterCount())
                     .arg(count)
                     .arg(m_sql.simplified()));
}

void Statement::bindAll(const std::vector<SqlValue>& values)
{
    // Checked before the first bind, so a wrong count binds nothing; values[0] then goes to index
    // 1.
    requireValueCount(values.size());
    for (int i = 0; i < int(values.size()); ++i)
        bind(i + 1, values[size_t(i)]);
}

void Statement::bind(int index, const SqlValue& value)
{
    requireStorable(value);
    m_statement->bind(index, value);
}

void Statement::bindUtf8(int index, const char* bytes, qsizetype size)
{
    // U+0000 is the only character whose UTF-8 holds a zero byte.
    if (size > 0 && std::memchr(bytes, 0, size_t(size)))
        requireStorable(SqlValue::text(QString::fromUtf8(bytes, size)));
    m_statement->bindUtf8(index, bytes, size);
}

void Statement::bindKeptUtf8(int index, const char* bytes, qsizetype size)
{
    // SQLite reads kept text shorter than INT_MAX up to its first zero byte: five bytes a, b,
    // zero, c, d would be bound as ab.
    if (size > 0 && std::memchr(bytes, 0, size_t(size)))
        requireStorable(SqlValue::text(QString::fromUtf8(bytes, size)));
    m_statement->bindKeptUtf8(index, bytes, size);
}

}  // namespace ado
