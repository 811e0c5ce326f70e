/*
 * Makes company databases on the test server with createServerDatabase and asks the server itself
 * what came out. One test checks a complete database from its owner down to the stored form of
 * both passwords; the other two check that a refused or failed creation leaves no database and no
 * role behind. The requests all come from the fixture's request(), and a test changes only the
 * part it is about.
 */
#include "ServerSetupFixture.h"
#include "app/serversetup/CreateServerDatabase.h"
#include "app/serversetup/SetupError.h"
#include "platform/ado/JetPostgres.h"

#include <QRegularExpression>

namespace {

// Mixes Thai and Latin letters, so the digest matches later only if both sides encode the text
// alike.
const QString AdminPassword = QStringLiteral("ลับ-Admin1");
const QString RolePassword = QStringLiteral("role secret 42");

// Adds only the request builder. The seed script is not set there, so a request uses the shipped
// one unless a test replaces it.
class CreateServerDatabaseTest : public ServerSetupFixture {
protected:
    CreateRequest request(const QString& database, const QString& role)
    {
        CreateRequest r{server(), {database, role, RolePassword}, AdminPassword};
        return r;
    }
};

TEST_F(CreateServerDatabaseTest, MakesADatabaseTheRoleOwnsWithTablesRowsFunctionsAndTheAdministrator)
{
    const QString database = newDatabase();
    const QString role = newRole();
    createServerDatabase(request(database, role));

    // The program's role logs in to its database (the test server trusts
    // its socket, so the password itself is checked only in its stored form).
    const auto asRole = PostgresTestServer::connect(database);
    // From here on the queries run with the rights of the program's role, and current_user in them
    // means that role.
    PostgresTestServer::run(asRole.get(), QStringLiteral("SET ROLE %1").arg(PostgresTestServer::quoteIdentifier(role)));
    // The name is stored as 'admin', so finding it as 'ADMIN' also shows that the column compares
    // without regard to case.
    const QString stored = PostgresTestServer::scalar(
        asRole.get(), QStringLiteral("SELECT encode_password FROM login WHERE username = 'ADMIN' AND admin = -1"));
    EXPECT_TRUE(PasswordMatches(AdminPassword, stored));
    // Shows that the match above was not one that any password would get.
    EXPECT_FALSE(PasswordMatches(QStringLiteral("wrong"), stored));
    EXPECT_EQ(PostgresTestServer::scalar(asRole.get(), QStringLiteral("SELECT count(*) FROM login")), QStringLiteral("1"));

    // The dialect's functions and collation, through the translator.
    EXPECT_EQ(PostgresTestServer::scalar(asRole.get(), ado::jet::translate(
                  QStringLiteral("SELECT Mid(USERNAME, 2, 3) & '-' & CLng('2.5') FROM LOGIN WHERE USERNAME = 'Admin'"),
                  ado::SqlTarget::Postgres)),
              QStringLiteral("dmi-2"));

    // Every table of the shipped schema, with its declared sizes, the role
    // owning each; the shipped rows.
    const int shippedTables = static_cast<int>(CreateRequest::shippedSchema()
        .count(QRegularExpression(QStringLiteral("^CREATE TABLE"), QRegularExpression::MultilineOption)));
    // The expected number is counted in the schema script, from lines beginning with CREATE TABLE,
    // so a table added there needs no change here.
    EXPECT_EQ(PostgresTestServer::scalar(asRole.get(), QStringLiteral(
                  "SELECT count(*) FROM pg_tables WHERE schemaname = 'public' AND tableowner = current_user")),
              QString::number(shippedTables));
    // One sample for each kind of declaration: a sized text, the dialect's yes/no type under its
    // own name, and a longer text.
    const struct {
        const char* table;
        const char* column;
        const char* type;
    } columns[] = {
        {"login", "username", "character varying(15)"},
        {"login", "admin", "jet_boolean"},
        {"company", "company_name", "character varying(100)"},
    };
    for (const auto& c : columns) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(PostgresTestServer::scalar(asRole.get(), QStringLiteral(
                      "SELECT format_type(atttypid, atttypmod) FROM pg_attribute "
                      "WHERE attrelid = '%1'::regclass AND attname = '%2'").arg(QLatin1String(c.table), QLatin1String(c.column))),
                  QLatin1String(c.type));
    }
    // The six rows come from the shipped seed script; a row added there for this table changes the
    // number.
    EXPECT_EQ(PostgresTestServer::scalar(asRole.get(), QStringLiteral("SELECT count(*) FROM header")), QStringLiteral("6"));
    EXPECT_EQ(PostgresTestServer::scalar(asRole.get(), QStringLiteral(
                  "SELECT datdba::regrole::text FROM pg_database WHERE datname = current_database()")),
              role);
    // No one but the role may connect.
    EXPECT_EQ(PostgresTestServer::scalar(asRole.get(), QStringLiteral(
                  "SELECT count(*) FROM pg_database, aclexplode(datacl) AS a "
                  "WHERE datname = current_database() AND a.grantee = 0")),
              QStringLiteral("0"));

    // The server keeps the role's password only in its SCRAM form.
    PostgresTestServer::run(asRole.get(), QStringLiteral("RESET ROLE"));
    // Needs the RESET ROLE above, because only a superuser may read pg_authid. The rolcanlogin
    // condition makes a role that cannot log in return no verifier, which fails the next check.
    const QString verifier = PostgresTestServer::scalar(asRole.get(), QStringLiteral(
        "SELECT rolpassword FROM pg_authid WHERE rolname = '%1' AND rolcanlogin").arg(role));
    EXPECT_TRUE(verifier.startsWith(QLatin1String("SCRAM-SHA-256$"))) << qPrintable(verifier);
    EXPECT_FALSE(verifier.contains(RolePassword));
}

TEST_F(CreateServerDatabaseTest, RefusesAnExistingDatabaseOrRoleAndChangesNothing)
{
    const QString database = newDatabase();
    const QString role = newRole();
    createServerDatabase(request(database, role));
    const auto before = PostgresTestServer::connect(database);
    // A row that creation would not make. If the database were made anew, clerk would be gone at
    // the end.
    PostgresTestServer::run(before.get(), QStringLiteral("INSERT INTO login (username) VALUES ('clerk')"));

    const QString otherDatabase = newDatabase();
    const QString otherRole = newRole();
    // Each case pairs one taken name with one fresh name, so that a refusal for the taken one can
    // be seen not to have created the other.
    const struct {
        const char* name;
        QString database;
        QString role;
        QString says;
    } cases[] = {
        {"same database", database, otherRole, QStringLiteral("The database %1 already exists").arg(database)},
        {"same role", otherDatabase, role, QStringLiteral("The role %1 already exists").arg(role)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            createServerDatabase(request(c.database, c.role));
            ADD_FAILURE() << "not refused";
        } catch (const SetupError& e) {
            EXPECT_TRUE(e.message().startsWith(c.says)) << qPrintable(e.message());
        }
        EXPECT_FALSE(databaseExists(otherDatabase));
        EXPECT_FALSE(roleExists(otherRole));
    }
    EXPECT_TRUE(roleExists(role));
    // Asked over the connection opened before the refusals, so it is the same database that
    // answers, with both its rows.
    EXPECT_EQ(PostgresTestServer::scalar(before.get(), QStringLiteral("SELECT string_agg(username, ',' ORDER BY username) FROM login")),
              QStringLiteral("admin,clerk"));
}

TEST_F(CreateServerDatabaseTest, AFailureOnTheWayLeavesNeitherDatabaseNorRole)
{
    // The first three fail at different points once the database exists. 'x' and 'X' are one name
    // to the case-insensitive key, and the seed's 'ADMIN' collides with the administrator, who is
    // added after the seed. The last keeps the shipped seed, so only its 16-character password can
    // be the reason.
    const struct {
        const char* name;
        QString seed;
        QString adminPassword;
        const char* says;
    } cases[] = {
        {"a row for a table that is not there", QStringLiteral("INSERT INTO Nowhere (A) VALUES (1);"), AdminPassword,
         "Adding the shipped rows (seed.sql) failed: relation \"nowhere\" does not exist"},
        {"a row twice", QStringLiteral("INSERT INTO LOGIN (USERNAME) VALUES ('x'), ('X');"), AdminPassword,
         "Adding the shipped rows (seed.sql) failed: duplicate key value"},
        {"the administrator's row refused", QStringLiteral("INSERT INTO LOGIN (USERNAME) VALUES ('ADMIN');"),
         AdminPassword, "Adding the first administrator failed."},
        {"a password the login box cannot take", CreateRequest::shippedSeed(), QStringLiteral("sixteen-letters!"),
         "The administrator's password cannot be used"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString database = newDatabase();
        const QString role = newRole();
        // Starts from a request that would succeed, so that the seed or the password set below is
        // the only cause of the failure.
        CreateRequest r = request(database, role);
        r.seedScript = c.seed;
        r.adminPassword = c.adminPassword;
        try {
            createServerDatabase(r);
            ADD_FAILURE() << "no failure";
        } catch (const SetupError& e) {
            EXPECT_TRUE(e.message().startsWith(QLatin1String(c.says))) << qPrintable(e.message());
            // Holds in every case, also where the password itself is what the message is about.
            EXPECT_FALSE(e.message().contains(c.adminPassword));
        }
        EXPECT_FALSE(databaseExists(database));
        EXPECT_FALSE(roleExists(role));
    }
}

}  // namespace
