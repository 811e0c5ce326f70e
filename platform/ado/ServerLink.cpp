/*
 * Turns a data link's text properties into checked server settings, and those settings back into a
 * link or into libpq's keyword pairs. Reading a link fills the fields first and then raises on the
 * fault problem() reports, whereas toDataLink and parameters check nothing, so a link filled
 * through the setters needs problem() asked first. The TLS mode in force is not stored: tls()
 * derives it from host, root certificate and asked mode at each call, so a later setter cannot
 * leave it stale.
 */
#include "platform/ado/ServerLink.h"

#include "platform/ado/ProviderError.h"

#include <algorithm>

namespace ado {

namespace {

const QString kProvider = QStringLiteral("PostgreSQL");
const QString kDataSource = QStringLiteral("Data Source");
const QString kPort = QStringLiteral("Port");
const QString kCatalog = QStringLiteral("Initial Catalog");
const QString kUser = QStringLiteral("User ID");
const QString kSslMode = QStringLiteral("SSL Mode");
const QString kRootCert = QStringLiteral("SSL Root Cert");

bool hasControlCharacter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// The mode a file names; an unknown word counts as the strongest.
TlsMode parsedMode(const QString& word)
{
    const QString w = word.trimmed().toLower();
    if (w == QLatin1String("disable"))
        return TlsMode::Off;
    if (w == QLatin1String("prefer") || w == QLatin1String("allow"))
        return TlsMode::Preferred;
    if (w == QLatin1String("verify-ca"))
        return TlsMode::CaVerified;
    // "require" lands here too, as does an empty value, so a file with SSL Mode=require is read as
    // verify-full.
    return TlsMode::Verified;
}

}  // namespace

QString serverLinkProblemText(ServerLinkProblem problem)
{
    switch (problem) {
    case ServerLinkProblem::None:
        break;
    case ServerLinkProblem::NoHost:
        return QStringLiteral("The connection settings name no server (Data Source).");
    case ServerLinkProblem::BadHost:
        return QStringLiteral("The server named in the connection settings is not a host name, an address or a socket folder.");
    case ServerLinkProblem::BadPort:
        return QStringLiteral("The server port in the connection settings is not a number from 1 to 65535.");
    case ServerLinkProblem::NoDatabase:
        return QStringLiteral("The connection settings name no server database (Initial Catalog).");
    case ServerLinkProblem::BadName:
        return QStringLiteral("The server database or user in the connection settings holds a control character.");
    case ServerLinkProblem::SocketRootCertificate:
        return QStringLiteral("A root certificate was given for a server reached through its Unix socket, which "
                              "carries no TLS: give the server's host name (or localhost) instead of the socket "
                              "folder, or leave the root certificate out.");
    }
    // Only None gets here. The switch has no default, so a compiler that warns of unhandled
    // enumerators can point at a new problem without a sentence.
    return QString();
}

QString sslModeName(TlsMode mode)
{
    switch (mode) {
    case TlsMode::Off:
        return QStringLiteral("disable");
    case TlsMode::Preferred:
        return QStringLiteral("prefer");
    case TlsMode::CaVerified:
        return QStringLiteral("verify-ca");
    case TlsMode::Verified:
        break;
    }
    return QStringLiteral("verify-full");
}

bool ServerLink::isServer(const DataLink& link)
{
    return link.provider().trimmed().compare(kProvider, Qt::CaseInsensitive) == 0;
}

ServerLink ServerLink::fromDataLink(const DataLink& link)
{
    if (!isServer(link))
        raiseAdo(AdoErr::ProviderFailure, QStringLiteral("The connection settings name no database server."));
    ServerLink server;
    // Trimmed because isValidHost refuses a blank in a host name; database and user are kept
    // exactly as written.
    server.setHost(link.dataSource().trimmed());
    const QString port = link.property(kPort).trimmed();
    if (!port.isEmpty()) {
        bool ok = false;
        const int number = port.toInt(&ok);
        // A blank port keeps 5432. Text that is no int, such as "54x2", becomes 0, which problem()
        // reports as BadPort just as it does 70000.
        server.m_port = ok ? number : 0;
    }
    server.m_database = link.property(kCatalog);
    server.m_user = link.property(kUser);
    server.m_rootCertificate = link.property(kRootCert);
    // Never weaker than the host requires; stronger when the file asks.
    if (link.hasProperty(kSslMode))
        server.m_askedTls = parsedMode(link.property(kSslMode));
    const ServerLinkProblem problem = server.problem();
    if (problem != ServerLinkProblem::None)
        raiseAdo(AdoErr::ProviderFailure, serverLinkProblemText(problem));
    return server;
}

bool ServerLink::isValidHost(const QString& host)
{
    if (host.isEmpty() || hasControlCharacter(host))
        return false;
    if (host.startsWith(QLatin1Char('/'))) {
        static const QString refused = QStringLiteral(";=,\"'");
        return std::none_of(host.begin(), host.end(), [](QChar c) { return refused.contains(c); });
    }
    // The test for ASCII comes first because isLetterOrNumber also accepts letters such as "é". A
    // comma fails here, so "a,b" cannot pass as one host, and so do the brackets of "[::1]".
    return std::all_of(host.begin(), host.end(), [](QChar c) {
        return (c.unicode() < 128 && c.isLetterOrNumber()) || c == QLatin1Char('.') || c == QLatin1Char('-')
            || c == QLatin1Char('_') || c == QLatin1Char(':');
    });
}

bool ServerLink::isThisMachine(const QString& host)
{
    return host.startsWith(QLatin1Char('/')) || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
        || host == QLatin1String("127.0.0.1") || host == QLatin1String("::1");
}

bool ServerLink::allThisMachine(const QString& list)
{
    for (const QString& h : list.split(QLatin1Char(','))) {
        const QString name = h.trimmed();
        if (!name.isEmpty() && !name.startsWith(QLatin1Char('@')) && !isThisMachine(name))
            return false;
    }
    return true;
}

bool ServerLink::environmentPointsElsewhere()
{
    // PGHOSTADDR is the address libpq connects to whatever the host is
    // called, and a service file may give one too.
    return !allThisMachine(qEnvironmentVariable("PGHOSTADDR")) || !qEnvironmentVariableIsEmpty("PGSERVICE");
}

TlsMode ServerLink::requiredTls(const QString& host, bool rootCertificateNamed)
{
    // Must precede the next test, since isThisMachine is true for a socket folder as well.
    if (host.startsWith(QLatin1Char('/')))
        return TlsMode::Off;
    if (!isThisMachine(host))
        return TlsMode::Verified;
    return rootCertificateNamed ? TlsMode::CaVerified : TlsMode::Preferred;
}

void ServerLink::setHost(const QString& host)
{
    m_host = host;
}

TlsMode ServerLink::tls() const
{
    // Relies on TlsMode being declared from weakest to strongest, as does the >= in parameters.
    // For localhost without a root certificate, an asked "disable" still gives Preferred, while an
    // asked "verify-ca" gives CaVerified.
    return std::max(requiredTls(m_host, !m_rootCertificate.isEmpty()), m_askedTls);
}

ServerLinkProblem ServerLink::problem() const
{
    // The first problem found is the one returned. Emptiness is tested before isValidHost, which
    // would report an empty host as BadHost. An empty user is no problem.
    if (m_host.isEmpty())
        return ServerLinkProblem::NoHost;
    if (!isValidHost(m_host))
        return ServerLinkProblem::BadHost;
    if (m_port < 1 || m_port > 65535)
        return ServerLinkProblem::BadPort;
    if (m_database.isEmpty())
        return ServerLinkProblem::NoDatabase;
    if (hasControlCharacter(m_database) || hasControlCharacter(m_user) || hasControlCharacter(m_rootCertificate))
        return ServerLinkProblem::BadName;
    if (!m_rootCertificate.isEmpty() && m_host.startsWith(QLatin1Char('/')))
        return ServerLinkProblem::SocketRootCertificate;
    return ServerLinkProblem::None;
}

DataLink ServerLink::toDataLink() const
{
    DataLink link;
    link.setProperty(QStringLiteral("Provider"), kProvider);
    link.setProperty(kDataSource, m_host);
    link.setProperty(kPort, QString::number(m_port));
    link.setProperty(kCatalog, m_database);
    link.setProperty(kUser, m_user);
    // Writes the mode in force, not the one asked for. Read back, it becomes the asked mode: a
    // localhost link saved as verify-ca for its root certificate stays at verify-ca even if the
    // certificate is later dropped.
    link.setProperty(kSslMode, sslModeName(tls()));
    if (!m_rootCertificate.isEmpty())
        link.setProperty(kRootCert, m_rootCertificate);
    return link;
}

ServerParameters ServerLink::parameters(const QString& password) const
{
    ServerParameters p;
    p.append({QStringLiteral("host"), m_host});
    p.append({QStringLiteral("port"), QString::number(m_port)});
    p.append({QStringLiteral("dbname"), m_database});
    // Without this keyword libpq picks the user itself, from PGUSER or the operating system's
    // login name.
    if (!m_user.isEmpty())
        p.append({QStringLiteral("user"), m_user});
    if (!password.isEmpty())
        p.append({QStringLiteral("password"), password});
    const TlsMode mode = environmentPointsElsewhere() ? TlsMode::Verified : tls();
    p.append({QStringLiteral("sslmode"), sslModeName(mode)});
    // A checked certificate needs TLS itself: GSSAPI's encryption, which
    // PGGSSENCMODE may ask for, would stand in for it unchecked.
    if (mode >= TlsMode::CaVerified)
        p.append({QStringLiteral("gssencmode"), QStringLiteral("disable")});
    if (!m_rootCertificate.isEmpty())
        p.append({QStringLiteral("sslrootcert"), m_rootCertificate});
    // The catalogue queries convert names with toUtf8 and fromUtf8, so the session has to speak
    // UTF-8 whatever the database's own encoding.
    p.append({QStringLiteral("client_encoding"), QStringLiteral("UTF8")});
    p.append({QStringLiteral("application_name"), QStringLiteral("Kestrova")});
    p.append({QStringLiteral("connect_timeout"), QStringLiteral("10")});
    return p;
}

}  // namespace ado
