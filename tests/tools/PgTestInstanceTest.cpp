// tools/pg-test-instance as the test run uses it: an instance reached
// through a folder the server's user may not enter (a clone under /root or
// in a mktemp -d folder, when the tests run as root), one instance of its
// own for each folder, and nothing of it left once it is stopped.
#include "QStringPrinting.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <libpq-fe.h>

#include <memory>

namespace {

const QString kTool = QStringLiteral(KESTROVA_SOURCE_DIR "/tools/pg-test-instance");

// Runs the tool; empty when it succeeded, else what it said.
QString runTool(const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(kTool, arguments);
    if (!process.waitForFinished(120 * 1000))
        return QStringLiteral("did not finish");
    const QString output = QString::fromLocal8Bit(process.readAll());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("exit %1: %2").arg(process.exitCode()).arg(output);
    return {};
}

struct ConnectionDeleter {
    void operator()(PGconn* connection) const { PQfinish(connection); }
};

// The one value `sql` gives, asked through the socket in `folder` as a
// client of the test run asks; "no connection" when none is made.
QString answer(const QString& folder, const char* sql)
{
    const QByteArray host = QFile::encodeName(folder);
    const char* keywords[] = {"host", "user", "dbname", nullptr};
    const char* values[] = {host.constData(), "postgres", "postgres", nullptr};
    std::unique_ptr<PGconn, ConnectionDeleter> connection(PQconnectdbParams(keywords, values, 0));
    if (PQstatus(connection.get()) != CONNECTION_OK)
        return QStringLiteral("no connection");
    PGresult* result = PQexec(connection.get(), sql);
    QString value = PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) == 1
                        ? QString::fromUtf8(PQgetvalue(result, 0, 0))
                        : QStringLiteral("failed: ") + QString::fromUtf8(PQerrorMessage(connection.get()));
    PQclear(result);
    return value;
}

class PgTestInstanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.isValid());
        // Like /root or a mktemp -d folder: only its owner may enter.
        ASSERT_TRUE(QFile::setPermissions(parent.path(),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    void TearDown() override
    {
        for (const QString& folder : started)
            runTool({QStringLiteral("stop"), folder});
    }

    // Starts an instance for the folder `name` of the parent.
    QString start(const QString& name)
    {
        const QString folder = QDir(parent.path()).filePath(name);
        started << folder;
        const QString failure = runTool({QStringLiteral("start"), folder});
        EXPECT_EQ(failure, QString());
        return folder;
    }

    QTemporaryDir parent;
    QStringList started;
};

TEST_F(PgTestInstanceTest, ServesThroughAFolderTheServersUserCannotEnter)
{
    const QString folder = start(QStringLiteral("pg-test"));
    const struct {
        const char* sql;
        const char* expected;
    } kCases[] = {
        {"SELECT 1", "1"},
        // Unix socket only, durability traded for speed.
        {"SHOW listen_addresses", ""},
        {"SHOW fsync", "off"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(answer(folder, c.sql), QLatin1String(c.expected));
    }
    // A paused server comes back through the same folder.
    ASSERT_EQ(runTool({QStringLiteral("pause"), folder, QStringLiteral("immediate")}), QString());
    EXPECT_EQ(answer(folder, "SELECT 1"), QStringLiteral("no connection"));
    ASSERT_EQ(runTool({QStringLiteral("resume"), folder}), QString());
    EXPECT_EQ(answer(folder, "SELECT 1"), QStringLiteral("1"));
}

TEST_F(PgTestInstanceTest, EachFolderHasItsOwnInstanceAndStopRemovesItsData)
{
    const QString first = start(QStringLiteral("one"));
    const QString second = start(QStringLiteral("two"));
    const QString firstData = answer(first, "SHOW data_directory");
    const QString secondData = answer(second, "SHOW data_directory");
    ASSERT_TRUE(QFileInfo(firstData).isDir()) << firstData.toStdString();
    ASSERT_TRUE(QFileInfo(secondData).isDir()) << secondData.toStdString();
    EXPECT_NE(firstData, secondData);

    ASSERT_EQ(runTool({QStringLiteral("stop"), first}), QString());
    EXPECT_EQ(answer(first, "SELECT 1"), QStringLiteral("no connection"));
    EXPECT_FALSE(QFileInfo::exists(firstData));
    const QFileInfo link(first);
    EXPECT_FALSE(link.exists() || link.isSymLink());
    // The other folder's instance goes on.
    EXPECT_EQ(answer(second, "SELECT 1"), QStringLiteral("1"));

    ASSERT_EQ(runTool({QStringLiteral("stop"), second}), QString());
    EXPECT_FALSE(QFileInfo::exists(secondData));
}

}  // namespace
