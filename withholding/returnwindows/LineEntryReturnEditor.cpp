/*
 * Runs a withholding return window whose lines are typed or imported into a grid, with everything
 * particular to one kind of return supplied by its members object. The record controller drives
 * it: a record shown goes through recordShown to the header and the lines, and a toolbar action
 * goes through beforeToolbarAction, the related-row writes and afterToolbarAction. Changes to the
 * lines feed the totals boxes, but only while a return is added or edited. m_savingId,
 * m_wroteLines and m_deletingId carry one save or delete across those calls, so the checks have to
 * run before the writes.
 */
#include "withholding/returnwindows/LineEntryReturnEditor.h"

#include "core/desktop/ControlHelpers.h"
#include "core/messagewindow/ErrorMessageDialog.h"
#include "core/returns/CoverFiller.h"
#include "core/globals/sysGlobal.h"
#include "core/text/ThaiDate.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "platform/vb/MsgBox.h"
#include "platform/vb/ScopedFlag.h"
#include "withholding/returns/LineEntryValues.h"
#include "withholding/returns/LineReturnHeader.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace {

// Day and month are padded to two digits and the year is the Gregorian one: 5 March 2024 gives
// 05/03/2024.
QString lineEntryTodayText()
{
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}

returns::ReturnWindowData lineEntryWindowData(const LineEntryReturnMembers& members)
{
    returns::ReturnWindowData data;
    data.period = members.period;
    data.periodCaption = members.periodCaption;
    data.printPlan = members.printPlan;
    data.boxes = members.withholder;
    return data;
}

// A return's number as a whole number; none when it is no such number.
std::optional<qint32> returnNumber(const QString& text)
{
    bool ok = false;
    // Read as 64 bits so that a number too large for 32 is caught by the range check instead of
    // wrapping: 2147483648 parses here and is then turned down, while 12a already fails to parse.
    const qint64 n = text.trimmed().toLongLong(&ok);
    if (!ok || n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(n);
}

}  // namespace

// The base class is built from members before it is moved into m_members. m_lines and
// m_formAmounts then read m_members, so the class must declare it ahead of both, and lineData must
// not be null.
LineEntryReturnEditor::LineEntryReturnEditor(LineEntryReturnMembers members)
    : ReturnWindow(members.windowName, lineEntryWindowData(members)),
      m_members(std::move(members)),
      m_lines(*m_members.lineData),
      m_formAmounts(m_members.printSource, m_members.formName, m_members.lineData->incomeColumn,
                    m_members.lineData->taxColumn)
{
    // Comes first because the binds below take controls by pointer or reference, and m_payPerson
    // is dereferenced there.
    layOut();
    bindPeriod(m_month.get(), m_year.get(), &Label1);
    bindSigner(Adodc2, *m_payPerson, lblHeader(2));
    bindExportButton(CommandExport);
    LineGridView::Options options;
    options.columnAlignment = forms::FlexGrid::flexAlignCenterCenter;
    // Columns count from 0, so a table of nine columns starts at 8, its last.
    options.startColumn = m_lines.table().columnCount() - 1;
    options.startRow = 0;
    options.rowsOfWideColumns = m_members.lineData->rowsOfWideColumns;
    // The view has to be set up before m_lines is given it and before setUpCellEditors, which
    // hands it on to the editors.
    m_view = std::make_unique<LineGridView>(MSHFlexGrid1, m_lines.table(), options);
    m_view->setUp();
    // m_lines receives a plain pointer; m_view stays the owner and must live as long as m_lines
    // uses it.
    m_lines.setView(m_view.get());
    setUpCellEditors();
    requiredBoxes = {m_members.boxes.id, m_members.boxes.printDate};
    keyBoxes = {m_members.boxes.id};
    // The surcharge, the grand total and the totals page's counts and sums.
    for (const int box : {m_members.boxes.surcharge, m_members.boxes.grandTotal})
        if (box >= 0)
            figureBoxes.push_back(box);
    // A negative number means the return has no such box. A row with count -1 adds only its income
    // and tax boxes.
    for (const lineentry::TotalsRow& row : m_members.layout.totalsRows)
        for (const int box : {row.count, row.income, row.tax})
            if (box >= 0)
                figureBoxes.push_back(box);
    countBoxes = lineentry::headerCountBoxes();
    hasPrint = bool(m_members.printFill);
    // Done last, because the handlers dereference m_view and m_editors, which exist only from here
    // on.
    wireEvents();
}

void LineEntryReturnEditor::wireEvents()
{
    Activate = [this] { m_view->layOut(); };
    // A return without a month list leaves m_month null; the year list is there in either case.
    if (m_month)
        m_month->Click = [this] { CboPeriod_Click(); };
    m_year->Click = [this] { CboPeriod_Click(); };
    // The handler keeps a reference to the pair inside m_members, so that list must not be
    // replaced or resized while the window lives.
    for (const lineentry::OptionPair& pair : m_members.layout.options)
        option(pair.first.name).Click = [this, &pair] { OptionFirst_Click(pair); };
    cmdListCompType.handle(&forms::CommandButton::Click, [this](int Index) { cmdListCompType_Click(Index); });
    txtFieldData.handle(&forms::TextBox::Change, [this](int Index) { txtFieldData_Change(Index); });
    txtFieldData.handle(&forms::TextBox::KeyPress,
                        [this](int Index, int& KeyAscii) { txtFieldData_KeyPress(Index, KeyAscii); });
    m_payPerson->Change = [this] { DcboPayPerson_Change(); };
    SSTab1.Click = [this](int PreviousTab) { SSTab1_Click(PreviousTab); };
    CmdAdd.Click = [this] { CmdAdd_Click(); };
    CmdDelete.Click = [this] { CmdDelete_Click(); };
    CmdImport.Click = [this] { ImportToGrid(); };
    CommandExport.Click = [this] { ExportReturn(); };
}

// Creates a control for each entry of the members' cellEditors, a list for a List column and a
// text box for the other kinds, then hands them with their hooks to LineCellEditors.
void LineEntryReturnEditor::setUpCellEditors()
{
    LineCellEditors::Controls controls;
    for (int c = 0; c < m_lines.table().columnCount(); ++c) {
        LineColumn& column = m_lines.table().column(c);
        if (column.editor == LineEditorKind::Amount) {
            // m_editors is still empty at this point. The lambda reads it only when an amount is
            // checked, by which time the end of this method has set it. The column number is
            // captured by value, so each column keeps its own.
            column.amountRefusal = [this, c](const Money& amount, const QString& typed) {
                return cellAmountRefusal(m_editors->editLine(), c, amount, typed);
            };
        }
    }
    for (const auto& [column, name] : m_members.cellEditors) {
        if (m_lines.table().columns().at(size_t(column)).editor == LineEditorKind::List) {
            // The vector owns the control and controls keeps a plain pointer to it. The pointer
            // stays good when the vector grows, since only the unique_ptr moves and not the
            // control.
            m_cellLists.push_back(std::make_unique<forms::ComboBox>(Frame1, name));
            m_cellLists.back()->Move(0, 0, 1200, 315);
            controls.lists[column] = m_cellLists.back().get();
        } else {
            m_cellBoxes.push_back(std::make_unique<forms::TextBox>(Frame1, name));
            m_cellBoxes.back()->Move(0, 0, 1200, 285);
            controls.boxes[column] = m_cellBoxes.back().get();
        }
    }
    LineCellEditors::Hooks hooks;
    // A new income type moves the line's amounts between the types' totals;
    // a new condition changes none. An amount counts once its box is left.
    hooks.lineWritten = [this](int, int column) {
        if (column == m_members.lineData->typeColumn)
            ComputeTotals();
    };
    hooks.lineEditEnded = [this](int, int) { ComputeTotals(); };
    LineCellEditors::Options options;
    options.parkLeft = 3360;
    options.parkTop = 4080;
    m_editors = std::make_unique<LineCellEditors>(m_lines.table(), *m_view, controls, hooks, options);
}

forms::Control& LineEntryReturnEditor::cellEditor(const QString& name)
{
    for (const std::unique_ptr<forms::ComboBox>& list : m_cellLists) {
        if (list->Name() == name)
            return *list;
    }
    for (const std::unique_ptr<forms::TextBox>& box : m_cellBoxes) {
        if (box->Name() == name)
            return *box;
    }
    vb::Raise(vb::ErrNo::TypeMismatch, QStringLiteral("ไม่พบช่องแก้ไข ") + name);
}

forms::Frame& LineEntryReturnEditor::frame(const QString& name)
{
    for (const std::unique_ptr<forms::Frame>& f : m_frames) {
        if (f->Name() == name)
            return *f;
    }
    vb::Raise(vb::ErrNo::TypeMismatch, QStringLiteral("ไม่พบกรอบ ") + name);
}

// A name that is not found raises an error instead of returning nothing, so each pair in the
// members' layout must name two buttons held in m_options. cellEditor and frame follow the same
// rule.
forms::OptionButton& LineEntryReturnEditor::option(const QString& name)
{
    for (const std::unique_ptr<forms::OptionButton>& o : m_options) {
        if (o->Name() == name)
            return *o;
    }
    vb::Raise(vb::ErrNo::TypeMismatch, QStringLiteral("ไม่พบตัวเลือก ") + name);
}

// The two search modes do not count as entry. Adding or removing lines, importing, period picks
// and ComputeTotals all ask here and do nothing in those modes.
bool LineEntryReturnEditor::entryMode() const
{
    const RecordMode m = mode();
    return m == RecordMode::Adding || m == RecordMode::Editing;
}

bool LineEntryReturnEditor::editingStored() const
{
    return mode() == RecordMode::Editing;
}

// ---------------------------------------------------------------------------
// Load

QString LineEntryReturnEditor::recordSource() const
{
    return m_members.recordSource;
}

void LineEntryReturnEditor::beforeLoad()
{
    beginLoad();
}

void LineEntryReturnEditor::afterLoad()
{
    // The first return's header and lines are shown when the controller
    // shows it (recordShown).
    PrepareData();
    DisableEntry();
    FillPayeeCombo();
    decideExport();
    // Comes after decideExport so that a return kind without an export keeps its button hidden
    // whatever was decided there.
    if (!m_members.exportFile)
        CommandExport.setVisible(false);
}

void LineEntryReturnEditor::PrepareData()
{
    fillPeriodLists();
    m_view->layOut();
}

// ---------------------------------------------------------------------------
// Showing a return

void LineEntryReturnEditor::ShowHeader()
{
    // Setting options and lists from code can raise the same events as a user's pick, so the whole
    // stretch is marked as showing. The flag falls when this method ends, before showLines goes on
    // to LoadDetail, which does nothing while the header is loading.
    const vb::ScopedFlag showing(m_showingHeader);
    ShowFilingMedia();
    ShowFilingType();
    ShowPayPerson();
    ShowPeriod();
}

void LineEntryReturnEditor::ShowFilingType()
{
    // The filing type is the member's first pair of options, the media its
    // second.
    if (m_members.layout.options.empty())
        return;
    const lineentry::OptionPair& pair = m_members.layout.options.front();
    if (text(pair.first.box) == QLatin1String("1"))
        option(pair.first.name).setValue(true);
    else if (text(pair.second.box) == QLatin1String("1"))
        option(pair.second.name).setValue(true);
}

void LineEntryReturnEditor::ShowFilingMedia()
{
    // Starts at 1 because pair 0 is the filing type. With no pairs at all the loop does not run.
    for (size_t i = 1; i < m_members.layout.options.size(); ++i) {
        const lineentry::OptionPair& pair = m_members.layout.options[i];
        if (text(pair.first.box) == QLatin1String("1"))
            option(pair.first.name).setValue(true);
        else if (text(pair.second.box) == QLatin1String("1"))
            option(pair.second.name).setValue(true);
    }
}

// The reverse of ShowFilingType and ShowFilingMedia: the picked button of each pair becomes 1 in
// its box and 0 in the other's. A pair with neither button picked leaves both boxes as they are.
void LineEntryReturnEditor::StoreFilingOptions()
{
    for (const lineentry::OptionPair& pair : m_members.layout.options) {
        if (option(pair.first.name).Value()) {
            setText(pair.first.box, QStringLiteral("1"));
            setText(pair.second.box, QStringLiteral("0"));
            for (int box : pair.firstClears)
                setText(box, QString());
        } else if (option(pair.second.name).Value()) {
            setText(pair.first.box, QStringLiteral("0"));
            setText(pair.second.box, QStringLiteral("1"));
        }
    }
}

void LineEntryReturnEditor::ShowPeriod()
{
    // A negative month box marks a return filed by the year alone; its month is passed on as empty
    // text.
    const QString month = m_members.boxes.month >= 0 ? text(m_members.boxes.month) : QString();
    vb::TryStep([&] { showStoredPeriod(month, text(m_members.boxes.year)); });
}

void LineEntryReturnEditor::ShowPayPerson()
{
    // Before the controller exists, or when there are no records, there is no signer to show.
    if (PrimaryCLS && PrimaryCLS->RecordCount() > 0)
        echoSigner();
}

void LineEntryReturnEditor::showLines()
{
    ShowHeader();
    LoadDetail();
}

void LineEntryReturnEditor::recordShown()
{
    switch (mode()) {
    case RecordMode::Browse:
        // The return a save has just written keeps its lines as shown;
        // another one shown after the save shows its own.
        if (m_savingId && m_wroteLines && *m_savingId == text(m_members.boxes.id))
            return;
        break;
    case RecordMode::SearchResults:
        // A found return shows its own state and lines, as after a move.
        break;
    // In these modes the grid holds lines being typed, or the search is still being filled in;
    // loading stored lines would replace what the user has entered.
    case RecordMode::Adding:
    case RecordMode::Editing:
    case RecordMode::SearchCriteria:
        return;
    }
    showLines();
}

// ---------------------------------------------------------------------------
// Entry

void LineEntryReturnEditor::setEntryControls(bool enabled)
{
    for (const std::unique_ptr<forms::Frame>& f : m_frames)
        f->setEnabled(enabled);
    // The options laid over a frame go with it.
    for (const std::unique_ptr<forms::PictureBox>& p : m_pictures)
        p->setEnabled(enabled);
    m_payPerson->setEnabled(enabled);
    Frame1.setEnabled(enabled);
    MSHFlexGrid1.setEnabled(enabled);
}

void LineEntryReturnEditor::EnableEntry()
{
    setEntryControls(true);
    // Employees added meanwhile join the signers' list.
    vb::TryStep([this] { Adodc2.Refresh(); });
    // The filing date is set by its picker only.
    txtFieldData(m_members.boxes.printDate).setEnabled(false);
    // Limits typing to as many characters as the form has cells for the branch number.
    txtFieldData(m_members.boxes.branch).setMaxLength(returns::BranchNumberCells);
}

void LineEntryReturnEditor::DisableEntry()
{
    setEntryControls(false);
}

void LineEntryReturnEditor::editingChanged(bool editing)
{
    if (editing)
        EnableEntry();
    else
        DisableEntry();
}

// ---------------------------------------------------------------------------
// Period

void LineEntryReturnEditor::copyPeriod()
{
    // The month is stored as a plain number without a leading zero, so March is 3. A return
    // without a month box stores only its year.
    if (m_members.boxes.month >= 0)
        setText(m_members.boxes.month, QString::number(periodLists().month()));
    setText(m_members.boxes.year, periodLists().year());
}

void LineEntryReturnEditor::CboPeriod_Click()
{
    // A pick changes the period of the return being added or edited. Its
    // lines stay as typed, unless the member's rule has the pick reload
    // them: a return whose lines are its period's sums then takes back its
    // stored lines (a new one none), so that no lines of the period left
    // are saved under the one picked.
    if (headerLoading() || !entryMode())
        return;
    if (periodPickReloads()) {
        LoadDetail();
        // LoadDetail has just replaced the lines with those stored under the return's ID, so the
        // totals have to be worked from them again.
        ComputeTotals();
    }
    copyPeriod();
    showPeriodCaption();
}

void LineEntryReturnEditor::SSTab1_Click(int)
{
    showPeriodCaption();
}

// ---------------------------------------------------------------------------
// Header boxes

void LineEntryReturnEditor::OptionFirst_Click(const lineentry::OptionPair& pair)
{
    // Only a pick while adding or editing empties what the choice leaves
    // unused; showing a stored return changes none of its boxes.
    if (headerLoading() || !entryMode())
        return;
    for (int box : pair.firstClears)
        setText(box, QString());
}

// A button carries the index of the box it fills. Only the filing date has a picker here; other
// indexes are ignored.
void LineEntryReturnEditor::cmdListCompType_Click(int Index)
{
    if (Index == m_members.boxes.printDate)
        pickDateInto(Index);
}

void LineEntryReturnEditor::txtFieldData_Change(int Index)
{
    if (Index == m_members.boxes.payName) {
        echoSigner();
    } else if (Index == m_members.boxes.surcharge) {
        // After a refusal the box has been given another amount. That is a change of its own,
        // which comes through here again and works the totals, so nothing more is done for the
        // refused text.
        if (refuseOversizedSurcharge())
            return;
        if (!headerLoading())
            vb::TryStep([this] { ComputeTotals(); });
    }
}

void LineEntryReturnEditor::txtFieldData_KeyPress(int, int& KeyAscii)
{
    EnterAsTab(KeyAscii);
}

void LineEntryReturnEditor::DcboPayPerson_Change()
{
    // Raised while code sets the signer's list, so that a choice put there by code is not taken
    // for a pick by the user.
    if (isSettingPayPerson)
        return;
    pickSigner();
}

// Copies the withholder's details from the first row of Company into the header boxes, then the
// extra columns this return kind asks for. A null extra column leaves its box untouched.
void LineEntryReturnEditor::getCompanyData()
{
    ado::Recordset rs;
    rs.Open(QStringLiteral("select * from Company"), *gConnection, ado::adOpenStatic, ado::adLockReadOnly,
            ado::adCmdText);
    // Without a company row the boxes keep what the blank record gave them.
    if (rs.IsEOF())
        return;
    fillWithholder(rs, m_members.companyColumns);
    for (const lineentry::CompanyExtra& extra : m_members.companyExtras) {
        const vb::Variant value = rs.value(extra.column);
        if (!value.isNull())
            setText(extra.box, vb::TextOf(value));
    }
    rs.Close();
}

// ---------------------------------------------------------------------------
// Lines

void LineEntryReturnEditor::FillPayeeCombo()
{
    // AddLines later passes the position picked in this list to m_lines, so the entries must stay
    // in the order m_lines gave them, with nothing sorted or inserted.
    CboEmployee.Clear();
    for (const QString& choice : m_lines.FillPayeeCombo())
        CboEmployee.AddItem(choice);
    if (CboEmployee.ListCount() > 0)
        CboEmployee.setListIndex(0);
}

void LineEntryReturnEditor::clearGrid()
{
    m_lines.clearGrid();
}

// Replaces the grid with the lines stored under the ID now in its box. With no records it empties
// the grid, so the lines of a return shown earlier do not stay behind.
void LineEntryReturnEditor::LoadDetail()
{
    if (headerLoading())
        return;
    const vb::ScopedFlag off = m_editors->lowerPicks();
    if (PrimaryCLS && PrimaryCLS->RecordCount() > 0)
        m_lines.LoadDetail(text(m_members.boxes.id));
    else
        m_lines.clearGrid();
}

// AddGrid gives the index of the last line it added, or a negative number when it added none, and
// then the selection stays put. Line indexes and grid rows are not the same numbers: lineGridRow
// converts one way and gridRowLine, in RemoveLine, the other.
void LineEntryReturnEditor::AddLines()
{
    const int last = m_lines.AddGrid(CboEmployee.ListIndex(), CboEmployee.Text(), text(m_members.boxes.id));
    if (last >= 0) {
        MSHFlexGrid1.setRow(lineGridRow(last));
        MSHFlexGrid1.setRowSel(lineGridRow(last));
    }
}

void LineEntryReturnEditor::RemoveLine()
{
    m_lines.CmdDelete(gridRowLine(MSHFlexGrid1.RowSel()));
}

void LineEntryReturnEditor::CmdAdd_Click()
{
    // Lines change only during entry, so the grid of a return merely on show stays as it was
    // loaded.
    if (!entryMode())
        return;
    AddLines();
    ComputeTotals();
}

void LineEntryReturnEditor::CmdDelete_Click()
{
    if (!entryMode())
        return;
    RemoveLine();
    ComputeTotals();
}

int LineEntryReturnEditor::CountDetail() const
{
    return m_lines.countDetail();
}

void LineEntryReturnEditor::ImportToGrid()
{
    if (!entryMode() || !m_members.lineImport.read)
        return;
    // The answer is only noted here and is acted on once the import has been read, accepted and
    // found to hold lines.
    const int answer = vb::MsgBox(QStringLiteral("ต้องการลบข้อมูลในตารางก่อนหรือไม่ "), vb::vbYesNo + vb::vbQuestion,
                                  QStringLiteral("ข้อมูล"));
    // An editor left open would stand over a cell whose line the import may be about to remove.
    m_editors->hideAll();
    const vb::ScopedFlag off = m_editors->lowerPicks();
    // Everything is read and checked before the grid changes.
    lineentry::ImportedLines read = m_members.lineImport.read(periodLists().year(), text(m_members.boxes.id));
    if (!read.refusal.isEmpty()) {
        vb::MsgBox(read.refusal, vb::vbOKOnly + vb::vbExclamation, QStringLiteral("พบข้อผิดพลาด"));
        return;
    }
    // Nothing to take: the grid stays as it is, whatever the answer.
    if (read.lines.empty()) {
        if (!read.nothing.isEmpty())
            vb::MsgBox(read.nothing, vb::vbOKOnly + vb::vbInformation, QStringLiteral("ข้อมูล"));
        return;
    }
    // Yes replaces the lines and no adds to them: with three lines in the grid and five read, yes
    // leaves five and no leaves eight.
    if (answer == vb::vbYes)
        clearGrid();
    m_lines.appendLines(std::move(read.lines));
    ComputeTotals();
}

// ---------------------------------------------------------------------------
// Totals

void LineEntryReturnEditor::ClearTotals()
{
    m_lines.ClearTotals(m_boxes);
}

// Outside entry the boxes show the stored totals, and these must not be overwritten by merely
// showing a return. saveChecks calls writeTotals directly.
void LineEntryReturnEditor::ComputeTotals()
{
    if (entryMode())
        writeTotals();
}

void LineEntryReturnEditor::writeTotals()
{
    m_lines.ComputeTotals(m_boxes);
}

// ---------------------------------------------------------------------------
// Toolbar

bool LineEntryReturnEditor::beforeToolbarAction(RecordAction action)
{
    switch (action) {
    case RecordAction::Save:
        // Anything left from an earlier attempt is dropped first, so a save stopped by its checks
        // leaves no ID for writeRelatedRows to act on.
        m_savingId.reset();
        m_wroteLines = false;
        return saveChecks();
    case RecordAction::Delete: {
        m_deletingId.reset();
        // With no record shown the action goes on with m_deletingId empty, and deleteRelatedRows
        // then does nothing.
        if (PrimaryCLS->RecordCount() <= 0)
            return true;
        const QString shown = text(m_members.boxes.id);
        m_deletingId = returnNumber(shown);
        if (!m_deletingId) {
            vb::MsgBox(QStringLiteral("เลขที่แบบ \"%1\" ไม่ใช่ตัวเลข").arg(shown), vb::vbOKOnly + vb::vbExclamation,
                       QStringLiteral("พบข้อผิดพลาด"));
            return false;
        }
        return true;
    }
    default:
        return true;
    }
}

bool LineEntryReturnEditor::passesLineCount()
{
    if (CountDetail() >= 1)
        return true;
    vb::MsgBox(m_members.noLinesMessage, vb::vbOKOnly + vb::vbExclamation, QStringLiteral("พบข้อผิดพลาด"));
    return false;
}

bool LineEntryReturnEditor::saveChecks()
{
    // The lines are counted first unless the return kind has rules that must speak before the
    // count; in that case those rules run and the count follows them.
    const bool countFirst = m_members.saveRulesBeforeLineCount.empty();
    if (countFirst && !passesLineCount())
        return false;
    // The rules below read the boxes, so the options have to be written into them beforehand.
    StoreFilingOptions();
    // An amount still in its editor reaches the totals first; a list's
    // typing refused stops the save.
    if (!m_editors->endEdit())
        return false;
    returns::ReturnEntry entry;
    entry.text = [this](int box) { return text(box); };
    // Turns a box number into the button that stands for it. A box that belongs to no pair counts
    // as not picked.
    entry.option = [this](int box) {
        for (const lineentry::OptionPair& pair : m_members.layout.options) {
            if (pair.first.box == box)
                return option(pair.first.name).Value();
            if (pair.second.box == box)
                return option(pair.second.name).Value();
        }
        return false;
    };
    // Here ticked carries the number of lines, since this window has no ticks.
    entry.ticked = CountDetail();
    if (!passesSaveRules(m_members.saveRulesBeforeLineCount, entry))
        return false;
    if (!countFirst && !passesLineCount())
        return false;
    if (!passesSaveRules(m_members.saveRules, entry))
        return false;
    if (m_lines.CheckDuplicate()) {
        ShowMessage(m_members.duplicateMessage);
        return false;
    }
    // What is saved is what the lines give now.
    writeTotals();
    if (!passesAmountFit())
        return false;
    // Another installation may have taken the number drawn at Add; a
    // stored return keeps its own.
    if (mode() == RecordMode::Adding)
        drawNumberAgain();
    // Taken only after the number may have been drawn again, because the lines are written under
    // this ID and recordShown compares it with the box.
    m_savingId = text(m_members.boxes.id);
    return true;
}

QString LineEntryReturnEditor::cellAmountRefusal(int line, int column, const Money& amount, const QString& typed) const
{
    if (m_formAmounts.cellFits(column, amount))
        return {};
    return QStringLiteral("รายการที่ %1: ").arg(line + 1)
           + m_formAmounts.refusal(m_lines.table().columns().at(size_t(column)).caption, typed);
}

QString LineEntryReturnEditor::totalsBoxName(int box) const
{
    if (box == m_members.boxes.surcharge)
        return lineentry::SurchargeName;
    for (const lineentry::TotalsRow& row : m_members.layout.totalsRows) {
        const std::array<int, 3> boxes = {row.count, row.income, row.tax};
        const auto at = std::find(boxes.begin(), boxes.end(), box);
        if (at == boxes.end())
            continue;
        const QString caption = row.caption.simplified();
        // A row with a tax box alone is named by its caption. In other rows the position among
        // count, income and tax picks the column head: an income box is at position 1 and takes
        // the second head. totalsHeads must therefore hold a text for each position in use.
        if (row.count < 0 && row.income < 0)
            return caption;
        const QString head = m_members.layout.totalsHeads.at(size_t(at - boxes.begin())).simplified();
        return QStringLiteral("%1ของรายการ \"%2\"").arg(head, caption);
    }
    return QString();
}

// Goes through the lines first and the cover's boxes after them, and stops at the first amount
// that does not fit. Each refusal turns to the tab where that amount stands before its message
// appears.
bool LineEntryReturnEditor::passesAmountFit()
{
    const LineTable& table = m_lines.table();
    for (int line = 0; line < table.lineCount(); ++line) {
        for (int c = 0; c < table.columnCount(); ++c) {
            if (table.columns().at(size_t(c)).editor != LineEditorKind::Amount)
                continue;
            // A cell that is no amount is refused by the line's write.
            const std::optional<Money> amount = lineentry::HeldAmount(table.value(line, c));
            const QString refusal =
                amount ? cellAmountRefusal(line, c, *amount, table.shownText(line, c)) : QString();
            if (!refusal.isEmpty()) {
                SSTab1.setTab(1);
                vb::MsgBox(refusal, vb::vbOKOnly + vb::vbExclamation, QStringLiteral("พบข้อผิดพลาด"));
                return false;
            }
        }
    }
    for (int box : m_formAmounts.coverBoxes()) {
        const QString shown = text(box);
        const std::optional<Money> amount = Money::tryParse(shown);
        // A box whose text is no amount is passed over, as there is nothing to measure.
        if (!amount || m_formAmounts.boxFits(box, *amount))
            continue;
        SSTab1.setTab(2);
        vb::MsgBox(m_formAmounts.refusal(totalsBoxName(box), shown), vb::vbOKOnly + vb::vbExclamation,
                   QStringLiteral("พบข้อผิดพลาด"));
        return false;
    }
    return true;
}

bool LineEntryReturnEditor::refuseOversizedSurcharge()
{
    const int box = m_members.boxes.surcharge;
    const QString typed = text(box);
    const std::optional<Money> amount = Money::tryParse(typed);
    // Only what the user types while adding or editing is measured.
    if (headerLoading() || !entryMode() || !amount || m_formAmounts.boxFits(box, *amount)) {
        // Each text let through becomes the one to go back to. If a form took at most 99.99,
        // typing 9, 99 and 999 would keep 9, then 99, and the 999 would be turned back to 99.
        m_surchargeKept = typed;
        return false;
    }
    vb::MsgBox(m_formAmounts.refusal(lineentry::SurchargeName, typed), vb::vbOKOnly + vb::vbExclamation,
               QStringLiteral("พบข้อผิดพลาด"));
    // The amount held before, none when that would not print either (a
    // return stored before this check).
    const std::optional<Money> kept = Money::tryParse(m_surchargeKept);
    // What is put back has been measured itself, or is the default amount, so that the change it
    // causes does not lead to a second refusal.
    setText(box, kept && m_formAmounts.boxFits(box, *kept) ? m_surchargeKept : Money().format());
    return true;
}

void LineEntryReturnEditor::writeRelatedRows()
{
    // Inside the record's transaction, before the header is written: a
    // failure here keeps the header from being written, and a refused
    // header undoes the lines.
    if (!m_savingId)
        return;
    const vb::ScopedFlag off = m_editors->lowerPicks();
    // A new return has no lines read to compare with.
    if (mode() == RecordMode::Adding)
        m_lines.forgetRead();
    m_lines.SaveDetail(*m_savingId);
    // Set only once SaveDetail has returned. If it raises, the flag stays false and
    // afterToolbarAction does not count the save as written.
    m_wroteLines = true;
}

void LineEntryReturnEditor::deleteRelatedRows()
{
    if (!m_deletingId)
        return;
    // Runs ahead of the statement, so a check that raises leaves the lines undeleted.
    m_lines.checkBeforeDelete();
    const lineentry::LineStorage& storage = m_members.lineData->storage;
    // Table and field names cannot be bound as parameters, so they are joined in from the members'
    // own settings; the ID is bound.
    gConnection->Execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(storage.table, storage.returnField),
                         {vb::Variant(QString::number(*m_deletingId))});
}

// Fills the record the controller has just added: withholder, number, filing date, signer,
// options, totals and period. The number is provisional, since saveChecks may draw another before
// the return is written.
void LineEntryReturnEditor::defaultsOfNewReturn()
{
    getCompanyData();
    setText(m_members.boxes.id, vb::CStr(PrimaryCLS->getNewKey(QStringLiteral("ID"))));
    QString today = lineEntryTodayText();
    setText(m_members.boxes.printDate, FormatDateText(today, 4));
    pickSigner();
    for (const lineentry::OptionPair& pair : m_members.layout.options) {
        option(pair.first.name).setValue(true);
        // Called outright, so that the unused boxes are emptied even when the option was already
        // on and setting it raised no click.
        OptionFirst_Click(pair);
    }
    ClearTotals();
    QString now = lineEntryTodayText();
    // Padded to two digits for the month's name lookup, so March is passed as 03.
    const QString month = QStringLiteral("%1").arg(QDate::currentDate().month(), 2, 10, QLatin1Char('0'));
    periodLists().select(GetThaiMonthName(month), GetBuddhistYear(now));
    // Has to follow the selection above, because it copies whatever the lists hold into the boxes.
    copyPeriod();
    showPeriodCaption();
    // recordShown loads nothing while adding, so the lines of the return shown before have to be
    // removed here.
    clearGrid();
}

void LineEntryReturnEditor::afterToolbarAction(RecordAction action, bool done)
{
    if (action == RecordAction::Save) {
        // A refused or failed write keeps the window in its mode with the
        // lines as typed; nothing is offered.
        const bool written = done && m_savingId && m_wroteLines && !PrimaryCLS->IsError()
                             && mode() == RecordMode::Browse;
        // Told of a failed save as well as a good one, and before the ID and the flag are cleared
        // for the next attempt.
        m_lines.saveDone(written);
        m_savingId.reset();
        m_wroteLines = false;
        if (written && m_members.printFill)
            offerPrint();
        return;
    }
    // Dropped even when the delete was not carried out, so that no later call can act on it.
    if (action == RecordAction::Delete)
        m_deletingId.reset();
    if (!done)
        return;
    switch (action) {
    case RecordAction::Print:
        printReturn();
        break;
    case RecordAction::Add:
        defaultsOfNewReturn();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// Printing and the export

void LineEntryReturnEditor::printReturn()
{
    if (!m_members.printFill)
        return;
    // Held until the method ends, so the lines are read and the viewers shown with the editors'
    // picks lowered; ExportReturn does the same.
    const vb::ScopedFlag off = m_editors->lowerPicks();
    showPrintPlan(m_members.printFill(*this));
}

void LineEntryReturnEditor::ExportReturn()
{
    if (!m_members.exportFile)
        return;
    const vb::ScopedFlag off = m_editors->lowerPicks();
    m_members.exportFile(*this);
}
