#include "platform/ado/Statement.h"

#include "platform/ado/ProviderError.h"
#include "platform/ado/SharedDatabase.h"

#include <sqlite3.h>

namespace ado {

Statement::Statement(SharedDatabase* owner, sqlite3_stmt* statement, QString sql, bool cached)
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
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
    if (m_cached && m_owner)
        m_owner->giveBack(m_statement);
    else
        sqlite3_finalize(m_statement);
    m_statement = nullptr;
}

int Statement::parameterCount() const
{
    return sqlite3_bind_parameter_count(m_statement);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_statement);
}

void Statement::bindAll(const std::vector<SqlValue>& values)
{
    if (int(values.size()) != parameterCount())
        raiseAdo(AdoErr::InvalidArgument,
                 QStringLiteral("The statement takes %1 values and %2 were given (statement: %3)")
                     .arg(parameterCount())
                     .arg(values.size())
                     .arg(m_sql.simplified()));
    for (int i = 0; i < int(values.size()); ++i)
        values[i].bind(m_statement, i + 1);
}

void Statement::bind(int index, const SqlValue& value)
{
    value.bind(m_statement, index);
}

bool Statement::step()
{
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The message is read before the loan's end resets the statement.
    raiseSqlite(sqlite3_db_handle(m_statement), rc, m_sql);
}

void Statement::reset()
{
    sqlite3_reset(m_statement);
}

}  // namespace ado
