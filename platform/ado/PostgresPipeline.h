#pragma once

#include "platform/ado/ServerWait.h"

#include <libpq-fe.h>

#include <cstddef>
#include <vector>

namespace ado {

// Commands sent to the server together (libpq's pipeline mode) and
// answered together: one round trip for all of them. The server skips
// the commands after a failing one; their results say so
// (PGRES_PIPELINE_ABORTED).
class Pipeline {
public:
    explicit Pipeline(PGconn* connection) : m_connection(connection)
    {
        m_open = PQenterPipelineMode(connection) == 1;
        m_entered = m_open;
    }

    // A command without values, by its text.
    void send(const char* sql)
    {
        queue([&] { return PQsendQueryParams(m_connection, sql, 0, nullptr, nullptr, nullptr, nullptr, 0); });
    }
    // Queues a command through a PQsend... call. Once libpq refuses one,
    // nothing more is queued: the commands after it (a savepoint's
    // release) must not run without it.
    template <class Send>
    void queue(Send send)
    {
        if (m_open && send() == 1)
            ++m_queued;
        else
            m_open = false;
        ++m_count;
    }

    // The results in the order the commands were given, each the caller's
    // to clear. A command that was not queued or got no answer (a lost
    // connection) has a failed result carrying the connection's message.
    // Every command queued is answered and read, up to the end of the
    // pipeline, so the connection leaves pipeline mode in step.
    std::vector<PGresult*> results()
    {
        std::vector<PGresult*> answers(m_count, nullptr);
        if (m_entered && PQpipelineSync(m_connection) == 1) {
            for (size_t k = 0; k < m_queued; ++k) {
                answers[k] = awaitResult(m_connection);
                if (!answers[k])
                    break;
                // The null that ends each command's results.
                while (PGresult* more = awaitResult(m_connection))
                    PQclear(more);
            }
            // Up to and with the pipeline's end.
            while (PGresult* rest = awaitResult(m_connection)) {
                const bool end = PQresultStatus(rest) == PGRES_PIPELINE_SYNC;
                PQclear(rest);
                if (end)
                    break;
            }
        }
        if (m_entered)
            PQexitPipelineMode(m_connection);
        for (PGresult*& answer : answers) {
            if (!answer)
                answer = PQmakeEmptyPGresult(m_connection, PGRES_FATAL_ERROR);
        }
        return answers;
    }

private:
    PGconn* m_connection;
    bool m_entered = false;
    bool m_open = false;
    size_t m_count = 0;
    size_t m_queued = 0;
};

}  // namespace ado
