#include "platform/ado/PreparedCommand.h"

#include "platform/ado/Connection.h"
#include "platform/ado/JetDialect.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/SharedDatabase.h"
#include "platform/ado/ValueConversion.h"

namespace ado {

PreparedCommand& PreparedCommand::operator=(PreparedCommand&& other) noexcept
{
    if (this != &other) {
        drop();
        m_sql = std::move(other.m_sql);
        m_statement = std::move(other.m_statement);
        m_db = std::move(other.m_db);
        m_values = std::move(other.m_values);
    }
    return *this;
}

PreparedCommand::~PreparedCommand()
{
    drop();
}

void PreparedCommand::drop()
{
    // The statement goes back before its database may go.
    m_statement = Statement();
    m_db.reset();
}

qint64 PreparedCommand::Execute(Connection& connection, const std::vector<vb::Variant>& parameters)
{
    SharedDatabase* db = connection.database().get();
    if (!db)
        raiseAdo(AdoErr::ObjectClosed);
    if (!m_statement.isPrepared() || db != m_db.get()) {
        drop();
        std::shared_ptr<SharedDatabase> shared = connection.database();
        Statement statement = shared->prepare(jet::translate(m_sql, shared.get()));
        m_db = std::move(shared);
        m_statement = std::move(statement);
    }
    m_values.clear();
    for (const vb::Variant& p : parameters)
        m_values.push_back(toBound(p));
    try {
        m_statement.bindAll(m_values);
        const qint64 changed = m_db->run(m_statement);
        // Nothing of the run is held: no half-read query, no lock.
        m_statement.reset();
        return changed;
    } catch (...) {
        // A statement that failed is not trusted again: the next run
        // prepares it afresh.
        drop();
        throw;
    }
}

}  // namespace ado
