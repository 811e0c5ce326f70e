#pragma once

#include "core/messages/DatabaseFailureText.h"
#include "core/record/RecordAction.h"
#include "core/recordmode/RecordMode.h"
#include "core/record/ToolbarState.h"
#include "platform/vb/Variant.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace ado {
class Connection;
class Recordset;
}  // namespace ado
namespace vb {
class Error;
}

// The records of a data-entry window and their mode, without the window:
// one updatable recordset, the mode of RecordMode and the moves between
// modes, the record shown before an add, edit or search (to come back to),
// and the write or delete of the record together with the window's rows
// that go with it, in one transaction. clsCtlRecord puts the boxes, the
// toolbar and the questions around it; a test drives it alone.
//
// A step that fails leaves the mode as it was (a refused save stays adding
// or editing, with the typed values still in the record), sets error() and
// is handed to the failure sink (the controller shows it); the step answers
// false.
class RecordEngine {
public:
    // How a failure is told: a step on the records (a move, an add, a
    // delete's own step), a write of the record, or the records not read.
    enum class FailureKind { Step, Write, Open };
    using FailureSink = std::function<void(const vb::Error&, DatabaseStep, FailureKind)>;

    RecordEngine();
    ~RecordEngine();
    RecordEngine(const RecordEngine&) = delete;
    RecordEngine& operator=(const RecordEngine&) = delete;

    // --- wiring -------------------------------------------------------------
    void setFailureSink(FailureSink sink) { m_failure = std::move(sink); }
    // Called after the records were read again (the boxes bind afresh), and
    // after what was typed into the record was given up.
    void setOnReread(std::function<void()> reread) { m_reread = std::move(reread); }
    void setOnDropped(std::function<void()> dropped) { m_dropped = std::move(dropped); }
    // Traces name the window.
    void setTraceName(const QString& name) { m_traceName = name; }
    // The steps that write or delete the window's own rows going with the
    // record (see clsCtlRecord::setRelatedWrites).
    void setRelatedWrites(std::function<void()> beforeSave, std::function<void()> beforeDelete,
                          std::function<void()> afterSave = {}, std::function<void()> afterDelete = {});

    // --- records --------------------------------------------------------------
    // Opens the records on `connection` (none: the database is not open);
    // the query's "?" take `parameters`. False (told as an Open failure)
    // when they cannot be read.
    bool open(const QString& sql, ado::Connection* connection, const std::vector<vb::Variant>& parameters = {});
    ado::Recordset& records() { return *m_rs; }
    const ado::Recordset& records() const { return *m_rs; }
    // The index of the last column; -1 while no records are open.
    int lastColumn() const;
    qint32 count() const;
    // The count for a trace, read on no further: the count when known, else
    // the records read so far and "+" (a read still coming from the server).
    QString countForTrace() const;
    // count() > 0, without reading every row of a read still coming in.
    bool hasRecords() const;
    // 1-based; negative without a current record, 0 when not open.
    qint32 position() const;
    // "position/count", "0/0" without a current record, "-/-" unread.
    QString counterText() const;
    bool read() const { return m_read; }
    bool error() const { return m_error; }
    // A step of the window's own around the records failed.
    void markError() { m_error = true; }
    // True while the record holds changes not yet written.
    bool recordChanged() const;
    bool requery();

    // --- the modes ------------------------------------------------------------
    RecordMode mode() const { return m_mode; }
    // The toolbar of this mode, with the window's switches.
    ToolbarState toolbar(const ToolbarSwitches& switches = {}) const;

    // Browse → Adding: a blank record (the one shown is kept to come back to).
    bool add();
    // Browse → Editing.
    void edit();
    // Browse → SearchCriteria: a blank record to type the criteria into.
    bool beginSearch();
    // SearchCriteria or SearchResults → SearchResults: the records that
    // pass `filter` (SearchFilter's text); the criteria record goes.
    bool showMatches(const QString& filter);
    // Adding, Editing or SearchResults → Browse: `fill` puts the typed
    // values into the record, which is written with the window's rows. A
    // new record is then shown at the end, an edited one where it was; a
    // search ends on the record shown before it. A refused write keeps the
    // mode and what was typed.
    bool save(const std::function<void()>& fill = {});
    // Deletes the record shown with the window's rows and shows the next;
    // a search ends (Browse).
    bool remove();
    // Any mode → Browse: what was typed goes; the record shown before is
    // shown again.
    void cancel();
    // Gives up what was typed into the record shown, the mode unchanged.
    void dropChanges();
    // First, previous, next or last; past an end the end record stays, with
    // a beep.
    bool move(RecordAction action);
    // n records on from the first.
    bool moveTo(int n);

private:
    void setMode(RecordMode mode);
    void trace(qint16 level, const QString& tag, const vb::Error& error) const;
    bool failed(const QString& tag, const vb::Error& error, DatabaseStep step);
    bool step(const QString& tag, const std::function<void()>& body, DatabaseStep failureStep = DatabaseStep::Read);
    void tell(const vb::Error& error, DatabaseStep step, FailureKind kind) const;

    bool addNew();
    bool update(const std::function<void()>& fill);
    bool deleteAndMoveOn();
    bool moveFirst();
    bool moveLast();
    bool moveNext();
    bool movePrevious();
    void keepPlace();
    void returnToPlace();
    void endSearch();
    bool inTransaction(const std::function<void()>& related, const std::function<bool()>& write,
                       const std::function<void()>& after, DatabaseStep step);

    std::unique_ptr<ado::Recordset> m_rs;
    ado::Connection* m_connection = nullptr;
    // The record shown before an add, edit or search: its bookmark, and its
    // position for when the bookmark names nothing any more.
    struct Place {
        bool saved = false;
        vb::Variant bookmark;
        int position = 0;
    } m_place;
    RecordMode m_mode = RecordMode::Browse;
    bool m_error = false;
    bool m_read = true;
    QString m_traceName;
    FailureSink m_failure;
    std::function<void()> m_reread;
    std::function<void()> m_dropped;
    std::function<void()> m_relatedSave;
    std::function<void()> m_relatedDelete;
    std::function<void()> m_relatedAfterSave;
    std::function<void()> m_relatedAfterDelete;
};
