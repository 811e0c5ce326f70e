// The server form of a data link: what the file holds, the TLS each kind
// of host gets, the hosts refused, and libpq's parameters.
#include "AdoTestDatabase.h"

#include "platform/ado/DataLink.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/ServerLink.h"
#include "platform/os/Files.h"
#include "platform/vb/Error.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace ado;

namespace {

// Sets neither a TLS mode nor a root certificate, so whatever mode a test sees comes from the host
// alone. Port 5433 differs from PostgreSQL's usual 5432, so a port lost on the way shows up.
ServerLink serverOn(const QString& host)
{
    ServerLink s;
    s.setHost(host);
    s.setPort(5433);
    s.setDatabase(QStringLiteral("บริษัท_ทดสอบ"));
    s.setUser(QStringLiteral("สมศรี"));
    return s;
}

// Gives the first value under the key. A missing key yields a marker instead of an empty string,
// so a test can tell a parameter left out from one passed empty.
QString parameter(const ServerParameters& p, const QString& key)
{
    for (const auto& kv : p) {
        if (kv.first == key)
            return kv.second;
    }
    return QStringLiteral("<absent>");
}

}  // namespace

// Goes the whole way through a file on disk: the properties are written, the raw text is compared,
// and the link is read back and turned into a server again.
TEST(ServerLink, WritesItsPropertiesInOrderWithoutAPasswordAndReadsThemBack)
{
    AdoTestDatabase db;
    const QString path = db.folder() + QStringLiteral("/datalink.udl");
    ServerLink server = serverOn(QStringLiteral("db.office.example"));
    server.setRootCertificate(QStringLiteral("/etc/kestrova/ราก.crt"));
    server.toDataLink().write(path);

    // The comparison covers the entire text, so the header lines, the CRLF ends and the order of
    // the properties are all fixed. The verify-full in it was never set here; it follows from the
    // host being another machine.
    EXPECT_EQ(os::ReadTextUtf16(path),
              QStringLiteral("[oledb]\r\n; Everything after this line is an OLE DB initstring\r\n"
                             "Provider=PostgreSQL;Data Source=db.office.example;Port=5433;"
                             "Initial Catalog=บริษัท_ทดสอบ;User ID=สมศรี;SSL Mode=verify-full;"
                             "SSL Root Cert=/etc/kestrova/ราก.crt\r\n"));
    const DataLink link = DataLink::read(path);
    EXPECT_TRUE(ServerLink::isServer(link));
    EXPECT_FALSE(link.hasPassword());
    const ServerLink back = ServerLink::fromDataLink(link);
    EXPECT_EQ(back.host(), server.host());
    EXPECT_EQ(back.port(), 5433);
    EXPECT_EQ(back.database(), server.database());
    EXPECT_EQ(back.user(), server.user());
    EXPECT_EQ(back.tls(), TlsMode::Verified);
    EXPECT_EQ(back.rootCertificate(), server.rootCertificate());

    // The file form stays a file form.
    const DataLink file = DataLink::fromInitString(
        QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=Kestrova.db;Mode=Share Deny None"));
    // Code that may meet either kind of link has to ask isServer first, because fromDataLink
    // throws on a file link and gives no empty server.
    EXPECT_FALSE(ServerLink::isServer(file));
    EXPECT_THROW(ServerLink::fromDataLink(file), vb::Error);
}

// Names that the init string must quote (";", "=", quotes, blanks at the
// ends) come back whole and never spill into the next property.
TEST(ServerLink, DatabaseAndUserNamesWithTheInitStringsMarksComeBackWhole)
{
    // With "x=y;Port=1" left unquoted, the text after the semicolon would read as a property of
    // its own and could turn port 5433 into 1, which is why the port is checked along with the
    // names.
    const QString names[] = {
        QStringLiteral("a;b"),       QStringLiteral("x=y;Port=1"), QStringLiteral("\"quoted\""),
        QStringLiteral(" padded "),  QStringLiteral("it's"),       QStringLiteral("บัญชี 2567"),
    };
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        ServerLink server = serverOn(QStringLiteral("localhost"));
        server.setDatabase(name);
        server.setUser(name);
        const DataLink link = DataLink::fromInitString(server.toDataLink().displayString());
        const ServerLink back = ServerLink::fromDataLink(link);
        EXPECT_EQ(back.database(), name);
        EXPECT_EQ(back.user(), name);
        EXPECT_EQ(back.port(), 5433);
    }
}

// Each host is checked at three points: the mode the object reports, the word libpq is given, and
// the mode after a trip through a data link. The three must agree, or a saved link would connect
// under another rule than the one shown.
TEST(ServerLink, EachKindOfHostGetsItsTlsRule)
{
    const struct {
        const char* host;
        bool thisMachine;
        TlsMode tls;
        const char* sslmode;
    } cases[] = {
        {"/var/run/postgresql", true, TlsMode::Off, "disable"},
        {"localhost", true, TlsMode::Preferred, "prefer"},
        {"LocalHost", true, TlsMode::Preferred, "prefer"},
        {"127.0.0.1", true, TlsMode::Preferred, "prefer"},
        {"::1", true, TlsMode::Preferred, "prefer"},
        {"accounts-pc", false, TlsMode::Verified, "verify-full"},
        {"server.office.lan", false, TlsMode::Verified, "verify-full"},
        {"192.168.1.20", false, TlsMode::Verified, "verify-full"},
        {"127.0.0.2", false, TlsMode::Verified, "verify-full"},
        {"fe80::1", false, TlsMode::Verified, "verify-full"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        const QString host = QString::fromLatin1(c.host);
        EXPECT_EQ(ServerLink::isThisMachine(host), c.thisMachine);
        const ServerLink server = serverOn(host);
        EXPECT_EQ(server.tls(), c.tls);
        EXPECT_EQ(parameter(server.parameters(QString()), QStringLiteral("sslmode")), QLatin1String(c.sslmode));
        EXPECT_EQ(ServerLink::fromDataLink(server.toDataLink()).tls(), c.tls);
    }
}

// A file edited by hand cannot take TLS away from a host elsewhere; it may
// ask for more on this machine.
TEST(ServerLink, AWeakerModeInTheFileIsRaisedNeverLowered)
{
    // The mode read is the stronger of the written one and the host's own. A socket folder starts
    // at Off, so "prefer" lifts /tmp to Preferred, while "disable" leaves localhost at Preferred.
    // A word that is no known mode counts as Verified, even for a socket.
    const struct {
        const char* host;
        const char* written;
        TlsMode read;
    } cases[] = {
        {"server.office.lan", "disable", TlsMode::Verified},
        {"192.168.1.20", "prefer", TlsMode::Verified},
        {"192.168.1.20", "require", TlsMode::Verified},
        {"localhost", "disable", TlsMode::Preferred},
        {"localhost", "verify-full", TlsMode::Verified},
        {"/tmp", "prefer", TlsMode::Preferred},
        {"/tmp", "nonsense", TlsMode::Verified},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.host) + " " + c.written);
        const DataLink link = DataLink::fromInitString(
            QStringLiteral("Provider=PostgreSQL;Data Source=%1;Initial Catalog=k;SSL Mode=%2")
                .arg(QLatin1String(c.host), QLatin1String(c.written)));
        EXPECT_EQ(ServerLink::fromDataLink(link).tls(), c.read);
    }
}

// A root certificate named in the link is always checked: this machine's
// loopback gets verify-ca, another host verify-full, a mode in the file
// never lowers that, and a socket folder, which carries no TLS, is refused.
TEST(ServerLink, ANamedRootCertificateIsAlwaysChecked)
{
    const struct {
        const char* host;
        const char* written;  // the file's SSL Mode, "" for none
        const char* sslmode;
        ServerLinkProblem problem;
    } cases[] = {
        {"localhost", "", "verify-ca", ServerLinkProblem::None},
        {"LOCALHOST", "prefer", "verify-ca", ServerLinkProblem::None},
        {"127.0.0.1", "disable", "verify-ca", ServerLinkProblem::None},
        {"::1", "allow", "verify-ca", ServerLinkProblem::None},
        {"localhost", "verify-full", "verify-full", ServerLinkProblem::None},
        {"server.office.lan", "verify-ca", "verify-full", ServerLinkProblem::None},
        {"192.168.1.20", "prefer", "verify-full", ServerLinkProblem::None},
        {"/var/run/postgresql", "", "", ServerLinkProblem::SocketRootCertificate},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.host) + " " + c.written);
        QString text = QStringLiteral("Provider=PostgreSQL;Data Source=%1;Initial Catalog=k;"
                                      "SSL Root Cert=/etc/kestrova/office.crt")
                           .arg(QLatin1String(c.host));
        if (*c.written)
            text += QStringLiteral(";SSL Mode=") + QLatin1String(c.written);
        const DataLink link = DataLink::fromInitString(text);
        if (c.problem != ServerLinkProblem::None) {
            EXPECT_THROW(ServerLink::fromDataLink(link), vb::Error);
            // The throw above tells only that the link was refused. The same settings are built by
            // hand to see which problem is reported and that its text speaks of the socket.
            ServerLink server = serverOn(QLatin1String(c.host));
            server.setRootCertificate(QStringLiteral("/etc/kestrova/office.crt"));
            EXPECT_EQ(server.problem(), c.problem);
            EXPECT_TRUE(serverLinkProblemText(c.problem).contains(QLatin1String("socket")));
            continue;
        }
        const ServerLink server = ServerLink::fromDataLink(link);
        const ServerParameters p = server.parameters(QString());
        EXPECT_EQ(parameter(p, QStringLiteral("sslmode")), QLatin1String(c.sslmode));
        EXPECT_EQ(parameter(p, QStringLiteral("sslrootcert")), QStringLiteral("/etc/kestrova/office.crt"));
        // With GSSAPI encryption in use, libpq negotiates no TLS and so would not look at the root
        // certificate; turning it off keeps the check in force.
        EXPECT_EQ(parameter(p, QStringLiteral("gssencmode")), QStringLiteral("disable"));
        // What is written is read back the same.
        EXPECT_EQ(ServerLink::fromDataLink(server.toDataLink()).tls(), server.tls());
        EXPECT_EQ(server.toDataLink().property(QStringLiteral("SSL Mode")), QLatin1String(c.sslmode));
    }
}

TEST(ServerLink, UnusableSettingsAreRefused)
{
    // Each refused row has a single fault, so the expected problem doesn't depend on the order of
    // the checks. Ports 0 and 65536 lie just outside the range. A comma matters because libpq
    // reads it as a list of hosts. Blanks and Thai letters are refused in a host name but allowed
    // in a socket folder's path.
    const struct {
        const char* what;
        QString host;
        int port;
        QString database;
        ServerLinkProblem problem;
    } cases[] = {
        {"no host", QString(), 5432, QStringLiteral("k"), ServerLinkProblem::NoHost},
        {"a ; in the host", QStringLiteral("a;b"), 5432, QStringLiteral("k"), ServerLinkProblem::BadHost},
        {"a = in the host", QStringLiteral("host=evil"), 5432, QStringLiteral("k"), ServerLinkProblem::BadHost},
        {"a list of hosts", QStringLiteral("a,b"), 5432, QStringLiteral("k"), ServerLinkProblem::BadHost},
        {"a blank in the host", QStringLiteral("my server"), 5432, QStringLiteral("k"), ServerLinkProblem::BadHost},
        {"a Thai host name", QStringLiteral("เครื่อง1"), 5432, QStringLiteral("k"), ServerLinkProblem::BadHost},
        {"a ; in a socket folder", QStringLiteral("/run/a;b"), 5432, QStringLiteral("k"), ServerLinkProblem::BadHost},
        {"port 0", QStringLiteral("localhost"), 0, QStringLiteral("k"), ServerLinkProblem::BadPort},
        {"port 65536", QStringLiteral("localhost"), 65536, QStringLiteral("k"), ServerLinkProblem::BadPort},
        {"no database", QStringLiteral("localhost"), 5432, QString(), ServerLinkProblem::NoDatabase},
        {"a line break in the database", QStringLiteral("localhost"), 5432, QStringLiteral("a\nb"),
         ServerLinkProblem::BadName},
        {"a socket folder with blanks", QStringLiteral("/home/ผู้ใช้/pg run"), 5432, QStringLiteral("k"),
         ServerLinkProblem::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // No user is set, so the accepted last row also shows that a link without one is usable.
        ServerLink server;
        server.setHost(c.host);
        server.setPort(c.port);
        server.setDatabase(c.database);
        EXPECT_EQ(server.problem(), c.problem);
        // Writing a link does not refuse bad settings; the refusal comes when the link is read.
        DataLink link = server.toDataLink();
        if (c.problem == ServerLinkProblem::None) {
            EXPECT_NO_THROW(ServerLink::fromDataLink(link));
            continue;
        }
        try {
            ServerLink::fromDataLink(link);
            ADD_FAILURE() << "accepted";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), AdoErr::ProviderFailure);
        }
    }
}

// The password is a parameter of its own, never part of the link; every
// value reaches libpq as it stands.
TEST(ServerLink, TheParametersCarryThePasswordAndTheValuesUnquoted)
{
    ServerLink server = serverOn(QStringLiteral("192.168.1.20"));
    // libpq can expand a dbname containing "=" as a whole connection string, so this name would
    // show any splitting or quoting of the value.
    server.setDatabase(QStringLiteral("dbname=postgres user=x"));
    const QString password = QStringLiteral("pa ss;word='1'");
    const ServerParameters p = server.parameters(password);
    EXPECT_EQ(parameter(p, QStringLiteral("host")), QStringLiteral("192.168.1.20"));
    EXPECT_EQ(parameter(p, QStringLiteral("port")), QStringLiteral("5433"));
    EXPECT_EQ(parameter(p, QStringLiteral("dbname")), QStringLiteral("dbname=postgres user=x"));
    EXPECT_EQ(parameter(p, QStringLiteral("user")), QStringLiteral("สมศรี"));
    EXPECT_EQ(parameter(p, QStringLiteral("password")), password);
    // An unset certificate and, below, an empty password leave their keys out altogether instead
    // of passing empty values.
    EXPECT_EQ(parameter(p, QStringLiteral("sslrootcert")), QStringLiteral("<absent>"));
    EXPECT_EQ(parameter(server.parameters(QString()), QStringLiteral("password")), QStringLiteral("<absent>"));
    // Only the start of the password is searched for, as quoting in the init string could alter
    // the part with the quotes and still leave this piece readable.
    EXPECT_FALSE(server.toDataLink().displayString().contains(QStringLiteral("pa ss")));
    EXPECT_FALSE(server.toDataLink().hasPassword());
}

// libpq's environment can send a connection to another machine whatever
// the host is called; such a connection asks for the checked certificate.
TEST(ServerLink, AnEnvironmentPointingElsewhereGetsTheCheckedCertificate)
{
    // An empty variable counts as none. A loopback PGHOSTADDR keeps localhost at prefer, but a
    // named service asks for verify-full even on a socket, whatever the service holds.
    const struct {
        const char* host;
        const char* hostaddr;
        const char* service;
        const char* sslmode;
    } cases[] = {
        {"localhost", "", "", "prefer"},
        {"localhost", "10.0.0.5", "", "verify-full"},
        {"localhost", "127.0.0.1", "", "prefer"},
        {"/var/run/postgresql", "192.168.1.9", "", "verify-full"},
        {"/var/run/postgresql", "", "office", "verify-full"},
        {"server.office.lan", "", "", "verify-full"},
    };
    const char* names[] = {"PGHOSTADDR", "PGSERVICE"};
    // An optional keeps a variable that was unset apart from one set to empty, so each can be put
    // back as it was.
    std::vector<std::optional<QByteArray>> saved;
    for (const char* name : names)
        saved.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.host) + " / " + c.hostaddr + " / " + c.service);
        qputenv("PGHOSTADDR", c.hostaddr);
        qputenv("PGSERVICE", c.service);
        ServerLink server;
        server.setHost(QLatin1String(c.host));
        server.setDatabase(QStringLiteral("office"));
        EXPECT_EQ(parameter(server.parameters(QString()), QStringLiteral("sslmode")), QLatin1String(c.sslmode));
    }
    // The variables belong to the whole process, so later tests would see the last case's values.
    // The loop above uses EXPECT, which carries on after a failure; an ASSERT there would return
    // before this step.
    for (size_t i = 0; i < saved.size(); ++i) {
        if (saved[i])
            qputenv(names[i], *saved[i]);
        else
            qunsetenv(names[i]);
    }
}
