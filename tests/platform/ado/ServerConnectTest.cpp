// libpq's words for a failed connection, as the reasons a caller that names
// the server itself gives: each attempt's place and the server's severity
// left out, each reason once, each a sentence.
#include "QStringPrinting.h"

#include "platform/ado/ServerConnect.h"

#include <gtest/gtest.h>

namespace {

// The whole text is compared, so the order of the reasons, the single blank between them and their
// closing marks count too. "timeout expired" gains a full stop, while the question about TCP/IP
// connections keeps its own mark and gets none.
TEST(ServerConnectTest, EachReasonOnceWithoutThePlacesTried)
{
    const struct {
        const char* what;
        QString message;
        QString reasons;
    } cases[] = {
        {"refused over TLS, then without it",
         QStringLiteral("connection to server at \"127.0.0.1\", port 5432 failed: FATAL:  password authentication failed "
                        "for user \"office\"\n"
                        "connection to server at \"127.0.0.1\", port 5432 failed: FATAL:  password authentication failed "
                        "for user \"office\"\n"),
         QStringLiteral("password authentication failed for user \"office\".")},
        {"refused at each address of the host",
         QStringLiteral("connection to server at \"localhost\" (::1), port 5432 failed: Connection refused\n"
                        "\tIs the server running on that host and accepting TCP/IP connections?\n"
                        "connection to server at \"localhost\" (127.0.0.1), port 5432 failed: Connection refused\n"
                        "\tIs the server running on that host and accepting TCP/IP connections?"),
         QStringLiteral("Connection refused. Is the server running on that host and accepting TCP/IP connections?")},
        {"a socket, two reasons",
         QStringLiteral("connection to server on socket \"/run/pg/.s.PGSQL.5432\" failed: FATAL:  database \"office\" "
                        "does not exist\n"
                        "connection to server on socket \"/run/pg/.s.PGSQL.5432\" failed: FATAL:  sorry, too many "
                        "clients already"),
         QStringLiteral("database \"office\" does not exist. sorry, too many clients already.")},
        {"no answer in the time-out",
         QStringLiteral("connection to server at \"db.office.lan\" (192.168.1.10), port 5432 failed: timeout expired"),
         QStringLiteral("timeout expired.")},
        {"libpq's own words, no place", QStringLiteral("out of memory\n"), QStringLiteral("out of memory.")},
    };
    // The messages end both with and without a line break, and neither ending may leave an empty
    // reason or a stray blank behind.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ado::connectionFailureReasons(c.message), c.reasons);
    }
}

}  // namespace
