// Sets up a company database on a PostgreSQL server, for an office whose
// machines share one database: a new, empty one, or a copy of an existing
// database file. See usage() below.
#include "app/serversetup/CopyToServer.h"
#include "app/serversetup/CreateServerDatabase.h"
#include "app/serversetup/Interruption.h"
#include "app/serversetup/LinkInstallation.h"
#include "app/serversetup/OtherDatabasesNotice.h"
#include "app/serversetup/SecretInput.h"
#include "app/serversetup/ServerConnection.h"
#include "app/serversetup/ServerText.h"
#include "app/serversetup/SetUpUserNotice.h"
#include "app/serversetup/SetupError.h"
#include "shell/passwords/PasswordRefusal.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <chrono>
#include <cstdio>

namespace {

// Goes to standard output for --help and, after the reason, to standard error for a wrong call.
// Nothing here is built from the code, so a change to the options parse() takes, to the order of
// the password prompts in main or to the default time limits has to be made in this text by hand.
const char* const Usage =
    "usage: kestrova-server-setup create --database NAME --role NAME [server options]\n"
    "                                 [--root-cert FILE]\n"
    "       kestrova-server-setup copy FILE --database NAME --role NAME [server options]\n"
    "                                 [--root-cert FILE]\n"
    "       kestrova-server-setup link FOLDER --database NAME --role NAME --host HOST\n"
    "                                 [--port PORT] [--root-cert FILE]\n"
    "\n"
    "create  makes a new company database on the server: the program's SQL functions,\n"
    "        the Thai collation, the shipped tables and rows, and the first\n"
    "        administrator \"admin\".\n"
    "copy    makes a new company database on the server from the database file FILE:\n"
    "        every table, row and index, its users as they are. The file is only read:\n"
    "        while no program has it open, nothing is made or written beside it (a\n"
    "        log or journal beside it that holds something is read with the file\n"
    "        from a copy in the temporary folder, $TMPDIR, removed at the end).\n"
    "\n"
    "Either makes a new login role NAME for the program that owns the database, and\n"
    "does everything or nothing. An existing database or role is refused.\n"
    "\n"
    "link    points the installation whose program folder is FOLDER (the folder of\n"
    "        datalink.udl, build/release/Kestrova for ./run) at a database made by\n"
    "        create or copy: its data link names the server, database and role, and\n"
    "        the role's password (asked for) goes into this user's settings store\n"
    "        (~/.config/Kestrova/Kestrova.conf, readable by its owner only), never into\n"
    "        the folder. The connection is tried first, and the database must hold a\n"
    "        company (the tables Company and LOGIN, as create and copy make them): a\n"
    "        database without them is refused, and when either check fails nothing\n"
    "        changes, in the folder or in the database.\n"
    "        A host that is not this machine is reached over TLS with its certificate\n"
    "        checked against --root-cert FILE, else ~/.postgresql/root.crt. With\n"
    "        --root-cert, TLS is required and the certificate checked for this\n"
    "        machine too (verify-ca; verify-full for another host), whatever the\n"
    "        environment says; it cannot go with a socket folder as the host. The\n"
    "        settings store keeps one server password per user: linking another\n"
    "        folder with another role replaces the one kept before.\n"
    "\n"
    "  --database NAME        the new database\n"
    "  --role NAME            the new role the program logs in as\n"
    "  --host HOST            the server, or the folder of its Unix socket\n"
    "  --port PORT            the server's port\n"
    "  --user USER            who makes the database and the role (one allowed to)\n"
    "  --maintenance-db NAME  the database connected to first (postgres)\n"
    "  --root-cert FILE       the root certificate the server's certificate is checked\n"
    "                         against: TLS is then required for this machine too\n"
    "                         (verify-ca; verify-full for another host)\n"
    "  --statement-timeout SECONDS\n"
    "                         the longest wait for the server's answer to any one\n"
    "                         statement (by default 30 seconds, and 120 for making\n"
    "                         the database, copying a table's rows or building an\n"
    "                         index)\n"
    "  --help                 this text\n"
    "\n"
    "Server options left out come from libpq's environment and defaults (PGHOST,\n"
    "PGPORT, PGUSER). Passwords are never given on the command line. On a terminal\n"
    "they are asked for without echo; otherwise standard input gives one line each,\n"
    "in this order: the role's password, the administrator's (create only), and the\n"
    "server's, only when the server asks for one that neither ~/.pgpass nor\n"
    "PGPASSWORD gives.\n"
    "\n"
    "A server that is not this machine (a socket folder, localhost, 127.0.0.1 or\n"
    "::1; PGHOSTADDR or PGSERVICE may point elsewhere) is reached only over TLS with\n"
    "its certificate checked (sslmode=verify-full, root certificate from\n"
    "--root-cert, else PGSSLROOTCERT or ~/.postgresql/root.crt) and SCRAM with\n"
    "channel binding. With --root-cert, create and copy require TLS and check the\n"
    "certificate for this machine too (verify-ca), as link does. The\n"
    "new database is filled over a login as the new role with its password, so the\n"
    "server's pg_hba.conf must let that role log in from this machine (as the\n"
    "program will). Ctrl-C, SIGTERM or a hang-up (a dropped ssh session) at any\n"
    "step, at a password prompt or while the server keeps silent too, removes what\n"
    "the run made (the database and the role, and copy's copy of the file in the\n"
    "temporary folder) and says so. A server that does not answer is given up on\n"
    "after 15 seconds (link: 10; PGCONNECT_TIMEOUT sets another for create and\n"
    "copy). No statement waits for ever either: one the server has not answered\n"
    "within 30 seconds (120 for making the database, copying a table's rows or\n"
    "building an index; --statement-timeout sets one time for all) is cancelled.\n"
    "At a signal, or when that time is up, the statement is cancelled, its\n"
    "connection closed and what the run made removed (over a new connection when\n"
    "need be, given 5 seconds to connect; 10 for each statement); what could not\n"
    "be removed is named with the SQL that removes it by hand.\n"
    "What the server sends is shown with its control characters and bytes that are\n"
    "not UTF-8 as \\xNN.\n"
    "A --user that is no superuser is a member of the new role only while create or\n"
    "copy runs, but the CREATEROLE it needs lets it grant itself the role again and\n"
    "read the database: create and copy end by saying so, with the statements that\n"
    "remove the user or take that right away. Every machine reaches the\n"
    "database as the role, with its password; the program's own users and rights\n"
    "are kept by the program, not by the server. The role can also connect to the\n"
    "server's other databases that keep PostgreSQL's default CONNECT privilege for\n"
    "PUBLIC; create and copy end by printing the pg_hba.conf lines that keep it to\n"
    "its own database.\n";

// Decides which options parse() takes, which passwords are asked for and which set-up function
// runs.
enum class Command { Create, Copy, Link };

// What parse() took from the command line. An empty text means the option was left out or given an
// empty value; parse() refuses that for the database and the role, and for link's host.
struct Arguments {
    Command command = Command::Create;
    QString file;  // copy's database file, link's program folder
    QString database;
    QString role;
    // Also put into server at the end of parse(). link reads this one and makes its path absolute,
    // while create and copy pass on the one in server.
    QString rootCertificate;
    ServerAddress server;
    int statementTimeout = 0;  // seconds; 0 for the defaults
};

// Ends the process with status 2, which sets a wrong call apart from a set-up that failed (status
// 1). std::exit does not unwind the stack, so the destructors of main's objects do not run: call
// this only while there is nothing to remove, as parse() does before any prompt or connection. As
// it never returns, the checks in parse() need no return of their own.
[[noreturn]] void usageError(const QString& message)
{
    std::fprintf(stderr, "kestrova-server-setup: %s\n\n%s", qPrintable(message), Usage);
    std::exit(2);
}

// Reads the command, then for copy and link one plain argument, then pairs of an option and its
// value. Nothing is opened or connected to here. The pairs may come in any order, and an option
// given twice keeps its last value. For "copy books.db --database d --role r" the loop starts at
// index 2 and takes two pairs.
Arguments parse(const QStringList& args)
{
    Arguments a;
    // Has to come first, as args[0] is read next.
    if (args.isEmpty())
        usageError(QStringLiteral("give a command, create, copy or link."));
    if (args[0] == QLatin1String("create"))
        a.command = Command::Create;
    else if (args[0] == QLatin1String("copy"))
        a.command = Command::Copy;
    else if (args[0] == QLatin1String("link"))
        a.command = Command::Link;
    else
        usageError(QStringLiteral("unknown command %1.").arg(args[0]));
    // The index of the first option: 1 for create, and 2 once the file or folder has been taken.
    qsizetype i = 1;
    if (a.command != Command::Create) {
        // A word that starts with two dashes is taken as an option, so "copy --database d" is told
        // that the file is missing instead of using "--database" as its name. A file really named
        // that way can be given with its folder, as ./--name.
        if (args.size() < 2 || args[1].startsWith(QLatin1String("--")))
            usageError(a.command == Command::Copy ? QStringLiteral("copy needs the database file.")
                                                  : QStringLiteral("link needs the program folder."));
        a.file = args[1];
        i = 2;
    }
    for (; i < args.size(); ++i) {
        const QString& option = args[i];
        // Every option that reaches this loop takes a value, since main answers --help before
        // parse() is called. The next word is the value whatever it looks like: "create --database
        // --role app" names the database "--role", and then stops at "app", which has nothing
        // after it.
        if (i + 1 >= args.size())
            usageError(QStringLiteral("%1 needs a value.").arg(option));
        const QString& value = args[++i];
        // For link, --user and --maintenance-db fail their conditions and fall through to the last
        // branch, so they are refused as unknown: link makes neither a database nor a role. A new
        // option needs its own branch before that last one.
        if (option == QLatin1String("--database"))
            a.database = value;
        else if (option == QLatin1String("--role"))
            a.role = value;
        else if (option == QLatin1String("--host"))
            a.server.host = value;
        else if (option == QLatin1String("--port"))
            a.server.port = value;
        else if (option == QLatin1String("--user") && a.command != Command::Link)
            a.server.user = value;
        else if (option == QLatin1String("--maintenance-db") && a.command != Command::Link)
            a.server.maintenanceDatabase = value;
        else if (option == QLatin1String("--root-cert"))
            a.rootCertificate = value;
        else if (option == QLatin1String("--statement-timeout")) {
            // toInt gives 0 and clears the flag for text that is no whole number, such as "30s" or
            // "1.5". The lower limit of 1 also refuses a typed 0, because 0 in this field means
            // that no time was given and the defaults stay.
            bool number = false;
            a.statementTimeout = value.toInt(&number);
            if (!number || a.statementTimeout < 1 || a.statementTimeout > 86400)
                usageError(QStringLiteral("--statement-timeout takes whole seconds, 1 to 86400."));
        }
        else
            usageError(QStringLiteral("unknown option %1.").arg(option));
    }
    // Checked after the loop, when every option has been seen, so their order does not matter.
    if (a.database.isEmpty())
        usageError(QStringLiteral("give the new database's name (--database)."));
    if (a.role.isEmpty())
        usageError(a.command == Command::Link ? QStringLiteral("give the role the program logs in as (--role).")
                                              : QStringLiteral("give the new role's name (--role)."));
    // create and copy may leave the host to libpq's environment, but link stores it in the data
    // link and needs it named.
    if (a.command == Command::Link && a.server.host.isEmpty())
        usageError(QStringLiteral("give the server (--host)."));
    // A Unix socket (libpq's default when no host is named) carries no TLS.
    const QString host = a.server.host.isEmpty() ? qEnvironmentVariable("PGHOST") : a.server.host;
    // Judges the host that will really be used: with no --host, a PGHOST of /tmp is refused
    // together with --root-cert, and so is no PGHOST at all. link is left out, as linkInstallation
    // puts its data link through a check of its own.
    if (a.command != Command::Link && !a.rootCertificate.isEmpty() && (host.isEmpty() || host.startsWith(QLatin1Char('/'))))
        usageError(QStringLiteral("--root-cert needs the server's host name or address (--host), not a socket folder."));
    a.server.rootCertificate = a.rootCertificate;
    return a;
}

// The installation's data link and password for the server.
void link(const Arguments& a)
{
    // Only gathers the request; linkInstallation does the checking and writing. The password has
    // its own field and is not set on request.link, because that object is what gets written to
    // the data link file in the folder.
    LinkRequest request;
    request.folder = a.file;
    request.link.setHost(a.server.host);
    if (!a.server.port.isEmpty()) {
        bool number = false;
        const int port = a.server.port.toInt(&number);
        // A port that is not a number is passed on as 0 rather than refused here; linkInstallation
        // asks the link for its problem before it connects. Without --port nothing is set, and the
        // link keeps its own initial port.
        request.link.setPort(number ? port : 0);
    }
    request.link.setDatabase(a.database);
    request.link.setUser(a.role);
    // The program reads the file from wherever it was started.
    request.link.setRootCertificate(a.rootCertificate.isEmpty() ? QString()
                                                                : QFileInfo(a.rootCertificate).absoluteFilePath());
    // The role already has this password on the server, so no rule for new passwords is passed
    // along, unlike the calls of fresh() in main.
    request.password = SecretInput::existing(QStringLiteral("Password of the role %1: ").arg(a.role));
    // Raises when anything fails, so the line after it is printed only once the password and the
    // data link are both stored.
    linkInstallation(request);
    std::printf("The installation in %s now works on the database %s on %s as %s.\n", qPrintable(a.file),
                qPrintable(a.database), qPrintable(a.server.host), qPrintable(a.role));
}

// The rule for the new role's password, handed to SecretInput::fresh. It answers as
// PasswordRefusal does: an empty text accepts the password, any other text is the reason for
// refusing it. Only a password of no characters is refused; a single space passes.
QString notEmpty(const QString& password)
{
    return password.isEmpty() ? QStringLiteral("The password is empty.") : QString();
}

}  // namespace

// Runs one command from start to end: help, then parsing, then the signal handlers, then the
// prompts and the work. Returns 0 for help or a finished command and 1 for a failure raised inside
// the try block; a wrong call has already ended in usageError with 2.
int main(int argc, char** argv)
{
    // Must exist before arguments() is asked for. mid(1) then drops the program's own name, so
    // that args[0] is the command.
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    // Looked for among all the words and before parse(), so "create --help" prints the text and
    // ends with 0 although the database and role are missing.
    if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        std::printf("%s", Usage);
        return 0;
    }
    const Arguments a = parse(args);
    // The one time replaces both limits, the one for ordinary statements and the longer one for
    // lengthy work: 300 takes the place of 30 and of 120 seconds. Without the option this call is
    // left out and the defaults stand.
    if (a.statementTimeout > 0)
        ServerConnection::setDeadlines({std::chrono::seconds(a.statementTimeout), std::chrono::seconds(a.statementTimeout)});
    // Before anything is asked for, read or made: a signal at a prompt, or
    // at any step after, ends the run with a word on what it left.
    Interruption interruption;
    // The Interruption object stands outside this block, so its handlers are still in place while
    // a failure is caught and its message printed.
    try {
        if (a.command == Command::Link) {
            link(a);
            return 0;
        }
        // The empty third value is the role's password, filled in by the next statement.
        NewServerDatabase::Names names{a.database, a.role, {}};
        // Off a terminal each prompt takes the next line of standard input, so the order of the
        // prompts is part of how scripts call this program: the role's password, the
        // administrator's for create, then the server's. Moving one would hand a password to the
        // wrong use.
        names.rolePassword =
            SecretInput::fresh(QStringLiteral("Password for the new role %1: ").arg(a.role), notEmpty);
        // A copy, because the parsed arguments are const and the password callback has to be
        // added.
        ServerAddress server = a.server;
        QString setUpUser;
        // Only stored here; the prompt appears when the connecting code calls it. It must be set
        // before the requests below are built, since they take a copy of server.
        server.askPassword = [] { return SecretInput::existing(QStringLiteral("Password on the server: ")); };
        if (a.command == Command::Create) {
            // The empty value is the administrator's password, asked for next. The two scripts are
            // not named, so they keep their default values, the shipped structure and rows.
            CreateRequest request{server, names, {}};
            request.adminPassword = SecretInput::fresh(
                QStringLiteral("Password for the first administrator (admin): "), PasswordRefusal);
            setUpUser = createServerDatabase(std::move(request));
            std::printf("Created the database %s with the role %s and the administrator \"admin\".\n",
                        qPrintable(a.database), qPrintable(a.role));
        } else {
            // Asks for no administrator's password, because the users come over with the file's
            // rows. Off a terminal, the second line of input is therefore the server's password,
            // if one is needed.
            const CopyDone done = copyToServer(CopyRequest{server, names, a.file});
            setUpUser = done.setUpUser;
            std::printf("Copied %s into the new database %s, owned by the role %s.\n", qPrintable(a.file),
                        qPrintable(a.database), qPrintable(a.role));
            if (!done.temporaryCopyNote.isEmpty())
                std::printf("%s\n", qPrintable(done.temporaryCopyNote));
        }
        // Reached by create and copy alone, and only after they went through.
        std::printf("\n%s", qPrintable(otherDatabasesNotice(a.database, a.role)));
        // Empty when no set-up user keeps a right to the database; the second notice is then left
        // out.
        if (!setUpUser.isEmpty())
            std::printf("\n%s", qPrintable(setUpUserNotice(setUpUser, a.database, a.role)));
        return 0;
    } catch (const std::exception& e) {
        // Whatever of the server's the message quotes shows as text.
        std::fprintf(stderr, "kestrova-server-setup: %s\n", qPrintable(ServerText::shown(describe(e))));
        return 1;
    }
}
