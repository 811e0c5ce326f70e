#include "platform/ado/PostgresReader.h"

#include "platform/ado/ServerConnect.h"
#include "platform/ado/ServerWait.h"

#include <QCoreApplication>

#include <libpq-fe.h>

namespace ado {

PostgresReader::PostgresReader(std::vector<QByteArray> parameters, QByteArray settings)
    : m_parameters(std::move(parameters)), m_settings(std::move(settings))
{
    m_idle.setSingleShot(true);
    m_idle.setInterval(std::chrono::minutes(1));
    m_idle.callOnTimeout([this] {
        if (!m_finish)
            close();
    });
}

void PostgresReader::setDelays(std::chrono::milliseconds idleClose, std::chrono::milliseconds refusedRetry)
{
    m_idle.setInterval(idleClose);
    m_refusedRetry = refusedRetry;
}

void PostgresReader::release()
{
    m_finish = nullptr;
    // Closed by the program's event loop; a program without one (a tool
    // run once) keeps it to its end.
    if (m_connection && QCoreApplication::instance())
        m_idle.start();
}

void PostgresReader::close()
{
    PQfinish(m_connection);
    m_connection = nullptr;
}

void PostgresReader::drop()
{
    if (!m_finish)
        close();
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
    ServerParameters parameters;
    for (size_t i = 0; i + 1 < m_parameters.size(); i += 2)
        parameters.append({QString::fromUtf8(m_parameters[i]), QString::fromUtf8(m_parameters[i + 1])});
    ConnectWait wait;
    wait.deadline = serverDeadlines().connect;
    ServerConnect made = connectToServer(parameters, wait);
    m_connection = made.connection.release();
    if (made.end != ServerConnect::End::Connected)
        return false;
    PQsetnonblocking(m_connection, 1);
    PQsetNoticeProcessor(m_connection, [](void*, const char*) {}, nullptr);
    PGresult* result = awaitExec(m_connection, m_settings.constData());
    const bool set = PQresultStatus(result) == PGRES_COMMAND_OK;
    PQclear(result);
    // Its reads are whole record sources, sorted before their first row
    // comes: sorted in memory rather than in files on the server's disk
    // (a larger setting of the server's is kept).
    PQclear(awaitExec(m_connection, "SELECT CASE WHEN pg_size_bytes(current_setting('work_mem')) < 64 * 1024 * 1024 "
                                 "THEN set_config('work_mem', '64MB', false) END"));
    return set;
}

pg_conn* PostgresReader::take()
{
    finish();
    m_idle.stop();
    if (m_connection && PQstatus(m_connection) == CONNECTION_OK
        && PQtransactionStatus(m_connection) == PQTRANS_IDLE)
        return m_connection;
    // Lost, or left in a state no read can start from: made anew.
    close();
    if (!m_refused.hasExpired())
        return nullptr;
    if (connect())
        return m_connection;
    close();
    m_refused.setRemainingTime(m_refusedRetry);
    return nullptr;
}

}  // namespace ado
