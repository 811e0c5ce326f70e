// ./run as a person starts it, with the first administrator's password in
// KESTROVA_ADMIN_PASSWORD: the password makes the database and is in no
// environment the system shows (/proc/<pid>/environ): neither that of the
// program it starts, read while it runs, nor those of the build and of the
// script itself, read while it builds. The script
// runs in a folder of its own, where stand-ins take the place of the
// set-up, the build, the database maker and the program, so the test
// builds nothing.
#include "QStringPrinting.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

namespace {

// Blanks and a backslash, which a shell could easily lose on the way.
const QByteArray kPassword = "first admin\\7731 ";

void writeScript(const QString& path, const QByteArray& body)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + body);
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The process's environment as the system shows it to anyone who may read it.
QByteArray environmentOf(qint64 pid)
{
    return contents(QStringLiteral("/proc/%1/environ").arg(pid));
}

class RunScript : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        ASSERT_TRUE(QFile::copy(QStringLiteral(KESTROVA_SOURCE_DIR "/run"), path("run")));
        QFile::setPermissions(path("run"), QFile::ReadOwner | QFile::ExeOwner);
        writeScript(path("setup"), "env > \"$(dirname \"$0\")/setup.env\"\n");
        // The build: each call leaves its environment behind, and that of
        // ./run, which started it, as the system shows it meanwhile.
        writeScript(path("bin/cmake"), "env >> \"" + QFile::encodeName(path("cmake.env")) + "\"\n"
                                       "tr '\\0' '\\n' < /proc/$PPID/environ >> \""
                                           + QFile::encodeName(path("run.env")) + "\"\n");
        writeScript(path("build/release/app/kestrova-digest"), "exit 0\n");
        writeScript(path("build/release/app/kestrova-running"), "exit 1\n");
        // The database maker keeps what it was handed on its input.
        writeScript(path("db/create-database"), "cat > \"" + QFile::encodeName(path("password.given")) + "\"\n"
                                                "touch \"$1\"\n");
        // The program says it started, then waits to be read.
        writeScript(path("build/release/Kestrova/kestrova"),
                    "touch \"$(dirname \"$0\")/started\"\nexec sleep 60\n");
    }

    void TearDown() override
    {
        if (m_run.state() != QProcess::NotRunning) {
            m_run.kill();
            m_run.waitForFinished(5000);
        }
    }

    QString path(const QString& name) const { return m_root.filePath(name); }

    // Starts ./run and waits until the program it starts is running (its
    // stand-in has become the process that waits, so its environment is
    // the one the program was given); its process id, or 0 when it did not
    // start.
    qint64 startProgram()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KESTROVA_ADMIN_PASSWORD"), QString::fromUtf8(kPassword));
        environment.insert(QStringLiteral("PATH"), path("bin") + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
        environment.insert(QStringLiteral("HOME"), path("home"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("runtime"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QDir().mkpath(path("runtime"));
        m_run.setProcessEnvironment(environment);
        m_run.setProcessChannelMode(QProcess::MergedChannels);
        m_run.setStandardInputFile(QProcess::nullDevice());
        m_run.start(path("run"), {});
        if (!m_run.waitForStarted(10000))
            return 0;
        const QDeadlineTimer deadline(30000);
        const QString name = QStringLiteral("/proc/%1/comm").arg(m_run.processId());
        while (!QFileInfo::exists(path("build/release/Kestrova/started")) || contents(name) != "sleep\n") {
            if (deadline.hasExpired() || m_run.state() == QProcess::NotRunning)
                return 0;
            QThread::msleep(20);
        }
        return m_run.processId();
    }

    QTemporaryDir m_root;
    QProcess m_run;
};

// A first start makes the database with the password; a later start, on a
// database already made, has no use for it. Either way the program and the
// build never hold it.
TEST_F(RunScript, ThePasswordMakesTheDatabaseAndIsInNoEnvironmentAfterwards)
{
    for (const bool databaseThere : {false, true}) {
        SCOPED_TRACE(databaseThere ? "database already made" : "first start");
        QFile::remove(path("build/release/Kestrova/started"));
        QFile::remove(path("cmake.env"));
        QFile::remove(path("run.env"));
        QFile::remove(path("password.given"));
        ASSERT_EQ(QFileInfo::exists(path("build/release/Kestrova/Kestrova.db")), databaseThere);

        const qint64 pid = startProgram();
        ASSERT_NE(pid, 0) << m_run.readAll().toStdString();
        const QByteArray environment = environmentOf(pid);
        ASSERT_TRUE(environment.contains("QT_QPA_PLATFORM=offscreen")) << "the program's environment was not read";
        EXPECT_FALSE(environment.contains(kPassword));
        EXPECT_FALSE(environment.contains("KESTROVA_ADMIN_PASSWORD"));
        EXPECT_FALSE(contents(path("setup.env")).contains(kPassword));
        const QByteArray build = contents(path("cmake.env"));
        ASSERT_FALSE(build.isEmpty());
        EXPECT_FALSE(build.contains(kPassword));
        const QByteArray script = contents(path("run.env"));
        ASSERT_TRUE(script.contains("XDG_RUNTIME_DIR=")) << "the environment of ./run was not read";
        EXPECT_FALSE(script.contains(kPassword));
        if (databaseThere) {
            EXPECT_FALSE(QFileInfo::exists(path("password.given")));
        } else {
            EXPECT_EQ(contents(path("password.given")), kPassword + '\n');
        }

        m_run.kill();
        m_run.waitForFinished(5000);
    }
}

}  // namespace
