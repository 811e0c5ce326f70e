/*
 * Runs the entry window of a VAT register: header boxes, line grid, line entry, totals, save and
 * print. The controller behind PrimaryCLS drives it through hooks, and the record's mode decides
 * what they do. Lines are read from m_lines into m_grid, changed through m_entry or replaced
 * whole, and then summed into the total boxes. A save runs the checks, writes the lines and
 * remembers which register it wrote, so that showing that record again needs no second read.
 * Features hear of each step after the window has done its own part.
 */
#include "vat/registers/VatRegisterWindow.h"

#include "core/lookup/FilingDatePicker.h"
#include "core/printing/PrintPreviewWindow.h"
#include "core/globals/sysGlobal.h"
#include "core/text/ThaiDate.h"
#include "core/values/modGen_Func.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/Constants.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MDIForm.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Date.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/MsgBox.h"
#include "vat/registerdata/VatAmounts.h"
#include "vat/registerdata/VatCompanySnapshot.h"
#include "vat/registerdata/VatPeriod.h"
#include "vat/registerdata/VatPrintData.h"
#include "vat/registerdata/VatSaveChecks.h"
#include "vat/registerdata/VatTotals.h"

#include <QDate>

#include <algorithm>

namespace {

const QString kCheckTitle = QStringLiteral("พบข้อผิดพลาด");

void refuse(const QString& message)
{
    vb::MsgBox(message, vb::vbExclamation | vb::vbOKOnly, kCheckTitle);
}

QString unreadableLineMessage(int row)
{
    return QStringLiteral("รายการที่ %1 มีมูลค่าหรือภาษีที่ไม่ใช่ตัวเลข กรุณาแก้ไขก่อนบันทึกข้อมูล").arg(row);
}

}  // namespace

namespace vatregister {

bool isEditing(RecordMode mode)
{
    return mode == RecordMode::Editing;
}

// Adding counts as changing but not as editing, so "changing and not editing" means a new record;
// browsing and searching are neither.
bool isChanging(RecordMode mode)
{
    return mode == RecordMode::Adding || mode == RecordMode::Editing;
}

}  // namespace vatregister

// The base and the text boxes read the parameter, while what follows m_members reads m_members,
// because the move empties the parameter. The class must declare its members in a matching order,
// since that is the order they are initialised in.
VatRegisterWindow::VatRegisterWindow(VatRegisterMembers members)
    : DataEntryForm(members.windowName),
      txtPartnerTaxId(Frame2, members.taxIdBoxName),
      txtPartnerBranch(Frame2, members.branchBoxName),
      txtValue(Frame2, members.valueBoxName),
      m_members(std::move(members)),
      m_lines(m_members.lineTable, m_members.numberColumn, m_members.lineNumberColumn, m_members.lineValueColumn,
              m_members.lineOrder),
      m_linesAsRead({m_members.headerTable, m_members.numberColumn, m_lines.lineSql()}),
      m_grid(MSHFlexGrid1, m_members.dateColumnCaption),
      m_entry(m_grid.table(), &m_grid.view(), VatLineGrid::ColNo, entryHooks())
{
    // The order matters: the boxes must exist before handlers are attached to them, and a
    // feature's constructor adjusts controls already laid out, such as showing the import button
    // that the layout hid.
    layOutWindow();
    m_grid.setUp();
    keyBoxes = {BoxNumber};
    requiredBoxes = {BoxNumber};
    mapped.buttons = &CmdField;
    wireEvents();
    for (const VatFeatureMaker& make : m_members.features)
        m_features.push_back(make(*this));
}

void VatRegisterWindow::wireEvents()
{
    Activate = [this] { Form_Activate(); };
    CboMonth.Click = [this] { CboMonth_Click(); };
    CboYear.Click = [this] { CboYear_Click(); };
    CmdAdd.Click = [this] {
        if (entryComplete())
            m_entry.add();
    };
    CmdEdit.Click = [this] { m_entry.writeBack(); };
    CmdDelete.Click = [this] { m_entry.remove(gridRowLine(MSHFlexGrid1.Row())); };
    MSHFlexGrid1.Click = [this] { m_entry.pick(gridRowLine(MSHFlexGrid1.Row())); };
    CmdField.handle(&forms::CommandButton::Click, [this](int Index) { CmdField_Click(Index); });
    txtFieldData.handle(&forms::TextBox::Change, [this](int Index) { txtFieldData_Change(Index); });

    // The completeness rule follows every box it covers.
    for (forms::TextBox* box : {&txtTaxInvoiceNo, &txtTaxInvoiceDetail, &txtTaxInvoiceDate, &txtValue, &txtVat_Total,
                                &txtPartnerTaxId, &txtPartnerBranch})
        box->Change = [this] { updateAddButton(); };
    // A key in these boxes gives a picked line a pending change.
    for (forms::TextBox* box : {&txtTaxInvoiceNo, &txtTaxInvoiceDetail, &txtTaxInvoiceDate})
        box->KeyPress = [this](int&) { m_entry.markTyped(); };
    txtFieldData(BoxVatTotal).setFigureEntry(true);
    for (forms::TextBox* box : {&txtValue, &txtVat_Total}) {
        box->setFigureEntry(true);
        box->KeyPress = [this](int& KeyAscii) { amountKeyPress(KeyAscii); };
        // The handler outlives the loop, so it copies the box pointer; a reference would be left
        // pointing at a loop variable that is gone.
        box->LostFocus = [box] { box->setText(vatamounts::formatText(box->Text())); };
    }
}

// ---------------------------------------------------------------------------
// Load

QString VatRegisterWindow::recordSource() const
{
    return m_members.recordSource;
}

void VatRegisterWindow::afterLoad()
{
    if (const forms::MDIForm* main = forms::FormRegistry::instance().mdiForm())
        setIcon(main->Icon());
    // The month and year lists must be filled before the first register is shown, because
    // ShowPeriod() selects in them.
    PrepareData();
    // The controller's start shows the first register (recordShown).
    SSTab1.setTab(1);
}

void VatRegisterWindow::Form_Activate()
{
    m_grid.layOut();
}

void VatRegisterWindow::setEnableControl(bool enabled)
{
    Frame2.setEnabled(enabled);
    CboMonth.setEnabled(enabled);
    CboYear.setEnabled(enabled);
    for (const auto& feature : m_features)
        feature->enableControls(enabled);
}

bool VatRegisterWindow::isEditing() const
{
    return PrimaryCLS && vatregister::isEditing(PrimaryCLS->mode());
}

bool VatRegisterWindow::isChanging() const
{
    return PrimaryCLS && vatregister::isChanging(PrimaryCLS->mode());
}

bool VatRegisterWindow::partnerOptional() const
{
    return std::ranges::any_of(m_features, [](const auto& feature) { return feature->partnerOptional(); });
}

QString VatRegisterWindow::todayText() const
{
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}

// ---------------------------------------------------------------------------
// Period

void VatRegisterWindow::PrepareData()
{
    if (m_periodFilled)
        return;
    m_periodFilled = true;
    QString today = todayText();
    const int thisYear = GetBuddhistYear(today).toInt();
    // The year list always holds the year a new register takes.
    const int defaultYear = vatperiod::addDefault(todayText()).year.toInt();
    const vatperiod::YearRange years = vatperiod::yearRange(getMinYear(), thisYear, defaultYear);
    m_period.fill(years.first, years.last);
}

// Gives the oldest year in the header table. An empty table still returns one row, holding Null,
// so the text is tested as well as the end of the data. Text that is no number, or lies outside 1
// to 32767, the upper bound of qint16, falls back to five years before the current Buddhist year:
// 2562 when this is 2567.
qint16 VatRegisterWindow::getMinYear() const
{
    QString today = todayText();
    const qint16 fallback = qint16(GetBuddhistYear(today).toInt() - 5);
    ado::Recordset rs;
    rs.Open(QStringLiteral("SELECT min(") + m_members.yearColumn + QStringLiteral(") as min_year From ")
                + m_members.headerTable,
            *gConnection, ado::adOpenStatic, ado::adLockReadOnly, ado::adCmdText);
    qint16 year = fallback;
    if (!rs.IsEOF()) {
        bool ok = false;
        const int stored = NullToEmpty(rs.value(QStringLiteral("min_year"))).trimmed().toInt(&ok);
        if (ok && stored > 0 && stored <= 32767)
            year = qint16(stored);
    }
    rs.Close();
    return year;
}

void VatRegisterWindow::ShowPeriod()
{
    m_period.show(text(BoxMonth), text(BoxYear));
}

// Copies the picked month into the hidden BoxMonth, which holds the record's own month. A list
// with nothing picked, index -1, changes nothing.
void VatRegisterWindow::CboMonth_Click()
{
    // Browsing shows the stored period; only a change of the record takes it.
    if (!PrimaryCLS || !returns::PickCopies(m_period.rule().copy, PrimaryCLS->mode()) || CboMonth.ListIndex() < 0)
        return;
    setText(BoxMonth, QString::number(m_period.month()));
}

void VatRegisterWindow::CboYear_Click()
{
    if (!PrimaryCLS || !returns::PickCopies(m_period.rule().copy, PrimaryCLS->mode()) || CboYear.ListIndex() < 0)
        return;
    setText(BoxYear, m_period.year());
}

// ---------------------------------------------------------------------------
// Lines

void VatRegisterWindow::endPick()
{
    m_entry.endPick();
}

// The pick ends first because it refers to a row of the lines about to be replaced. loadRows() is
// also given m_linesAsRead, which writeRelatedRows() and deleteRelatedRows() check before they
// touch the stored lines.
void VatRegisterWindow::LoadRegisterLines()
{
    endPick();
    m_grid.showRows(m_lines.loadRows(text(BoxNumber), &m_linesAsRead));
    m_grid.applyDescriptionWidth();
}

void VatRegisterWindow::SaveRegisterLines()
{
    m_lines.save(text(BoxNumber), m_grid.lines());
}

void VatRegisterWindow::writeRelatedRows()
{
    // Nothing is written over lines another machine changed since they
    // were read, nor for a register it deleted; a new one has none read.
    if (PrimaryCLS->mode() == RecordMode::Adding)
        m_linesAsRead.forget();
    // This must precede the save: once the rows are replaced, the stored lines are this window's
    // own and a comparison would show nothing.
    m_linesAsRead.check(*gConnection);
    SaveRegisterLines();
    // The written lines are noted here, but afterToolbarAction() settles whether to keep that
    // note, once the whole save is known to have succeeded or failed.
    m_linesAsRead.readWritten(*gConnection, text(BoxNumber));
    m_wroteLinesOf = text(BoxNumber);
}

void VatRegisterWindow::deleteRelatedRows()
{
    m_linesAsRead.check(*gConnection, true);
    m_lines.remove(text(BoxNumber));
}

void VatRegisterWindow::getCompanyData()
{
    const std::optional<VatCompanySnapshot> company = VatCompanySnapshot::read(m_members.addressJoin);
    if (!company)
        return;
    setText(BoxCompanyName, company->name);
    setText(BoxLocationName, company->name);
    setText(BoxBranch, company->branchNumber);
    setText(BoxVatId, company->vatId);
    setText(BoxCompanyBranch, company->branchName);
    for (int i = 0; i < 12; ++i)
        setText(BoxFirstAddressPart + i, company->addressParts[size_t(i)]);
    setText(BoxAddress, company->address);
}

void VatRegisterWindow::ClearTotals()
{
    setText(BoxValueTotal, QStringLiteral("0.00"));
    setText(BoxVatTotal, QStringLiteral("0.00"));
}

// ---------------------------------------------------------------------------
// Totals

void VatRegisterWindow::sumTotals()
{
    const vattotals::Sums sums = vattotals::sum(m_grid.table());
    setText(BoxValueTotal, vatamounts::format(sums.value));
    // Every piece is asked: one that computes the VAT total writes it.
    bool written = false;
    // The call stands to the left of ||, so a true from an earlier feature cannot short-circuit a
    // later one out of writing its total.
    for (const auto& feature : m_features)
        written = feature->writesVatTotal() || written;
    if (!written)
        setText(BoxVatTotal, vatamounts::format(sums.vat));
}

void VatRegisterWindow::txtFieldData_Change(int Index)
{
    if (Index != BoxValueTotal && Index != BoxVatTotal)
        return;
    // Setting the text can raise Change again; comparing first ends that once the text already has
    // its format.
    const QString shown = vatamounts::formatText(text(Index));
    if (shown != text(Index))
        setText(Index, shown);
}

// ---------------------------------------------------------------------------
// Line entry

bool VatRegisterWindow::entryComplete() const
{
    std::vector<const forms::TextBox*> boxes = {&txtTaxInvoiceNo, &txtTaxInvoiceDetail, &txtTaxInvoiceDate,
                                                &txtValue, &txtVat_Total};
    if (!partnerOptional()) {
        boxes.push_back(&txtPartnerTaxId);
        boxes.push_back(&txtPartnerBranch);
    }
    for (const forms::TextBox* box : boxes) {
        if (box->Text().isEmpty())
            return false;
    }
    // Value and VAT must read as numbers.
    return vatamounts::read(txtValue.Text()) && vatamounts::read(txtVat_Total.Text());
}

void VatRegisterWindow::updateAddButton()
{
    CmdAdd.setEnabled(entryComplete());
}

void VatRegisterWindow::amountKeyPress(int& KeyAscii)
{
    if (!vatamounts::keepsAmountKey(KeyAscii))
        KeyAscii = 0;
    m_entry.markTyped();
}

bool VatRegisterWindow::entryAmountsReadable()
{
    // The Edit button writes back without asking entryComplete(), so the amounts are tested here
    // before a line is built from them.
    if (vatamounts::read(txtValue.Text()) && vatamounts::read(txtVat_Total.Text()))
        return true;
    refuse(QStringLiteral("กรุณา ใส่มูลค่าและภาษีเป็นตัวเลข"));
    return false;
}

// Ties the shared line entry to this window. The lambdas hold this and are made while the
// constructor is still initialising members, so they may be stored then but must not be called
// before the controls exist.
BoxEntry::Hooks VatRegisterWindow::entryHooks()
{
    BoxEntry::Hooks hooks;
    hooks.typedLine = [this](int) { return typedLine(); };
    hooks.showInBoxes = [this](const LineRow& row) { showInBoxes(row); };
    // Showing a pick enables Delete, but ending one leaves it as it is; afterLineChange() and
    // ClearItemEntry() disable it.
    hooks.showPick = [this](bool picked) {
        CmdEdit.setVisible(picked);
        if (picked)
            CmdDelete.setEnabled(true);
    };
    hooks.linesChanged = [this](BoxEntryChange change) { afterLineChange(change); };
    return hooks;
}

// Builds a grid row from the boxes, or none when an amount is unreadable. The line number is left
// empty here, and both amounts are formatted so that the grid holds figures in one form.
std::optional<LineRow> VatRegisterWindow::typedLine()
{
    if (!entryAmountsReadable())
        return std::nullopt;
    return VatLineGrid::toRow({QString(), txtTaxInvoiceNo.Text(), txtTaxInvoiceDetail.Text(),
                               txtTaxInvoiceDate.Text(), vatamounts::formatText(txtValue.Text()),
                               vatamounts::formatText(txtVat_Total.Text()), txtPartnerTaxId.Text(),
                               txtPartnerBranch.Text()});
}

void VatRegisterWindow::showInBoxes(const LineRow& row)
{
    const VatLine line = m_grid.fromRow(row);
    txtTaxInvoiceNo.setText(line.invoiceNo);
    txtTaxInvoiceDetail.setText(line.detail);
    txtTaxInvoiceDate.setText(line.date);
    txtValue.setText(line.value);
    txtVat_Total.setText(line.vat);
    txtPartnerTaxId.setText(line.partnerTaxId);
    txtPartnerBranch.setText(line.partnerBranch);
}

void VatRegisterWindow::clearEntryBoxes(bool partnerToo)
{
    for (forms::TextBox* box : {&txtTaxInvoiceNo, &txtTaxInvoiceDetail, &txtTaxInvoiceDate, &txtValue, &txtVat_Total})
        box->setText(QString());
    if (partnerToo) {
        txtPartnerTaxId.setText(QString());
        txtPartnerBranch.setText(QString());
    }
}

// Runs after the entry has changed the grid: the totals are summed anew and the boxes emptied for
// the next line. The partner boxes are cleared whatever partnerOptional() says, unlike in
// ClearItemEntry().
void VatRegisterWindow::afterLineChange(BoxEntryChange change)
{
    if (change == BoxEntryChange::Written || change == BoxEntryChange::Confirmed)
        txtTaxInvoiceNo.SetFocus();
    sumTotals();
    clearEntryBoxes(true);
    m_grid.applyDescriptionWidth();
    CmdDelete.setEnabled(false);
}

// Resets the line entry without touching the grid's lines. With an optional partner, the tax id
// and branch stay in their boxes.
void VatRegisterWindow::ClearItemEntry()
{
    m_entry.hidePick();
    clearEntryBoxes(!partnerOptional());
    CmdAdd.setEnabled(false);
    CmdDelete.setEnabled(false);
}

bool VatRegisterWindow::ConfirmItemEdit()
{
    return m_entry.settlePending();
}

void VatRegisterWindow::CmdField_Click(int Index)
{
    if (Index != BoxDate)
        return;
    if (const std::optional<QString> date = PickFilingDate())
        setText(BoxDate, *date);
}

// ---------------------------------------------------------------------------
// Lines replaced

void VatRegisterWindow::replaceLines(const std::vector<VatLine>& lines)
{
    // A refill of the grid ends any pick: Edit never writes over another line.
    endPick();
    m_grid.showLines(lines);
    sumTotals();
    m_grid.applyDescriptionWidth();
}

// ---------------------------------------------------------------------------
// Toolbar

void VatRegisterWindow::newRegisterNumber()
{
    // Called when an add begins, to show a number, and again at the end of the save checks, since
    // the first one may have been taken meanwhile. The box is set only when the number differs, so
    // an unchanged one raises no Change.
    const QString number = vb::CStr(PrimaryCLS->getNewKey(m_members.numberColumn));
    if (number != text(BoxNumber))
        setText(BoxNumber, number);
}

// Runs the checks in a fixed order and stops at the first failure. A pending edit is settled
// before the grid's rows are examined, as it may still alter a line. The new number is fetched
// last, so a refused save leaves the number alone. The row finders count from 1 and return 0 for
// none, which the if reads as passed.
bool VatRegisterWindow::passesSaveChecks()
{
    if (CountItems() < 1) {
        refuse(m_members.linesCheck);
        return false;
    }
    if (!ConfirmItemEdit())
        return false;
    if (const int row = vattotals::firstUnreadableRow(m_grid.table())) {
        refuse(unreadableLineMessage(row));
        return false;
    }
    const std::vector<VatLine> lines = m_grid.lines();
    if (const int row = vatchecks::firstUndatedRow(lines)) {
        SSTab1.setTab(1);
        MSHFlexGrid1.setRow(row);
        refuse(vatchecks::undatedRowMessage(row, lines[size_t(row - 1)]));
        return false;
    }
    if (!StoredThaiDate(text(BoxDate))) {
        // The box can take the focus only on the visible tab, so the tab is switched first.
        SSTab1.setTab(0);
        refuse(vatchecks::filingDateMessage(text(BoxDate)));
        txtFieldData(BoxDate).SetFocus();
        return false;
    }
    if (!vatamounts::read(text(BoxValueTotal)) || !vatamounts::read(text(BoxVatTotal))) {
        refuse(QStringLiteral("ยอดรวมมูลค่าหรือยอดรวมภาษีไม่ใช่ตัวเลข กรุณาแก้ไขก่อนบันทึกข้อมูล"));
        return false;
    }
    // An added register takes the number free at this moment; an edited
    // one keeps its own.
    if (isChanging() && !isEditing())
        newRegisterNumber();
    return true;
}

bool VatRegisterWindow::beforeToolbarAction(RecordAction action)
{
    // A mark left by an earlier save must not survive into this action, or a later showing could
    // skip reading lines that have changed since.
    m_wroteLinesOf.clear();
    return action != RecordAction::Save || passesSaveChecks();
}

void VatRegisterWindow::defaultsOfNewRegister()
{
    endPick();
    m_grid.clearGrid();
    ClearTotals();
    setText(BoxDate, TodayFilingDate());
    newRegisterNumber();
    getCompanyData();
    const vatperiod::Period period = vatperiod::addDefault(todayText());
    // The month names start at entry 0, so month 1 takes entry 0 and month 12 entry 11. The two
    // boxes are then filled from m_period, so that record and lists agree.
    m_period.select(returns::MonthNames().value(period.month - 1), period.year);
    setText(BoxMonth, QString::number(m_period.month()));
    setText(BoxYear, m_period.year());
    txtFieldData(BoxValueTotal).setEnabled(false);
    txtFieldData(BoxVatTotal).setEnabled(false);
    ClearItemEntry();
}

void VatRegisterWindow::beginEdit()
{
    txtFieldData(BoxValueTotal).setEnabled(false);
    txtFieldData(BoxVatTotal).setEnabled(false);
    ShowPeriod();
}

void VatRegisterWindow::showStoredRegister()
{
    // The register a save has just written keeps the lines it was saved
    // from; any other is read.
    const bool justWritten = !m_wroteLinesOf.isEmpty() && m_wroteLinesOf == text(BoxNumber);
    // Cleared at once: the lines on screen stand in for a read just this one time, and returning
    // to the register later reads them again.
    m_wroteLinesOf.clear();
    if (justWritten)
        endPick();
    else
        LoadRegisterLines();
    ClearItemEntry();
    ShowPeriod();
    for (const auto& feature : m_features)
        feature->recordShown();
}

void VatRegisterWindow::recordShown()
{
    // The blank record of an add or of search criteria has no lines of its
    // own; an add fills its defaults when editing begins.
    const RecordMode mode = PrimaryCLS ? PrimaryCLS->mode() : RecordMode::Browse;
    if (mode == RecordMode::Browse || mode == RecordMode::SearchResults)
        showStoredRegister();
}

// The window settles its own state before the features hear of the change, so a feature can still
// adjust what was set here, such as the locked total boxes.
void VatRegisterWindow::editingChanged(bool editing)
{
    if (!editing)
        ClearItemEntry();
    else if (isEditing())
        beginEdit();
    else
        defaultsOfNewRegister();
    for (const auto& feature : m_features)
        feature->editingChanged(editing);
}

void VatRegisterWindow::afterToolbarAction(RecordAction action, bool done)
{
    // This comes before the early return because a failed save must drop the noted lines as well.
    // A finished save counts as a success only if the controller reports no error.
    if (action == RecordAction::Save) {
        if (done && !PrimaryCLS->IsError())
            m_linesAsRead.keepWritten();
        else
            m_linesAsRead.dropWritten();
    }
    if (!done)
        return;
    if (action == RecordAction::Print)
        printRegister();
    for (const auto& feature : m_features)
        feature->afterAction(action);
}

// ---------------------------------------------------------------------------
// Print

std::shared_ptr<ado::Recordset> VatRegisterWindow::createRecordset() const
{
    // The print data come from what the window shows, not from the tables. ListIndex starts at 0,
    // so December at 11 becomes "12"; with no month picked, -1 becomes "0".
    vatprint::Header header;
    header.month = QString::number(CboMonth.ListIndex() + 1);
    header.year = CboYear.Text();
    header.companyName = text(BoxCompanyName);
    header.locationName = text(BoxLocationName);
    header.vatId = text(BoxVatId);
    header.companyBranch = text(BoxCompanyBranch);
    return vatprint::build(m_members.printFields, header, m_grid.lines());
}

void VatRegisterWindow::printRegister()
{
    std::shared_ptr<ado::Recordset> data;
    // A vb::Error raised while the data is built shows its text and ends the print here, before
    // the shared recordset is touched.
    try {
        data = createRecordset();
    } catch (const vb::Error& error) {
        refuse(error.description());
        return;
    }
    // showPrintData() takes no argument: the data is handed over through this global, which must
    // therefore be set first.
    gReportRecordset.reset();
    gReportRecordset = data;
    m_members.printWindow().showPrintData();
}
