#pragma once

#include <QString>
#include <QTemporaryDir>

// A second private PostgreSQL instance listening with TLS on a loopback
// port (tools/pg-test-instance's TLS form), its certificate signed by the
// authority "office" made here, for localhost, 127.0.0.1 and serverName();
// a second authority, "other", signed nothing of it. Trust is the rule on
// the port, TLS or not, so a client that fell back to a plain connection
// would get in. The instance and its folders go with the object.
class TlsPostgresInstance {
public:
    // Makes the authorities and the certificate and starts the instance;
    // throws std::runtime_error with the tools' output when it cannot.
    TlsPostgresInstance();
    ~TlsPostgresInstance();
    TlsPostgresInstance(const TlsPostgresInstance&) = delete;
    TlsPostgresInstance& operator=(const TlsPostgresInstance&) = delete;

    int port() const { return m_port; }
    // The certificate file of the authority "office" or "other".
    QString authority(const QString& name) const;
    // The name the server's certificate carries besides localhost, to be
    // reached through hostaddr=127.0.0.1 as another machine would be.
    static QString serverName();
    // Whether the instance holds the database `name` (asked over TLS with
    // the right authority).
    bool hasDatabase(const QString& name) const;

private:
    QTemporaryDir m_certificates;
    QString m_instance;
    int m_port = 0;
};
