/*
 * Makes short-lived certificates with the openssl command, starts a PostgreSQL instance with them
 * and stops it in the destructor. The constructor goes in a fixed order, authorities, server
 * certificate, instance folder, port, and throws when a step fails, so an object that exists had
 * its instance started. The certificate folder is also the working directory of the tools, which
 * is why their file names are relative. hasDatabase() then connects as an ordinary client that
 * trusts "office".
 */
#include "TlsPostgresInstance.h"

#include "PostgresTestServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>

#include <libpq-fe.h>

#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const QString kInstanceTool = QStringLiteral(KESTROVA_SOURCE_DIR "/tools/pg-test-instance");

// True only for a program that started, ended by itself in time and returned 0. The output is
// handed over on failure too, which is when the constructor needs it.
bool runTool(const QString& program, const QStringList& arguments, const QString& folder, QString* output = nullptr)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    // Puts the tool's error text into the same output, so a failure can be explained from it.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Two minutes at most; a program still running then is killed as `process` goes out of scope.
    const bool done = process.waitForFinished(120 * 1000);
    if (output)
        *output = QString::fromUtf8(process.readAll());
    return done && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// An authority (its key and self-signed certificate) in `folder`.
bool makeAuthority(const QString& folder, const QString& name)
{
    // "-nodes" leaves the key without a passphrase, so that nothing stops to ask for one. For
    // "office" the files are office.key and office.crt, valid for two days.
    return runTool(QStringLiteral("openssl"),
                   {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                    QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                    QStringLiteral("-keyout"), name + QStringLiteral(".key"), QStringLiteral("-out"),
                    name + QStringLiteral(".crt"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                    QStringLiteral("/CN=Kestrova test authority ") + name},
                   folder);
}

// server.key and server.crt, signed by the authority `ca`, for localhost,
// 127.0.0.1 and the server's name.
bool makeServerCertificate(const QString& folder, const QString& ca)
{
    QFile extensions(QDir(folder).filePath(QStringLiteral("server.ext")));
    if (!extensions.open(QIODevice::WriteOnly))
        return false;
    extensions.write("subjectAltName=DNS:localhost,IP:127.0.0.1,DNS:" + TlsPostgresInstance::serverName().toLatin1()
                     + "\n");
    // Closed before openssl starts, or the line might still sit in the buffer and the certificate
    // would lack its names.
    extensions.close();
    // The first command makes the key and a request, the second signs the request with the
    // authority's key. The names are given at signing, through "-extfile", because a request's own
    // extensions are not copied by default.
    return runTool(QStringLiteral("openssl"),
                   {QStringLiteral("req"), QStringLiteral("-new"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                    QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                    QStringLiteral("-keyout"), QStringLiteral("server.key"), QStringLiteral("-out"),
                    QStringLiteral("server.csr"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost")},
                   folder)
        && runTool(QStringLiteral("openssl"),
                   {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), QStringLiteral("server.csr"),
                    QStringLiteral("-CA"), ca + QStringLiteral(".crt"), QStringLiteral("-CAkey"),
                    ca + QStringLiteral(".key"), QStringLiteral("-CAcreateserial"), QStringLiteral("-out"),
                    QStringLiteral("server.crt"), QStringLiteral("-days"), QStringLiteral("2"),
                    QStringLiteral("-extfile"), QStringLiteral("server.ext")},
                   folder);
}

// A port of 127.0.0.1 no one listens on now (the system's pick).
int freeLoopbackPort()
{
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    if (probe < 0)
        return 0;
    // The zeroed address leaves the port at 0, which asks bind() for a free one; getsockname()
    // then tells which, in network byte order. A failure at any step gives 0.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
        && ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(probe);
    return port;
}

}  // namespace

TlsPostgresInstance::TlsPostgresInstance()
{
    const QString certificates = m_certificates.path();
    if (!m_certificates.isValid() || !makeAuthority(certificates, QStringLiteral("office"))
        || !makeAuthority(certificates, QStringLiteral("other"))
        || !makeServerCertificate(certificates, QStringLiteral("office")))
        throw std::runtime_error("the test certificates cannot be made");
    // Beside the test run's own instance: a link, like that one, to a
    // folder the tool makes where the server's user can reach it.
    QDir parent(PostgresTestServer::socketFolder());
    parent.cdUp();
    // Process 1234 drawing 10 gets "pg-tls-1234-000a": the process number keeps test programs
    // apart, the random part the instances of one program.
    m_instance = parent.filePath(QStringLiteral("pg-tls-%1-%2")
                                     .arg(QCoreApplication::applicationPid())
                                     .arg(QRandomGenerator::global()->bounded(1 << 16), 4, 16, QLatin1Char('0')));
    // Another run may take a free port first: a few tries.
    QString output;
    // m_port is set only after a successful start, so it both ends the loop and tells success
    // below. A try that finds no port counts as one of the three.
    for (int attempt = 0; attempt < 3 && m_port == 0; ++attempt) {
        const int port = freeLoopbackPort();
        if (port != 0
            && runTool(kInstanceTool, {QStringLiteral("start"), m_instance, QString::number(port), certificates},
                       certificates, &output))
            m_port = port;
    }
    // The text is that of the last start attempted, as each one overwrites it.
    if (m_port == 0)
        throw std::runtime_error(("pg-test-instance start: " + output).toStdString());
}

TlsPostgresInstance::~TlsPostgresInstance()
{
    // Runs while m_certificates still exists, as members go only after this body. The result is
    // ignored, since a destructor has no one to report it to.
    runTool(kInstanceTool, {QStringLiteral("stop"), m_instance}, m_certificates.path());
}

QString TlsPostgresInstance::authority(const QString& name) const
{
    return m_certificates.filePath(name + QStringLiteral(".crt"));
}

QString TlsPostgresInstance::serverName()
{
    // The certificate and the clients both take the name from here. Names under "example" are
    // reserved and have no real host, so a client must give the address itself.
    return QStringLiteral("db.office.example");
}

bool TlsPostgresInstance::hasDatabase(const QString& name) const
{
    const QString office = authority(QStringLiteral("office"));
    // verify-ca checks who signed the certificate but not the host name, and it never falls back
    // to a plain connection. The quotes keep a path with spaces in one piece.
    const QString connection = QStringLiteral("host=127.0.0.1 port=%1 user=postgres dbname=postgres sslmode=verify-ca "
                                              "sslrootcert='%2'")
                                   .arg(m_port)
                                   .arg(office);
    // libpq returns an object for a failed connection as well; the owner frees it, and the error
    // text is read from it before that.
    PostgresTestServer::ConnectionPtr server(PQconnectdb(connection.toUtf8().constData()));
    if (PQstatus(server.get()) != CONNECTION_OK)
        throw std::runtime_error(PQerrorMessage(server.get()));
    QString quoted = name;
    // Doubles apostrophes for the SQL literal: o'b becomes o''b.
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    // Database names are unique on an instance, so the count is 0 or 1.
    return PostgresTestServer::scalar(server.get(),
                                      QStringLiteral("SELECT count(*) FROM pg_database WHERE datname = '%1'").arg(quoted))
        == QLatin1String("1");
}
