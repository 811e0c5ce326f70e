#include "PostgresTestDatabase.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <atomic>

namespace {

// The server's own database, where databases are made and dropped.
const QString kMaintenanceDatabase = QStringLiteral("postgres");

QString uniqueName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("kestrova_test_%1_%2_%3")
        .arg(QCoreApplication::applicationPid())
        .arg(++counter)
        .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

} // namespace

PostgresTestDatabase::PostgresTestDatabase(const QString& templateName)
    : m_name(uniqueName())
{
    const auto server = PostgresTestServer::connect(kMaintenanceDatabase);
    QString sql = QStringLiteral("CREATE DATABASE ") + PostgresTestServer::quoteIdentifier(m_name);
    if (!templateName.isEmpty())
        sql += QStringLiteral(" TEMPLATE ") + PostgresTestServer::quoteIdentifier(templateName);
    PostgresTestServer::run(server.get(), sql);
}

PostgresTestDatabase::~PostgresTestDatabase()
{
    // A failure here must not end the test program; the instance and
    // everything in it go at the end of the run anyway.
    try {
        const auto server = PostgresTestServer::connect(kMaintenanceDatabase);
        PostgresTestServer::run(server.get(),
                                QStringLiteral("DROP DATABASE IF EXISTS ")
                                    + PostgresTestServer::quoteIdentifier(m_name)
                                    + QStringLiteral(" WITH (FORCE)"));
    } catch (const std::exception&) {
    }
}

QString PostgresTestDatabase::dataLink() const
{
    return QStringLiteral("Provider=PostgreSQL;Data Source=%1;Initial Catalog=%2;User ID=postgres;SSL Mode=disable")
        .arg(PostgresTestServer::socketFolder(), m_name);
}
