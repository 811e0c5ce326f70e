#include "vat/pp30/frmPP30.h"

#include "core/data/sysQueries.h"
#include "core/desktop/ControlHelpers.h"
#include "core/lookup/FilingDatePicker.h"
#include "core/returns/CoverFiller.h"
#include "core/returns/FormAmountFit.h"
#include "core/globals/sysGlobal.h"
#include "core/text/ThaiDate.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Quoting.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/Constants.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MDIForm.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Date.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/MsgBox.h"
#include "platform/vb/Runtime.h"
#include "platform/vb/ScopedFlag.h"
#include "vat/pp30data/Pp30AmountFit.h"
#include "vat/pp30data/Pp30CompanyBlock.h"
#include "vat/pp30data/Pp30KeyFilter.h"
#include "vat/pp30data/Pp30Period.h"
#include "vat/pp30data/Pp30RecordSource.h"
#include "vat/pp30data/Pp30UnsignedItems.h"

#include <QDate>

using Check = pp30checks::Box;

namespace {

const QString kZero = QStringLiteral("0.00");
constexpr int kSpace = 32;

QString todayText()
{
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}

// A pick in the period lists reaches the boxes now.
bool pickCopies(const returns::PeriodLists& period, const clsCtlRecord* record)
{
    return returns::PickCopies(period.rule().copy, record ? record->mode() : RecordMode::Browse);
}

// The item (1 to 16) whose amount box is bound box `box`; 0 for another box.
int itemOfBox(int box)
{
    for (int item = 1; item <= 16; ++item) {
        if (pp30computation::fieldIndex(item) == box)
            return item;
    }
    return 0;
}

}  // namespace

frmPP30::frmPP30() : DataEntryForm(QStringLiteral("frmPP30"))
{
    layOut();
    requiredBoxes = {BoxNumber};
    keyBoxes = {BoxNumber};
    // As the window is made: "(1) สำนักงานใหญ่" and "ยื่นปกติ".
    setTicks(pp30checks::initialTicks());
    wireEvents();
}

void frmPP30::wireEvents()
{
    Unload = [this](int& Cancel) { Form_Unload(Cancel); };
    CboMonth.Click = [this] { CboMonth_Click(); };
    CboYear.Click = [this] { CboYear_Click(); };
    cmdListCompType.handle(&forms::CommandButton::Click, [this](int Index) { cmdListCompType_Click(Index); });
    CmdImp.Click = [this] { CmdImp_Click(); };
    cmdImpAccum.Click = [this] { cmdImpAccum_Click(); };
    txtFieldData.handle(&forms::TextBox::KeyPress,
                        [this](int Index, int& KeyAscii) { txtFieldData_KeyPress(Index, KeyAscii); });
    txtFieldData.handle(&forms::Control::GotFocus, [this](int Index) { txtFieldData_GotFocus(Index); });
    txtFieldData.handle(&forms::Control::LostFocus, [this](int Index) { txtFieldData_LostFocus(Index); });
    DcboPayPerson.Change = [this] { DcboPayPerson_Change(); };
    // A box's rule runs on the user's key press or mouse release, reading
    // the boxes as the user then sees them: a click or the space bar
    // toggles the box first (its Click runs the rule after the toggle);
    // any other key, or another mouse button, runs it as the boxes stand.
    for (int i = 0; i < pp30checks::BoxCount; ++i) {
        const Check box = Check(i);
        forms::CheckBox& check = *m_checks[size_t(i)];
        check.Click = [this, box] {
            if (!m_settingTicks)
                CheckRule(box);
        };
        check.KeyPress = [this, box](int& KeyAscii) {
            if (KeyAscii != kSpace && KeyAscii != 0)
                CheckRule(box);
        };
        check.MouseUp = [this, box](int Button, int, float, float) {
            if (Button != forms::vbLeftButton)
                CheckRule(box);
        };
    }
}

// ---------------------------------------------------------------------------
// Load and unload

QString frmPP30::recordSource() const
{
    return pp30record::recordSource();
}

void frmPP30::beforeLoad()
{
    Adodc2.setConnectionString(GetConnectionString());
    Adodc2.setRecordSource(QStringLiteral("select * from EMPLOYEE"));
    Adodc2.Refresh();
    DcboPayPerson.setListField(QStringLiteral("NAME"));
    DcboPayPerson.setBoundColumn(QStringLiteral("NAME"));
    DcboPayPerson.setRowSource(&Adodc2);
    if (const forms::MDIForm* main = forms::FormRegistry::instance().mdiForm())
        setIcon(main->Icon());
}

void frmPP30::afterLoad()
{
    PrepareData();
    ShowPeriod();
    loadCheckFlags();
    DisableEntry();
    ShowPayPerson();
    // The column is wider than the form's five branch cells.
    txtFieldData(BoxBranchNumber).setMaxLength(returns::BranchNumberCells);
    for (const int i : txtFieldData.Indexes()) {
        if (pp30keys::isNumberBox(i))
            txtFieldData(i).setFigureEntry(true);
    }
}

void frmPP30::Form_Unload(int&)
{
    vb::SetMousePointer(vb::vbDefault);
}

// ---------------------------------------------------------------------------
// Period

void frmPP30::PrepareData()
{
    m_period.clear();
    QString now = todayText();
    m_period.fillAround(GetBuddhistYear(now).toInt());
}

void frmPP30::ShowPeriod()
{
    m_period.show(text(BoxMonth), text(BoxYear));
}

void frmPP30::CboMonth_Click()
{
    if (pickCopies(m_period, PrimaryCLS.get()) && CboMonth.ListIndex() >= 0)
        setText(BoxMonth, QString::number(m_period.month()));
}

void frmPP30::CboYear_Click()
{
    if (pickCopies(m_period, PrimaryCLS.get()) && CboYear.ListIndex() >= 0)
        setText(BoxYear, m_period.year());
}

void frmPP30::selectPeriod(const QString& monthName, const QString& year)
{
    m_period.select(monthName, year);
}

// ---------------------------------------------------------------------------
// Filing date

void frmPP30::cmdListCompType_Click(int Index)
{
    if (Index != BoxDate)
        return;
    if (const std::optional<QString> date = PickFilingDate())
        setText(BoxDate, *date);
}

// ---------------------------------------------------------------------------
// Payer

void frmPP30::applyPayPerson()
{
    const QString shown = DcboPayPerson.Text();
    QString name;
    ado::Recordset& rs = Adodc2.Recordset();
    rs.setFilter(QStringLiteral("NAME=") + ado::QuoteText(shown));
    if (!rs.IsEOF())
        name = vb::TextOf(rs.value(QStringLiteral("NAME")));
    rs.setFilter(QString());
    setText(BoxPayer, name);
}

void frmPP30::ShowPayPerson()
{
    if (!PrimaryCLS || PrimaryCLS->RecordCount() == 0)
        return;
    const vb::ScopedFlag showing(m_showingPayer);
    DcboPayPerson.setText(text(BoxPayer));
}

void frmPP30::DcboPayPerson_Change()
{
    if (m_showingPayer)
        return;
    applyPayPerson();
}

// ---------------------------------------------------------------------------
// Entry

void frmPP30::EnableEntry()
{
    DcboPayPerson.setEnabled(true);
    for (forms::Frame* frame : {&Frame1, &Frame2, &Frame3, &Frame4, &Frame5, &Frame6, &Frame7, &Frame8, &Frame9,
                                &Frame10})
        frame->setEnabled(true);
    // Employees added meanwhile join the list; the name shown stays.
    const vb::ScopedFlag showing(m_showingPayer);
    const QString shown = DcboPayPerson.Text();
    Adodc2.Refresh();
    DcboPayPerson.setText(shown);
}

void frmPP30::DisableEntry()
{
    DcboPayPerson.setEnabled(false);
    for (forms::Frame* frame : {&Frame1, &Frame2, &Frame3, &Frame4, &Frame5, &Frame6, &Frame7, &Frame8, &Frame9,
                                &Frame10})
        frame->setEnabled(false);
}

void frmPP30::ClearAmounts()
{
    for (int item = 1; item <= 16; ++item)
        setText(pp30computation::fieldIndex(item), kZero);
    setTicks({});
}

// ---------------------------------------------------------------------------
// Check boxes

pp30checks::Ticks frmPP30::ticks() const
{
    pp30checks::Ticks t{};
    for (int i = 0; i < pp30checks::BoxCount; ++i)
        t[size_t(i)] = m_checks[size_t(i)]->Value() == forms::vbChecked;
    return t;
}

void frmPP30::setTicks(const pp30checks::Ticks& t)
{
    const vb::ScopedFlag setting(m_settingTicks);
    for (int i = 0; i < pp30checks::BoxCount; ++i)
        m_checks[size_t(i)]->setValue(t[size_t(i)] ? forms::vbChecked : forms::vbUnchecked);
}

void frmPP30::saveCheckFlags()
{
    const pp30checks::Flags flags = pp30checks::saveCheckFlags(ticks());
    for (int i = 0; i < pp30checks::BoxCount; ++i)
        setText(pp30checks::fieldIndex(Check(i)), flags[size_t(i)]);
}

void frmPP30::loadCheckFlags()
{
    if (!PrimaryCLS || PrimaryCLS->RecordCount() == 0)
        return;
    pp30checks::Flags flags;
    for (int i = 0; i < pp30checks::BoxCount; ++i)
        flags[size_t(i)] = text(pp30checks::fieldIndex(Check(i)));
    setTicks(pp30checks::loadCheckFlags(flags));
}

void frmPP30::CheckRule(Check box)
{
    if (box == Check::Check13 || box == Check::Check14) {
        const auto net = box == Check::Check13 ? pp30computation::NetBox::MustPay : pp30computation::NetBox::Overpaid;
        runPass([net](Pp30Items& items) { return pp30computation::netBoxToggled(items, net); });
        return;
    }
    pp30checks::Ticks t = ticks();
    const pp30checks::RuleEffect effect = pp30checks::apply(box, t);
    setTicks(t);
    const auto entry = [this](int boxIndex, pp30checks::EntryBox what) {
        switch (what) {
        case pp30checks::EntryBox::Enable:
            txtFieldData(boxIndex).setEnabled(true);
            break;
        case pp30checks::EntryBox::DisableAndEmpty:
            txtFieldData(boxIndex).setEnabled(false);
            setText(boxIndex, QString());
            break;
        case pp30checks::EntryBox::Unchanged:
            break;
        }
    };
    entry(BoxBranchNumber, effect.branchNumber);
    entry(BoxAdditionalNumber, effect.additionalNumber);
}

// ---------------------------------------------------------------------------
// Computation

Pp30Items frmPP30::items() const
{
    Pp30Items out;
    for (int item = 1; item <= 16; ++item)
        out[item] = text(pp30computation::fieldIndex(item));
    out.mustPay = Check13.Value() == forms::vbChecked;
    out.overpaid = Check14.Value() == forms::vbChecked;
    return out;
}

bool frmPP30::runPass(const std::function<std::optional<Pp30Fault>(Pp30Items&)>& pass)
{
    // The focus moved back to a faulty item's box takes it from another
    // box, whose own pass would find the same fault again.
    if (m_computing)
        return true;
    const vb::ScopedFlag computing(m_computing);
    Pp30Items now = items();
    if (const std::optional<Pp30Fault> fault = pass(now)) {
        showFault(*fault);
        return false;
    }
    showItems(now);
    return true;
}

void frmPP30::showItems(const Pp30Items& now)
{
    for (int item = 1; item <= 16; ++item)
        setText(pp30computation::fieldIndex(item), now[item]);
    pp30checks::Ticks t = ticks();
    t[size_t(Check::Check13)] = now.mustPay;
    t[size_t(Check::Check14)] = now.overpaid;
    setTicks(t);
}

void frmPP30::showFault(const Pp30Fault& fault)
{
    showRefusedBox(pp30computation::fieldIndex(fault.item));
    vb::MsgBox(fault.message, vb::vbOKOnly + vb::vbExclamation, QStringLiteral("ข้อมูล"));
}

bool frmPP30::calculatePP30()
{
    return runPass([](Pp30Items& items) { return pp30computation::calculatePP30(items); });
}

void frmPP30::txtFieldData_GotFocus(int Index)
{
    m_enteredBox = Index;
    m_enteredText = text(Index);
}

void frmPP30::txtFieldData_LostFocus(int Index)
{
    // Only a return being typed is worked out: a browsed one, whose boxes
    // lose the focus as Cancel or Save disables them, is shown as stored,
    // and search criteria are no amounts.
    if (!PrimaryCLS || (PrimaryCLS->mode() != RecordMode::Adding && PrimaryCLS->mode() != RecordMode::Editing))
        return;
    // A toolbar action moving the focus (Save bringing a refused item
    // into view) is no user leaving the box: Save checks and works out
    // the items itself.
    if (actionUnderWay())
        return;
    refuseUnprintable(Index);
    calculatePP30();
}

void frmPP30::refuseUnprintable(int Index)
{
    const int item = itemOfBox(Index);
    if (item == 0)
        return;
    const returns::FormAmountFit form = pp30amounts::shippedForm();
    const auto refusalOf = [&](const QString& amount) {
        const QString oversized = pp30amounts::oversizedRefusal(form, item, amount);
        return oversized.isEmpty() ? pp30signs::negativeRefusal(item, amount) : oversized;
    };
    const QString refusal = refusalOf(text(Index));
    if (refusal.isEmpty())
        return;
    vb::MsgBox(refusal, vb::vbOKOnly + vb::vbExclamation, QStringLiteral("ข้อมูล"));
    // The amount held when the box was entered, none when that would be
    // refused too (a return stored before these checks).
    const bool entered = m_enteredBox == Index && refusalOf(m_enteredText).isEmpty();
    setText(Index, entered ? m_enteredText : kZero);
}

void frmPP30::txtFieldData_KeyPress(int Index, int& KeyAscii)
{
    switch (pp30keys::keyPressed(Index, KeyAscii)) {
    case pp30keys::KeyAction::Drop:
        KeyAscii = 0;
        break;
    case pp30keys::KeyAction::EnterAsTab:
        EnterAsTab(KeyAscii);
        break;
    case pp30keys::KeyAction::Keep:
        break;
    }
}

// ---------------------------------------------------------------------------
// Imports

bool frmPP30::showImport(const pp30imports::Import& result, int firstItem, int secondItem)
{
    const int icon = result.found == pp30imports::Found::Fault ? vb::vbExclamation : vb::vbInformation;
    const auto say = [&] { vb::MsgBox(result.message, vb::vbOKOnly + icon, pp30imports::MessageTitle); };
    if (result.messageFirst())
        say();
    if (result.writesItems()) {
        setText(pp30computation::fieldIndex(firstItem), result.first);
        if (secondItem > 0)
            setText(pp30computation::fieldIndex(secondItem), result.second);
    }
    if (!result.messageFirst())
        say();
    return result.writesItems();
}

void frmPP30::CmdImp_Click()
{
    const QString month = text(BoxMonth);
    const QString year = text(BoxYear);
    showImport(pp30imports::importVatSaleTotals(month, year), 1, 5);
    showImport(pp30imports::importVatBuyTotals(month, year), 6, 7);
    calculatePP30();
}

void frmPP30::cmdImpAccum_Click()
{
    // The carried tax changes items 11 to 16: they are worked out again at
    // once, so the return never shows (or prints) stale totals.
    if (showImport(pp30imports::importOverpaidCarry(text(BoxMonth), text(BoxYear)), 10, 0))
        calculatePP30();
}

// ---------------------------------------------------------------------------
// Toolbar

bool frmPP30::beforeToolbarAction(RecordAction action)
{
    switch (action) {
    case RecordAction::Save: {
        if (!StoredThaiDate(text(BoxDate))) {
            showRefusedBox(BoxDate);
            vb::MsgBox(QStringLiteral("วันที่ยื่นแบบ \"%1\" ไม่ใช่วันที่ กรุณาเลือกวันที่ยื่นแบบก่อนบันทึกข้อมูล")
                           .arg(text(BoxDate)),
                       vb::vbOKOnly + vb::vbExclamation, QStringLiteral("พบข้อผิดพลาด"));
            return false;
        }
        // A return is stored as its amounts give it: a box typed into just
        // before the toolbar click has not lost the focus yet. Every
        // amount, typed, imported or worked out, prints whole on the form,
        // and the typed ones are zero or more: their boxes have no sign.
        // The items are worked out aside and shown only when Save takes
        // them, so a refused amount never reaches the worked-out items.
        Pp30Items now = items();
        std::optional<Pp30Fault> fault = pp30computation::calculatePP30(now);
        if (!fault)
            fault = pp30amounts::firstOversized(pp30amounts::shippedForm(), now);
        if (!fault)
            fault = pp30signs::firstNegative(now);
        if (fault) {
            showFault(*fault);
            return false;
        }
        showItems(now);
        saveCheckFlags();
        if (!editMark()) {
            // Another station may have saved a return under the number
            // shown since Add.
            const QString number = vb::CStr(PrimaryCLS->getNewKey(QStringLiteral("PP30_No")));
            if (!number.isEmpty() && number != text(BoxNumber))
                setText(BoxNumber, number);
        }
        break;
    }
    case RecordAction::Delete: {
        bool ok = false;
        const qint32 number = text(BoxNumber).trimmed().toInt(&ok);
        m_deletedNumber = ok ? std::optional<qint32>(number) : std::nullopt;
        break;
    }
    default:
        break;
    }
    return true;
}

void frmPP30::deleteRowsAfterRecord()
{
    // Any further row of the number goes with the return, in its
    // transaction.
    if (m_deletedNumber)
        gConnection->Execute(QStringLiteral("delete from PP30 where PP30_No = ?"),
                             {vb::Variant(QString::number(*m_deletedNumber))});
}

void frmPP30::defaultsOfNewReturn()
{
    const Pp30CompanyBlock company = pp30company::getCompanyData();
    if (company.found) {
        setText(BoxCompanyName, company.companyName);
        setText(BoxLocationName, company.locationName);
        setText(BoxVatId, company.vatId);
        setText(BoxBranch, company.branch);
        setText(BoxAddress, company.addr);
        for (int i = 0; i < 12; ++i)
            setText(BoxFirstAddressPart + i, company.parts[size_t(i)]);
    }
    setText(BoxDate, TodayFilingDate());
    setText(BoxNumber, vb::CStr(PrimaryCLS->getNewKey(QStringLiteral("PP30_No"))));
    EnableEntry();
    applyPayPerson();
    ClearAmounts();
    const pp30period::DefaultPeriod period = pp30period::setDefaultPeriod();
    selectPeriod(period.monthName, period.year);
    setText(BoxMonth, QString::number(CboMonth.ListIndex() + 1));
    setText(BoxYear, CboYear.Text());
    setText(pp30checks::fieldIndex(Check::Check5), QStringLiteral("1"));
    setText(pp30checks::fieldIndex(Check::Check1), QStringLiteral("1"));
    pp30checks::Ticks t{};
    t[size_t(Check::Check1)] = true;
    t[size_t(Check::Check5)] = true;
    setTicks(t);
    txtFieldData(BoxBranch).setMaxLength(returns::BranchNumberCells);
}

void frmPP30::afterToolbarAction(RecordAction action, bool done)
{
    if (action == RecordAction::Delete && !done)
        m_deletedNumber.reset();
    // A refused or failed action leaves the window as it was: nothing
    // follows a write that was not kept.
    if (!done || PrimaryCLS->IsError())
        return;
    switch (action) {
    case RecordAction::Print:
        printPP30();
        break;
    case RecordAction::Edit:
        EnableEntry();
        for (int box : {int(BoxDate), int(BoxBranchNumber), int(BoxAdditionalNumber)})
            txtFieldData(box).setEnabled(false);
        ShowPeriod();
        break;
    case RecordAction::Add:
        defaultsOfNewReturn();
        break;
    case RecordAction::Save: {
        txtFieldData(BoxBranch).setMaxLength(returns::BranchNumberCells);
        DisableEntry();
        const int answer = vb::MsgBox(QStringLiteral("คุณต้องการพิมพ์แบบหรือไม่!!! "),
                                      vb::vbYesNo + vb::vbInformation, QStringLiteral("ข้อมูล"));
        if (answer == vb::vbYes)
            printPP30();
        break;
    }
    case RecordAction::Cancel:
        DisableEntry();
        ShowPayPerson();
        ShowPeriod();
        loadCheckFlags();
        break;
    case RecordAction::Delete:
        m_deletedNumber.reset();
        loadCheckFlags();
        ShowPayPerson();
        ShowPeriod();
        break;
    case RecordAction::Search:
        // Applied criteria show another return: its ticks, payer and period.
        if (PrimaryCLS->mode() != RecordMode::SearchResults)
            break;
        [[fallthrough]];
    case RecordAction::FirstRecord:
    case RecordAction::PreviousRecord:
    case RecordAction::NextRecord:
    case RecordAction::LastRecord:
        loadCheckFlags();
        ShowPayPerson();
        ShowPeriod();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// Printing

void frmPP30::printPP30()
{
    pp30print::Pp30Texts texts;
    for (int i = 0; i < pp30print::FieldCount; ++i)
        texts[size_t(i)] = text(i);
    if (printer)
        printer(texts);
}
