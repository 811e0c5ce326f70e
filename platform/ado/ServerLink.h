#pragma once

#include "platform/ado/DataLink.h"

#include <QList>
#include <QPair>
#include <QString>

namespace ado {

// libpq's connection parameters as keyword and value pairs, handed to
// PQconnectdbParams one by one: no value is ever pasted into a
// connection string, so no quoting rule of libpq's can be slipped past.
using ServerParameters = QList<QPair<QString, QString>>;

// How a connection to the server uses TLS; the words are libpq's sslmode.
enum class TlsMode {
    Off,        // "disable": the Unix socket, where TLS adds nothing
    Preferred,  // "prefer": TLS when the server offers it (this machine over TCP)
    CaVerified, // "verify-ca": TLS with the server's certificate checked, not its name
    Verified,   // "verify-full": TLS with the server's certificate and host name checked
};

// What keeps a server link from being written or used.
enum class ServerLinkProblem {
    None,
    NoHost,      // the host is empty
    BadHost,     // not a host name, an address or a socket folder
    BadPort,     // outside 1..65535
    NoDatabase,  // the database is empty
    BadName,     // the database or user holds a control character
    SocketRootCertificate,  // a root certificate named for a Unix socket, which carries no TLS
};

// The server form of a data link: the PostgreSQL database that several
// installations share. In the data-link file it reads
//   Provider=PostgreSQL;Data Source=<host>;Port=<port>;Initial Catalog=<database>;
//   User ID=<user>;SSL Mode=<mode>[;SSL Root Cert=<file>]
// and never holds a password: the password lives in the user's settings
// store (ServerPassword.h) and goes into the connection parameters only.
//
// The host is a host name, an address, or a folder holding the server's
// Unix socket (a path starting with "/"). A host that is not this machine
// (neither a socket folder nor localhost, 127.0.0.1 or ::1) is always
// reached with TLS and the server's certificate checked against the root
// certificate: the file the link names, else libpq's per-user default
// ~/.postgresql/root.crt. A weaker mode written in the file for such a host
// is raised to verify-full when read, so a server that offers no TLS, or a
// certificate that does not match, is refused.
//
// A root certificate named in the link is always enforced: this machine's
// loopback is then reached with verify-ca (its certificate need not carry
// the name "localhost"), any other host with verify-full, never a plain
// connection after a refused certificate. A socket folder carries no TLS,
// so a root certificate named with one is refused as a problem.
class ServerLink {
public:
    static constexpr int kDefaultPort = 5432;

    ServerLink() = default;

    // A data link naming a server (its provider is PostgreSQL).
    static bool isServer(const DataLink& link);
    // The server settings of a data link; raises a vb::Error (provider
    // failure) when the link names no server or its settings are unusable.
    static ServerLink fromDataLink(const DataLink& link);

    // Host names may hold letters, digits, ".", "-", "_" and ":" (IPv6);
    // a socket folder anything but ";", "=", ",", quotes and control
    // characters (libpq reads "," as a list of hosts).
    static bool isValidHost(const QString& host);
    // A socket folder, localhost, 127.0.0.1 or ::1.
    static bool isThisMachine(const QString& host);
    // Every name of a comma-separated list (libpq's form) is this machine;
    // an empty name is libpq's own socket.
    static bool allThisMachine(const QString& list);
    // libpq's environment sends the connection elsewhere whatever the host
    // is called: PGHOSTADDR naming another machine, or a service (PGSERVICE)
    // whose file may give any address. The parameters then ask for
    // verify-full whatever the host, so that the environment cannot lower
    // the TLS a connection to another machine gets.
    static bool environmentPointsElsewhere();
    // The TLS a host gets: none on a socket, preferred on this machine's
    // loopback, verified elsewhere. With a root certificate named, this
    // machine's loopback gets its certificate checked too.
    static TlsMode requiredTls(const QString& host, bool rootCertificateNamed = false);

    QString host() const { return m_host; }
    void setHost(const QString& host);
    int port() const { return m_port; }
    void setPort(int port) { m_port = port; }
    QString database() const { return m_database; }
    void setDatabase(const QString& database) { m_database = database; }
    QString user() const { return m_user; }
    void setUser(const QString& user) { m_user = user; }
    // What the host and root certificate require, or more when the file
    // asked for more.
    TlsMode tls() const;
    // The root certificate file; empty for libpq's default.
    QString rootCertificate() const { return m_rootCertificate; }
    void setRootCertificate(const QString& path) { m_rootCertificate = path; }

    ServerLinkProblem problem() const;

    // The link's properties in their order, any earlier ones replaced.
    DataLink toDataLink() const;
    // libpq's parameters; the password is added only when not empty. TLS
    // as tls() says, raised to verify-full when the environment points
    // elsewhere.
    ServerParameters parameters(const QString& password) const;

private:
    QString m_host;
    int m_port = kDefaultPort;
    QString m_database;
    QString m_user;
    TlsMode m_askedTls = TlsMode::Off;
    QString m_rootCertificate;
};

// What a problem of the settings means, in a sentence for the user ("" for
// none).
QString serverLinkProblemText(ServerLinkProblem problem);

// libpq's sslmode word for a TLS mode.
QString sslModeName(TlsMode mode);

}  // namespace ado
