// The set-up script that makes a new database for ./run: a private file from
// its first byte, the first administrator with a password hash, and neither
// password nor hash on any command line.
#include "shell/passwords/HashCode.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Fourteen characters, seven of them Thai: within the limit of 15, and enough to show that the
// UTF-8 bytes on the script's input end up as the same password in the stored hash.
const QString kSetupPassword = QStringLiteral("s3cret-ผู้ดูแล");

// Stands in for sqlite3 on the PATH: runs the real one, then notes its
// arguments and the mode of every file of the database being built.
const char kWrapper[] = R"(#!/bin/sh
"$REAL_SQLITE3" "$@"
status=$?
printf 'args %s\n' "$*" >> "$SETUP_LOG"
for f in "$DB_DIR"/Kestrova.db*; do
  [ -e "$f" ] && stat -c 'mode %a %n' "$f" >> "$SETUP_LOG"
done
exit $status
)";

// A failed stat gives 0, which differs from the expected 0600, so a missing file cannot pass. The
// mask drops the file type bits.
unsigned modeOf(const QString& path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? unsigned(info.st_mode & 0777) : 0;
}

// Opening read-only keeps this check from creating the file. The && chain stops at the first step
// that fails and leaves the result empty, which then fails the comparisons made with it. The text
// is copied into the QString before the statement that owns it is finalized.
QString storedHash(const QString& database)
{
    sqlite3* db = nullptr;
    QString value;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(database).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db, "SELECT ENCODE_PASSWORD FROM LOGIN WHERE USERNAME = 'admin'", -1, &statement,
                              nullptr)
            == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW)
        value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    // Runs on every path: both calls accept null, and sqlite3_open_v2 can hand back a handle even
    // when it fails. The statement goes first, since sqlite3_close refuses a connection that still
    // has one.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

struct SetupRun {
    // Stays -1 when the script does not start or finish in time. That is also "not 0", so the
    // refusal cases check the message too.
    int status = -1;
    QString errors;
};

// Runs the set-up script on `database` with `passwordLine` on its input.
SetupRun createDatabase(const QString& database, const QByteArray& passwordLine)
{
    QProcess setup;
    setup.start(QStringLiteral(KESTROVA_SOURCE_DIR "/db/create-database"),
                {database, QStringLiteral(KESTROVA_DIGEST_PROGRAM)});
    if (!setup.waitForStarted())
        return {};
    setup.write(passwordLine);
    // Ends the script's input, so a read up to its end returns instead of waiting for the timeout.
    setup.closeWriteChannel();
    if (!setup.waitForFinished(60000))
        return {};
    return {setup.exitCode(), QString::fromUtf8(setup.readAllStandardError())};
}

}  // namespace

TEST(DatabaseSetup, APasswordTheLoginBoxCannotTakeIsRefusedAndNothingIsCreated)
{
    if (QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty())
        GTEST_SKIP() << "no sqlite3 program";
    struct Case {
        const char* what;
        QString password;
        const char* reason;  // in the message; nullptr: accepted
    };
    // The limit counts characters, not bytes: the sixteen Thai letters take 48 bytes in UTF-8, yet
    // the message must say 16. The last row sits exactly on the limit and is the only one
    // accepted.
    const Case cases[] = {
        {"sixteen letters", QStringLiteral("abcdefghijklmnop"), "16 characters; the login box takes at most 15"},
        {"sixteen Thai letters", QStringLiteral("กขคงจฉชซฌญฎฏฐฑฒณ"), "16 characters"},
        {"an emoji", QStringLiteral("pass\U0001F600"), "outside Thai code page 874"},
        {"a Latin accent", QStringLiteral("caf\u00E9"), "outside Thai code page 874"},
        {"a Chinese letter", QStringLiteral("pw\u4E2D"), "outside Thai code page 874"},
        {"nothing", QString(), "empty"},
        {"fifteen Thai letters and signs", QStringLiteral("รหัสผ่าน-ยาว15!"), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString database = dir.filePath(QStringLiteral("Kestrova.db"));
        const SetupRun run = createDatabase(database, c.password.toUtf8() + '\n');
        if (!c.reason) {
            ASSERT_EQ(c.password.size(), 15);
            EXPECT_EQ(run.status, 0) << qPrintable(run.errors);
            EXPECT_TRUE(PasswordMatches(c.password, storedHash(database)));
            continue;
        }
        EXPECT_NE(run.status, 0);
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.reason))) << qPrintable(run.errors);
        EXPECT_TRUE(run.errors.contains(QStringLiteral("no database was created"))) << qPrintable(run.errors);
        // Hidden entries are listed too, so a temporary file with a leading dot would also count
        // as something left behind.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }
}

TEST(DatabaseSetup, TheNewDatabaseIsPrivateFromItsFirstByteAndNoSecretIsOnACommandLine)
{
    // Looked up as a full path because the wrapper has the same name and comes first on the
    // script's PATH: calling plain "sqlite3" from it would start the wrapper again without end.
    const QString realSqlite = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (realSqlite.isEmpty())
        GTEST_SKIP() << "no sqlite3 program";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bin = dir.filePath(QStringLiteral("bin"));
    const QString folder = dir.filePath(QStringLiteral("program"));
    ASSERT_TRUE(QDir().mkpath(bin) && QDir().mkpath(folder));
    QFile wrapper(bin + QStringLiteral("/sqlite3"));
    ASSERT_TRUE(wrapper.open(QIODevice::WriteOnly));
    wrapper.write(kWrapper);
    wrapper.close();
    // The PATH search takes only executable files; without this bit the script would run the real
    // program and the log would stay empty.
    wrapper.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString log = dir.filePath(QStringLiteral("setup.log"));
    const QString database = folder + QStringLiteral("/Kestrova.db");

    QProcess setup;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), bin + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
    environment.insert(QStringLiteral("REAL_SQLITE3"), realSqlite);
    environment.insert(QStringLiteral("SETUP_LOG"), log);
    environment.insert(QStringLiteral("DB_DIR"), folder);
    // A user's usual mask: what the script makes must not depend on it.
    setup.setProcessEnvironment(environment);
    // With -c, the first argument after the command becomes $0, here the script, and "$@" holds
    // the database and the digest program. exec puts the script in the shell's place, so the input
    // and the exit code are its own. Under mask 022 a file created with mode 666 ends up as 644.
    setup.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("umask 022; exec \"$0\" \"$@\""),
                 QStringLiteral(KESTROVA_SOURCE_DIR "/db/create-database"), database,
                 QStringLiteral(KESTROVA_DIGEST_PROGRAM)});
    ASSERT_TRUE(setup.waitForStarted());
    setup.write(kSetupPassword.toUtf8() + '\n');
    setup.closeWriteChannel();
    ASSERT_TRUE(setup.waitForFinished(60000));
    ASSERT_EQ(setup.exitCode(), 0) << setup.readAllStandardError().constData();

    EXPECT_EQ(modeOf(database), 0600u);
    const QString hash = storedHash(database);
    EXPECT_TRUE(hash.startsWith(QStringLiteral("$pbkdf2-sha256$"))) << qPrintable(hash);
    EXPECT_TRUE(PasswordMatches(kSetupPassword, hash));

    QFile logFile(log);
    ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(logFile.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    int modes = 0;
    int calls = 0;
    for (const QString& line : lines) {
        SCOPED_TRACE(line.toStdString());
        // A line that is not a mode line counts as arguments, so an SQL argument that spans
        // several lines is searched to its end.
        if (line.startsWith(QStringLiteral("mode "))) {
            ++modes;
            EXPECT_TRUE(line.startsWith(QStringLiteral("mode 600 "))) << "readable by others while built";
        } else {
            ++calls;
            EXPECT_FALSE(line.contains(kSetupPassword));
            // The part after the last "$" is the derived key alone, so it is found even where the
            // rest of the hash is written differently.
            EXPECT_FALSE(line.contains(hash.section(QLatin1Char('$'), -1)));
        }
    }
    // Without these minimums an empty log would pass, as the loop would have checked nothing.
    EXPECT_GE(calls, 3);
    EXPECT_GE(modes, 3);
}

TEST(DatabaseSetup, AnExistingDatabaseIsLeftAlone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString database = dir.filePath(QStringLiteral("Kestrova.db"));
    QFile existing(database);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("company data");
    existing.close();
    QProcess setup;
    setup.start(QStringLiteral(KESTROVA_SOURCE_DIR "/db/create-database"),
                {database, QStringLiteral(KESTROVA_DIGEST_PROGRAM)});
    ASSERT_TRUE(setup.waitForStarted());
    // A short ASCII password, none of the kinds refused for themselves, so the file already there
    // is the reason to refuse.
    setup.write("pw\n");
    setup.closeWriteChannel();
    ASSERT_TRUE(setup.waitForFinished(60000));
    EXPECT_NE(setup.exitCode(), 0);
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("company data"));
}
