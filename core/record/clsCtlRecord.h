#pragma once

#include "core/messages/DatabaseFailureText.h"
#include "core/record/MappedControls.h"
#include "core/record/RecordAction.h"
#include "core/record/RecordMode.h"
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
// It opens one updatable recordset over the window's record source on
// gConnection, is the data source that the window's entry boxes
// txtFieldData(i) bind to under the data member "Primary" (box i shows
// column i), and runs the record toolbar: ControlData performs an action
// and switches the buttons and boxes between the modes of RecordMode.
//
// It reaches its window through RecordWindow (toolbar, boxes, labels,
// title, and the optional isAddEdit, setEnableControl and mapped arrays).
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
    // The binding without records: caption and trace only.
    void InitForQuery(RecordWindow& window);
    // "Primary" is the window's records; any other member is none.
    forms::DataCursor* GetDataMember(const QString& dataMember) override;
    ado::Recordset& adoPrimaryRS() { return *m_rs; }
    // The index of the last column; -1 while no records are open.
    int NoCols() const;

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
    // failed, or another action is still running.
    bool ControlData(RecordAction action);
    // Without records: the buttons of the empty table (Add and Exit).
    void CheckRecord();
    // Keeps the action and sets the window's isAddEdit for it.
    void CheckOperation(RecordAction action);
    // Before a move: asks whether to keep what was typed into the current
    // record; No gives it up.
    void CheckEditData();
    // Before the window closes (its frame, the main window's exit): while
    // adding or editing, asks whether to close and give up what was typed.
    // False keeps the window open in its mode; true in every other mode.
    bool MayClose();
    // Check boxes and option buttons follow the boxes after the keys that
    // show another record or end an edit.
    void ChangeFieldsAfterControl(RecordAction action);
    RecordMode mode() const { return m_mode; }
    bool IsEditRec() const { return m_mode == RecordMode::Editing; }
    bool IsAddRec() const { return m_mode == RecordMode::Adding; }
    bool IsSearch() const { return m_mode == RecordMode::SearchCriteria || m_mode == RecordMode::SearchResults; }
    bool IsError() const { return m_error; }
    // False when the window's records could not be read at all (the
    // server away, a query that cannot run): the window then claims no
    // count and offers nothing but Exit.
    bool RecordsRead() const { return m_read; }
    // True while ControlData runs (a second click waits for nothing).
    bool IsBusy() const { return m_busy; }
    // Print is only enabled with records.
    void ButtonPrint(bool iFlag);
    void ButtonDelete(bool iFlag);
    void ButtonEdit(bool iFlag);
    void ButtonAdd(bool iFlag);
    void ButtonSearch(bool iFlag);
    void SetAllButtonToolBar(bool ibtnADD, bool ibtnEDIT, bool ibtnDELETE, bool ibtnUNDO, bool ibtnSEARCH,
                             bool ibtnSAVE, bool ibtnEXIT, bool ibtnFIRST, bool ibtnPREVIOUS,
                             bool ibtnNEXT, bool ibtnLAST);
    void BtnWhenAdd() { SetButtonsByMode(false); }
    void BtnWhenEdit() { SetButtonsByMode(false); }
    void BtnWhenDelete() { SetButtonsByMode(false); }
    void BtnWhenSearch() { SetButtonsByMode(false); }
    void BtnWhenPrint() { SetButtonsByMode(false); }
    void BtnWhenCancel() { SetButtonsByMode(true); }
    void BtnWhenSave() { SetButtonsByMode(true); }
    // True: browse mode (a search goes on); false: writes the record unless
    // a required box is empty.
    void Save(bool bReally);
    // Moves n records on from the first, unless past the end.
    bool MoveToRecord(int n);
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
                          std::function<void()> afterSave = {}, std::function<void()> afterDelete = {});

    // --- records ------------------------------------------------------------
    // Reads the records again; the boxes bind afresh.
    void Requery();
    qint32 RecordCount() const;
    // 1-based; negative without a current record, 0 when not open.
    qint32 AbsolutePosition() const;
    // "position/count", "0/0" without a current record.
    QString RecCounter() const;
    bool EditingRecord() const;
    // Runs a statement on gConnection; its values go in as bound parameters.
    // bError tells whether it failed; nothing is shown.
    void ExecuteSQL(const QString& sVal, bool& bError, const std::vector<vb::Variant>& parameters = {});
    // Busy pointer on or off, after letting pending events run.
    void setHourglass(bool iFlag);

    // --- check boxes and option buttons mirroring boxes ------------------------
    void setUseCheckBox(bool status) { m_mapped.setUse(MappedControls::CheckBoxes, status); }
    void setUseComboBox(bool status) { m_mapped.setUse(MappedControls::ComboBoxes, status); }
    void setUseListBox(bool status) { m_mapped.setUse(MappedControls::ListBoxes, status); }
    void setUseCmd(bool status) { m_mapped.setUse(MappedControls::Buttons, status); }
    void setUseRadioBox(bool status) { m_mapped.setUse(MappedControls::OptionButtons, status); }
    void setUseUpDown(bool status) { m_mapped.setUse(MappedControls::UpDowns, status); }
    void setMapControl(bool status);
    void MapTextToValue();
    void MapValueToText();

    // --- key proposals (see RecordKeys); 1 on any failure -----------------------
    vb::Variant getNewKey(const QString& field);
    vb::Variant getNewKey2(const QString& field);
    vb::Variant getNewKeyNatiJai(const QString& book);
    vb::Variant getNewBook();

private:
    QString windowName() const;
    forms::TextBox* box(int index) const;
    void trace(qint16 level, const QString& tag, const vb::Error& error) const;
    void setMode(RecordMode mode);
    void tellAddEdit(bool on);

    // Record operations: true on success; a failure is traced and, for
    // the moves and changes, shown.
    bool AddNew();
    bool Delete();
    bool Update();
    void Cancel();
    bool MoveFirst();
    bool MoveLast();
    bool MoveNext();
    bool MovePrevious();
    void SaveBookmark();
    void RestoreBookmark();
    void CancelValue();
    bool failed(const QString& tag, const vb::Error& error, bool show);
    // Runs one operation: the error flag follows it, a failure is shown.
    bool recordStep(const QString& tag, const std::function<void()>& step);

    // Box i's text into column i, by ColumnWrite's rules.
    void writeColumn(int index);
    void writeText(int index, const QString& text);
    // The record's write, with the window's rows in one transaction.
    bool writeRecord();
    bool deleteRecord();
    bool inTransaction(const std::function<void()>& related, const std::function<bool()>& write,
                       const std::function<void()>& after, DatabaseStep step);
    void showWriteFailure(const vb::Error& error, DatabaseStep step = DatabaseStep::Save);

    void SetButtonsByMode(bool flag);
    void setButton(int position, bool enabled);
    void LockPrimaryKeyFields();
    bool anyBoxTypedInto() const;
    void endSearch();

    bool actionAdd();
    bool actionEdit();
    bool actionDelete();
    bool actionSearch();
    bool actionSave();
    void actionCancel();
    bool actionMove(RecordAction action);

    RecordWindow* m_window = nullptr;
    forms::Toolbar* m_toolbar = nullptr;
    forms::ControlArray<forms::TextBox>* m_boxes = nullptr;
    forms::ControlArray<forms::Label>* m_labels = nullptr;
    std::unique_ptr<ado::Recordset> m_rs;
    std::unique_ptr<RecordCursor> m_cursor;
    int m_moveListener = 0;
    std::shared_ptr<void> m_unloadListener;

    // The record shown before an add, edit or search: its bookmark, and its
    // position for when the bookmark names nothing any more.
    struct Place {
        bool saved = false;
        vb::Variant bookmark;
        int position = 0;
    } m_place;

    MappedControls m_mapped;
    std::optional<RecordAction> m_lastOperation;
    std::function<void()> m_relatedSave;
    std::function<void()> m_relatedDelete;
    std::function<void()> m_relatedAfterSave;
    std::function<void()> m_relatedAfterDelete;
    RecordMode m_mode = RecordMode::Browse;
    bool m_error = false;
    bool m_read = true;
    bool m_busy = false;
};
