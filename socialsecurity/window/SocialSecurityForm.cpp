#include "socialsecurity/window/SocialSecurityForm.h"

#include "core/data/sysQueries.h"
#include "core/desktop/ControlHelpers.h"
#include "core/lookup/FilingDatePicker.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MDIForm.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "platform/vb/ScopedFlag.h"

namespace {

returns::ReturnWindowData windowDataOf(const SocialSecurityMembers& m)
{
    returns::ReturnWindowData data;
    // A pick in the period lists rebuilds the lines unless search criteria
    // are typed, and reaches the record's boxes while it is open.
    data.period = {returns::PeriodKind::MonthAndYear, -4, 7, returns::PeriodReload::UnlessSearching,
                   returns::PeriodCopy::OnPickUnlessBrowsing, false};
    data.periodCaption = QStringLiteral("ข้อมูลของเดือน %1 ปี %2");
    data.printPlan = m.printPlan;
    data.boxes.signerName = m.payName;
    data.boxes.signerPosition = m.payPosition;
    data.boxes.number = m.id;
    return data;
}

}  // namespace

SocialSecurityForm::SocialSecurityForm(SocialSecurityMembers members, int tabHeight)
    : ReturnWindow(members.windowName, windowDataOf(members)), m_members(std::move(members)),
      m_linesAsRead({m_members.headerTable, QStringLiteral("ID"),
                     QStringLiteral("select * from %1 where SPS_ID = ?").arg(m_members.lineTable)})
{
    layOutFamily(tabHeight);
    requiredBoxes = {m_members.id, m_members.printDate};
    keyBoxes = {m_members.id};
    if (m_members.calendar == CalendarButtons::CmdField)
        mapped.buttons = &CmdField;
    entryFrames = {&Frame1, &Frame2, &Frame4, &Frame7};
    // Events
    cmdListCompType.handle(&forms::CommandButton::Click, [this](int Index) { calendar_Click(Index); });
    CmdField.handle(&forms::CommandButton::Click, [this](int Index) { calendar_Click(Index); });
    txtFieldData.handle(&forms::TextBox::Change, [this](int Index) { txtFieldData_Change(Index); });
    txtFieldData.handle(&forms::TextBox::KeyPress,
                        [this](int Index, int& KeyAscii) { txtFieldData_KeyPress(Index, KeyAscii); });
    DcboPayPerson.Change = [this] { DcboPayPerson_Change(); };
}

forms::CommandButton& SocialSecurityForm::calendarButton()
{
    return m_members.calendar == CalendarButtons::CmdField ? CmdField(m_members.printDate)
                                                           : cmdListCompType(m_members.printDate);
}

// ---------------------------------------------------------------------------
// Load

QString SocialSecurityForm::recordSource() const
{
    return m_members.recordSource;
}

void SocialSecurityForm::beforeLoad()
{
    fillHiddenBoxes();
    // Every data control reads through the program's one connection.
    Adodc1.setConnectionString(GetConnectionString());
    Adodc1.setRecordSource(QStringLiteral("select * from PUHARK"));
    openSigners();
    if (const forms::MDIForm* main = forms::FormRegistry::instance().mdiForm())
        setIcon(main->Icon());
}

void SocialSecurityForm::afterLoad()
{
    // The record itself is shown when the controller starts (recordShown).
    showOwnLoad();
    DisableEntry();
}

// ---------------------------------------------------------------------------
// Entry

QString SocialSecurityForm::boxCaption(int box)
{
    const auto found = m_boxCaptions.find(box);
    return found != m_boxCaptions.end() ? found->second : ReturnWindow::boxCaption(box);
}

void SocialSecurityForm::setEnableControl(bool enabled)
{
    DcboPayPerson.setEnabled(enabled);
    for (forms::Control* frame : entryFrames)
        frame->setEnabled(enabled);
}

void SocialSecurityForm::EnableEntry()
{
    setEnableControl(true);
    if (m_members.hasPuharkSource)
        vb::TryStep([this] { Adodc1.Refresh(); });
    vb::TryStep([this] { Adodc2.Refresh(); });
}

void SocialSecurityForm::DisableEntry()
{
    setEnableControl(false);
}

void SocialSecurityForm::editingChanged(bool editing)
{
    // The filing date changes through its button only.
    if (editing)
        txtFieldData(m_members.printDate).setLocked(true);
}

// ---------------------------------------------------------------------------
// Employer block

void SocialSecurityForm::getCompanyData()
{
    ado::Recordset rs;
    rs.Open(QStringLiteral("select * from Company"), *gConnection, ado::adOpenKeyset, ado::adLockOptimistic,
            ado::adCmdText);
    if (rs.IsEOF())
        return;
    socialsecurity::CopyEmployer(rs, m_members.employer,
                                 [this](int box, const QString& text) { setBoxText(box, text); });
    companyRead(rs);
    rs.Close();
}

void SocialSecurityForm::ShowPayPerson()
{
    if (PrimaryCLS && PrimaryCLS->RecordCount() > 0)
        DcboPayPerson.setText(boxText(m_members.payName));
}

void SocialSecurityForm::PickPayPerson()
{
    if (isSettingPayPerson)
        return;
    pickSigner();
}

void SocialSecurityForm::DcboPayPerson_Change()
{
    PickPayPerson();
}

void SocialSecurityForm::txtFieldData_Change(int Index)
{
    if (Index == m_members.payName)
        echoSigner();
}

void SocialSecurityForm::txtFieldData_KeyPress(int, int& KeyAscii)
{
    EnterAsTab(KeyAscii);
}

void SocialSecurityForm::calendar_Click(int Index)
{
    if (Index != m_members.printDate)
        return;
    if (const std::optional<QString> picked = PickFilingDate())
        setBoxText(m_members.printDate, *picked);
}

// ---------------------------------------------------------------------------
// Records

QString SocialSecurityForm::newRecordNumber()
{
    return vb::CStr(PrimaryCLS->getNewKey(QStringLiteral("ID")));
}

void SocialSecurityForm::showRecord()
{
    {
        const vb::ScopedFlag loadingRecord(showingRecord);
        showOwnRecord();
        ShowPayPerson();
    }
    reloadLinesAsRead();
}

bool SocialSecurityForm::showsStoredRecord() const
{
    return mode() != RecordMode::Adding && PrimaryCLS && PrimaryCLS->RecordCount() > 0;
}

void SocialSecurityForm::reloadLinesAsRead()
{
    // A new form has no stored lines to compare with.
    if (!showsStoredRecord()) {
        m_linesAsRead.forget();
        reloadLines();
        return;
    }
    // The form's load keeps the lines as it reads them. Until it has, none
    // are known: a load that fails on the way, before its read or in it,
    // leaves a save or delete refused, never compared with the lines of
    // the record shown before.
    const QString id = boxText(m_members.id);
    m_linesAsRead.begin(id);
    reloadLines();
    // A load that read no lines (it had nothing to list them in) leaves
    // them to be read here.
    if (!m_linesAsRead.holds())
        m_linesAsRead.take(*gConnection, id);
}

void SocialSecurityForm::recordShown()
{
    switch (mode()) {
    case RecordMode::Browse:
        // A return just saved stays as the window shows it; a save from
        // search results goes back to the record shown before the search,
        // which is shown with its own lines.
        if (m_saving && boxText(m_members.id).trimmed() == m_savedNumber)
            return;
        break;
    case RecordMode::SearchResults:
        // A found record is open for change; its filing date is picked.
        txtFieldData(m_members.printDate).setLocked(true);
        break;
    case RecordMode::Adding:
    case RecordMode::Editing:
    case RecordMode::SearchCriteria:
        return;
    }
    showRecord();
}

bool SocialSecurityForm::saveChecks()
{
    storeOwnEntries();
    returns::ReturnEntry entry;
    entry.text = [this](int box) { return boxText(box); };
    entry.ticked = CountTickedRows();
    std::vector<returns::SaveRule> rules = {
        returns::saverules::Filled(m_members.payName, QStringLiteral("11026")),
        returns::saverules::Ticked(QStringLiteral("กรุณาเลือก รายการที่ต้องการนำส่ง ก่อนที่บันทึกข้อมูล")),
    };
    // The form prints its contribution rate with no sign.
    if (m_members.employer.rate >= 0)
        rules.push_back(returns::saverules::NotNegative(m_members.employer.rate, QStringLiteral("อัตราเงินสมทบ")));
    if (!passesSaveRules(rules, entry) || !ownSaveChecks())
        return false;
    // Another installation may have stored a form under the number drawn
    // at Add.
    if (PrimaryCLS->IsAddRec())
        drawNumberAgain();
    return true;
}

bool SocialSecurityForm::beforeToolbarAction(RecordAction action)
{
    beforeOwnAction(action);
    switch (action) {
    case RecordAction::Save:
        if (!saveChecks())
            return false;
        m_saving = true;
        m_savedNumber = boxText(m_members.id).trimmed();
        return true;
    case RecordAction::Delete:
        m_deletedNumber = boxText(m_members.id).trimmed();
        return true;
    default:
        return true;
    }
}

void SocialSecurityForm::addDefaults()
{
    getCompanyData();
    setBoxText(m_members.id, newRecordNumber());
    setBoxText(m_members.printDate, TodayFilingDate());
    EnableEntry();
    // A new form starts without a signer, whoever signed the one before.
    PickPayPerson();
    DcboPayPerson.setText(QString());
    addOwnDefaults();
    txtFieldData(m_members.printDate).setLocked(true);
}

void SocialSecurityForm::afterToolbarAction(RecordAction action, bool done)
{
    if (action == RecordAction::Save) {
        // A refused or failed write keeps the window in its mode, with what
        // was typed and ticked, and offers nothing.
        const bool written = done && !PrimaryCLS->IsError();
        m_saving = false;
        if (written)
            m_linesAsRead.keepWritten();
        else
            m_linesAsRead.dropWritten();
        if (written)
            offerPrint();
        return;
    }
    if (action == RecordAction::Delete)
        m_deletedNumber.clear();
    if (!done)
        return;
    switch (action) {
    case RecordAction::Print:
        printReturn();
        break;
    case RecordAction::Add:
        addDefaults();
        break;
    case RecordAction::Edit:
        EnableEntry();
        break;
    case RecordAction::Search:
        if (mode() == RecordMode::SearchCriteria)
            EnableEntry();
        break;
    default:
        break;
    }
}

void SocialSecurityForm::writeRelatedRows()
{
    // In the header's transaction: a refused line, or a refused header,
    // rolls both back, and the window keeps what was typed and ticked.
    // Nothing is written over lines another machine changed since they
    // were read, nor for a record it deleted; a new record has none read.
    if (mode() == RecordMode::Adding)
        m_linesAsRead.forget();
    m_linesAsRead.check(*gConnection);
    writeLines();
    m_linesAsRead.readWritten(*gConnection, boxText(m_members.id));
}

void SocialSecurityForm::deleteRelatedRows()
{
    m_linesAsRead.check(*gConnection, true);
}

void SocialSecurityForm::deleteRowsAfterRecord()
{
    if (m_members.lineTable.isEmpty() || m_deletedNumber.isEmpty())
        return;
    gConnection->Execute(QStringLiteral("delete from %1 where SPS_ID = ?").arg(m_members.lineTable),
                         {vb::Variant(m_deletedNumber)});
}
