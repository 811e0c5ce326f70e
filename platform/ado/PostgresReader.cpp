#include "platform/ado/PostgresReader.h"

#include <libpq-fe.h>

namespace ado {

PostgresReader::PostgresReader(std::vector<QByteArray> parameters, QByteArray settings)
    : m_parameters(std::move(parameters)), m_settings(std::move(settings))
{
}

PostgresReader::~PostgresReader()
{
    // A read still holding it is given up with the connection.
    m_finish = nullptr;
    PQfinish(m_connection);
}

void PostgresReader::finish()
{
    if (!m_finish)
        return;
    // Taken out first: the read ends its hold itself as it reads its last row.
    const std::function<void()> finish = std::move(m_finish);
    m_finish = nullptr;
    finish();
}

bool PostgresReader::connect()
{
    std::vector<const char*> keywords;
    std::vector<const char*> values;
    for (size_t i = 0; i + 1 < m_parameters.size(); i += 2) {
        keywords.push_back(m_parameters[i].constData());
        values.push_back(m_parameters[i + 1].constData());
    }
    keywords.push_back(nullptr);
    values.push_back(nullptr);
    m_connection = PQconnectdbParams(keywords.data(), values.data(), 0);
    if (!m_connection || PQstatus(m_connection) != CONNECTION_OK)
        return false;
    PQsetNoticeProcessor(m_connection, [](void*, const char*) {}, nullptr);
    PGresult* result = PQexec(m_connection, m_settings.constData());
    const bool set = PQresultStatus(result) == PGRES_COMMAND_OK;
    PQclear(result);
    // Its reads are whole record sources, sorted before their first row
    // comes: sorted in memory rather than in files on the server's disk
    // (a larger setting of the server's is kept).
    PQclear(PQexec(m_connection, "SELECT CASE WHEN pg_size_bytes(current_setting('work_mem')) < 64 * 1024 * 1024 "
                                 "THEN set_config('work_mem', '64MB', false) END"));
    return set;
}

pg_conn* PostgresReader::take()
{
    finish();
    if (m_connection && PQstatus(m_connection) == CONNECTION_OK
        && PQtransactionStatus(m_connection) == PQTRANS_IDLE)
        return m_connection;
    // Lost, or left in a state no read can start from: made anew.
    PQfinish(m_connection);
    m_connection = nullptr;
    if (connect())
        return m_connection;
    PQfinish(m_connection);
    m_connection = nullptr;
    return nullptr;
}

}  // namespace ado
