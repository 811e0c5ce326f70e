#include "core/record/clsCtlRecord.h"

#include "core/messages/DatabaseFailureText.h"
#include "core/messages/ErrorMessageDialog.h"
#include "core/record/CloseQuestion.h"
#include "core/record/ColumnWrite.h"
#include "core/record/RecordCursor.h"
#include "core/record/RecordKeys.h"
#include "core/record/RecordToolbar.h"
#include "core/record/RecordWindow.h"
#include "core/record/SearchFilter.h"
#include "core/messages/modTrace.h"
#include "core/startup/sysGlobal.h"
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

// The mode changes an action can make: into an editing mode only from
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

QString errorText(const vb::Error& e)
{
    return e.description() + QStringLiteral("Number: ") + QString::number(e.number());
}

}  // namespace

clsCtlRecord::clsCtlRecord() : m_rs(std::make_unique<ado::Recordset>())
{
    SetAppFolderCurrent();
    m_cursor = std::make_unique<RecordCursor>(*m_rs, [this](int index, const QString& text) {
        writeText(index, text);
    });
    m_moveListener = m_rs->onMoveComplete([this](ado::EventReasonEnum) { MoveComplete(); });
}

clsCtlRecord::~clsCtlRecord()
{
    m_unloadListener.reset();
    m_toolbar = nullptr;
    m_boxes = nullptr;
    m_labels = nullptr;
    m_rs->unsubscribe(m_moveListener);
    m_cursor.reset();
    m_rs.reset();
    m_window = nullptr;
}

// --- binding ------------------------------------------------------------------

QString clsCtlRecord::windowName() const
{
    return m_window ? m_window->form().Name() : QString();
}

void clsCtlRecord::trace(qint16 level, const QString& tag, const vb::Error& error) const
{
    WriteTrace(level, windowName() + tag + errorText(error));
}

void clsCtlRecord::InitForQuery(RecordWindow& window)
{
    m_window = &window;
    forms::Form& form = window.form();
    const QString caption = window.titleLabel().Caption();
    WriteTrace(40, form.Name() + QStringLiteral("[ ") + caption + QStringLiteral(" ] "));
    form.setCaption(form.Name() + QLatin1Char(':') + caption);
}

void clsCtlRecord::Initialize(const QString& sSql, RecordWindow& window, const std::vector<vb::Variant>& parameters)
{
    m_window = &window;
    forms::Form& form = window.form();
    m_unloadListener = form.Unload.listen([this](int&) { WriteTrace(40, windowName() + QStringLiteral("[STOP]")); });
    m_toolbar = &window.recordToolbar();
    m_boxes = &window.fieldBoxes();
    m_labels = &window.nameLabels();
    const QString title = window.titleLabel().Caption();
    try {
        WriteTrace(40, form.Name() + QStringLiteral("[ ") + title + QStringLiteral(" ] "));
        WriteTrace(40, form.Name() + QStringLiteral("[initialize]SQL:") + sSql);
        if (!gConnection)
            vb::Raise(91, QStringLiteral("The database is not open."), form.Name());
        m_rs->Open(sSql, *gConnection, ado::adOpenKeyset, ado::adLockOptimistic, ado::adCmdUnspecified, parameters);
        DataMemberChanged(kPrimary);
        form.setCaption(form.Name() + QLatin1Char(':') + title);
        SetStatusText(2, form.Name());
        m_error = false;
        m_read = true;
    } catch (const vb::Error& e) {
        // Not silent: a window that opens empty because its records could
        // not be read would look like a window without records.
        trace(10, QStringLiteral("[Initialize]: "), e);
        m_error = true;
        m_read = false;
        vb::MsgBox(DatabaseFailureShown(e, DatabaseStep::Read), vb::vbOKOnly + vb::vbCritical);
    }
}

forms::DataCursor* clsCtlRecord::GetDataMember(const QString& dataMember)
{
    return dataMember.compare(kPrimary, Qt::CaseInsensitive) == 0 ? m_cursor.get() : nullptr;
}

int clsCtlRecord::NoCols() const
{
    return m_rs->State() == ado::adStateOpen ? m_rs->fieldCount() - 1 : -1;
}

forms::TextBox* clsCtlRecord::box(int index) const
{
    return m_boxes && m_boxes->Exists(index) ? &(*m_boxes)(index) : nullptr;
}

void clsCtlRecord::setMode(RecordMode mode)
{
    Q_ASSERT_X(isModeChange(m_mode, mode), "clsCtlRecord::setMode", "an action out of its mode");
    m_mode = mode;
}

void clsCtlRecord::tellAddEdit(bool on)
{
    if (m_window)
        m_window->setAddEdit(on);
}

// --- boxes ---------------------------------------------------------------------

void clsCtlRecord::AssignLength()
{
    try {
        for (int i = 0; i <= NoCols(); ++i) {
            forms::TextBox* b = box(i);
            if (!b)
                continue;
            const ado::FieldInfo& f = m_rs->fieldInfo(i);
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
        b->setTag(kRequired);
        b->setBackColor(kRequiredColor);
    }
}

void clsCtlRecord::SetFieldPrimaryKey(const std::vector<forms::TextBox*>& boxes)
{
    for (forms::TextBox* b : boxes)
        b->setTag(kPrimaryKey);
}

bool clsCtlRecord::CheckRequired()
{
    for (int i = 0; i <= NoCols(); ++i) {
        forms::TextBox* b = box(i);
        if (!b || !b->Text().isEmpty() || (b->Tag() != kRequired && b->Tag() != kPrimaryKey))
            continue;
        const QString column = m_rs->fieldInfo(i).name;
        WriteTrace(40, windowName() + QStringLiteral("[CheckRequired]") + column + QLatin1Char(':')
                           + QStringLiteral(" is required value."));
        const bool busy = vb::MousePointer() == vb::vbHourglass;
        if (busy)
            vb::SetMousePointer(vb::vbDefault);
        const forms::Label* label = m_labels && m_labels->Exists(i) ? &(*m_labels)(i) : nullptr;
        bool shown = false;
        if (label && !label->Tag().isEmpty()) {
            try {
                ShowMessage(label->Tag());
                shown = true;
            } catch (const vb::Error& e) {
                trace(40, QStringLiteral("[CheckRequired] Error: "), e);
            }
        }
        // Without a label's code (or its catalogue) the save is still refused,
        // with the field named.
        if (!shown) {
            const QString name = label && !label->Caption().trimmed().isEmpty() ? label->Caption().trimmed()
                                                                               : column;
            vb::MsgBox(QStringLiteral("กรุณาใส่ข้อมูล %1").arg(name), vb::vbOKOnly + vb::vbExclamation);
        }
        if (busy)
            vb::SetMousePointer(vb::vbHourglass);
        return true;
    }
    return false;
}

// --- record operations ---------------------------------------------------------------

bool clsCtlRecord::failed(const QString& tag, const vb::Error& error, bool show)
{
    trace(10, tag, error);
    m_error = true;
    if (show)
        vb::MsgBox(DatabaseFailureShown(error, tag == QLatin1String("[Delete]: ") ? DatabaseStep::Delete
                                                                                 : DatabaseStep::Read),
                   vb::vbOKOnly);
    return false;
}

bool clsCtlRecord::recordStep(const QString& tag, const std::function<void()>& step)
{
    try {
        step();
        m_error = false;
        return true;
    } catch (const vb::Error& e) {
        return failed(tag, e, true);
    }
}

bool clsCtlRecord::AddNew()
{
    return recordStep(QStringLiteral("[AddNew]: "), [this] { m_rs->AddNew(); });
}

bool clsCtlRecord::Delete()
{
    return recordStep(QStringLiteral("[Delete]: "), [this] {
               if (m_rs->RecordCount() > 0)
                   m_rs->Delete();
           })
        && MoveNext();
}

void clsCtlRecord::Cancel()
{
    try {
        m_rs->CancelUpdate();
        // What was typed but never reached the record goes too.
        m_cursor->CurrentRecordChanged();
        if (m_rs->RecordCount() > 0 && m_rs->EditMode() == ado::adEditAdd)
            m_rs->MoveFirst();
        m_error = false;
    } catch (const vb::Error& e) {
        failed(QStringLiteral("[Cancel]: "), e, false);
    }
}

bool clsCtlRecord::MoveFirst()
{
    return recordStep(QStringLiteral("[MoveFirst]: "), [this] {
        if (m_rs->RecordCount() > 0)
            m_rs->MoveFirst();
    });
}

bool clsCtlRecord::MoveLast()
{
    return recordStep(QStringLiteral("[MoveLast]: "), [this] {
        if (m_rs->RecordCount() > 0)
            m_rs->MoveLast();
    });
}

// Past either end the records stay on the end record, with a beep.
bool clsCtlRecord::MoveNext()
{
    return recordStep(QStringLiteral("[MoveNext]: "), [this] {
        if (m_rs->IsEOF())
            return;
        m_rs->MoveNext();
        if (m_rs->RecordCount() > 0 && m_rs->IsEOF()) {
            vb::Beep();
            m_rs->MoveLast();
        }
    });
}

bool clsCtlRecord::MovePrevious()
{
    return recordStep(QStringLiteral("[MovePrevious]: "), [this] {
        if (m_rs->IsBOF())
            return;
        m_rs->MovePrevious();
        if (m_rs->RecordCount() > 0 && m_rs->IsBOF()) {
            vb::Beep();
            m_rs->MoveFirst();
        }
    });
}

bool clsCtlRecord::MoveToRecord(int n)
{
    return recordStep(QStringLiteral("[MoveToRecord]: "), [this, n] {
        if (!m_rs->IsEOF())
            m_rs->Move(n, vb::Variant(qint32(ado::adBookmarkFirst)));
    });
}

void clsCtlRecord::SaveBookmark()
{
    try {
        if (m_rs->IsBOF() || m_rs->IsEOF())
            return;
        m_place.bookmark = m_rs->Bookmark();
        m_place.position = m_rs->AbsolutePosition();
        m_place.saved = true;
    } catch (const vb::Error& e) {
        trace(40, QStringLiteral("[SaveBookmark]: "), e);
    }
}

void clsCtlRecord::RestoreBookmark()
{
    if (!m_place.saved)
        return;
    try {
        m_rs->setBookmark(m_place.bookmark);
        return;
    } catch (const vb::Error& e) {
        WriteTrace(40, windowName() + QStringLiteral("[RestoreBookmark=") + vb::TextOf(m_place.bookmark)
                           + QStringLiteral("]: ") + errorText(e));
    }
    // The record is gone, hidden, or the records were read again: the
    // nearest record is the one now at its place, or the last; with no
    // records left, none.
    try {
        const int count = m_rs->RecordCount();
        if (count > 0)
            m_rs->setAbsolutePosition(std::clamp(m_place.position, 1, count));
    } catch (const vb::Error& e) {
        trace(40, QStringLiteral("[RestoreBookmark]: "), e);
    }
}

void clsCtlRecord::CancelValue()
{
    for (int i = 0; i <= NoCols(); ++i) {
        if (forms::TextBox* b = box(i))
            b->setDataChanged(false);
    }
}

void clsCtlRecord::Requery()
{
    recordStep(QStringLiteral("[Requery]: "), [this] {
        m_rs->Requery();
        DataMemberChanged(kPrimary);
    });
}

// --- the write path -----------------------------------------------------------------

void clsCtlRecord::writeColumn(int i)
{
    if (const forms::TextBox* b = box(i))
        writeText(i, b->Text());
}

void clsCtlRecord::writeText(int i, const QString& text)
{
    const forms::TextBox* b = box(i);
    const QString dataFormat = b ? b->DataFormat() : QString();
    const std::optional<vb::Variant> value = ColumnWrite::Value(m_rs->fieldInfo(i), m_rs->value(i), text, dataFormat);
    if (value)
        m_rs->setValue(i, *value);
}

bool clsCtlRecord::Update()
{
    try {
        for (int i = 0; i <= NoCols(); ++i)
            writeColumn(i);
        if (m_rs->EditMode() != ado::adEditNone)
            m_rs->UpdateBatch();
    } catch (const vb::Error& e) {
        // What was typed stays in the record, to be corrected and saved
        // again or given up with Cancel.
        trace(10, QStringLiteral("[Update]: "), e);
        m_error = true;
        showWriteFailure(e);
        return false;
    }
    if (m_rs->EditMode() == ado::adEditNone) {
        // A new record is shown at the end, an edited one where it was.
        if (IsAddRec())
            MoveLast();
        else
            RestoreBookmark();
    }
    m_error = false;
    return true;
}

void clsCtlRecord::showWriteFailure(const vb::Error& e, DatabaseStep step)
{
    if (ado::IsKeyViolation(e)) {
        gDuplicateKeyFlag = 0;
        vb::MsgBox(kDuplicateKey, vb::vbInformation + vb::vbOKOnly, kStateTitle);
    } else {
        vb::MsgBox(DatabaseFailureShown(e, step), vb::vbExclamation + vb::vbOKOnly, kStateTitle);
    }
}

bool clsCtlRecord::inTransaction(const std::function<void()>& related, const std::function<bool()>& write,
                                 const std::function<void()>& after, DatabaseStep step)
{
    if ((!related && !after) || !gConnection)
        return write();
    ado::Connection& connection = *gConnection;
    connection.BeginTrans();
    try {
        if (related)
            related();
    } catch (const vb::Error& e) {
        connection.RollbackTrans();
        trace(10, QStringLiteral("[Related]: "), e);
        m_error = true;
        showWriteFailure(e, step);
        return false;
    }
    if (!write()) {
        connection.RollbackTrans();
        return false;
    }
    try {
        if (after)
            after();
        connection.CommitTrans();
    } catch (const vb::Error& e) {
        connection.RollbackTrans();
        trace(10, QStringLiteral("[Commit]: "), e);
        m_error = true;
        showWriteFailure(e, step);
        // The records show what was not kept; read them as they are.
        Requery();
        m_error = true;
        return false;
    }
    return true;
}

bool clsCtlRecord::writeRecord()
{
    return inTransaction(m_relatedSave, [this] { return Update(); }, m_relatedAfterSave, DatabaseStep::Save);
}

bool clsCtlRecord::deleteRecord()
{
    return inTransaction(m_relatedDelete, [this] { return Delete(); }, m_relatedAfterDelete, DatabaseStep::Delete);
}

void clsCtlRecord::setRelatedWrites(std::function<void()> beforeSave, std::function<void()> beforeDelete,
                                    std::function<void()> afterSave, std::function<void()> afterDelete)
{
    m_relatedAfterDelete = std::move(afterDelete);
    m_relatedSave = std::move(beforeSave);
    m_relatedDelete = std::move(beforeDelete);
    m_relatedAfterSave = std::move(afterSave);
}

// --- counters and utilities -------------------------------------------------------------

qint32 clsCtlRecord::RecordCount() const
{
    try {
        return m_rs->RecordCount();
    } catch (const vb::Error& e) {
        trace(40, QStringLiteral("[RecordCount]: "), e);
        return 0;
    }
}

qint32 clsCtlRecord::AbsolutePosition() const
{
    try {
        return m_rs->AbsolutePosition();
    } catch (const vb::Error&) {
        return 0;
    }
}

QString clsCtlRecord::RecCounter() const
{
    if (!m_read)
        return QStringLiteral("-/-");
    const qint32 position = AbsolutePosition();
    if (position < 0)
        return QStringLiteral("0/0");
    return QString::number(position) + QLatin1Char('/') + QString::number(RecordCount());
}

bool clsCtlRecord::EditingRecord() const
{
    return m_rs->State() == ado::adStateOpen && m_rs->EditMode() != ado::adEditNone;
}

void clsCtlRecord::ExecuteSQL(const QString& sVal, bool& bError, const std::vector<vb::Variant>& parameters)
{
    WriteTrace(40, QStringLiteral("[ExecuteSQL] SQL:") + sVal);
    try {
        if (!gConnection)
            vb::Raise(91, QStringLiteral("The database is not open."));
        gConnection->Execute(sVal, parameters);
        bError = false;
    } catch (const vb::Error& e) {
        WriteTrace(40, QStringLiteral("[ExecuteSQL] Error: ") + errorText(e));
        bError = true;
    }
}

void clsCtlRecord::setHourglass(bool iFlag)
{
    vb::DoEvents();
    vb::SetMousePointer(iFlag ? vb::vbHourglass : vb::vbDefault);
}

void clsCtlRecord::setMapControl(bool status)
{
    m_mapped.map(m_window ? m_window->mappedArrays() : MappedArrays{}, status);
    MapTextToValue();
}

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

vb::Variant proposal(const QString& window, const QString& tag, const std::function<vb::Variant()>& read)
{
    try {
        if (!gConnection)
            vb::Raise(91, QStringLiteral("The database is not open."));
        return read();
    } catch (const vb::Error& e) {
        WriteTrace(40, window + tag + errorText(e));
        return vb::Variant(qint32(1));
    }
}

}  // namespace

vb::Variant clsCtlRecord::getNewKey(const QString& field)
{
    return proposal(windowName(), QStringLiteral("[getNewKey]: "), [&] {
        return vb::Variant(RecordKeys::NextKey(*gConnection, m_rs->Source(), field));
    });
}

vb::Variant clsCtlRecord::getNewKey2(const QString& field)
{
    return proposal(windowName(), QStringLiteral("[getNewKey2]: "), [&] {
        return vb::Variant(RecordKeys::NextKeyOfLastThree(*gConnection, m_rs->Source(), field));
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

void clsCtlRecord::setButton(int position, bool enabled)
{
    if (m_toolbar && position <= m_toolbar->ButtonCount())
        m_toolbar->Buttons(position).setEnabled(enabled);
}

void clsCtlRecord::SetButtonsByMode(bool flag)
{
    using T = RecordToolbar;
    for (int p : {T::Add, T::Edit, T::Delete, T::Search, T::Print, T::Exit, T::FirstRecord,
                  T::PreviousRecord, T::NextRecord, T::LastRecord})
        setButton(p, flag);
    setButton(T::Cancel, !flag);
    setButton(T::Save, !flag);
}

void clsCtlRecord::EnableFields(bool flag)
{
    for (int i = 0; i <= NoCols(); ++i) {
        if (forms::TextBox* b = box(i))
            b->setEnabled(flag);
    }
    m_mapped.setEnabled(flag);
    if (!m_window)
        return;
    try {
        m_window->setEnableControl(flag);
    } catch (const vb::Error&) {
        // A window's own step may fail; the controller's action goes on.
    }
}

void clsCtlRecord::LockPrimaryKeyFields()
{
    for (int i = 0; i <= NoCols(); ++i) {
        forms::TextBox* b = box(i);
        if (b && b->Tag() == kPrimaryKey)
            b->setEnabled(false);
    }
}

void clsCtlRecord::ButtonPrint(bool iFlag)
{
    setButton(RecordToolbar::Print, RecordCount() != 0 && iFlag);
}

void clsCtlRecord::ButtonDelete(bool iFlag)
{
    setButton(RecordToolbar::Delete, iFlag);
}

void clsCtlRecord::ButtonEdit(bool iFlag)
{
    setButton(RecordToolbar::Edit, iFlag);
}

void clsCtlRecord::ButtonAdd(bool iFlag)
{
    setButton(RecordToolbar::Add, iFlag);
}

void clsCtlRecord::ButtonSearch(bool iFlag)
{
    setButton(RecordToolbar::Search, iFlag);
}

void clsCtlRecord::SetAllButtonToolBar(bool ibtnADD, bool ibtnEDIT, bool ibtnDELETE, bool ibtnUNDO,
                                       bool ibtnSEARCH, bool ibtnSAVE, bool ibtnEXIT, bool ibtnFIRST,
                                       bool ibtnPREVIOUS, bool ibtnNEXT, bool ibtnLAST)
{
    using T = RecordToolbar;
    setButton(T::Add, ibtnADD);
    setButton(T::Edit, ibtnEDIT);
    setButton(T::Delete, ibtnDELETE);
    setButton(T::Cancel, ibtnUNDO);
    setButton(T::Search, ibtnSEARCH);
    setButton(T::Save, ibtnSAVE);
    setButton(T::Exit, ibtnEXIT);
    setButton(T::FirstRecord, ibtnFIRST);
    setButton(T::PreviousRecord, ibtnPREVIOUS);
    setButton(T::NextRecord, ibtnNEXT);
    setButton(T::LastRecord, ibtnLAST);
}

void clsCtlRecord::CheckRecord()
{
    if (RecordCount() > 0)
        return;
    SetButtonsByMode(false);
    setButton(RecordToolbar::Cancel, false);
    setButton(RecordToolbar::Save, false);
    setButton(RecordToolbar::Add, m_read);
    setButton(RecordToolbar::Exit, true);
    EnableFields(false);
}

void clsCtlRecord::Save(bool bReally)
{
    if (bReally) {
        if (RecordCount() > 0)
            SetButtonsByMode(true);
        EnableFields(false);
        if (m_mode == RecordMode::Adding || m_mode == RecordMode::Editing)
            setMode(RecordMode::Browse);
    } else if (!CheckRequired()) {
        Update();
    }
}

// --- the toolbar protocol ---------------------------------------------------------------------

void clsCtlRecord::CheckOperation(RecordAction action)
{
    using A = RecordAction;
    m_lastOperation = action;
    if (action == A::Print)
        return;
    if (isOneOf(action, {A::Add, A::Edit}))
        tellAddEdit(true);
    else if (action != A::Exit)
        tellAddEdit(false);
}

bool clsCtlRecord::anyBoxTypedInto() const
{
    for (int i = 0; i <= NoCols(); ++i) {
        const forms::TextBox* b = box(i);
        if (b && b->Enabled() && b->DataChanged())
            return true;
    }
    return false;
}

void clsCtlRecord::CheckEditData()
{
    if (!EditingRecord() && !anyBoxTypedInto())
        return;
    const int answer = vb::MsgBox(QStringLiteral("Do you want to save edited current record?"),
                                  vb::vbYesNo + vb::vbCritical + vb::vbDefaultButton2,
                                  QStringLiteral("Save Edit Data"));
    if (answer == vb::vbYes) {
        // Into the record; the move that follows writes it.
        m_cursor->WillLeaveRecord();
        return;
    }
    CancelValue();
    Cancel();
}

bool clsCtlRecord::MayClose()
{
    if (m_mode != RecordMode::Adding && m_mode != RecordMode::Editing)
        return true;
    return MayCloseWithoutSaving();
}

void clsCtlRecord::ChangeFieldsAfterControl(RecordAction action)
{
    using A = RecordAction;
    if (isOneOf(action, {A::Save, A::Cancel, A::Delete, A::NextRecord, A::PreviousRecord, A::FirstRecord,
                         A::LastRecord})
        || (action == A::Search && IsSearch()))
        MapTextToValue();
}

bool clsCtlRecord::ControlData(RecordAction action)
{
    using A = RecordAction;
    // A click that arrives while an action runs (the busy pointer lets
    // pending events through) would start a second action inside the first.
    if (m_busy)
        return false;
    m_busy = true;
    struct Idle {
        bool& busy;
        ~Idle() { busy = false; }
    } idle{m_busy};

    const QString key = RecordToolbar::Key(action);
    setHourglass(true);
    try {
        CheckOperation(action);
        if (isOneOf(action, {A::Add, A::Delete, A::Edit, A::Search, A::Save, A::Cancel, A::Exit}))
            WriteTrace(40, windowName() + QStringLiteral("[ControlData]Action:") + key
                               + QStringLiteral(" RecordCount=") + QString::number(RecordCount()));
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
        const vb::Error e = vb::toError(std::current_exception());
        WriteTrace(10, windowName() + QStringLiteral("[ControlData:") + key + QStringLiteral("]: ")
                           + errorText(e));
        m_error = true;
        vb::MsgBox(ActionFailureText(key, e, action == A::Delete ? DatabaseStep::Delete : DatabaseStep::Save),
                   vb::vbOKOnly);
        setHourglass(false);
        return false;
    }
}

bool clsCtlRecord::actionAdd()
{
    SetButtonsByMode(false);
    EnableFields(true);
    SaveBookmark();
    if (!AddNew()) {
        // Without a blank record the boxes would write over the record shown.
        SetButtonsByMode(true);
        EnableFields(false);
        CheckRecord();
        tellAddEdit(false);
        return false;
    }
    setMode(RecordMode::Adding);
    return true;
}

bool clsCtlRecord::actionEdit()
{
    SetButtonsByMode(false);
    EnableFields(true);
    setMode(RecordMode::Editing);
    LockPrimaryKeyFields();
    SaveBookmark();
    return true;
}

void clsCtlRecord::endSearch()
{
    m_rs->setFilter(QString());
    Requery();
}

bool clsCtlRecord::actionDelete()
{
    const int answer = vb::MsgBox(QStringLiteral("Do you want to delete?"),
                                  vb::vbYesNo + vb::vbCritical + vb::vbDefaultButton2,
                                  QStringLiteral("Delete Record"));
    if (answer != vb::vbYes)
        return false;
    if (!deleteRecord())
        return false;
    CheckRecord();
    if (IsSearch()) {
        endSearch();
        setMode(RecordMode::Browse);
        EnableFields(false);
        if (RecordCount() > 0)
            SetButtonsByMode(true);
    }
    return true;
}

bool clsCtlRecord::actionSearch()
{
    using T = RecordToolbar;
    if (!IsSearch()) {
        // A blank record to type the criteria into.
        setMode(RecordMode::SearchCriteria);
        SetButtonsByMode(false);
        SaveBookmark();
        setButton(T::Search, true);
        setButton(T::Save, false);
        if (!AddNew()) {
            setMode(RecordMode::Browse);
            SetButtonsByMode(true);
            CheckRecord();
            return false;
        }
        EnableFields(true);
        return true;
    }
    std::vector<SearchFilter::Criterion> criteria;
    for (int i = 0; i <= NoCols(); ++i) {
        forms::TextBox* b = box(i);
        if (!b || b->Text().isEmpty())
            continue;
        const ado::FieldInfo& f = m_rs->fieldInfo(i);
        criteria.push_back({f.name, f.type, b->Text()});
    }
    QString filter;
    try {
        filter = SearchFilter::Build(criteria);
    } catch (const vb::Error& e) {
        // The criteria stay to be corrected.
        vb::MsgBox(e.description(), vb::vbOKOnly + vb::vbExclamation);
        return false;
    }
    CancelValue();
    SetButtonsByMode(false);
    setButton(T::Save, false);
    Cancel();
    // The criteria record is gone: the results, with or without a match.
    setMode(RecordMode::SearchResults);
    m_rs->setFilter(filter);
    Requery();
    LockPrimaryKeyFields();
    if (RecordCount() > 0) {
        for (int p : {T::FirstRecord, T::PreviousRecord, T::NextRecord, T::LastRecord, T::Save, T::Delete})
            setButton(p, true);
    }
    return true;
}

bool clsCtlRecord::actionSave()
{
    const auto stayInMode = [this] {
        // The window goes on adding or editing, its own editing included:
        // a document window recomputes its totals when its VAT box is
        // ticked only while isAddEdit is up, so a save refused for an empty
        // box or by the database must not leave it down.
        if (IsAddRec() || IsEditRec())
            tellAddEdit(true);
        return false;
    };
    MapValueToText();
    if (CheckRequired())
        return stayInMode();
    if (!writeRecord())
        return stayInMode();
    if (RecordCount() > 0)
        SetButtonsByMode(true);
    if (IsSearch()) {
        endSearch();
        RestoreBookmark();
    }
    setMode(RecordMode::Browse);
    EnableFields(false);
    return true;
}

void clsCtlRecord::actionCancel()
{
    SetButtonsByMode(true);
    if (m_mode != RecordMode::Browse) {
        if (!IsSearch())
            setMode(RecordMode::Browse);
        CancelValue();
        Cancel();
        if (m_place.saved)
            RestoreBookmark();
        else
            MoveFirst();
    }
    if (IsSearch()) {
        endSearch();
        RestoreBookmark();
        setMode(RecordMode::Browse);
    }
    EnableFields(false);
    CheckRecord();
}

bool clsCtlRecord::actionMove(RecordAction action)
{
    CheckEditData();
    switch (action) {
    case RecordAction::FirstRecord: return MoveFirst();
    case RecordAction::PreviousRecord: return MovePrevious();
    case RecordAction::NextRecord: return MoveNext();
    default: return MoveLast();
    }
}
