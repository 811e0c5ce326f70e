/*
 * Drives one record set through browsing, adding, editing and searching. Moves and rereads run
 * through step(), which turns a database error into a false result, a trace line and a call to the
 * failure handler. save() and remove() go through inTransaction(), which sets the related writes
 * before and after the main one. The current mode decides where the records stand after a save or
 * cancel, so it changes only at set points of each action. keepPlace() must run before an action
 * leaves the current record, for returnToPlace() to find it again.
 */
#include "core/record/RecordEngine.h"

#include "core/messages/modTrace.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "platform/vb/Runtime.h"

#include <algorithm>

namespace {

QString errorText(const vb::Error& e)
{
    return e.description() + QStringLiteral("Number: ") + QString::number(e.number());
}

// The mode changes the records allow: into an editing mode only from
// browsing, into the search results only from a search.
[[maybe_unused]] bool isModeChange(RecordMode from, RecordMode to)
{
    switch (to) {
    case RecordMode::Browse: return true;
    case RecordMode::Adding:
    case RecordMode::Editing:
    case RecordMode::SearchCriteria: return from == RecordMode::Browse;
    case RecordMode::SearchResults: return from == RecordMode::SearchCriteria || from == RecordMode::SearchResults;
    }
    return false;
}

bool isSearch(RecordMode mode)
{
    return mode == RecordMode::SearchCriteria || mode == RecordMode::SearchResults;
}

}  // namespace

RecordEngine::RecordEngine() : m_rs(std::make_unique<ado::Recordset>()) {}

// Defined here, where ado::Recordset is a complete type, as deleting it through the unique_ptr
// needs.
RecordEngine::~RecordEngine() = default;

void RecordEngine::setMode(RecordMode mode)
{
    // Checked only in builds with Qt assertions on. Otherwise the mode is set whatever it was
    // before, so callers must keep to the allowed order, such as no step from Editing straight to
    // Adding.
    Q_ASSERT_X(isModeChange(m_mode, mode), "RecordEngine::setMode", "an action out of its mode");
    m_mode = mode;
}

void RecordEngine::trace(qint16 level, const QString& tag, const vb::Error& error) const
{
    WriteTrace(level, m_traceName + tag + errorText(error));
}

void RecordEngine::tell(const vb::Error& error, DatabaseStep step, FailureKind kind) const
{
    if (m_failure)
        m_failure(error, step, kind);
}

void RecordEngine::setRelatedWrites(std::function<void()> beforeSave, std::function<void()> beforeDelete,
                                    std::function<void()> afterSave, std::function<void()> afterDelete)
{
    // Any of the four may be empty. If both functions around a save or a delete are empty,
    // inTransaction() opens no transaction for it.
    m_relatedSave = std::move(beforeSave);
    m_relatedDelete = std::move(beforeDelete);
    m_relatedAfterSave = std::move(afterSave);
    m_relatedAfterDelete = std::move(afterDelete);
}

// --- records -------------------------------------------------------------------

bool RecordEngine::open(const QString& sql, ado::Connection* connection, const std::vector<vb::Variant>& parameters)
{
    m_connection = connection;
    try {
        // Raised inside the try, so a missing connection is traced and told like a failed read.
        if (!connection)
            vb::Raise(91, QStringLiteral("The database is not open."), m_traceName);
        // The first record shows at once; on a server the rest of the
        // records come while the window is used.
        m_rs->Open(sql, *connection, ado::adOpenKeyset, ado::adLockOptimistic,
                   int(ado::adCmdUnknown) | ado::adAsyncFetch, parameters);
        m_error = false;
        m_read = true;
        return true;
    } catch (const vb::Error& e) {
        // Not silent: a window that opens empty because its records could
        // not be read would look like a window without records.
        trace(10, QStringLiteral("[Initialize]: "), e);
        m_error = true;
        m_read = false;
        tell(e, DatabaseStep::Read, FailureKind::Open);
        return false;
    }
}

int RecordEngine::lastColumn() const
{
    // With five fields this is 4; the -1 of closed records makes a loop from 0 up to it run no
    // times.
    return m_rs->State() == ado::adStateOpen ? m_rs->fieldCount() - 1 : -1;
}

qint32 RecordEngine::count() const
{
    try {
        return m_rs->RecordCount();
    } catch (const vb::Error& e) {
        trace(40, QStringLiteral("[RecordCount]: "), e);
        return 0;
    }
}

QString RecordEngine::countForTrace() const
{
    try {
        // While the total is not known, the rows read so far stand in with a plus: 50 rows read
        // give "50+".
        if (const std::optional<int> known = m_rs->RecordCountKnown())
            return QString::number(*known);
        return QString::number(m_rs->RowsRead()) + QLatin1Char('+');
    } catch (const vb::Error&) {
        return QStringLiteral("0");
    }
}

bool RecordEngine::hasRecords() const
{
    try {
        return m_rs->HasRecords();
    } catch (const vb::Error& e) {
        trace(40, QStringLiteral("[HasRecords]: "), e);
        return false;
    }
}

qint32 RecordEngine::position() const
{
    try {
        return m_rs->AbsolutePosition();
    } catch (const vb::Error&) {
        return 0;
    }
}

QString RecordEngine::counterText() const
{
    if (!m_read)
        return QStringLiteral("-/-");
    const qint32 at = position();
    // ADO gives negative positions when there is no current record. Otherwise the third of twelve
    // records reads "3/12".
    if (at < 0)
        return QStringLiteral("0/0");
    return QString::number(at) + QLatin1Char('/') + QString::number(count());
}

bool RecordEngine::recordChanged() const
{
    // The state is tested first, because ADO raises an error when closed records are asked for
    // their edit mode.
    return m_rs->State() == ado::adStateOpen && m_rs->EditMode() != ado::adEditNone;
}

ToolbarState RecordEngine::toolbar(const ToolbarSwitches& switches) const
{
    // The toolbar asks only whether there are records: a read still coming
    // from the server is not read whole for it.
    return ToolbarStateOf(m_mode, hasRecords() ? 1 : 0, m_read, switches);
}

// --- steps on the records -----------------------------------------------------------

bool RecordEngine::failed(const QString& tag, const vb::Error& error, DatabaseStep failureStep)
{
    trace(10, tag, error);
    // Set before the handler is called, so the error flag already holds while it runs.
    m_error = true;
    tell(error, failureStep, FailureKind::Step);
    return false;
}

bool RecordEngine::step(const QString& tag, const std::function<void()>& body, DatabaseStep failureStep)
{
    try {
        body();
        // Success also wipes an earlier error. A caller that must still report one after a step
        // has to set m_error again, as inTransaction() does.
        m_error = false;
        return true;
    } catch (const vb::Error& e) {
        return failed(tag, e, failureStep);
    }
}

bool RecordEngine::requery()
{
    return step(QStringLiteral("[Requery]: "), [this] {
        m_rs->Requery();
        // Runs only after a successful requery and inside the step, so an error raised in it makes
        // the requery fail too.
        if (m_reread)
            m_reread();
    });
}

bool RecordEngine::addNew()
{
    return step(QStringLiteral("[AddNew]: "), [this] { m_rs->AddNew(); });
}

bool RecordEngine::deleteAndMoveOn()
{
    // A deleted record stays current in ADO until a move, hence the step onward; from the last
    // record it ends on the new last one. If either part fails the result is false, and
    // inTransaction() then rolls the delete back.
    return step(
               QStringLiteral("[Delete]: "),
               [this] {
                   if (m_rs->HasRecords())
                       m_rs->Delete();
               },
               DatabaseStep::Delete)
        && moveNext();
}

void RecordEngine::dropChanges()
{
    try {
        // Errors here are traced and kept in m_error, but the failure handler is not called.
        m_rs->CancelUpdate();
        // What was typed but never reached the record goes too.
        if (m_dropped)
            m_dropped();
        // If the records are still on an added row after the cancel, moving to the first record
        // leaves it.
        if (m_rs->HasRecords() && m_rs->EditMode() == ado::adEditAdd)
            m_rs->MoveFirst();
        m_error = false;
    } catch (const vb::Error& e) {
        trace(10, QStringLiteral("[Cancel]: "), e);
        m_error = true;
    }
}

bool RecordEngine::moveFirst()
{
    return step(QStringLiteral("[MoveFirst]: "), [this] {
        if (m_rs->HasRecords())
            m_rs->MoveFirst();
    });
}

bool RecordEngine::moveLast()
{
    return step(QStringLiteral("[MoveLast]: "), [this] {
        if (m_rs->HasRecords())
            m_rs->MoveLast();
    });
}

// Past either end the records stay on the end record, with a beep.
bool RecordEngine::moveNext()
{
    return step(QStringLiteral("[MoveNext]: "), [this] {
        if (m_rs->IsEOF())
            return;
        m_rs->MoveNext();
        // From record 5 of 5 the move reaches the end and MoveLast goes back to 5. Without records
        // there is nothing to go back to, so no beep either.
        if (m_rs->HasRecords() && m_rs->IsEOF()) {
            vb::Beep();
            m_rs->MoveLast();
        }
    });
}

bool RecordEngine::movePrevious()
{
    return step(QStringLiteral("[MovePrevious]: "), [this] {
        if (m_rs->IsBOF())
            return;
        m_rs->MovePrevious();
        if (m_rs->HasRecords() && m_rs->IsBOF()) {
            vb::Beep();
            m_rs->MoveFirst();
        }
    });
}

bool RecordEngine::move(RecordAction action)
{
    switch (action) {
    case RecordAction::FirstRecord: return moveFirst();
    case RecordAction::PreviousRecord: return movePrevious();
    case RecordAction::NextRecord: return moveNext();
    // Every action other than the three above lands here, so callers should pass only the four
    // moves.
    default: return moveLast();
    }
}

bool RecordEngine::moveTo(int n)
{
    return step(QStringLiteral("[MoveToRecord]: "), [this, n] {
        // The number is an offset from the first record, not a position: 0 is the first record and
        // 4 the fifth. At the end of the records nothing moves, and the step still counts as done.
        if (!m_rs->IsEOF())
            m_rs->Move(n, vb::Variant(qint32(ado::adBookmarkFirst)));
    });
}

void RecordEngine::keepPlace()
{
    try {
        // Off a record there is nothing to keep, and a place saved earlier stays valid.
        if (m_rs->IsBOF() || m_rs->IsEOF())
            return;
        m_place.bookmark = m_rs->Bookmark();
        m_place.position = m_rs->AbsolutePosition();
        m_place.saved = true;
    } catch (const vb::Error& e) {
        trace(40, QStringLiteral("[SaveBookmark]: "), e);
    }
}

void RecordEngine::returnToPlace()
{
    if (!m_place.saved)
        return;
    try {
        m_rs->setBookmark(m_place.bookmark);
        return;
    } catch (const vb::Error& e) {
        WriteTrace(40, m_traceName + QStringLiteral("[RestoreBookmark=") + vb::TextOf(m_place.bookmark)
                           + QStringLiteral("]: ") + errorText(e));
    }
    // The record is gone, hidden, or the records were read again: the
    // nearest record is the one now at its place, or the last; with no
    // records left, none.
    try {
        const int n = m_rs->RecordCount();
        // For a kept position of 7, nine records give 7 and five give 5. The test for records also
        // keeps the clamp bounds in order, as std::clamp requires.
        if (n > 0)
            m_rs->setAbsolutePosition(std::clamp(m_place.position, 1, n));
    } catch (const vb::Error& e) {
        trace(40, QStringLiteral("[RestoreBookmark]: "), e);
    }
}

void RecordEngine::endSearch()
{
    // The filter is lifted before the requery, so that all records are read again. Callers return
    // to the kept place afterwards, since a requery moves the position.
    m_rs->setFilter(QString());
    requery();
}

// --- the write path -----------------------------------------------------------------

bool RecordEngine::update(const std::function<void()>& fill)
{
    // The fill runs inside the try, so a value that the record refuses is handled as a failed
    // save. With no pending change nothing is written, and the save still succeeds.
    try {
        if (fill)
            fill();
        if (m_rs->EditMode() != ado::adEditNone)
            m_rs->UpdateBatch();
    } catch (const vb::Error& e) {
        // What was typed stays in the record, to be corrected and saved
        // again or given up with Cancel.
        trace(10, QStringLiteral("[Update]: "), e);
        m_error = true;
        tell(e, DatabaseStep::Save, FailureKind::Write);
        return false;
    }
    if (m_rs->EditMode() == ado::adEditNone) {
        // A new record is shown at the end, an edited one where it was.
        if (m_mode == RecordMode::Adding)
            moveLast();
        else
            returnToPlace();
    }
    // moveLast() may have set the flag, but the record is written by now, so a failed move does
    // not turn the save into an error.
    m_error = false;
    return true;
}

bool RecordEngine::inTransaction(const std::function<void()>& related, const std::function<bool()>& write,
                                 const std::function<void()>& after, DatabaseStep failureStep)
{
    // Without related writes, or without a connection, the write runs on its own with no
    // transaction around it.
    if ((!related && !after) || !m_connection)
        return write();
    ado::Connection& connection = *m_connection;
    connection.BeginTrans();
    try {
        if (related)
            related();
    } catch (const vb::Error& e) {
        connection.RollbackTrans();
        trace(10, QStringLiteral("[Related]: "), e);
        m_error = true;
        tell(e, failureStep, FailureKind::Write);
        return false;
    }
    // No trace or handler call here: both writes passed in, update() and deleteAndMoveOn(), report
    // their own failures.
    if (!write()) {
        connection.RollbackTrans();
        return false;
    }
    try {
        // The after-writes share the transaction, so an error in them or in the commit undoes the
        // main write as well.
        if (after)
            after();
        connection.CommitTrans();
    } catch (const vb::Error& e) {
        connection.RollbackTrans();
        trace(10, QStringLiteral("[Commit]: "), e);
        m_error = true;
        tell(e, failureStep, FailureKind::Write);
        // The records show what was not kept; read them as they are.
        requery();
        // A successful requery has just cleared the flag, though the write was lost.
        m_error = true;
        return false;
    }
    return true;
}

// --- the modes ------------------------------------------------------------------------

bool RecordEngine::add()
{
    // The place is kept first, because AddNew makes the new record the current one. The mode
    // changes only once that record exists, so a failure leaves it as it was.
    keepPlace();
    if (!addNew())
        return false;
    setMode(RecordMode::Adding);
    return true;
}

void RecordEngine::edit()
{
    setMode(RecordMode::Editing);
    keepPlace();
}

bool RecordEngine::beginSearch()
{
    setMode(RecordMode::SearchCriteria);
    keepPlace();
    // The criteria are entered in a new record that is not meant to be saved; showMatches() drops
    // it. If it cannot be made, the mode goes back to Browse.
    if (!addNew()) {
        setMode(RecordMode::Browse);
        return false;
    }
    return true;
}

bool RecordEngine::showMatches(const QString& filter)
{
    // The criteria record must go before the filter is set and the records are read again. The
    // mode stays SearchResults even when that reading fails.
    dropChanges();
    // The criteria record is gone: the results, with or without a match.
    setMode(RecordMode::SearchResults);
    m_rs->setFilter(filter);
    return requery();
}

bool RecordEngine::save(const std::function<void()>& fill)
{
    // On failure the mode is left alone, so the user can correct the record and save again, or
    // cancel.
    if (!inTransaction(m_relatedSave, [&] { return update(fill); }, m_relatedAfterSave, DatabaseStep::Save))
        return false;
    if (isSearch(m_mode)) {
        endSearch();
        // Goes back to the place kept when the search began, now that the filter no longer hides
        // it.
        returnToPlace();
    }
    setMode(RecordMode::Browse);
    return true;
}

bool RecordEngine::remove()
{
    if (!inTransaction(m_relatedDelete, [this] { return deleteAndMoveOn(); }, m_relatedAfterDelete,
                       DatabaseStep::Delete))
        return false;
    // Outside a search the mode stays as it is. After one, the position is where the requery
    // leaves it, with no return to the kept place.
    if (isSearch(m_mode)) {
        endSearch();
        setMode(RecordMode::Browse);
    }
    return true;
}

void RecordEngine::cancel()
{
    if (m_mode != RecordMode::Browse) {
        // Adding and Editing switch to Browse here, so the search block below is skipped for them.
        // A search keeps its mode until that block has lifted the filter.
        if (!isSearch(m_mode))
            setMode(RecordMode::Browse);
        dropChanges();
        // No place is saved if, say, the first add began with no records; then the first record is
        // shown, if there is one.
        if (m_place.saved)
            returnToPlace();
        else
            moveFirst();
    }
    if (isSearch(m_mode)) {
        endSearch();
        // Needed a second time for a search, because the requery in endSearch() has moved the
        // position.
        returnToPlace();
        setMode(RecordMode::Browse);
    }
}
