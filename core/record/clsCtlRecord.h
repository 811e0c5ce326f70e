#pragma once

#include "core/messages/DatabaseFailureText.h"
#include "core/record/MappedControls.h"
#include "core/record/RecordAction.h"
#include "core/record/RecordEngine.h"
#include "core/recordmode/RecordMode.h"
#include "core/record/ToolbarState.h"
#include "platform/forms/DataSource.h"
#include "platform/forms/Event.h"
#include "platform/vb/Variant.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ado {
class Recordset;
}
namespace vb {
class Error;
}
namespace forms {
class Label;
class TextBox;
class Toolbar;
template <class T>
class ControlArray;
}  // namespace forms
class RecordCursor;
class RecordWindow;

// The record controller of a data-entry window (the window's PrimaryCLS).
// Its records and their mode are a RecordEngine (one updatable recordset
// over the window's record source on gConnection); the controller is the
// data source that the window's entry boxes txtFieldData(i) bind to under
// the data member "Primary" (box i shows column i), and runs the record
// toolbar: ControlData performs an action and switches the buttons and
// boxes between the modes of RecordMode. The toolbar's state is one
// function of the mode, the records and the window's switches
// (ToolbarStateOf); the controller writes it after each action.
//
// It reaches its window through RecordWindow (toolbar, boxes, labels,
// title, the switches, the hooks "a record is shown" and "editing began or
// ended", and the optional setEnableControl and mapped arrays).
// What a box's text becomes in its column is decided in one place
// (ColumnWrite), for the save and for a change carried into the record as
// it is left.
//
// A write that the database refuses is shown with its reason; the window
// stays in its mode with what was typed, ControlData returns false, and
// IsError holds until the next operation that succeeds. A window's rows
// that go with the record (document lines) are written and deleted in the
// record's transaction (setRelatedWrites).
class clsCtlRecord : public forms::DataSource {
public:
    clsCtlRecord();
    ~clsCtlRecord() override;
    clsCtlRecord(const clsCtlRecord&) = delete;
    clsCtlRecord& operator=(const clsCtlRecord&) = delete;

    // Raised after every move of the records, whatever caused it.
    forms::Event<> MoveComplete;

    // --- binding ----------------------------------------------------------
    // Binds the controller to its window and opens the records. A query
    // that cannot be opened is shown, and the window is left without records.
    // The query's "?" take `parameters` in order, bound.
    void Initialize(const QString& sSql, RecordWindow& window, const std::vector<vb::Variant>& parameters = {});
    // The window is set up: the toolbar shows its state and the window
    // hears of the record shown; from now on every change of the record
    // shown is told (recordShown), once per action.
    void Start();
    // "Primary" is the window's records; any other member is none.
    forms::DataCursor* GetDataMember(const QString& dataMember) override;
    ado::Recordset& adoPrimaryRS() { return m_engine.records(); }
    RecordEngine& engine() { return m_engine; }
    // The index of the last column; -1 while no records are open.
    int NoCols() const { return m_engine.lastColumn(); }

    // --- boxes --------------------------------------------------------------
    // Text columns limit their box to the column's size; date and
    // date-time boxes do not cause validation, date-time boxes show
    // "DD-MMM-yy".
    void AssignLength();
    // Tags "[Required]" and paints pale yellow.
    void SetFieldRequired(const std::vector<forms::TextBox*>& boxes);
    // Tags "[PrimaryKey]" (required too; locked while editing).
    void SetFieldPrimaryKey(const std::vector<forms::TextBox*>& boxes);
    // True when a required or key box is empty: the first such box is
    // reported with the coded message of its label (or, with no label code,
    // a message naming the field) and the save must not go on.
    bool CheckRequired();

    // --- toolbar ------------------------------------------------------------
    // Performs a toolbar action (Print does nothing here). False when a
    // delete was declined, a required box is empty, a write or the action
    // failed, or another action is still running. The toolbar then shows
    // the state of the mode the action left, and the window hears whether a
    // record was shown and whether editing began or ended.
    bool ControlData(RecordAction action);
    // Writes the toolbar's state for the mode, the records and the
    // window's switches (after a switch of the window changed).
    void UpdateToolbar();
    // Before the window closes (its frame, the main window's exit): while
    // adding or editing, asks whether to close and give up what was typed.
    // False keeps the window open in its mode; true in every other mode.
    bool MayClose();
    RecordMode mode() const { return m_engine.mode(); }
    bool IsEditRec() const { return mode() == RecordMode::Editing; }
    bool IsAddRec() const { return mode() == RecordMode::Adding; }
    bool IsSearch() const { return mode() == RecordMode::SearchCriteria || mode() == RecordMode::SearchResults; }
    // Whether the window may do its own editing (work out totals, fill
    // boxes from what is typed): adding or editing; while an action runs,
    // from its first step, only for Add and Edit (what a save or a cancel
    // sets in the boxes is no typing). A save refused stays editing.
    bool IsAddEdit() const;
    bool IsError() const { return m_engine.error(); }
    // False when the window's records could not be read at all (the
    // server away, a query that cannot run): the controller then claims no
    // count and offers nothing but Exit, and DataEntryForm does not keep
    // its window.
    bool RecordsRead() const { return m_engine.read(); }
    // True while ControlData runs (a second click waits for nothing).
    bool IsBusy() const { return m_busy; }
    // Moves n records on from the first, unless past the end.
    bool MoveToRecord(int n) { return m_engine.moveTo(n); }
    // The entry boxes, the mapped arrays and the window's own controls
    // (setEnableControl) enabled or disabled together.
    void EnableFields(bool flag);

    // Steps of the window that write or delete its own rows going with the
    // record (document lines). Each runs inside one transaction on
    // gConnection with the record's write or delete, just before it; a
    // step that raises, or a refused write, rolls both back, is shown, and
    // leaves the window in its mode. `afterSave` runs in the same
    // transaction just after the record's write (columns the record source
    // leaves out, written by the record's key); when it raises, both are
    // rolled back, the failure is shown and the records are read again.
    // `afterDelete` runs the same way just after the record's delete
    // (further rows of the record's key).
    void setRelatedWrites(std::function<void()> beforeSave, std::function<void()> beforeDelete,
                          std::function<void()> afterSave = {}, std::function<void()> afterDelete = {})
    {
        m_engine.setRelatedWrites(std::move(beforeSave), std::move(beforeDelete), std::move(afterSave),
                                  std::move(afterDelete));
    }

    // --- records ------------------------------------------------------------
    // Reads the records again; the boxes bind afresh.
    void Requery();
    qint32 RecordCount() const { return m_engine.count(); }
    // 1-based; negative without a current record, 0 when not open.
    qint32 AbsolutePosition() const { return m_engine.position(); }
    // "position/count", "0/0" without a current record.
    QString RecCounter() const { return m_engine.counterText(); }
    // Busy pointer on or off; no pending event runs here.
    void setHourglass(bool iFlag);

    // --- check boxes and option buttons mirroring boxes ------------------------
    void setUseCheckBox(bool status) { m_mapped.setUse(MappedControls::CheckBoxes, status); }
    void setUseComboBox(bool status) { m_mapped.setUse(MappedControls::ComboBoxes, status); }
    void setUseListBox(bool status) { m_mapped.setUse(MappedControls::ListBoxes, status); }
    void setUseCmd(bool status) { m_mapped.setUse(MappedControls::Buttons, status); }
    void setUseRadioBox(bool status) { m_mapped.setUse(MappedControls::OptionButtons, status); }
    void setUseUpDown(bool status) { m_mapped.setUse(MappedControls::UpDowns, status); }
    void setMapControl(bool status);

    // --- key proposals (see RecordKeys); 1 on any failure -----------------------
    vb::Variant getNewKey(const QString& field);
    vb::Variant getNewKeyNatiJai(const QString& book);
    vb::Variant getNewBook();

private:
    QString windowName() const;
    void trace(qint16 level, const QString& tag, const vb::Error& error) const;
    forms::TextBox* box(int index) const;
    void showFailure(const vb::Error& error, DatabaseStep step, RecordEngine::FailureKind kind);

    // Keeps the action (IsAddEdit follows it while it runs).
    void CheckOperation(RecordAction action);
    // Before a move: asks whether to keep what was typed into the current
    // record; No gives it up.
    void CheckEditData();
    // Check boxes and option buttons follow the boxes after the keys that
    // show another record or end an edit.
    void ChangeFieldsAfterControl(RecordAction action);
    void MapTextToValue();
    void MapValueToText();
    void CancelValue();

    // Box i's text into column i, by ColumnWrite's rules.
    void writeColumn(int index);
    void writeText(int index, const QString& text);

    void LockPrimaryKeyFields();
    bool anyBoxTypedInto() const;
    // What the window hears after an action: the toolbar's state, a record
    // shown, editing begun or ended.
    void afterAction(RecordMode before);
    bool runAction(RecordAction action);
    void onMoveComplete();

    bool actionAdd();
    bool actionEdit();
    bool actionDelete();
    bool actionSearch();
    bool actionSave();
    void actionCancel();
    bool actionMove(RecordAction action);

    RecordEngine m_engine;
    RecordWindow* m_window = nullptr;
    forms::Toolbar* m_toolbar = nullptr;
    forms::ControlArray<forms::TextBox>* m_boxes = nullptr;
    forms::ControlArray<forms::Label>* m_labels = nullptr;
    std::unique_ptr<RecordCursor> m_cursor;
    int m_moveListener = 0;
    std::shared_ptr<void> m_unloadListener;

    MappedControls m_mapped;
    std::optional<RecordAction> m_lastOperation;
    bool m_busy = false;
    // Another record came to be shown while the current action ran.
    bool m_shownWhileActing = false;
    bool m_started = false;
};
