#include "withholding/returnwindows/CertificateReturnEditor.h"

#include "core/desktop/ControlHelpers.h"
#include "core/linegrid/LineGridView.h"
#include "core/linegrid/TickKeys.h"
#include "core/lookup/clsListView.h"
#include "core/messagewindow/ErrorMessageDialog.h"
#include "core/returnwindow/OnlineFilingExport.h"
#include "core/globals/sysGlobal.h"
#include "core/text/ThaiDate.h"
#include "core/values/Money.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/Constants.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Date.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/MsgBox.h"
#include "platform/vb/ScopedFlag.h"
#include "withholding/returns/CertificateGridColumns.h"
#include "withholding/returns/CertificateTicks.h"
#include "withholding/returns/ReturnPageEntries.h"
#include "withholding/returns/ShownSurcharge.h"

#include <QDate>

#include <functional>
#include <map>

namespace {

QString todayText()
{
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

returns::ReturnWindowData windowDataOf(const CertificateReturnMembers& members)
{
    using E = CertificateReturnEditor;
    returns::ReturnWindowData data;
    data.period = members.period;
    data.periodCaption = QStringLiteral("ข้อมูลภาษีของเดือน %1 ปี %2");
    data.printPlan = members.printPlan;
    data.boxes = {E::BoxWithholder, E::BoxBranch,  E::BoxVatId,       E::BoxFirstAddressPart,
                  E::BoxAddress,    E::BoxPayName, E::BoxPayPosition, E::BoxId};
    return data;
}

}  // namespace

CertificateReturnEditor::CertificateReturnEditor(CertificateReturnMembers members)
    : ReturnWindow(members.windowName, windowDataOf(members)),
      m_members(std::move(members)),
      m_grid(MSHFlexGrid1, m_members.condition, m_members.markColumnWidth),
      m_links(m_members.returnType),
      m_linksAsRead({m_members.headerTable, QStringLiteral("ID"), ReturnLinks::linksQuery()})
{
    layOut();
    bindPeriod(&CboField(0), &CboField(1), &Label1);
    bindSigner(Adodc2, DcboPayPerson, lblPayPerson);
    bindExportButton(CommandExport);
    m_grid.setUp();
    requiredBoxes = {BoxId, BoxPrintDate};
    keyBoxes = {BoxId};
    figureBoxes = {BoxIncomeTotal, BoxTaxTotal, BoxSurcharge, BoxTaxAndSurcharge};
    countBoxes = CertificateReturnCountBoxes();
    mapped.buttons = &CmdField;
    mapped.comboBoxes = &CboField;
    mapped.optionButtons = &radioField;
    wireEvents();
}

void CertificateReturnEditor::wireEvents()
{
    Activate = [this] { Form_Activate(); };
    CboField.handle(&forms::ComboBox::Click, [this](int Index) { CboField_Click(Index); });
    CmdField.handle(&forms::CommandButton::Click, [this](int Index) { CmdField_Click(Index); });
    radioField.handle(&forms::OptionButton::Click, [this](int Index) { radioField_Click(Index); });
    txtFieldData.handle(&forms::TextBox::Change, [this](int Index) { txtFieldData_Change(Index); });
    txtFieldData.handle(&forms::TextBox::KeyPress,
                        [this](int Index, int& KeyAscii) { txtFieldData_KeyPress(Index, KeyAscii); });
    txtFieldData.handle(&forms::Control::LostFocus, [this](int Index) { txtFieldData_LostFocus(Index); });
    txtFieldData.handle(&forms::Control::GotFocus, [this](int Index) {
        if (Index == BoxSurcharge)
            m_enteredSurcharge = text(BoxSurcharge);
    });
    DcboPayPerson.Change = [this] { DcboPayPerson_Change(); };
    SSTab1.Click = [this](int PreviousTab) { SSTab1_Click(PreviousTab); };
    SelectAll.Click = [this] { SelectAll_Click(); };
    ClearAll.Click = [this] { ClearAll_Click(); };
    MSHFlexGrid1.KeyPress = [this](int& KeyAscii) { MSHFlexGrid1_KeyPress(KeyAscii); };
    MSHFlexGrid1.MouseDown = [this](int Button, int Shift, float X, float Y) {
        MSHFlexGrid1_MouseDown(Button, Shift, X, Y);
    };
    CommandExport.Click = [this] { ExportReturn(); };
}

// ---------------------------------------------------------------------------
// Load

QString CertificateReturnEditor::recordSource() const
{
    return m_members.recordSource;
}

void CertificateReturnEditor::beforeLoad()
{
    beginLoad();
}

void CertificateReturnEditor::afterLoad()
{
    // The first record's period and certificates are shown when the
    // controller shows it (recordShown); meanwhile the lists' picks reload
    // nothing.
    PrepareData();
    txtFieldData(BoxBranch).setEnabled(false);
    txtFieldData(BoxBranch).setMaxLength(5);  // the five-digit branch number
    decideExport();
}

void CertificateReturnEditor::Form_Activate()
{
    m_grid.layOutHeader();
}

void CertificateReturnEditor::setEnableControl(bool enabled)
{
    DcboPayPerson.setEnabled(enabled);
    showMarksOpen();
}

void CertificateReturnEditor::showMarksOpen()
{
    // The controller switches the boxes before and after it changes the
    // mode, so the grid follows the mode itself, told again once the
    // action is done (recordShown, editingChanged).
    const bool open = marksOpen();
    MSHFlexGrid1.setEnabled(open);
    SelectAll.setEnabled(open);
    ClearAll.setEnabled(open);
}

// ---------------------------------------------------------------------------
// Period

void CertificateReturnEditor::PrepareData()
{
    fillPeriodLists();
}

void CertificateReturnEditor::ShowPeriod()
{
    showStoredPeriod(text(BoxMonth), text(BoxYear));
}

void CertificateReturnEditor::copyPeriod()
{
    setText(BoxMonth, QString::number(periodLists().month()));
    setText(BoxYear, periodLists().year());
}

void CertificateReturnEditor::refreshPeriod()
{
    {
        const vb::ScopedFlag showing(m_showingPeriod);
        ShowPeriod();
    }
    reloadGrid();
}

void CertificateReturnEditor::CboField_Click(int Index)
{
    if (Index != 0 && Index != 1)
        return;
    showPeriodCaption();
    if (periodPickReloads())
        LoadCertificates();
}

void CertificateReturnEditor::SSTab1_Click(int)
{
    showPeriodCaption();
}

// ---------------------------------------------------------------------------
// Withholder

WithholderKind CertificateReturnEditor::withholderKind() const
{
    if (radioField(BoxOwnCompany).Value())
        return WithholderKind::Company;
    if (radioField(BoxAgent).Value())
        return WithholderKind::Agent;
    return WithholderKind::None;
}

void CertificateReturnEditor::LoadCompanyAsWithholder()
{
    if (fillWithholderFromCompany())
        LoadCertificates();
}

void CertificateReturnEditor::LoadAgentAsWithholder(const QString& code)
{
    if (fillWithholderFromAgent(code))
        LoadCertificates();
}

void CertificateReturnEditor::CmdField_Click(int Index)
{
    if (Index == 2) {
        const WithholderKind kind = withholderKind();
        if (kind == WithholderKind::None)
            return;
        clsListView list;
        list.AssignCon(gConnectionString);
        list.Header_Name = QStringLiteral("  รหัส:800,ชื่อผู้หักภาษี:4760");
        if (kind == WithholderKind::Company) {
            list.setTitle(QStringLiteral("ข้อมูลรายชื่อผู้มีหน้าที่หักภาษี ณ ที่จ่าย"));
            list.setColumnID(QStringLiteral("COMPANY_ID"));
            list.setColumnName(QStringLiteral("COMPANY_NAME"));
            list.AssignSQL(QStringLiteral("SELECT   COMPANY_ID,COMPANY_NAME FROM COMPANY "));
        } else {
            list.setTitle(QStringLiteral("ข้อมูลรายชื่อผู้มีหน้าที่หักภาษี ณ ที่จ่าย กรณี กระทำการแทน"));
            list.setColumnID(QStringLiteral("DOTRAN_CODE"));
            list.setColumnName(QStringLiteral("DOTRAN_NAME"));
            list.AssignSQL(QStringLiteral("SELECT DOTRAN_CODE,  DOTRAN_NAME FROM DOTRAN ORDER BY DOTRAN_NAME ASC"));
        }
        list.Initialize();
        const QString code = list.GetCode();
        if (code.isEmpty())
            return;
        if (kind == WithholderKind::Company)
            LoadCompanyAsWithholder();
        else
            LoadAgentAsWithholder(code);
    } else if (Index == BoxPrintDate) {
        pickDateInto(BoxPrintDate);
    }
}

void CertificateReturnEditor::radioField_Click(int Index)
{
    // Choosing an additional filing asks for its number afresh; the
    // options set from a stored return keep the number stored with it.
    if (Index == BoxAdditionalFiling && isEditing() && text(BoxAdditionalFiling) != QLatin1String("1"))
        setText(BoxAdditionalNumber, QString());
}

// ---------------------------------------------------------------------------
// Signer

void CertificateReturnEditor::DcboPayPerson_Change()
{
    if (isSettingPayPerson)
        return;
    pickSigner();
}

void CertificateReturnEditor::txtFieldData_Change(int Index)
{
    if (Index == BoxPayName) {
        echoSigner();
    } else if (Index == BoxSurcharge) {
        if (!isLoading())
            ComputeTotals();
    }
}

void CertificateReturnEditor::txtFieldData_KeyPress(int, int& KeyAscii)
{
    EnterAsTab(KeyAscii);
}

void CertificateReturnEditor::txtFieldData_LostFocus(int Index)
{
    if (Index != BoxSurcharge)
        return;
    refuseOversizedSurcharge();
    if (const std::optional<Money> surcharge = Money::tryParse(text(BoxSurcharge))) {
        const QString shown = surcharge->format();
        if (shown != text(BoxSurcharge))
            setText(BoxSurcharge, shown);
    }
}

// ---------------------------------------------------------------------------
// Grid

void CertificateReturnEditor::clearGrid()
{
    m_grid.clear();
}

void CertificateReturnEditor::LoadCertificates()
{
    if (isLoading())
        return;
    reloadGrid();
    // While the return is open for change, its totals follow the ticks now
    // shown, which are what a save links.
    ComputeTotals();
}

void CertificateReturnEditor::reloadGrid(LineTableView::LoadedPlace place)
{
    const bool again = place == LineTableView::LoadedPlace::SameCell;
    lblChanged.setVisible(false);
    if (!again)
        clearGrid();
    setGridOperation(place);
    // The first row's date is current: in view with the marks beside it,
    // and no key toggles a mark until the user moves to one.
    if (!again && MSHFlexGrid1.Rows() > 1) {
        MSHFlexGrid1.setRow(1);
        MSHFlexGrid1.setCol(certgrid::ColDate);
    }
    showChangedNotice();
}

void CertificateReturnEditor::setGridOperation(LineTableView::LoadedPlace place)
{
    m_shownLinks.reset();
    if (!PrimaryCLS || PrimaryCLS->RecordCount() == 0)
        return;
    CertificateSelection selection;
    selection.flagColumn = m_members.flagColumn;
    selection.month = CboField(0).ListIndex() + 1;
    selection.year = CboField(1).Text();
    selection.withholder = withholderKind();
    selection.withholderName = text(BoxWithholder);
    selection.withholderVatId = text(BoxVatId);
    // A return being added has no links yet, whatever rows its drawn ID
    // may find. With nothing listed, nothing is on the return as it stands.
    // The links a save compares with are those the grid ticks, kept in the
    // links' own read; until they are, a save or delete is refused (a
    // fill that fails on the way leaves them so).
    const std::optional<qint32> id = ReturnLinks::ReturnId(text(BoxId));
    const bool stored = !PrimaryCLS->IsAddRec() && id;
    if (stored)
        m_linksAsRead.begin(text(BoxId), {m_members.returnType, *id});
    else
        m_linksAsRead.forget();
    std::vector<ReturnLinks::Link> links;
    std::vector<qint32> linked;
    bool linksRead = false;
    m_grid.fill(
        BuildCertificateQuery(selection),
        [&]() -> const std::vector<qint32>& {
            if (!PrimaryCLS->IsAddRec()) {
                links = m_links.read(id, stored ? &m_linksAsRead : nullptr);
                for (const ReturnLinks::Link& link : links)
                    linked.push_back(link.certificate);
                linksRead = true;
            }
            return linked;
        },
        place);
    // The grid asks for the links only when it lists a certificate: with
    // none listed they are read here.
    if (stored) {
        if (!linksRead)
            links = m_links.read(id, &m_linksAsRead);
        m_linksAsRead.end();
    }
    m_shownLinks = std::move(links);
    tickedCount = qint16(linked.size());
}

void CertificateReturnEditor::ToggleTick(int row)
{
    if (!marksOpen())
        return;
    changeMarks([this, row] { m_grid.toggleMark(gridRowLine(row)); });
}

void CertificateReturnEditor::changeMarks(const std::function<void()>& change)
{
    const TickSelection before = m_grid.ticks();
    change();
    // Totals that refuse the change (an amount of a ticked certificate is
    // no amount) take it back: the marks stand as they were, the totals as
    // they were, and the refusal goes on to be reported.
    try {
        ComputeTotals();
    } catch (...) {
        m_grid.restoreMarks(before);
        throw;
    }
}

qint16 CertificateReturnEditor::CountTickedRows() const
{
    return qint16(m_grid.ticks().tickedCount());
}

void CertificateReturnEditor::SelectAll_Click()
{
    if (!marksOpen())
        return;
    changeMarks([this] { m_grid.setAllMarks(true); });
}

void CertificateReturnEditor::ClearAll_Click()
{
    if (!marksOpen())
        return;
    changeMarks([this] { m_grid.setAllMarks(false); });
}

void CertificateReturnEditor::MSHFlexGrid1_KeyPress(int& KeyAscii)
{
    if (const std::optional<int> row = tickkeys::RowOfKey(MSHFlexGrid1, KeyAscii, {certgrid::ColMark, certgrid::ColNumber}))
        ToggleTick(*row);
}

void CertificateReturnEditor::MSHFlexGrid1_MouseDown(int Button, int, float, float)
{
    if (const std::optional<int> row = tickkeys::RowOfMouse(MSHFlexGrid1, Button, {certgrid::ColMark, certgrid::ColNumber}))
        ToggleTick(*row);
}

// ---------------------------------------------------------------------------
// Totals

void CertificateReturnEditor::ClearTotals()
{
    for (int box : {BoxIncomeTotal, BoxTaxTotal, BoxSurcharge, BoxTaxAndSurcharge})
        setText(box, QStringLiteral("0.00"));
}

void CertificateReturnEditor::ComputeTotals()
{
    if (!isEditing())
        return;
    const certgrid::TickTotals totals = certgrid::WalkTicks(m_grid.lines(), m_grid.ticks());
    tickedCount = totals.certificates;
    setText(BoxIncomeTotal, totals.paid.format());
    setText(BoxTaxTotal, totals.tax.format());
    // An emptied surcharge box adds 0; with no number in it the last total
    // waits for one.
    if (const std::optional<Money> surcharge = SurchargeOfShownTotal(text(BoxSurcharge)))
        setText(BoxTaxAndSurcharge, (*surcharge + totals.tax).format());
}

void CertificateReturnEditor::CountTickedPayees()
{
    tickedCount = certgrid::WalkTicks(m_grid.lines(), m_grid.ticks()).certificates;
}

// ---------------------------------------------------------------------------
// Links

std::vector<ReturnLinks::Linking> CertificateReturnEditor::tickedLinkings() const
{
    // Each ticked certificate with what it adds to the totals (nothing for
    // one the totals walk passes over).
    std::map<int, certgrid::CertificateSums> sums;
    for (const certgrid::CertificateSums& c : certgrid::WalkTickedCertificates(m_grid.lines(), m_grid.ticks()))
        sums.emplace(c.line, c);
    std::vector<ReturnLinks::Linking> certificates;
    for (const int line : certgrid::TickedCertificateLines(m_grid.ticks())) {
        const std::optional<int> certificate = m_grid.lines().code(line, certgrid::ColId);
        if (!certificate)
            continue;
        ReturnLinks::Linking linking{qint32(*certificate), Money(), Money()};
        if (const auto it = sums.find(line); it != sums.end()) {
            linking.income = it->second.paid;
            linking.tax = it->second.tax;
        }
        certificates.push_back(linking);
    }
    return certificates;
}

void CertificateReturnEditor::SaveDetailLinks()
{
    const std::optional<qint32> id = ReturnLinks::ReturnId(text(BoxId));
    if (!id)
        vb::Raise(vb::ErrNo::TypeMismatch, QStringLiteral("เลขที่แบบ \"%1\" ไม่ใช่ตัวเลข").arg(text(BoxId)));
    m_links.save(*id, tickedLinkings());
}

void CertificateReturnEditor::writeRelatedRows()
{
    // Inside the record's transaction, before the header is written under
    // this ID: a failure here keeps the header from being written, and a
    // refused header undoes the links. Nothing is written over links
    // another machine changed since they were read, nor for a return it
    // deleted; a new return has none read.
    if (!m_pendingLinks)
        return;
    if (mode() == RecordMode::Adding)
        m_linksAsRead.forget();
    m_linksAsRead.check(*gConnection);
    m_links.save(m_pendingLinks->returnId, tickedLinkings());
    m_linksAsRead.readWritten(*gConnection, text(BoxId), {m_members.returnType, m_pendingLinks->returnId});
    m_wroteLinks = true;
}

void CertificateReturnEditor::deleteRelatedRows()
{
    m_linksAsRead.check(*gConnection, true);
    if (const std::optional<qint32> id = ReturnLinks::ReturnId(text(BoxId)))
        m_links.remove(*id);
}

// ---------------------------------------------------------------------------
// Toolbar

bool CertificateReturnEditor::isSearchMode() const
{
    return mode() == RecordMode::SearchCriteria;
}

bool CertificateReturnEditor::isEditing() const
{
    const RecordMode m = mode();
    return m == RecordMode::Adding || m == RecordMode::Editing || m == RecordMode::SearchResults;
}

bool CertificateReturnEditor::isEditPressed() const
{
    return mode() == RecordMode::Editing;
}

bool CertificateReturnEditor::beforeToolbarAction(RecordAction action)
{
    switch (action) {
    case RecordAction::Save:
        m_pendingLinks.reset();
        return saveChecks();
    case RecordAction::Search:
        // The criteria hold the period picked in the lists.
        if (isSearchMode())
            copyPeriod();
        return true;
    default:
        return true;
    }
}

void CertificateReturnEditor::defaultsOfNewReturn()
{
    vb::TryStep([this] { Adodc2.Refresh(); });
    setText(BoxId, vb::CStr(PrimaryCLS->getNewKey(QStringLiteral("ID"))));
    QString today = todayText();
    setText(BoxPrintDate, FormatDateText(today, 4));
    pickSigner();
    radioField(BoxSection1).setValue(true);
    radioField(BoxNormalFiling).setValue(true);
    radioField(BoxOwnCompany).setValue(true);
    ClearTotals();
    QString now = todayText();
    periodLists().select(GetThaiMonthName(twoDigits(QDate::currentDate().month())), GetBuddhistYear(now));
    copyPeriod();
}

void CertificateReturnEditor::afterToolbarAction(RecordAction action, bool done)
{
    if (action == RecordAction::Save) {
        // A refused or failed write keeps the window in its mode: no links
        // were kept and nothing is offered.
        const bool written = done && m_pendingLinks && m_wroteLinks && !PrimaryCLS->IsError();
        if (written)
            m_linksAsRead.keepWritten();
        else
            m_linksAsRead.dropWritten();
        m_pendingLinks.reset();
        m_wroteLinks = false;
        if (written)
            offerPrint();
        return;
    }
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

void CertificateReturnEditor::recordShown()
{
    showMarksOpen();
    switch (mode()) {
    case RecordMode::Browse:
        // The return a save has just written stays as the window shows it;
        // a found return saved ends the search on the return shown before
        // it, whose own period and links are shown.
        if (m_wroteLinks && m_pendingLinks && ReturnLinks::ReturnId(text(BoxId)) == m_pendingLinks->returnId)
            return;
        break;
    case RecordMode::SearchResults:
        // A found return is open for change; its filing date is picked.
        txtFieldData(BoxPrintDate).setLocked(true);
        break;
    case RecordMode::Adding:
        // The new return's defaults pick its period (Add's own step).
    case RecordMode::Editing:
    case RecordMode::SearchCriteria:
        // The criteria's blank record leaves the grid as it is.
        return;
    }
    refreshPeriod();
}

void CertificateReturnEditor::editingChanged(bool editing)
{
    showMarksOpen();
    if (mode() == RecordMode::Editing)
        workTotalsAgain();
    showChangedNotice();
    if (editing) {
        // The filing date is set by its picker only.
        txtFieldData(BoxPrintDate).setLocked(true);
        txtFieldData(BoxBranch).setEnabled(true);
    } else {
        txtFieldData(BoxBranch).setEnabled(false);
    }
}

// ---------------------------------------------------------------------------
// Printing and the export

std::vector<returns::AttachmentEntry> CertificateReturnEditor::pageEntries() const
{
    return returnpages::Entries(m_grid.lines(), m_grid.ticks(), m_members.payeeIds, m_members.pageShape().linesPerSlot);
}

std::shared_ptr<ado::Recordset> CertificateReturnEditor::pagesOf(const std::vector<returns::AttachmentEntry>& entries) const
{
    const returns::AttachmentPageRecordset builder(m_members.pageShape());
    const returns::ColumnValues everyPage = m_members.everyPage([this](int box) { return text(box); });
    return builder.build(entries, everyPage);
}

std::shared_ptr<ado::Recordset> CertificateReturnEditor::createRecordset()
{
    return pagesOf(pageEntries());
}

QString CertificateReturnEditor::coverValue(const QString& source, int entries, int pages) const
{
    if (source == m_members.payeeCountSource)
        return QString::number(entries);
    if (source == m_members.pageCountSource)
        return QString::number(pages);
    const int column = PrimaryCLS->adoPrimaryRS().fieldIndex(source);
    if (column < 0 || !txtFieldData.Exists(column))
        vb::Raise(vb::ErrNo::TypeMismatch, QStringLiteral("ไม่พบข้อมูล ") + source);
    const QString value = text(column);
    // The amounts print as they are stored, "#,##0.00".
    if (column == BoxIncomeTotal || column == BoxTaxTotal || column == BoxSurcharge || column == BoxTaxAndSurcharge) {
        if (const std::optional<Money> amount = Money::tryParse(value))
            return amount->format();
    }
    return value;
}

void CertificateReturnEditor::printReturn()
{
    // The certificates as they stand now, whoever changed them.
    readCertificatesAgain();
    CountTickedPayees();
    // A return stored before its amounts were measured is not printed cut.
    if (const QString refusal = printedAmountRefusal(); !refusal.isEmpty()) {
        vb::MsgBox(QStringLiteral("พิมพ์แบบไม่ได้: ") + refusal, vb::vbOKOnly + vb::vbExclamation,
                   QStringLiteral("พบข้อผิดพลาด"));
        return;
    }
    // The cover prints the stored totals, the pages the certificates'
    // lines: they agree, or nothing is printed.
    if (refusedAsChanged(certreturn::Refused::Print))
        return;
    // The cover counts the entries the pages number (a certificate of more
    // lines than a slot holds is more than one) and the pages they fill.
    auto entries = std::make_shared<const std::vector<returns::AttachmentEntry>>(pageEntries());
    const int entryCount = int(entries->size());
    const int pages = returns::AttachmentPageRecordset(m_members.pageShape()).pageCount(entryCount);
    gReportRecordset.reset();
    returns::PrintFill fill;
    fill.cover = [this, entryCount, pages](reports::Report& cover) {
        returns::fillCover(cover, m_members.coverTable(), [this, entryCount, pages](const QString& source) {
            return coverValue(source, entryCount, pages);
        });
    };
    fill.pages = [this, entries] { return pagesOf(*entries); };
    fill.preparePages = m_members.preparePages;
    showPrintPlan(fill);
}

void CertificateReturnEditor::ExportReturn()
{
    readCertificatesAgain();
    if (refusedAsChanged(certreturn::Refused::Export))
        return;
    returns::OnlineFilingExport exporter(CommonDialog1, m_members.pageShape().slotsPerPage, m_members.exportLine);
    exporter.run([this] { return createRecordset(); }, m_members.exportNotes);
}
