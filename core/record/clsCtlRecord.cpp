/*
 * Runs the record toolbar of a data-entry window and carries text between its entry boxes and the
 * open recordset. Initialize has to come first, since it fetches the toolbar, boxes and labels
 * that the other methods test for null; Start then turns on the notices to the window. A click
 * enters at ControlData, which refuses to nest, goes through runAction to the method of that
 * action, and ends in afterAction, where toolbar and window are brought up to date. The engine
 * holds the mode and calls back here to report a failure, rebind the boxes or refresh the cursor.
 * Box text reaches a column through writeText, whether a save or the cursor starts the write.
 */
#include "core/record/clsCtlRecord.h"

#include "core/messages/DatabaseFailureBox.h"
#include "core/messagewindow/ErrorMessageDialog.h"
#include "core/messages/FieldRefusalText.h"
#include "core/record/CloseQuestion.h"
#include "core/record/ColumnWrite.h"
#include "core/record/RecordCursor.h"
#include "core/record/RecordKeys.h"
#include "core/record/RecordToolbar.h"
#include "core/record/RecordWindow.h"
#include "core/record/SearchFilter.h"
#include "core/messages/modTrace.h"
#include "core/globals/sysGlobal.h"
#include "core/startup/MainWindowCalls.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Toolbar.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/MsgBox.h"
#include "platform/vb/Runtime.h"
#include "platform/vb/ScopedFlag.h"

#include <algorithm>

namespace {

const QString kPrimary = QStringLiteral("Primary");
const QString kRequired = QStringLiteral("[Required]");
const QString kPrimaryKey = QStringLiteral("[PrimaryKey]");
const QString kStateTitle = QStringLiteral("สถานะการทำงาน");
const QString kDuplicateKey = QStringLiteral("รหัสเอกสารนี้มีอยู่แล้วในระบบ กรุณาเพิ่มข้อมูลใหม่อีกครั้ง");
// Pale yellow: red 255, green 255, blue 208.
constexpr qint32 kRequiredColor = 0x00D0FFFF;

bool isOneOf(RecordAction action, std::initializer_list<RecordAction> actions)
{
    return std::find(actions.begin(), actions.end(), action) != actions.end();
}

QString recordErrorText(const vb::Error& e)
{
    return e.description() + QStringLiteral("Number: ") + QString::number(e.number());
}

}  // namespace

clsCtlRecord::clsCtlRecord()
{
    SetAppFolderCurrent();
    ado::Recordset& rs = m_engine.records();
    // The cursor writes through writeText as well, so a change carried into a record on leaving it
    // is converted by the same rules as a save.
    m_cursor = std::make_unique<RecordCursor>(rs, [this](int index, const QString& text) { writeText(index, text); });
    // The listener captures this; its number is kept so that the destructor can take it off again.
    m_moveListener = rs.onMoveComplete([this](ado::EventReasonEnum) { onMoveComplete(); });
    m_engine.setFailureSink([this](const vb::Error& e, DatabaseStep step, RecordEngine::FailureKind kind) {
        showFailure(e, step, kind);
    });
    m_engine.setOnReread([this] { DataMemberChanged(kPrimary); });
    // Dropped changes are reported to the cursor as a change of the current record; a reread, by
    // contrast, announces the whole data member again.
    m_engine.setOnDropped([this] { m_cursor->CurrentRecordChanged(); });
}

// The listeners, which capture this, are taken off before the rest goes. The cursor is released
// explicitly while the engine, whose recordset it was built on, still exists.
clsCtlRecord::~clsCtlRecord()
{
    m_unloadListener.reset();
    m_toolbar = nullptr;
    m_boxes = nullptr;
    m_labels = nullptr;
    m_engine.records().unsubscribe(m_moveListener);
    m_cursor.reset();
    m_window = nullptr;
}

// --- binding ------------------------------------------------------------------

QString clsCtlRecord::windowName() const
{
    // Empty until Initialize has run, so trace lines can be put together without a window.
    return m_window ? m_window->form().Name() : QString();
}

void clsCtlRecord::trace(qint16 level, const QString& tag, const vb::Error& error) const
{
    WriteTrace(level, windowName() + tag + recordErrorText(error));
}

void clsCtlRecord::Initialize(const QString& sSql, RecordWindow& window, const std::vector<vb::Variant>& parameters)
{
    // The window's parts are stored before the query is opened, because opening can already call
    // back into this object, through the failure sink or the move listener.
    m_window = &window;
    forms::Form& form = window.form();
    m_engine.setTraceName(form.Name());
    m_unloadListener = form.Unload.listen([this](int&) { WriteTrace(40, windowName() + QStringLiteral("[STOP]")); });
    m_toolbar = &window.recordToolbar();
    m_boxes = &window.fieldBoxes();
    m_labels = &window.nameLabels();
    const QString title = window.titleLabel().Caption();
    WriteTrace(40, form.Name() + QStringLiteral("[ ") + title + QStringLiteral(" ] "));
    WriteTrace(40, form.Name() + QStringLiteral("[initialize]SQL:") + sSql);
    // When the query cannot be opened, the window stays bound to its toolbar and boxes, but no
    // data member is announced and caption and status text are left as they were.
    if (!m_engine.open(sSql, gConnection.get(), parameters))
        return;
    DataMemberChanged(kPrimary);
    form.setCaption(form.Name() + QLatin1Char(':') + title);
    SetStatusText(2, form.Name());
}

void clsCtlRecord::Start()
{
    // Until this is set, onMoveComplete raises MoveComplete but leaves toolbar and window alone,
    // so the moves made while the window is being set up cause no notices.
    m_started = true;
    UpdateToolbar();
    if (m_window)
        m_window->recordShown();
}

forms::DataCursor* clsCtlRecord::GetDataMember(const QString& dataMember)
{
    // The name is compared without regard to case. The cursor returned stays owned by the
    // controller, and a caller must not keep it beyond the controller's life.
    return dataMember.compare(kPrimary, Qt::CaseInsensitive) == 0 ? m_cursor.get() : nullptr;
}

forms::TextBox* clsCtlRecord::box(int index) const
{
    // Null both before Initialize and for a column that has no box. The loops over the columns
    // rely on this to pass such columns over.
    return m_boxes && m_boxes->Exists(index) ? &(*m_boxes)(index) : nullptr;
}

bool clsCtlRecord::IsAddEdit() const
{
    using A = RecordAction;
    // While an action runs, the action decides and not the mode. Saving a new record, for example,
    // gives false although the mode is still Adding; Print and Exit fall through to the mode.
    if (m_busy && m_lastOperation && !isOneOf(*m_lastOperation, {A::Print, A::Exit}))
        return isOneOf(*m_lastOperation, {A::Add, A::Edit});
    return IsAddRec() || IsEditRec();
}

void clsCtlRecord::showFailure(const vb::Error& e, DatabaseStep step, RecordEngine::FailureKind kind)
{
    // A refused write is told under the state title, with a fixed text for a key violation and the
    // database's reason otherwise. Other failures are shown without that title.
    if (kind == RecordEngine::FailureKind::Write) {
        if (ado::IsKeyViolation(e)) {
            gDuplicateKeyFlag = 0;
            vb::MsgBox(kDuplicateKey, vb::vbInformation + vb::vbOKOnly, kStateTitle);
        } else {
            ShowDatabaseFailure(e, step, kStateTitle);
        }
        return;
    }
    // The records not read and a step on them alike.
    ShowDatabaseFailure(e, step);
}

void clsCtlRecord::onMoveComplete()
{
    // Raised on every move, before the window is told. During an action the move is only noted in
    // a flag, so several moves within one action end in a single recordShown from afterAction.
    MoveComplete();
    if (m_busy)
        m_shownWhileActing = true;
    else if (m_started && m_window) {
        // A move of the window's own (a search of its own, records read
        // again): the record shown may change what the window switches.
        UpdateToolbar();
        m_window->recordShown();
    }
}

// --- boxes ---------------------------------------------------------------------

void clsCtlRecord::AssignLength()
{
    // The try surrounds the whole loop: an error at one column is traced and ends the loop, and
    // the boxes after it keep the settings they had.
    try {
        // NoCols is the index of the last column, hence the <=. With no records open it is -1 and
        // the loop does not run at all.
        for (int i = 0; i <= NoCols(); ++i) {
            forms::TextBox* b = box(i);
            if (!b)
                continue;
            const ado::FieldInfo& f = m_engine.records().fieldInfo(i);
            switch (f.type) {
            case ado::adChar:
            case ado::adVarChar:
            case ado::adVarWChar: b->setMaxLength(f.definedSize); break;
            case ado::adDBTimeStamp:
                b->setDataFormat(QStringLiteral("DD-MMM-yy"));
                b->setCausesValidation(false);
                break;
            case ado::adDate: b->setCausesValidation(false); break;
            default: break;
            }
        }
    } catch (const vb::Error& e) {
        trace(40, QStringLiteral("[AssignLength]: "), e);
    }
}

void clsCtlRecord::SetFieldRequired(const std::vector<forms::TextBox*>& boxes)
{
    for (forms::TextBox* b : boxes) {
        // CheckRequired recognises the box by this tag; the colour is for the user alone.
        b->setTag(kRequired);
        b->setBackColor(kRequiredColor);
    }
}

// A box has one tag, so this replaces "[Required]" if both are set, while the colour stays.
// CheckRequired accepts either tag, but LockPrimaryKeyFields looks for this one only.
void clsCtlRecord::SetFieldPrimaryKey(const std::vector<forms::TextBox*>& boxes)
{
    for (forms::TextBox* b : boxes)
        b->setTag(kPrimaryKey);
}

bool clsCtlRecord::CheckRequired()
{
    // The boxes are tried in column order and the first empty one ends the search, so the user is
    // told of one box at a time. Text made of blanks alone counts as filled.
    for (int i = 0; i <= NoCols(); ++i) {
        forms::TextBox* b = box(i);
        if (!b || !b->Text().isEmpty() || (b->Tag() != kRequired && b->Tag() != kPrimaryKey))
            continue;
        const QString column = m_engine.records().fieldInfo(i).name;
        WriteTrace(40, windowName() + QStringLiteral("[CheckRequired]") + column + QLatin1Char(':')
                           + QStringLiteral(" is required value."));
        // A save runs under the hourglass. The normal pointer is put back while the message waits
        // for an answer, and the hourglass returns afterwards only if it was there before.
        const bool busy = vb::MousePointer() == vb::vbHourglass;
        if (busy)
            vb::SetMousePointer(vb::vbDefault);
        if (m_window)
            m_window->showRefusedBox(i);
        const forms::Label* label = m_labels && m_labels->Exists(i) ? &(*m_labels)(i) : nullptr;
        // The box as the window captions it.
        const QString name = BoxNameOf(m_window ? m_window->boxCaption(i) : label ? label->Caption() : QString());
        bool shown = false;
        if (label && !label->Tag().isEmpty()) {
            try {
                ShowMessage(label->Tag(), name);
                shown = true;
            } catch (const vb::Error& e) {
                trace(40, QStringLiteral("[CheckRequired] Error: "), e);
            }
        }
        // Without a label's code (or its catalogue) the save is still refused,
        // with the box named; a box without a caption is the one in view.
        if (!shown) {
            vb::MsgBox(name.isEmpty() ? QStringLiteral("กรุณาใส่ข้อมูลในช่องนี้")
                                      : QStringLiteral("กรุณาใส่ข้อมูล %1").arg(name),
                       vb::vbOKOnly + vb::vbExclamation);
        }
        if (busy)
            vb::SetMousePointer(vb::vbHourglass);
        return true;
    }
    return false;
}

// --- record operations ---------------------------------------------------------------

void clsCtlRecord::CancelValue()
{
    // Clears the marks of typed changes and leaves the text itself in the boxes. Without this,
    // anyBoxTypedInto would go on reporting abandoned input as an edit.
    for (int i = 0; i <= NoCols(); ++i) {
        if (forms::TextBox* b = box(i))
            b->setDataChanged(false);
    }
}

void clsCtlRecord::Requery()
{
    // The boxes are not rebound here: the engine's reread callback, set in the constructor,
    // announces the data member.
    m_engine.requery();
}

// --- the write path -----------------------------------------------------------------

void clsCtlRecord::writeColumn(int i)
{
    // A column without a box is passed over and keeps the value it has.
    if (const forms::TextBox* b = box(i))
        writeText(i, b->Text());
}

void clsCtlRecord::writeText(int i, const QString& text)
{
    const forms::TextBox* b = box(i);
    // The box's display format goes along with its text, because the same date reads differently
    // under, say, the "DD-MMM-yy" that AssignLength sets.
    const QString dataFormat = b ? b->DataFormat() : QString();
    ado::Recordset& rs = m_engine.records();
    const std::optional<vb::Variant> value = ColumnWrite::Value(rs.fieldInfo(i), rs.value(i), text, dataFormat);
    // No value means there is nothing to write, and the column is not touched.
    if (!value)
        return;
    try {
        rs.setValue(i, *value);
    } catch (const vb::Error& e) {
        // A value the column cannot take is told with the box's label, the
        // box in view.
        if (m_window && ado::FieldRefusalOf(e))
            m_window->showRefusedBox(i);
        RaiseLabelledRefusal(e, m_window ? m_window->boxCaption(i) : QString());
    }
}

// --- utilities -------------------------------------------------------------

void clsCtlRecord::setHourglass(bool iFlag)
{
    // Only the pointer changes: pending events wait for the event loop, so
    // none of them runs in the middle of an action.
    vb::SetMousePointer(iFlag ? vb::vbHourglass : vb::vbDefault);
}

void clsCtlRecord::setMapControl(bool status)
{
    // Without a window an empty set of arrays is mapped. The box texts are then carried over at
    // once, so the controls agree with the boxes without waiting for the next action.
    m_mapped.map(m_window ? m_window->mappedArrays() : MappedArrays{}, status);
    MapTextToValue();
}

// Boxes to mapped controls, used when another record is shown or an edit ends. MapValueToText goes
// the other way and runs before a save.
void clsCtlRecord::MapTextToValue()
{
    if (m_boxes)
        m_mapped.textToValue(*m_boxes);
}

void clsCtlRecord::MapValueToText()
{
    if (m_boxes)
        m_mapped.valueToText(*m_boxes);
}

// --- key proposals ---------------------------------------------------------------------

namespace {

// Runs read and turns a vb::Error into the proposal 1. A result of 1 may therefore be a real key
// or a failure, and only the trace tells them apart.
vb::Variant proposal(const QString& window, const QString& tag, const std::function<vb::Variant()>& read)
{
    try {
        // Tested inside the try, so a closed database also ends in the proposal 1. It has to come
        // before read, since the callers' lambdas dereference gConnection.
        if (!gConnection)
            vb::Raise(91, QStringLiteral("The database is not open."));
        return read();
    } catch (const vb::Error& e) {
        WriteTrace(40, window + tag + recordErrorText(e));
        return vb::Variant(qint32(1));
    }
}

}  // namespace

vb::Variant clsCtlRecord::getNewKey(const QString& field)
{
    return proposal(windowName(), QStringLiteral("[getNewKey]: "), [&] {
        return vb::Variant(RecordKeys::NextKey(*gConnection, m_engine.records().Source(), field));
    });
}

vb::Variant clsCtlRecord::getNewKeyNatiJai(const QString& book)
{
    return proposal(windowName(), QStringLiteral("[getNewKeyNatiJai]: "),
                    [&] { return vb::Variant(RecordKeys::NextCertificate(*gConnection, book)); });
}

vb::Variant clsCtlRecord::getNewBook()
{
    return proposal(windowName(), QStringLiteral("[getNewBook]: "),
                    [&] { return RecordKeys::LatestBook(*gConnection); });
}

// --- buttons and fields ---------------------------------------------------------------------

void clsCtlRecord::UpdateToolbar()
{
    if (!m_toolbar)
        return;
    const ToolbarState state = m_engine.toolbar(m_window ? m_window->toolbarSwitches() : ToolbarSwitches{});
    // Button positions count from 1. A position that stands for no action is skipped and keeps its
    // state.
    for (int p = 1; p <= m_toolbar->ButtonCount(); ++p) {
        if (const std::optional<RecordAction> action = RecordToolbar::ActionAt(p))
            m_toolbar->Buttons(p).setEnabled(state.enabled(*action));
    }
}

void clsCtlRecord::EnableFields(bool flag)
{
    for (int i = 0; i <= NoCols(); ++i) {
        if (forms::TextBox* b = box(i))
            b->setEnabled(flag);
    }
    // The mapped controls follow the flag even when the window has no boxes of its own.
    m_mapped.setEnabled(flag);
    if (!m_window)
        return;
    try {
        m_window->setEnableControl(flag);
    } catch (const vb::Error&) {
        // A window's own step may fail; the controller's action goes on.
    }
}

// Disables key boxes and never enables them, so it belongs after EnableFields(true), which opens
// every box, keys included.
void clsCtlRecord::LockPrimaryKeyFields()
{
    for (int i = 0; i <= NoCols(); ++i) {
        forms::TextBox* b = box(i);
        if (b && b->Tag() == kPrimaryKey)
            b->setEnabled(false);
    }
}

// --- the toolbar protocol ---------------------------------------------------------------------

void clsCtlRecord::CheckOperation(RecordAction action)
{
    m_lastOperation = action;
}

bool clsCtlRecord::anyBoxTypedInto() const
{
    for (int i = 0; i <= NoCols(); ++i) {
        const forms::TextBox* b = box(i);
        // A disabled box does not count, even if its text is marked as changed.
        if (b && b->Enabled() && b->DataChanged())
            return true;
    }
    return false;
}

void clsCtlRecord::CheckEditData()
{
    // Both places are looked at, because typed text stays in its box until it is carried into the
    // record.
    if (!m_engine.recordChanged() && !anyBoxTypedInto())
        return;
    // The second button, No, is the default, so answering with the Enter key alone gives the
    // changes up.
    const int answer = vb::MsgBox(QStringLiteral("Do you want to save edited current record?"),
                                  vb::vbYesNo + vb::vbCritical + vb::vbDefaultButton2,
                                  QStringLiteral("Save Edit Data"));
    if (answer == vb::vbYes) {
        // Into the record; the move that follows writes it.
        m_cursor->WillLeaveRecord();
        return;
    }
    CancelValue();
    m_engine.dropChanges();
}

bool clsCtlRecord::MayClose()
{
    // Search criteria that were typed in are given up without a question, since neither search
    // mode counts as adding or editing.
    if (mode() != RecordMode::Adding && mode() != RecordMode::Editing)
        return true;
    return MayCloseWithoutSaving();
}

void clsCtlRecord::ChangeFieldsAfterControl(RecordAction action)
{
    using A = RecordAction;
    // Reached only after an action that succeeded. Add and Edit are left out, so the mapped
    // controls are not reset from the boxes when those begin.
    if (isOneOf(action, {A::Save, A::Cancel, A::Delete, A::NextRecord, A::PreviousRecord, A::FirstRecord,
                         A::LastRecord})
        || (action == A::Search && IsSearch()))
        MapTextToValue();
}

bool clsCtlRecord::ControlData(RecordAction action)
{
    // A click that arrives while an action runs (the busy pointer lets
    // pending events through) would start a second action inside the first.
    if (m_busy)
        return false;
    // Taken before the action changes it, so that afterAction can tell whether editing began or
    // ended.
    const RecordMode before = mode();
    m_shownWhileActing = false;
    const bool done = runAction(action);
    // Exit may have unloaded the form, so the window is left alone after it. Every other action is
    // followed up even when it failed, which brings the toolbar back in line with the mode.
    if (action != RecordAction::Exit)
        afterAction(before);
    return done;
}

bool clsCtlRecord::runAction(RecordAction action)
{
    using A = RecordAction;
    // Cleared on every way out of this method, exceptions included. By the time afterAction calls
    // the window, IsAddEdit follows the mode again.
    const vb::ScopedFlag busy(m_busy);

    const QString key = RecordToolbar::Key(action);
    setHourglass(true);
    try {
        // Has to precede the action itself: code of the window that runs during its first steps
        // may already ask IsAddEdit.
        CheckOperation(action);
        if (isOneOf(action, {A::Add, A::Delete, A::Edit, A::Search, A::Save, A::Cancel, A::Exit}))
            WriteTrace(40, windowName() + QStringLiteral("[ControlData]Action:") + key
                               + QStringLiteral(" RecordCount=") + m_engine.countForTrace());
        bool done = true;
        switch (action) {
        case A::Add: done = actionAdd(); break;
        case A::Edit: done = actionEdit(); break;
        case A::Delete: done = actionDelete(); break;
        case A::Search: done = actionSearch(); break;
        case A::Save: done = actionSave(); break;
        case A::Cancel: actionCancel(); break;
        case A::Exit:
            if (m_window)
                forms::Unload(m_window->form());
            break;
        case A::FirstRecord:
        case A::PreviousRecord:
        case A::NextRecord:
        case A::LastRecord: done = actionMove(action); break;
        case A::Print: break;
        }
        if (!done) {
            setHourglass(false);
            return false;
        }
        ChangeFieldsAfterControl(action);
        setHourglass(false);
        return true;
    } catch (...) {
        // Exceptions of every type are converted here, so none leaves ControlData; the caller sees
        // false and IsError is set.
        const vb::Error e = vb::toError(std::current_exception());
        WriteTrace(10, windowName() + QStringLiteral("[ControlData:") + key + QStringLiteral("]: ")
                           + recordErrorText(e));
        m_engine.markError();
        // Apart from Delete, all actions are reported as a save, moves included, since leaving a
        // changed record writes it.
        const DatabaseStep step = action == A::Delete ? DatabaseStep::Delete : DatabaseStep::Save;
        vb::MsgBox(ActionFailureText(key, e, step), vb::vbOKOnly + DatabaseFailureIcon(step));
        setHourglass(false);
        return false;
    }
}

void clsCtlRecord::afterAction(RecordMode before)
{
    // The window's own code may have closed the form while the action ran.
    if (!m_window || !m_window->form().IsLoaded())
        return;
    UpdateToolbar();
    const auto editing = [](RecordMode m) { return m == RecordMode::Adding || m == RecordMode::Editing; };
    // Adding and Editing count as one state. Browse to Adding tells the window true and Adding to
    // Browse false, while Adding to Editing tells it nothing.
    if (editing(before) != editing(mode()))
        m_window->editingChanged(editing(mode()));
    if (m_shownWhileActing) {
        m_shownWhileActing = false;
        m_window->recordShown();
    }
}

bool clsCtlRecord::actionAdd()
{
    EnableFields(true);
    if (!m_engine.add()) {
        // Without a blank record the boxes would write over the record shown.
        EnableFields(false);
        if (!m_engine.hasRecords())
            EnableFields(false);
        return false;
    }
    return true;
}

bool clsCtlRecord::actionEdit()
{
    EnableFields(true);
    m_engine.edit();
    // Comes after EnableFields(true), which has just opened the key boxes too.
    LockPrimaryKeyFields();
    return true;
}

bool clsCtlRecord::actionDelete()
{
    const int answer = vb::MsgBox(QStringLiteral("Do you want to delete?"),
                                  vb::vbYesNo + vb::vbCritical + vb::vbDefaultButton2,
                                  QStringLiteral("Delete Record"));
    if (answer != vb::vbYes)
        return false;
    // Read before the delete, because removing the record may change the mode.
    const bool wasSearch = IsSearch();
    if (!m_engine.remove())
        return false;
    if (wasSearch || !m_engine.hasRecords())
        EnableFields(false);
    return true;
}

bool clsCtlRecord::actionSearch()
{
    // The same button does two things: outside a search it opens a blank record for the criteria,
    // and in either search mode it reads the boxes and shows the matches.
    if (!IsSearch()) {
        // A blank record to type the criteria into.
        if (!m_engine.beginSearch()) {
            if (!m_engine.hasRecords())
                EnableFields(false);
            return false;
        }
        EnableFields(true);
        return true;
    }
    std::vector<SearchFilter::Criterion> criteria;
    const ado::Recordset& rs = m_engine.records();
    for (int i = 0; i <= NoCols(); ++i) {
        forms::TextBox* b = box(i);
        // An empty box sets no condition. With text in two of ten boxes, the filter is built from
        // two criteria.
        if (!b || b->Text().isEmpty())
            continue;
        const ado::FieldInfo& f = rs.fieldInfo(i);
        criteria.push_back({f.name, f.type, b->Text()});
    }
    QString filter;
    // Caught here and not in runAction, so a criterion that cannot be used is explained without
    // the action being marked as an error.
    try {
        filter = SearchFilter::Build(criteria);
    } catch (const vb::Error& e) {
        // The criteria stay to be corrected.
        vb::MsgBox(e.description(), vb::vbOKOnly + vb::vbExclamation);
        return false;
    }
    // From here on the criteria no longer count as typed changes, which would otherwise make the
    // next move ask about saving them.
    CancelValue();
    m_engine.showMatches(filter);
    LockPrimaryKeyFields();
    return true;
}

bool clsCtlRecord::actionSave()
{
    // A save refused for an empty box or by the database leaves the window
    // in its mode, its own editing included (IsAddEdit follows the mode
    // again once the action is over).
    MapValueToText();
    // The mapped controls have already put their values into the boxes, so a required box that is
    // filled by a check box passes.
    if (CheckRequired())
        return false;
    // Handed to the engine, which runs it as part of the save. It goes through every column that
    // has a box, disabled key boxes included, and leaves it to writeText whether there is anything
    // to write.
    const auto fill = [this] {
        for (int i = 0; i <= NoCols(); ++i)
            writeColumn(i);
    };
    if (!m_engine.save(fill))
        return false;
    EnableFields(false);
    return true;
}

void clsCtlRecord::actionCancel()
{
    if (mode() != RecordMode::Browse)
        CancelValue();
    m_engine.cancel();
    EnableFields(false);
    if (!m_engine.hasRecords())
        EnableFields(false);
}

bool clsCtlRecord::actionMove(RecordAction action)
{
    // The question has to come before the move: Yes puts the typed text into the record for the
    // move to write, and No discards it so that the move has nothing to write.
    CheckEditData();
    return m_engine.move(action);
}
