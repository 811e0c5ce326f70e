/*
 * Raises the provider's failures as vb::Error and reads their meaning back from the number and the
 * description alone. The raising functions fill in sentences kept here as constants and end in
 * raiseAdo, which throws; the reading functions check the number first and then match the same
 * sentences against the description. A sentence changed here so changes both sides, except for the
 * refusals of a field's value, whose reading expressions are spelled out separately and must be
 * kept in step. The order of the tests matters, since a description may also hold a path, a value
 * or the engine's own words.
 */
#include "platform/ado/ProviderError.h"

#include "platform/vb/Error.h"

#include <QRegularExpression>
#include <QStringList>

#include <iterator>
#include <utility>

namespace ado {

namespace {

const QString kSource = QStringLiteral("Data access");
// Ends in a space because raiseEngineFailure appends the key's name. IsKeyViolation and MeaningOf
// test for it as a prefix, so nothing may be put before it.
const QString kKeyViolation = QStringLiteral("The change was not written: another row already holds "
                                             "the same value of the key ");
// The beginnings of the texts MeaningOf tells apart.
const QString kSaveRefused = QStringLiteral("The row of %1 could not be saved: ");
const QString kDeleteRefused = QStringLiteral("The row of %1 could not be deleted: ");
const QString kSameTime = QStringLiteral("The change was not written: another user or program was changing "
                                         "the same records at the same time.");
// Parts from kTransactionLost at the colon after "lost", so a prefix test for one cannot take the
// other.
const QString kConnectionLost = QStringLiteral("The connection to the database server was lost: ");
const QString kTransactionLost = QStringLiteral("The connection to the database server was lost inside a "
                                                "transaction, so none of its changes were written: ");
const QString kServerSilent = QStringLiteral("The database server %1 did not answer within %2 seconds, so the "
                                             "statement was cancelled and nothing of it was written.");
const QString kWaitGivenUp = QStringLiteral("The wait for the database server %1 was given up before its deadline "
                                            "of %2 seconds, so the statement was cancelled and nothing of it was "
                                            "written.");
const QString kConnectGivenUp = QStringLiteral("The connection to the server was given up before it was made. ");
const QString kOpenFailed = QStringLiteral("The database %1 on the server %2 cannot be opened: ");
// What it lacks as shortfallText gives it: "LOGIN, Company.COMPANY_ID".
const QString kServerNotProgram = QStringLiteral("The database %1 on the server %2 lacks the program's tables or "
                                                 "columns %3, so it was not opened and nothing was written into it.");
const QString kFileNotProgram = QStringLiteral("The database file %1 lacks the program's tables or columns %2, so it "
                                               "was not opened and nothing was written into it.");
const QString kPasswordRefused = QStringLiteral("The server refused the password of the connection settings. ");
const QString kCertificateRefused = QStringLiteral("The server's certificate was refused: it is not signed by the "
                                                   "root certificate of the connection settings, or not for the "
                                                   "server's name. ");
const QString kRootCertificateMissing = QStringLiteral("The root certificate the server's certificate is checked "
                                                       "against cannot be read. ");
const QString kNoTls = QStringLiteral("The server offers no TLS, which the connection settings require. ");
// A write refused by a database that takes none: its file named where the
// engine tells it.
const QString kReadOnlyFile = QStringLiteral("The database file %1 is read-only (the file or its folder cannot be "
                                             "written), so the change was not made. Records can be read, not "
                                             "changed.");
const QString kReadOnly = QStringLiteral("The database is read-only, so the change was not made. Records can be "
                                         "read, not changed.");
const QString kSeveralStatements = QStringLiteral("Only one statement can run here (statement: ");

// The words of each refusal of a database file: %1 its path, %2 the
// system's or the engine's words where there are any. One whose words
// another's could hold comes before it.
struct FileRefusalWords {
    FailureMeaning meaning;
    QString pattern;
};
// The order counts: the engine's words for a damaged file may themselves hold " cannot be opened:
// ", and such a text would fit the last pattern too, its %1 stretching up to those words. The
// damaged entry must therefore be met first. The last entry also serves raiseDatabaseFileRefusal
// for a meaning that is not in the table, so it must stay last and keep both markers.
const FileRefusalWords kFileRefusals[] = {
    {FailureMeaning::DatabaseFileMissing, QStringLiteral("Could not find the database file %1: there is no file of that name.")},
    {FailureMeaning::DatabaseFileEmpty,
     QStringLiteral("The database file %1 is empty: it holds no database, so it was not opened and nothing was "
                    "written into it.")},
    {FailureMeaning::DatabaseFileOldFormat,
     QStringLiteral("The database file %1 is in the old Jet format, which this program does not open.")},
    {FailureMeaning::NotADatabaseFile, QStringLiteral("The file %1 is not a database this program can open.")},
    {FailureMeaning::DatabaseFileDamaged,
     QStringLiteral("The database file %1 is damaged, so it was not used and nothing was written into it or "
                    "beside it: %2")},
    {FailureMeaning::DatabaseLogUnreadableHere,
     QStringLiteral("The database file %1 cannot be read whole here: the newest records are in %1-wal beside it, "
                    "which can be read only in a folder that may be written. Copy both files to such a folder.")},
    {FailureMeaning::DatabaseFileNotCopied,
     QStringLiteral("The database file %1 cannot be read without writing beside it, so it was not used: no copy of "
                    "it with %2 can be made in the temporary folder to read them there.")},
    {FailureMeaning::DatabaseFileUnreadable, QStringLiteral("The database file %1 cannot be opened: %2")},
};

// The sentence each cause of a failed opening starts its text with.
QString causeSentence(ServerOpenCause cause)
{
    switch (cause) {
    case ServerOpenCause::PasswordRefused: return kPasswordRefused;
    case ServerOpenCause::CertificateRefused: return kCertificateRefused;
    case ServerOpenCause::RootCertificateMissing: return kRootCertificateMissing;
    case ServerOpenCause::NoTls: return kNoTls;
    case ServerOpenCause::GivenUp: return kConnectGivenUp;
    // Adds no sentence; MeaningOf then finds none of the causes and answers ServerNotOpened.
    case ServerOpenCause::Other: break;
    }
    return QString();
}

// The texts that stand for a pattern's %1, %2, ... in `text`, when `text`
// starts as the pattern reads (its last words may go on); none otherwise.
std::optional<QStringList> argumentsOf(const QString& pattern, const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%\\d"));
    // Builds an expression from the pattern: the words between markers are escaped and each marker
    // becomes a lazy group. With "The row of %1 could not be saved: " the text "The row of Invoice
    // could not be saved: it is gone" gives the single argument "Invoice".
    QString expression = QStringLiteral("^");
    qsizetype at = 0;
    int arguments = 0;
    for (auto it = marker.globalMatch(pattern); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Groups are counted by place, not by the marker's digit: a pattern that has %1 twice
        // gives two texts, the path both times.
        expression += QRegularExpression::escape(pattern.mid(at, m.capturedStart() - at)) + QStringLiteral("(.*?)");
        at = m.capturedEnd();
        ++arguments;
    }
    // There is no end anchor, so more text may follow the pattern. A marker that closes the
    // pattern then captures nothing, since a lazy group takes as little as it can: the %2 of a
    // damaged file's pattern reads back empty, and the callers take only its %1.
    expression += QRegularExpression::escape(pattern.mid(at));
    // An argument may run over several lines, so the dot has to match a line break too.
    const QRegularExpression read(expression, QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = read.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    QStringList texts;
    for (int i = 1; i <= arguments; ++i)
        texts << m.captured(i);
    return texts;
}

bool startsLike(const QString& text, const QString& pattern)
{
    return argumentsOf(pattern, text).has_value();
}

QString standardText(int number)
{
    switch (number) {
    case AdoErr::FieldValue:
        return QStringLiteral("Multiple-step operation generated errors. Check each status value.");
    case AdoErr::InvalidArgument:
        return QStringLiteral("Arguments are of the wrong type, are out of acceptable range, "
                              "or are in conflict with one another.");
    case AdoErr::IllegalOperation:
        return QStringLiteral("Operation is not allowed in this context.");
    case AdoErr::NotUpdatable:
        return QStringLiteral("Current Recordset does not support updating. This may be a "
                              "limitation of the provider, or of the selected locktype.");
    case AdoErr::NoCurrentRecord:
        return QStringLiteral("Either BOF or EOF is True, or the current record has been "
                              "deleted. Requested operation requires a current record.");
    case AdoErr::ItemNotFound:
        return QStringLiteral("Item cannot be found in the collection corresponding to the "
                              "requested name or ordinal.");
    case AdoErr::ObjectClosed:
        return QStringLiteral("Operation is not allowed when the object is closed.");
    case AdoErr::ObjectOpen:
        return QStringLiteral("Operation is not allowed when the object is open.");
    // Numbers not listed above, such as ProviderFailure or SyntaxError, get this general text when
    // raised without a description.
    default:
        return QStringLiteral("The database operation failed.");
    }
}

QString withStatement(const QString& text, const QString& statement)
{
    if (statement.isEmpty())
        return text;
    constexpr int kShown = 400;
    // Cut first and simplified afterwards: a statement of 450 characters shows its first 400 and
    // "...", or fewer where runs of white space shrink to one space.
    const QString shown = statement.size() > kShown ? statement.left(kShown) + QStringLiteral("...")
                                                    : statement;
    return text + QStringLiteral(" (statement: ") + shown.simplified() + QLatin1Char(')');
}

}  // namespace

bool IsKeyViolation(const vb::Error& error)
{
    // The number alone does not tell, as ProviderFailure is shared by many failures; the opening
    // words decide.
    return error.number() == AdoErr::ProviderFailure && error.description().startsWith(kKeyViolation);
}

// The first test that fits gives the meaning. A lock and a text of several statements have numbers
// of their own, so they are tested before the check that turns any number but ProviderFailure into
// Other.
FailureMeaning MeaningOf(const vb::Error& error)
{
    if (error.number() == AdoErr::Locked)
        return FailureMeaning::Busy;
    if (error.number() == AdoErr::SyntaxError && error.description().startsWith(kSeveralStatements))
        return FailureMeaning::SeveralStatements;
    if (error.number() != AdoErr::ProviderFailure)
        return FailureMeaning::Other;
    const QString& text = error.description();
    if (text.startsWith(kKeyViolation))
        return FailureMeaning::KeyViolation;
    // A write that met another one has the general number, unlike a lock waited for too long, yet
    // both mean Busy.
    if (text.startsWith(kSameTime))
        return FailureMeaning::Busy;
    // The table's name stands inside the sentence, so a plain prefix test would not do here.
    if (startsLike(text, kSaveRefused) || startsLike(text, kDeleteRefused))
        return FailureMeaning::ChangedByAnother;
    if (text.startsWith(kConnectionLost))
        return FailureMeaning::ServerUnreachable;
    if (text.startsWith(kTransactionLost))
        return FailureMeaning::TransactionLost;
    if (startsLike(text, kServerSilent))
        return FailureMeaning::ServerSilent;
    if (startsLike(text, kWaitGivenUp))
        return FailureMeaning::ServerWaitGivenUp;
    if (startsLike(text, kServerNotProgram) || startsLike(text, kFileNotProgram))
        return FailureMeaning::NotProgramDatabase;
    if (startsLike(text, kReadOnlyFile) || text.startsWith(kReadOnly))
        return FailureMeaning::DatabaseReadOnly;
    for (const FileRefusalWords& refusal : kFileRefusals) {
        if (startsLike(text, refusal.pattern))
            return refusal.meaning;
    }
    if (startsLike(text, kOpenFailed)) {
        const std::pair<const QString&, FailureMeaning> causes[] = {
            {kPasswordRefused, FailureMeaning::ServerPasswordRefused},
            {kCertificateRefused, FailureMeaning::ServerCertificateRefused},
            {kRootCertificateMissing, FailureMeaning::ServerRootCertificateMissing},
            {kNoTls, FailureMeaning::ServerWithoutTls},
            {kConnectGivenUp, FailureMeaning::ServerConnectGivenUp},
        };
        for (const auto& [sentence, meaning] : causes) {
            // The sentence comes after the names of the database and the host, whose lengths vary,
            // so it is looked for anywhere in the text.
            if (text.contains(sentence))
                return meaning;
        }
        return FailureMeaning::ServerNotOpened;
    }
    return FailureMeaning::Other;
}

// The server patterns are tried first, as only they give a host. "The database Sales on the server
// db1 cannot be opened: timeout" gives Sales and db1; the refusal of a file gives its path and an
// empty host.
DatabaseName DatabaseOf(const vb::Error& error)
{
    if (error.number() != AdoErr::ProviderFailure)
        return {};
    const QString& text = error.description();
    for (const QString& pattern : {kOpenFailed, kServerNotProgram}) {
        if (const auto named = argumentsOf(pattern, text))
            return {named->at(0), named->at(1)};
    }
    for (const QString& pattern : {kFileNotProgram, kReadOnlyFile}) {
        if (const auto named = argumentsOf(pattern, text))
            return {named->at(0), QString()};
    }
    for (const FileRefusalWords& refusal : kFileRefusals) {
        if (const auto named = argumentsOf(refusal.pattern, text))
            return {named->at(0), QString()};
    }
    // A read-only refusal that names no file ends here too, with both names empty.
    return {};
}

void raiseDatabaseFileRefusal(FailureMeaning meaning, const QString& path, const QString& detail)
{
    for (const FileRefusalWords& refusal : kFileRefusals) {
        // Path and detail go in by one call of arg, so a "%2" within the path is not taken for a
        // marker. A pattern without %2 gets the path alone, as arg warns of an argument without a
        // marker; the detail is then dropped. raiseAdo throws, so the loop ends at the first
        // match.
        if (refusal.meaning == meaning)
            raiseAdo(AdoErr::ProviderFailure, refusal.pattern.contains(QLatin1String("%2"))
                                                  ? refusal.pattern.arg(path, detail)
                                                  : refusal.pattern.arg(path));
    }
    // A meaning not in the table is raised in the words of an unreadable file, and MeaningOf reads
    // it back as DatabaseFileUnreadable.
    raiseAdo(AdoErr::ProviderFailure, kFileRefusals[std::size(kFileRefusals) - 1].pattern.arg(path, detail));
}

void raiseSeveralStatements(const QString& sql)
{
    // MeaningOf knows this refusal by the number and the opening words together. The bracket
    // closes the one opened in kSeveralStatements.
    raiseAdo(AdoErr::SyntaxError, kSeveralStatements + sql.simplified() + QLatin1Char(')'));
}

void raiseNotProgramDatabase(const DatabaseName& name, const Shortfall& missing)
{
    const QString lacked = shortfallText(missing);
    // An empty host marks a database file. The list of what is lacking is %2 in the file's
    // sentence and %3 in the server's, and ShortfallOf picks its argument accordingly.
    raiseAdo(AdoErr::ProviderFailure, name.host.isEmpty() ? kFileNotProgram.arg(name.database, lacked)
                                                          : kServerNotProgram.arg(name.database, name.host, lacked));
}

Shortfall ShortfallOf(const vb::Error& error)
{
    if (error.number() != AdoErr::ProviderFailure)
        return {};
    // The list may hold commas of its own: the lazy group goes on until the words ", so it was not
    // opened", so "LOGIN, Company.COMPANY_ID" comes back whole. Index 2 is the third marker.
    if (const auto named = argumentsOf(kServerNotProgram, error.description()))
        return shortfallFromText(named->at(2));
    if (const auto named = argumentsOf(kFileNotProgram, error.description()))
        return shortfallFromText(named->at(1));
    return {};
}

std::optional<ServerSilence> ServerSilenceOf(const vb::Error& error)
{
    if (error.number() != AdoErr::ProviderFailure)
        return std::nullopt;
    for (const QString& pattern : {kServerSilent, kWaitGivenUp}) {
        // An engine failure with the subject "db1" and the message "30" reads "The database server
        // db1 did not answer within 30 seconds" and comes back as db1 and 30. A deadline that is
        // no number would come back as 0.
        if (const auto named = argumentsOf(pattern, error.description()))
            return ServerSilence{named->at(0), named->at(1).toInt()};
    }
    return std::nullopt;
}

void raiseChangedByAnother(const QString& table, bool deleting, const QString& what)
{
    // The table is filled in before the reason is appended, so a percent sign in the reason stays
    // as it is.
    raiseAdo(AdoErr::ProviderFailure, (deleting ? kDeleteRefused : kSaveRefused).arg(table) + what);
}

// Searches the whole message, which may hold the words of several attempts; the first test that
// fits wins, so a refused password goes before a lack of TLS. Words not known here give Other.
// GivenUp is never returned, so the caller of raiseServerOpenFailure has to pass it itself.
ServerOpenCause ServerOpenCauseOf(const QString& message)
{
    // A refused password is the server's word (SQLSTATE 28P01); the rest
    // are libpq's own, which the refusal of a verified TLS connection ends
    // with: no plain connection is tried after them.
    if (message.contains(QLatin1String("password authentication failed"))
        || message.contains(QLatin1String("no password supplied")))
        return ServerOpenCause::PasswordRefused;
    if (message.contains(QLatin1String("server does not support SSL")))
        return ServerOpenCause::NoTls;
    // The class without a line break keeps a match within one line, so the words of two attempts
    // are not joined into one.
    static const QRegularExpression rootFile(QStringLiteral("root certificate file \"[^\n]*\" does not exist"
                                                            "|could not read root certificate file"));
    if (rootFile.match(message).hasMatch())
        return ServerOpenCause::RootCertificateMissing;
    // A failed check of the signatures, a name that does not fit the host and a name that cannot
    // be read all count as one cause.
    static const QRegularExpression refused(QStringLiteral("certificate verify failed"
                                                           "|server certificate for \"[^\n]*does not match host name"
                                                           "|could not get server's host name from server certificate"));
    if (refused.match(message).hasMatch())
        return ServerOpenCause::CertificateRefused;
    return ServerOpenCause::Other;
}

void raiseServerOpenFailure(const DatabaseName& name, const QString& message, ServerOpenCause cause)
{
    // libpq tries again (without TLS, or at the host's next address) and
    // keeps each attempt's words: the same refusal once is enough.
    QStringList lines;
    // The lines "refused", "timed out", "refused" become "refused timed out": blank lines and
    // repeats are left out, and the order of first appearance is kept.
    for (const QString& line : message.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !lines.contains(trimmed))
            lines << trimmed;
    }
    // The names are filled in before the cause and the lines are appended, so a percent sign in
    // the server's words is not taken for a marker.
    raiseAdo(AdoErr::ProviderFailure, kOpenFailed.arg(name.database, name.host) + causeSentence(cause) + lines.join(QLatin1Char(' ')));
}

namespace {

// The provider's words for each refusal of a field's value, and how they
// are read back: %1 the value, %2 the field; a text too long gives the
// field, its length and the declared size.
const QString kTooLong = QStringLiteral("The text for the field %1 is %2 characters long; the field holds at most %3.");
// FieldRefusalOf spells these sentences again as expressions. A change here must be made there
// too, or the refusal is still raised but no longer read back.
const QString kOutOfRange = QStringLiteral("The value %1 is out of the range of the field %2.");
const QString kNotNumber = QStringLiteral("The value %1 is not a number, so the field %2 cannot take it.");
const QString kNotDate = QStringLiteral("The value %1 is not a date, so the field %2 cannot take it.");

QString refusalPattern(FieldRefusalKind kind)
{
    switch (kind) {
    case FieldRefusalKind::TooLong: return kTooLong;
    case FieldRefusalKind::OutOfRange: return kOutOfRange;
    case FieldRefusalKind::NotNumber: return kNotNumber;
    case FieldRefusalKind::NotDate: return kNotDate;
    }
    // Reached only by a value outside the enumeration; this sentence takes the value and the
    // field, the two arguments raiseFieldRefusal then gives.
    return kOutOfRange;
}

}  // namespace

void raiseFieldRefusal(const FieldRefusal& refusal)
{
    const QString pattern = refusalPattern(refusal.kind);
    // The one refusal with three arguments, the field first: field Name, length 60 and limit 50
    // give "The text for the field Name is 60 characters long; the field holds at most 50."
    if (refusal.kind == FieldRefusalKind::TooLong)
        raiseAdo(AdoErr::FieldValue, pattern.arg(refusal.field).arg(refusal.length).arg(refusal.limit));
    raiseAdo(AdoErr::FieldValue, pattern.arg(refusal.value, refusal.field));
}

std::optional<FieldRefusal> FieldRefusalOf(const vb::Error& error)
{
    if (error.number() != AdoErr::FieldValue)
        return std::nullopt;
    const QString& text = error.description();
    // Anchored at both ends, so the whole sentence must fit. The two numbers come back as length
    // and limit; the value stays empty, as the sentence does not show it.
    static const QRegularExpression tooLong(QStringLiteral(
        "^The text for the field (.*) is (\\d+) characters long; the field holds at most (\\d+)\\.$"),
        QRegularExpression::DotMatchesEverythingOption);
    if (const QRegularExpressionMatch m = tooLong.match(text); m.hasMatch())
        return FieldRefusal{FieldRefusalKind::TooLong, m.captured(1), QString(), m.captured(2).toInt(),
                            m.captured(3).toInt()};
    // The value may hold any words; the field's name is the last one.
    static const std::pair<FieldRefusalKind, QRegularExpression> others[] = {
        {FieldRefusalKind::OutOfRange,
         QRegularExpression(QStringLiteral("^The value (.*) is out of the range of the field (\\S+)\\.$"),
                            QRegularExpression::DotMatchesEverythingOption)},
        {FieldRefusalKind::NotNumber,
         QRegularExpression(QStringLiteral("^The value (.*) is not a number, so the field (\\S+) cannot take it\\.$"),
                            QRegularExpression::DotMatchesEverythingOption)},
        {FieldRefusalKind::NotDate,
         QRegularExpression(QStringLiteral("^The value (.*) is not a date, so the field (\\S+) cannot take it\\.$"),
                            QRegularExpression::DotMatchesEverythingOption)},
    };
    for (const auto& [kind, pattern] : others) {
        // The greedy first group reaches to the last place where the fixed words occur, so a value
        // that itself holds "is out of the range of the field X" still leaves the real field to
        // the second group. Length and limit stay 0.
        if (const QRegularExpressionMatch m = pattern.match(text); m.hasMatch())
            return FieldRefusal{kind, m.captured(2), m.captured(1)};
    }
    return std::nullopt;
}

void raiseAdo(int number, const QString& description)
{
    // The single place that throws: the source is the same for each error, and an empty
    // description gives way to the number's standard text.
    throw vb::Error(number, description.isEmpty() ? standardText(number) : description, kSource);
}

void raiseEngineFailure(const EngineError& error)
{
    // Each raiseAdo throws, so no case runs into the next although they have no break. Only Other
    // leaves the switch, and its message is raised below as the engine gave it.
    switch (error.kind) {
    // The subject "Invoice.InvoiceNo" gives "... the same value of the key Invoice.InvoiceNo,
    // whose values must be unique."
    case EngineFailure::UniqueViolation:
        raiseAdo(AdoErr::ProviderFailure,
                 kKeyViolation + error.subject + QStringLiteral(", whose values must be unique."));
    case EngineFailure::NotNull:
        raiseAdo(AdoErr::ProviderFailure,
                 QStringLiteral("The change was not written: the field %1 cannot be empty.")
                     .arg(error.subject));
    case EngineFailure::Check:
        raiseAdo(AdoErr::ProviderFailure,
                 QStringLiteral("The change was not written: a value breaks the rule %1.")
                     .arg(error.subject));
    case EngineFailure::OtherConstraint:
        raiseAdo(AdoErr::ProviderFailure, QStringLiteral("The change was not written: ") + error.message);
    // Raised with the number Locked, by which MeaningOf answers Busy without reading the words.
    case EngineFailure::LockTimeout:
        raiseAdo(AdoErr::Locked,
                 QStringLiteral("The database is locked by another program, so the "
                                "operation was not done. Wait a moment and try again."));
    // kSameTime must stay in front, as MeaningOf tests for it as a prefix; the advice may follow
    // it.
    case EngineFailure::Conflict:
        raiseAdo(AdoErr::ProviderFailure, kSameTime + QStringLiteral(" Read the records again and try again."));
    case EngineFailure::ConnectionLost:
        raiseAdo(AdoErr::ProviderFailure, kConnectionLost + withStatement(error.message, error.statement));
    case EngineFailure::TransactionLost:
        raiseAdo(AdoErr::ProviderFailure, kTransactionLost + withStatement(error.message, error.statement));
    case EngineFailure::ServerSilent:
        raiseAdo(AdoErr::ProviderFailure, kServerSilent.arg(error.subject, error.message));
    case EngineFailure::ServerWaitGivenUp:
        raiseAdo(AdoErr::ProviderFailure, kWaitGivenUp.arg(error.subject, error.message));
    case EngineFailure::ReadOnly:
        // Without a subject the sentence that names no file is taken, as kReadOnlyFile would show
        // a gap where the path belongs.
        raiseAdo(AdoErr::ProviderFailure, error.subject.isEmpty() ? kReadOnly : kReadOnlyFile.arg(error.subject));
    case EngineFailure::NotADatabase:
        raiseAdo(AdoErr::ProviderFailure,
                 QStringLiteral("The file is not a database this program can open."));
    case EngineFailure::UnknownTable:
        raiseAdo(AdoErr::UnknownTable, withStatement(error.message, error.statement));
    case EngineFailure::UnknownColumn:
        raiseAdo(AdoErr::UnknownColumn, withStatement(error.message, error.statement));
    case EngineFailure::Syntax:
        raiseAdo(AdoErr::SyntaxError, withStatement(error.message, error.statement));
    case EngineFailure::Other:
        break;
    }
    raiseAdo(AdoErr::ProviderFailure, error.message);
}

}  // namespace ado
