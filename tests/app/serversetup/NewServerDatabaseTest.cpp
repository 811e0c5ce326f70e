#include "ServerSetupFixture.h"
#include "app/serversetup/NewServerDatabase.h"
#include "app/serversetup/SetupError.h"

#include <csignal>
#include <thread>

#include <unistd.h>

namespace {

class NewServerDatabaseTest : public ServerSetupFixture {
protected:
    NewServerDatabase::Names names() { return {newDatabase(), newRole(), QStringLiteral("role secret")}; }
};

TEST_F(NewServerDatabaseTest, FillsOverALoginAsTheNewRoleItself)
{
    const NewServerDatabase::Names made = names();
    QString user;
    QString session;
    NewServerDatabase(server(), made).create([&](ServerConnection& db) {
        user = db.scalar(QStringLiteral("SELECT current_user")).value_or(QString());
        session = db.scalar(QStringLiteral("SELECT session_user")).value_or(QString());
        // RESET ROLE leads nowhere but to the role itself.
        db.run(QStringLiteral("RESET ROLE"));
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT rolsuper FROM pg_roles WHERE rolname = current_user")),
                  QStringLiteral("f"));
    });
    EXPECT_EQ(user, made.role);
    EXPECT_EQ(session, made.role);
    EXPECT_TRUE(databaseExists(made.database));
}

// Ctrl-C or SIGTERM while the database is filled: between two statements,
// or cancelling the one running; what was made is removed again.
TEST_F(NewServerDatabaseTest, ASignalWhileFillingRemovesWhatWasMade)
{
    const struct {
        const char* name;
        int signal;
        bool duringStatement;
    } cases[] = {
        {"Ctrl-C between statements", SIGINT, false},
        {"SIGTERM during a statement", SIGTERM, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const NewServerDatabase::Names made = names();
        bool secondRan = false;
        try {
            NewServerDatabase(server(), made).create([&](ServerConnection& db) {
                db.run(QStringLiteral("CREATE TABLE a (x integer)"));
                if (c.duringStatement) {
                    std::thread signaller([&] {
                        ::usleep(300 * 1000);
                        ::kill(::getpid(), c.signal);
                    });
                    try {
                        db.run(QStringLiteral("SELECT pg_sleep(30)"));
                    } catch (...) {
                        signaller.join();
                        throw;
                    }
                    signaller.join();
                } else {
                    std::raise(c.signal);
                }
                db.run(QStringLiteral("CREATE TABLE b (x integer)"));
                secondRan = true;
            });
            ADD_FAILURE() << "not interrupted";
        } catch (const SetupError& e) {
            EXPECT_TRUE(e.message().startsWith(QLatin1String("Interrupted."))) << qPrintable(e.message());
            EXPECT_TRUE(e.message().contains(QLatin1String("Nothing was left on the server"))) << qPrintable(e.message());
        }
        EXPECT_FALSE(secondRan);
        EXPECT_FALSE(databaseExists(made.database));
        EXPECT_FALSE(roleExists(made.role));
    }
    // The handlers are the earlier ones again once the set-up is over.
    struct sigaction now {};
    sigaction(SIGINT, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
}

}  // namespace
