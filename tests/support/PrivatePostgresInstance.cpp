/*
 * Runs a PostgreSQL server for one object by calling an external tool with the object's folder,
 * which is also the socket folder clients connect through. Each step of the server's life goes
 * through tool(), which waits for the tool to end and throws when it fails.
 */
#include "PrivatePostgresInstance.h"

#include "PostgresTestServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <libpq-fe.h>

#include <atomic>
#include <stdexcept>

namespace {

const QString kDatabase = QStringLiteral("kestrova_restart");

QString toolPath()
{
    return QStringLiteral(KESTROVA_SOURCE_DIR "/tools/pg-test-instance");
}

}  // namespace

PrivatePostgresInstance::PrivatePostgresInstance()
{
    // With the process id it keeps folders apart: the first instance of process 4711 gets
    // kpg-4711-1.
    static std::atomic<int> counter{0};
    // Short: the socket's path must stay within the kernel's limit.
    m_folder = QDir::tempPath() + QStringLiteral("/kpg-%1-%2").arg(QCoreApplication::applicationPid()).arg(++counter);
    tool({QStringLiteral("start"), m_folder});
    const QString maintenance = QStringLiteral("host='%1' user=postgres dbname=postgres").arg(m_folder);
    // Connected directly, since PostgresTestServer::connect would reach the shared instance.
    PostgresTestServer::ConnectionPtr server(PQconnectdb(maintenance.toUtf8().constData()));
    if (PQstatus(server.get()) != CONNECTION_OK)
        throw std::runtime_error(PQerrorMessage(server.get()));
    // One statement a call: several in one PQexec share a transaction, where PostgreSQL refuses
    // CREATE DATABASE and ALTER SYSTEM.
    PostgresTestServer::run(server.get(), QStringLiteral("CREATE DATABASE ") + kDatabase);
    // A commit is on disk when it is answered, so that a crash keeps it.
    PostgresTestServer::run(server.get(), QStringLiteral("ALTER SYSTEM SET synchronous_commit = on"));
    // ALTER SYSTEM only writes the setting to a file; the running server takes it up on this
    // reload.
    PostgresTestServer::scalar(server.get(), QStringLiteral("SELECT pg_reload_conf()"));
}

PrivatePostgresInstance::~PrivatePostgresInstance()
{
    // An exception leaving a destructor would end the test program.
    try {
        tool({QStringLiteral("stop"), m_folder});
    } catch (const std::exception&) {
    }
}

QString PrivatePostgresInstance::dataLink() const
{
    return QStringLiteral("Provider=PostgreSQL;Data Source=%1;Initial Catalog=%2;User ID=postgres;SSL Mode=disable")
        .arg(m_folder, kDatabase);
}

QString PrivatePostgresInstance::connectionString() const
{
    return QStringLiteral("host='%1' user=postgres dbname=%2").arg(m_folder, kDatabase);
}

void PrivatePostgresInstance::stop(Stop how)
{
    tool({QStringLiteral("pause"), m_folder, how == Stop::Fast ? QStringLiteral("fast") : QStringLiteral("immediate")});
}

void PrivatePostgresInstance::start()
{
    tool({QStringLiteral("resume"), m_folder});
}

void PrivatePostgresInstance::tool(const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(toolPath(), arguments);
    // The wait is false after two minutes or when the tool cannot start; merged channels put its
    // error output into the message.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error(("pg-test-instance " + arguments.join(QLatin1Char(' ')) + QStringLiteral(": ")
                                  + QString::fromLocal8Bit(process.readAll()))
                                     .toStdString());
}
