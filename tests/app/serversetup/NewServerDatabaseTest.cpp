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
    const QString keeping = NewServerDatabase(server(), made).create([&](ServerConnection& db) {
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
    // A superuser is no set-up user that keeps a right over the database.
    EXPECT_EQ(keeping, QString());
}

// A set-up user that is no superuser, only allowed to make roles and
// databases, acts as the new role while it fills the database and is no
// member of it afterwards: it neither acts as the role nor opens the
// company's database. The CREATEROLE it made the role with still lets it
// grant itself the role again, so create names it; once the server's
// superuser drops it or takes that right away, it reaches nothing of the
// company's, and the role still reads its records.
TEST_F(NewServerDatabaseTest, ASetUpUserWithoutSuperuserRightsGivesUpTheRoleAndIsNamedAsKeepingCreateRole)
{
    enum class Afterwards { Nothing, NoCreateRole, Dropped };
    const struct {
        const char* name;
        Afterwards afterwards;
    } cases[] = {
        {"as create left it", Afterwards::Nothing},
        {"after ALTER ROLE ... NOCREATEROLE", Afterwards::NoCreateRole},
        {"after DROP ROLE", Afterwards::Dropped},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString setUpUser = newSetUpUser();
        const QString quotedUser = PostgresTestServer::quoteIdentifier(setUpUser);
        const auto admin = PostgresTestServer::connect(QStringLiteral("postgres"));
        ServerAddress address = server();
        address.user = setUpUser;
        const NewServerDatabase::Names made = names();
        const QString quotedRole = PostgresTestServer::quoteIdentifier(made.role);
        const QString keeping = NewServerDatabase(address, made).create([](ServerConnection& db) {
            db.run(QStringLiteral("CREATE TABLE customer (name text); INSERT INTO customer VALUES ('ลูกค้า')"));
        });
        ASSERT_TRUE(databaseExists(made.database));
        EXPECT_EQ(keeping, setUpUser);
        EXPECT_EQ(PostgresTestServer::scalar(admin.get(), QStringLiteral("SELECT count(*) FROM pg_auth_members m "
                                                                         "JOIN pg_roles r ON r.oid = m.roleid "
                                                                         "JOIN pg_roles u ON u.oid = m.member "
                                                                         "WHERE r.rolname = '%1' AND u.rolname = '%2'")
                                                              .arg(made.role, setUpUser)),
                  QStringLiteral("0"));
        EXPECT_THROW(ServerConnection(address, made.database), SetupError);

        switch (c.afterwards) {
        case Afterwards::Nothing: {
            ServerConnection maintenance(address, QStringLiteral("postgres"));
            EXPECT_THROW(maintenance.run(QStringLiteral("SET ROLE %1").arg(quotedRole)), SetupError);
            // What the notice warns of: the user grants itself the role and
            // reads the company's records.
            EXPECT_NO_THROW(maintenance.run(QStringLiteral("GRANT %1 TO CURRENT_USER").arg(quotedRole)));
            ServerConnection company(address, made.database);
            EXPECT_EQ(company.scalar(QStringLiteral("SELECT name FROM customer")), QStringLiteral("ลูกค้า"));
            break;
        }
        case Afterwards::NoCreateRole: {
            PostgresTestServer::run(admin.get(), QStringLiteral("ALTER ROLE %1 NOCREATEROLE").arg(quotedUser));
            ServerConnection maintenance(address, QStringLiteral("postgres"));
            for (const QString& sql : {QStringLiteral("GRANT %1 TO CURRENT_USER").arg(quotedRole),
                                       QStringLiteral("SET ROLE %1").arg(quotedRole),
                                       QStringLiteral("ALTER ROLE CURRENT_USER CREATEROLE")})
                EXPECT_THROW(maintenance.run(sql), SetupError) << qPrintable(sql);
            EXPECT_THROW(ServerConnection(address, made.database), SetupError);
            break;
        }
        case Afterwards::Dropped:
            // Nothing on the server depends on the user any more.
            EXPECT_NO_THROW(PostgresTestServer::run(admin.get(), QStringLiteral("DROP ROLE %1").arg(quotedUser)));
            EXPECT_FALSE(roleExists(setUpUser));
            break;
        }
        // The role itself still reads its records.
        ServerAddress asRole = server();
        asRole.user = made.role;
        asRole.password = made.rolePassword;
        ServerConnection company(asRole, made.database);
        EXPECT_EQ(company.scalar(QStringLiteral("SELECT name FROM customer")), QStringLiteral("ลูกค้า"));
    }
}

// Ctrl-C, SIGTERM or a hang-up (a dropped ssh session) while the database
// is filled: between two statements, or cancelling the one running; what
// was made is removed again, so that the same names can be set up again.
TEST_F(NewServerDatabaseTest, ASignalWhileFillingRemovesWhatWasMade)
{
    const struct {
        const char* name;
        int signal;
        bool duringStatement;
    } cases[] = {
        {"Ctrl-C between statements", SIGINT, false},
        {"SIGTERM during a statement", SIGTERM, true},
        {"a hang-up between statements", SIGHUP, false},
        {"a hang-up during a statement", SIGHUP, true},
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
        EXPECT_NO_THROW(NewServerDatabase(server(), made).create([](ServerConnection&) {}));
        EXPECT_TRUE(databaseExists(made.database));
    }
    // The handlers are the earlier ones again once the set-up is over.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction now {};
        sigaction(signal, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL) << signal;
    }
}

}  // namespace
