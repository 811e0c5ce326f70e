/*
 * Runs the window for a monthly contribution return: period, submission medium, employee ticks,
 * totals, saving and printing. The text boxes hold the record, and the lists, options and grid are
 * synchronised with them by the handlers here. Loading the grid builds a contribution rule from
 * the company's wage limits and the rate box, fills the rows and then brings the totals into line.
 * Tick changes pass through changeTicks, which recomputes the totals and puts the ticks back if
 * that fails. Handlers that fire while a record is being loaded must not refill the grid or empty
 * boxes, hence the loading checks.
 */
#include "socialsecurity/sps110window/frmSPS110.h"

#include "core/data/sysQueries.h"
#include "core/linegrid/TickKeys.h"
#include "core/globals/sysGlobal.h"
#include "core/text/ThaiDate.h"
#include "platform/ado/Quoting.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/Constants.h"
#include "platform/vb/Error.h"
#include "platform/vb/MsgBox.h"
#include "core/returns/FormAmountFit.h"
#include "socialsecurity/sps110/Sps110AmountFit.h"
#include "socialsecurity/sps110/Sps110LineSave.h"
#include "socialsecurity/sps110window/Sps110PrintOpen.h"
#include "socialsecurity/sps110/Sps110Totals.h"
#include "platform/vb/Convert.h"
#include "platform/vb/ScopedFlag.h"

#include <QDate>
#include <QStringList>

#include <algorithm>
#include <array>

namespace {

using B = frmSPS110;

SocialSecurityMembers sps110Members()
{
    SocialSecurityMembers m;
    m.windowName = QStringLiteral("frmSPS110");
    m.title = QStringLiteral(" แบบรายการแสดงการส่งเงินสมทบ : สปส. 1-10");
    // The month is stored as text without a leading zero, so the sort pads it: \"2\" sorts as
    // \"02\" and comes before \"10\", which plain text order would not give.
    m.recordSource =
        QStringLiteral("SELECT SPS_MONTH, SPS_YEAR, PUHARK, TYPE1,TYPE1_DETAIL, TYPE2, TYPE2_DETAIL  , ")
        + QStringLiteral(" TYPE3, TYPE4, TYPE4_DETAIL , ") + QStringLiteral(" PAY_NAME, PAY_POSITION , ")
        + QStringLiteral(" PRINT_DATE, SALARY_TOTAL, EMPLOYEE_TOTAL, COMPANY_TOTAL, GRAND_TOTAL, ID, ")
        + QStringLiteral(" PUHARK_ADDR,PUHARK_POSTCODE,PUHARK_TEL,PUHARK_FAX,PUHARK_BRANCH,PUHARK_BOOKBANK, ")
        + QStringLiteral(" PUHARK_BOOKBRANCH, PUHARK_PSP_RATE, PUHARK_PSP_RATE2,PUHARK_PSP_RATE_COMPANY  ")
        + QStringLiteral(" FROM SPS110 ")
        + QStringLiteral(" ORDER BY SPS_YEAR, IIf(len(SPS110.sps_month)=1,'0'+SPS110.sps_month,SPS110.sps_month)");
    m.headerTable = QStringLiteral("SPS110");
    m.boxCount = B::BoxCount;
    m.employer.employer = B::BoxEmployer;
    m.employer.branch = B::BoxBranch;
    m.employer.postcode = B::BoxPostcode;
    m.employer.phone = B::BoxPhone;
    m.employer.fax = B::BoxFax;
    m.employer.account = B::BoxAccount;
    m.employer.accountBranch = B::BoxAccountBranch;
    m.employer.rate = B::BoxRate;
    m.employer.insuredRate = B::BoxInsuredRate;
    m.employer.employerRate = B::BoxEmployerRate;
    m.employer.address = B::BoxAddress;
    m.payName = B::BoxPayName;
    m.payPosition = B::BoxPayPosition;
    m.printDate = B::BoxPrintDate;
    m.id = B::BoxId;
    m.lineTable = QStringLiteral("SPS110_DETAIL");
    m.calendar = CalendarButtons::ListCompType;
    m.printPlan = sps110::sps110PrintPlan();
    for (int label : {0, 1, 2, 3, 4, 5, 6, 7, 8, 26, 45})
        m.labelCodes[label] = QStringLiteral("10035");
    m.labelCodes[19] = m.labelCodes[47] = QStringLiteral("10036");
    m.labelCodes[13] = QStringLiteral("10037");
    return m;
}

// Pads to two digits, so 3 becomes \"03\", the form in which the month is handed to the Thai month
// lookup.
QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The medium flags and detail boxes, one row per option.
struct Medium {
    int flag;
    int detail;  // -1: the option has no detail box
};
// The position is the option number: entry 0 belongs to Option1 and entry 3 to Option4. Showing,
// storing and clicking all index by it, so the order here and in their option arrays must change
// together.
constexpr std::array<Medium, 4> kMedia = {{
    {B::BoxType1, B::BoxType1Detail},
    {B::BoxType2, B::BoxType2Detail},
    {B::BoxType3, -1},
    {B::BoxType4, B::BoxType4Detail},
}};

}  // namespace

// The base class gets the box numbers and queries from sps110Members, and m_grid wraps the grid
// control. The event handlers are attached last, after layout and grid setup, so those steps do
// not run them.
frmSPS110::frmSPS110() : SocialSecurityForm(sps110Members(), 6600), m_grid(MSHFlexGrid1)
{
    layOutPeriodAndMedium();
    layOutEmployees();
    bindPeriod(&CboMonth, &CboYear, &Label1);
    m_grid.setUp();
    entryFrames.insert(entryFrames.end(), {&Frame5, &Frame8, &Picture1});
    AdodcDetail.setVisible(false);
    countBoxes = sps110::countBoxes();
    for (int box : {BoxRate, BoxInsuredRate, BoxEmployerRate}) {
        txtFieldData(box).setDataFormat(QStringLiteral("#,##0.00"));
        refuseRateOutOfRange(box);
    }
    // Events
    Activate = [this] { Form_Activate(); };
    SSTab1.Click = [this](int PreviousTab) { SSTab1_Click(PreviousTab); };
    CboMonth.Click = [this] { CboMonth_Click(); };
    CboYear.Click = [this] { CboYear_Click(); };
    Option1.Click = [this] { Option_Click(0); };
    Option2.Click = [this] { Option_Click(1); };
    Option3.Click = [this] { Option_Click(2); };
    Option4.Click = [this] { Option_Click(3); };
    SelectAll.Click = [this] { SelectAll_Click(); };
    ClearAll.Click = [this] { ClearAll_Click(); };
    MSHFlexGrid1.KeyPress = [this](int& KeyAscii) { MSHFlexGrid1_KeyPress(KeyAscii); };
    MSHFlexGrid1.MouseDown = [this](int Button, int Shift, float X, float Y) {
        MSHFlexGrid1_MouseDown(Button, Shift, X, Y);
    };
}

// Only in these modes may the totals be rewritten. Otherwise the totals of the record stay as
// stored, even when its grid is filled.
bool frmSPS110::isCalcEnabled() const
{
    const RecordMode m = mode();
    return m == RecordMode::Adding || m == RecordMode::Editing || m == RecordMode::SearchResults;
}

// ---------------------------------------------------------------------------
// Load and record display

void frmSPS110::showOwnLoad()
{
    AdodcDetail.setConnectionString(GetConnectionString());
    // The condition is false for every row, so the source starts with the table's columns and no
    // lines; queryLines later points it at the return shown.
    AdodcDetail.setRecordSource(QStringLiteral("select * from SPS110_DETAIL where 1 = 0"));
    PrepareData();
    getLowHiData();
}

void frmSPS110::showOwnRecord()
{
    ShowSendType();
    ShowPeriod();
}

void frmSPS110::Form_Activate()
{
    m_grid.layOutHeader();
}

void frmSPS110::SSTab1_Click(int)
{
    showPeriodCaption();
}

// ---------------------------------------------------------------------------
// Period

void frmSPS110::PrepareData()
{
    fillPeriodLists();
}

void frmSPS110::ShowPeriod()
{
    showStoredPeriod(boxText(BoxMonth), boxText(BoxYear));
}

// List positions count from 0 and months from 1, so position 2 is stored as \"3\".
void frmSPS110::copyPeriod()
{
    setBoxText(BoxMonth, QString::number(CboMonth.ListIndex() + 1));
    setBoxText(BoxYear, CboYear.Text());
}

// In search mode a pick is only a criterion and is copied to the boxes when the search is run.
// Otherwise the box is updated before the caption and the lines are refreshed, so both follow the
// new period.
void frmSPS110::CboMonth_Click()
{
    if (isSearchMode())
        return;
    if (periodPickCopies())
        setBoxText(BoxMonth, QString::number(CboMonth.ListIndex() + 1));
    showPeriodCaption();
    reloadForPeriod();
}

// Works as the month list does, except that the year is stored as the text shown rather than as a
// position.
void frmSPS110::CboYear_Click()
{
    if (isSearchMode())
        return;
    if (periodPickCopies())
        setBoxText(BoxYear, CboYear.Text());
    showPeriodCaption();
    reloadForPeriod();
}

void frmSPS110::reloadForPeriod()
{
    // The saved lines are listed again as now stored.
    if (isLoadingRecord())
        return;
    // Skipped while a record is loading, since the list changes then come from showing the record
    // and not from the user.
    reloadLinesAsRead();
}

// ---------------------------------------------------------------------------
// Submission medium

void frmSPS110::ShowSendType()
{
    // The first flag equal to \"1\" decides, and later flags are not looked at.
    forms::OptionButton* options[] = {&Option1, &Option2, &Option3, &Option4};
    for (size_t i = 0; i < kMedia.size(); ++i) {
        if (boxText(kMedia[i].flag) == QLatin1String("1")) {
            options[i]->setValue(true);
            return;
        }
    }
    // A return with no medium chosen shows none, not the one shown before.
    for (forms::OptionButton* option : options)
        option->setValue(false);
}

void frmSPS110::StoreSendType()
{
    const forms::OptionButton* options[] = {&Option1, &Option2, &Option3, &Option4};
    size_t chosen = kMedia.size();
    for (size_t i = 0; i < kMedia.size(); ++i) {
        if (options[i]->Value())
            chosen = i;
    }
    // With no option chosen the boxes are left as they are, so stored flags and details are not
    // wiped.
    if (chosen == kMedia.size())
        return;
    for (size_t i = 0; i < kMedia.size(); ++i) {
        // Choosing Option2 stores the flags 0, 1, 0, 0 and empties the details of the first and
        // fourth medium; the third has no detail box, and the chosen one's detail is kept.
        setBoxText(kMedia[i].flag, i == chosen ? QStringLiteral("1") : QStringLiteral("0"));
        if (i != chosen && kMedia[i].detail >= 0)
            setBoxText(kMedia[i].detail, QString());
    }
}

// The loading check protects stored details: showing a record sets the options from code, and that
// must not be taken for a choice by the user.
void frmSPS110::Option_Click(int option)
{
    // Choosing a medium empties the details of the others at once; the
    // flags follow at Save.
    if (isLoadingRecord())
        return;
    for (size_t i = 0; i < kMedia.size(); ++i) {
        if (int(i) != option && kMedia[i].detail >= 0)
            setBoxText(kMedia[i].detail, QString());
    }
}

// ---------------------------------------------------------------------------
// Employer and limits

void frmSPS110::getLowHiData()
{
    // The limits are kept in the window because both the contribution rule and the print use them.
    wageLimits = sps110::getLowHiData(*gConnection);
}

void frmSPS110::companyRead(const ado::Recordset&)
{
    // The limits of a new return are the company's of the day.
    getLowHiData();
}

sps110::ContributionRule frmSPS110::contributionRule() const
{
    // Built afresh on each call, so it uses the limits and the insured rate as they stand now. A
    // rule held from an earlier load does not follow a later change of the rate box.
    return sps110::ContributionRule(wageLimits, boxText(BoxInsuredRate));
}

void frmSPS110::tellMissingSetting(const sps110::ContributionRule& rule)
{
    const QString missing = rule.missingSetting();
    // The last message told is remembered, so refilling the grid does not repeat it; a different
    // missing setting is still told.
    if (missing.isEmpty() || missing == m_toldMissing)
        return;
    m_toldMissing = missing;
    vb::MsgBox(missing, vb::vbOKOnly + vb::vbExclamation, QStringLiteral("พบข้อผิดพลาด"));
}

// ---------------------------------------------------------------------------
// Grid

void frmSPS110::clearGrid()
{
    m_grid.clearGrid();
}

// Clears, fills, then settles the totals. The last step calls changeTicks with a change that does
// nothing, merely to recompute from the ticks just loaded and report a stored line that cannot be
// used. When the totals may not be rewritten, that recomputation does nothing and the stored
// totals stay.
void frmSPS110::LoadEmployeeGrid()
{
    if (isLoadingRecord())
        return;
    // Needed first because both fills return without touching the table when they find no rows,
    // which would leave the previous return's lines on show.
    clearGrid();
    // A return being added lists every insured employee; a saved one its
    // lines first. Without a record there is nothing to list.
    const sps110::ContributionRule rule = contributionRule();
    bool listed = false;
    // The two fills differ in what they trust first: a return being added starts from computed
    // rows, a saved one from its stored lines.
    if (mode() == RecordMode::Adding) {
        m_grid.setGridOperation(boxText(BoxId), rule);
        listed = true;
    } else if (PrimaryCLS && PrimaryCLS->RecordCount() > 0) {
        // The saved lines, as the grid reads them, are what a save compares
        // with.
        m_grid.setGridOperationForEdit(boxText(BoxId), rule, linesAsReadOfLoad());
        listed = true;
    }
    queryLines();
    MSHFlexGrid1.setRow(1);
    MSHFlexGrid1.setCol(sps110grid::ColEmployee);
    // With no lines filled there is no contribution to compute, so a missing setting is not worth
    // a message.
    if (listed && m_grid.lines().filledCount() > 0)
        tellMissingSetting(rule);
    // While the return is open the totals agree with the ticks now shown;
    // with none ticked they are nothing.
    if (isCalcEnabled() && CountTickedRows() == 0)
        ClearTotals();
    else
        changeTicks([] { return true; });  // a stored line the totals cannot use is told
}

void frmSPS110::queryLines()
{
    // The id is a text from a box, so it is quoted before it goes into the statement.
    AdodcDetail.setRecordSource(QStringLiteral("select * from SPS110_DETAIL where SPS_ID=")
                                + ado::QuoteText(boxText(BoxId))
                                + QStringLiteral("  order by id, EMPLOYEE_Name, EMPLOYEE_No "));
}

// Applies a change to the ticks and the totals together or not at all. The change returns false
// when it altered nothing, and then nothing is recomputed. It must not refill the grid, because
// the ticks are remembered by line number.
void frmSPS110::changeTicks(const std::function<bool()>& change)
{
    const std::vector<int> before = m_grid.tickedLines();
    if (!change())
        return;
    try {
        // Writes no box unless all totals could be computed, so after a failure the old totals
        // still match the ticks put back below.
        CalcContributionTotals();
    } catch (const vb::Error& e) {
        // A line or rate the totals cannot use is the user's to mend; the
        // totals were left as they were, and so are the ticks.
        if (e.number() != vb::ErrNo::TypeMismatch)
            throw;
        // Only a type mismatch is handled this way; other errors are thrown on before the ticks
        // are restored.
        m_grid.restoreTicks(before);
        vb::MsgBox(e.description(), vb::vbOKOnly + vb::vbExclamation, QStringLiteral("พบข้อผิดพลาด"));
    }
}

void frmSPS110::ToggleTick(int row)
{
    changeTicks([this, row] { return m_grid.ToggleTick(row); });
}

void frmSPS110::SelectAll_Click()
{
    // The lines the totals cannot use stay unticked, and are named.
    QStringList refused;
    // Opened once and reused for all lines, instead of once for each line tested.
    const returns::FormAmountFit lines = sps110::shippedLinesForm();
    changeTicks([this, &refused, &lines] {
        const std::vector<int> before = m_grid.tickedLines();
        m_grid.setAllTicks(true);
        std::vector<int> kept;
        for (int line : m_grid.tickedLines()) {
            const bool wasTicked = std::find(before.begin(), before.end(), line) != before.end();
            // A line ticked before is kept without a test; should it be unusable, the
            // recomputation in changeTicks reports it and restores the earlier ticks.
            const QString why = wasTicked ? QString() : sps110::tickRefusal(m_grid.lines(), line, lines);
            if (why.isEmpty())
                kept.push_back(line);
            else
                refused << why;
        }
        m_grid.restoreTicks(kept);
        return true;
    });
    // Told after changeTicks has returned, so the ticks and totals are already settled when the
    // message appears.
    if (!refused.isEmpty())
        vb::MsgBox(QStringLiteral("รายการต่อไปนี้ยังเลือกไม่ได้ กรุณาแก้ไขข้อมูลพนักงานก่อน\r\n")
                       + refused.join(QStringLiteral("\r\n")),
                   vb::vbOKOnly + vb::vbExclamation, QStringLiteral("พบข้อผิดพลาด"));
}

void frmSPS110::ClearAll_Click()
{
    changeTicks([this] {
        m_grid.setAllTicks(false);
        return true;
    });
}

// ---------------------------------------------------------------------------
// Totals and lines

sps110::BoxReader frmSPS110::boxReader() const
{
    // Holds the window's pointer and reads a box at the moment it is asked, so it sees later
    // changes and must not outlive the window.
    return [this](int box) { return boxText(box); };
}

void frmSPS110::CalcContributionTotals()
{
    // Returning quietly lets callers such as changeTicks and the save check run in any mode
    // without overwriting stored totals.
    if (!isCalcEnabled())
        return;
    sps110::CalcContributionTotals(m_grid.lines(), boxReader(),
                                   [this](int box, const QString& text) { setBoxText(box, text); });
}

void frmSPS110::ClearTotals()
{
    sps110::ClearTotals([this](int box, const QString& text) { setBoxText(box, text); });
}

bool frmSPS110::ownSaveChecks()
{
    // What is saved agrees with the ticks: a recomputation that fails (a
    // stored line the totals cannot use among them) refuses the save with
    // its reason; so do totals the form cannot print, their box shown.
    QString refusal;
    try {
        CalcContributionTotals();
        // Must follow the recomputation, because it reads the totals back from the boxes just
        // written.
        refusal = sps110::OversizedTotalRefusal(sps110::shippedHeadForm(), boxReader());
    } catch (const vb::Error& e) {
        // Only a type mismatch becomes a refusal of the save; anything else is passed on to the
        // caller.
        if (e.number() != vb::ErrNo::TypeMismatch)
            throw;
        refusal = e.description();
    }
    if (refusal.isEmpty())
        return true;
    // The tab is switched before the message, so the user sees the boxes concerned behind it.
    SSTab1.setTab(1);
    vb::MsgBox(refusal, vb::vbOKOnly + vb::vbExclamation, QStringLiteral("พบข้อผิดพลาด"));
    return false;
}

void frmSPS110::writeLines()
{
    // The lines are taken from the table, not from the grid control, which only displays them.
    sps110::SaveContributionLines(m_grid.lines(), boxReader(), *gConnection);
}

void frmSPS110::PrintSPS110()
{
    gReportRecordset.reset();
    // The lines come from the table on screen, but their saved count is asked of the database, so
    // the print gets both the current and the stored state.
    const sps110::PrintSource source{boxReader(), CboMonth.Text(), m_grid.lines(), wageLimits,
                                     sps110::savedLineCount(boxText(BoxId), *gConnection)};
    showPrintPlan(sps110::printFill(source));
}

void frmSPS110::afterToolbarAction(RecordAction action, bool done)
{
    // The line source holds the lines as saved, before the print is offered.
    if (action == RecordAction::Save && done && !PrimaryCLS->IsError())
        queryLines();
    SocialSecurityForm::afterToolbarAction(action, done);
}

qint16 frmSPS110::CountTickedRows() const
{
    return qint16(m_grid.tickedCount());
}

void frmSPS110::MSHFlexGrid1_KeyPress(int& KeyAscii)
{
    // Only the tick and card id columns are passed as answering to keys; when no row comes back,
    // nothing is toggled.
    if (const std::optional<int> row = tickkeys::RowOfKey(MSHFlexGrid1, KeyAscii, {sps110grid::ColTick, sps110grid::ColCardId}))
        ToggleTick(*row);
}

void frmSPS110::MSHFlexGrid1_MouseDown(int Button, int, float, float)
{
    // Limited to the same two columns as the keyboard, so mouse and keys tick alike.
    if (const std::optional<int> row = tickkeys::RowOfMouse(MSHFlexGrid1, Button, {sps110grid::ColTick, sps110grid::ColCardId}))
        ToggleTick(*row);
}

// ---------------------------------------------------------------------------
// Toolbar

void frmSPS110::beforeOwnAction(RecordAction action)
{
    // The criteria hold the period picked in the lists.
    if (action == RecordAction::Search && isSearchMode())
        copyPeriod();
}

// The order matters: option and totals first, then the period, and the grid last, since its fill
// recomputes or clears the totals from the rows it lists.
void frmSPS110::addOwnDefaults()
{
    Option1.setValue(true);
    ClearTotals();
    // The new return's period is this month; its grid is filled once, for it.
    {
        // Selecting the period can fire the lists' click handlers, which would each reload the
        // lines. The flag lasts only to the end of this block, because LoadEmployeeGrid below does
        // nothing while a record counts as loading.
        const vb::ScopedFlag loadingRecord(showingRecord);
        QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        periodLists().select(GetThaiMonthName(twoDigits(QDate::currentDate().month())), GetBuddhistYear(today));
    }
    // Puts the selected month and year into the boxes explicitly, so the record holds the period
    // whatever the click handlers did.
    copyPeriod();
    showPeriodCaption();
    LoadEmployeeGrid();
}
