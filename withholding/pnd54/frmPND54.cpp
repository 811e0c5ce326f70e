/*
 * Runs the PND54 window, in which one record holds a payment under section 70 or section 70 bis.
 * The section options decide which page shows, which tax a save recomputes and which amounts are
 * measured before printing. While a record is added or edited, a change of an amount or the rate
 * recomputes its section; leaving an amount box checks and formats it. Saving formats the amounts,
 * applies the save rules and only then settles dates, tax and number. Printing fills the cover
 * from the boxes.
 */
#include "withholding/pnd54/frmPND54.h"

#include "core/desktop/ControlHelpers.h"
#include "core/lookup/FilingDatePicker.h"
#include "core/lookup/clsListView.h"
#include "core/globals/sysGlobal.h"
#include "core/text/ThaiDate.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MDIForm.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "platform/vb/MsgBox.h"
#include "withholding/pnd54data/Pnd54AmountFit.h"
#include "withholding/pnd54data/Pnd54Amounts.h"
#include "withholding/pnd54data/Pnd54Cover.h"
#include "withholding/pnd54data/Pnd54SaveRules.h"

#include <algorithm>

using namespace pnd54;

namespace {

// Evaluated as an argument of the base constructor, before the window's own controls exist, so it
// is a free function that touches none of them.
returns::ReturnWindowData windowData()
{
    returns::ReturnWindowData data;
    data.printPlan = {{ReportViewerMember::frmPrintPND54, returns::PrintPart::Cover}};
    data.boxes.withholder = BoxWithholder;
    data.boxes.branch = BoxBranch;
    data.boxes.vatId = BoxVatId;
    data.boxes.firstAddressPart = BoxFirstAddressPart;
    data.boxes.address = BoxAddress;
    data.boxes.number = BoxId;
    return data;
}

// Callers dereference DefaultRate after this test, so each option in the range must have a rate
// there.
bool isIncomeType(int option)
{
    return option >= BoxFirstIncomeType && option <= BoxLastIncomeType;
}

}  // namespace

frmPND54::frmPND54() : ReturnWindow(QStringLiteral("frmPND54"), windowData())
{
    layOut();
    requiredBoxes = {BoxId, BoxPrintDate};
    keyBoxes = {BoxId};
    figureBoxes = {AmountBoxes.begin(), AmountBoxes.end()};
    figureBoxes.push_back(BoxRate);
    refuseRateOutOfRange(BoxRate, BoxName(BoxRate));
    mapped.buttons = &CmdField;
    mapped.optionButtons = &radioField;
    // Wired last, so texts and options set during layout do not reach the handlers.
    wireEvents();
}

void frmPND54::wireEvents()
{
    CmdField.handle(&forms::CommandButton::Click, [this](int Index) { CmdField_Click(Index); });
    radioField.handle(&forms::OptionButton::Click, [this](int Index) { radioField_Click(Index); });
    txtFieldData.handle(&forms::TextBox::Change, [this](int Index) { txtFieldData_Change(Index); });
    txtFieldData.handle(&forms::TextBox::KeyPress,
                        [this](int Index, int& KeyAscii) { txtFieldData_KeyPress(Index, KeyAscii); });
    txtFieldData.handle(&forms::Control::LostFocus, [this](int Index) { txtFieldData_LostFocus(Index); });
    // Keeps the text a box held on entry, so that refuseOversized can put it back. This runs for
    // boxes of every kind, which is why the index is kept with the text.
    txtFieldData.handle(&forms::Control::GotFocus, [this](int Index) {
        m_enteredBox = Index;
        m_enteredAmount = boxText(Index);
    });
}

// ---------------------------------------------------------------------------
// Load

QString frmPND54::recordSource() const
{
    return pnd54::RecordSource();
}

void frmPND54::beforeLoad()
{
    // Section 70 until the first record says otherwise.
    radioField(BoxSection70).setValue(true);
    if (const forms::MDIForm* main = forms::FormRegistry::instance().mdiForm())
        setIcon(main->Icon());
}

void frmPND54::afterLoad()
{
    // Loading can move the options to the section of the first record, so the pages are matched to
    // them again afterwards.
    PrepareData();
    showSectionPage();
}

void frmPND54::showSectionPage()
{
    // With neither option on, both pages keep the visibility they had. The main page is not
    // touched in either case.
    if (radioField(BoxSection70).Value()) {
        SSTab1.setTabVisible(Page70, true);
        SSTab1.setTabVisible(Page70Bis, false);
    } else if (radioField(BoxSection70Bis).Value()) {
        SSTab1.setTabVisible(Page70, false);
        SSTab1.setTabVisible(Page70Bis, true);
    }
}

void frmPND54::recordShown()
{
    // The options follow the record's flags, and with them its page.
    showSectionPage();
}

// ---------------------------------------------------------------------------
// Options and rates

void frmPND54::radioField_Click(int Index)
{
    if (Index == BoxSection70) {
        showSectionPage();
        // The page follows the option in every mode, but a rate is proposed only while adding or
        // editing; otherwise showing a stored record could replace its rate.
        if (isAutoCalc())
            SetDefaultRate();
    } else if (Index == BoxSection70Bis) {
        showSectionPage();
    } else if (isIncomeType(Index) && isAutoCalc()) {
        setBoxText(BoxRate, *DefaultRate(Index));
    }
}

void frmPND54::SetDefaultRate()
{
    for (int option = BoxFirstIncomeType; option <= BoxLastIncomeType; ++option) {
        // The first chosen type settles the rate.
        if (radioField(option).Value()) {
            setBoxText(BoxRate, *DefaultRate(option));
            return;
        }
    }
}

// ---------------------------------------------------------------------------
// Amounts

void frmPND54::ClearAmounts()
{
    for (int box : AmountBoxes)
        setBoxText(box, QStringLiteral("0.00"));
}

// Writes only the tax and total boxes, which txtFieldData_Change does not react to, so the
// recalculation cannot set itself off again.
void frmPND54::CalcSection70Tax()
{
    const SectionTax result = Section70Tax(boxText(BoxIncome70), boxText(BoxRate), boxText(BoxSurcharge70));
    setBoxText(BoxTax70, result.tax);
    setBoxText(BoxTotal70, result.total);
}

void frmPND54::CalcSection70BisTax()
{
    const SectionTax result = Section70BisTax(boxText(BoxProfit70Bis), boxText(BoxSurcharge70Bis));
    setBoxText(BoxTax70Bis, result.tax);
    setBoxText(BoxTotal70Bis, result.total);
}

void frmPND54::txtFieldData_Change(int Index)
{
    // While records are browsed or search criteria typed, the stored figures must stay as they
    // are, so nothing is recomputed.
    if (!isAutoCalc())
        return;
    // The rate counts as much as the amounts: the tax shown always agrees
    // with the rate shown.
    if (Index == BoxIncome70 || Index == BoxSurcharge70 || Index == BoxRate)
        CalcSection70Tax();
    else if (Index == BoxProfit70Bis || Index == BoxSurcharge70Bis)
        CalcSection70BisTax();
}

void frmPND54::txtFieldData_KeyPress(int, int& KeyAscii)
{
    EnterAsTab(KeyAscii);
}

void frmPND54::formatTypedAmount(int box)
{
    const std::optional<QString> shown = FormattedAmount(boxText(box));
    // Text such as "1500" becomes "1,500.00". Nothing is written when the text already has that
    // form, which spares a needless change of the box.
    if (shown && *shown != boxText(box))
        setBoxText(box, *shown);
}

void frmPND54::txtFieldData_LostFocus(int Index)
{
    // Search criteria are left as typed.
    if (mode() != RecordMode::Adding && mode() != RecordMode::Editing && mode() != RecordMode::SearchResults)
        return;
    if (std::find(TypedAmountBoxes.begin(), TypedAmountBoxes.end(), Index) != TypedAmountBoxes.end()) {
        // A toolbar action moving the focus is no user leaving the box:
        // Save checks the amounts itself.
        if (!actionUnderWay())
            refuseOversized(Index);
        // Comes after the size check, so an amount put back by the refusal is formatted as well.
        formatTypedAmount(Index);
    }
    // Among search results the amounts are still checked and formatted, but a section beyond range
    // is not announced.
    if (mode() != RecordMode::SearchResults)
        tellBeyondRange(Index);
}

void frmPND54::tellBeyondRange(int box)
{
    // A tax or total too large to compute left its boxes empty as it was
    // typed; the user is told on leaving a box it comes from.
    const bool section70 = box == BoxIncome70 || box == BoxRate || box == BoxSurcharge70;
    // Leaving any other box, the tax and total boxes included, says nothing.
    if (!section70 && box != BoxProfit70Bis && box != BoxSurcharge70Bis)
        return;
    // The section is computed afresh from the boxes instead of being judged by an empty tax box,
    // which can be empty for other reasons.
    if (!SectionTaxOf(section70, [this](int b) { return boxText(b); }).beyondRange)
        return;
    vb::MsgBox(BeyondRangeMessage(section70), vb::vbOKOnly + vb::vbExclamation, QStringLiteral("พบข้อผิดพลาด"));
}

bool frmPND54::refuseOversized(int box)
{
    const ReturnFormFit form = ShippedForm();
    const QString refusal = OversizedAmountRefusal(form, box, boxText(box));
    if (refusal.isEmpty())
        return false;
    vb::MsgBox(refusal, vb::vbOKOnly + vb::vbExclamation, QStringLiteral("พบข้อผิดพลาด"));
    // The amount held when the box was entered, none when that would not
    // print either (a return stored before this check).
    const bool entered = m_enteredBox == box && Money::tryParse(m_enteredAmount)
                         && OversizedAmountRefusal(form, box, m_enteredAmount).isEmpty();
    // A box entered with a printable "1,000.00" gets it back. If another box was entered last, or
    // the held text does not parse as an amount, the box gets "0.00".
    setBoxText(box, entered ? m_enteredAmount : QStringLiteral("0.00"));
    return true;
}

// ---------------------------------------------------------------------------
// Pickers

void frmPND54::LoadCompanyAsWithholder()
{
    fillWithholderFromCompany();
}

namespace {

// Shows a list picker over `sql`; true when a row was picked.
bool pickFromList(clsListView& list, const QString& title, const QString& header, const QString& idColumn,
                  const QString& nameColumn, const QString& sql)
{
    list.setTitle(title);
    list.AssignCon(gConnectionString);
    list.Header_Name = header;
    list.setColumnID(idColumn);
    list.setColumnName(nameColumn);
    list.AssignSQL(sql);
    // The code is read right after this call, so the picker must have closed by the time it
    // returns. An empty code means no row was picked.
    list.Initialize();
    return !list.GetCode().isEmpty();
}

}  // namespace

// Relies on the four office boxes following the name box in index order: for name box n, column 1
// goes to n and column 5 to n + 4. Column 0 is the payee's code and is not copied. Leaving the
// picker without a choice changes nothing.
void frmPND54::pickPayee(int nameBox)
{
    clsListView list;
    // The header pairs each column's caption with its width. The address columns get width 1: they
    // are there to be read by GetDescA, not to be looked at.
    if (!pickFromList(list, QStringLiteral("ข้อมูลรายชื่อผู้รับเงินได้"),
                      QStringLiteral("  รหัส:800,ชื่อผู้รับเงินได้:4760,a1:1,a2:1,a3:1,a4:1"),
                      QStringLiteral("PUTUKHARK54_CODE"), QStringLiteral("PUTUKHARK54_NAME"),
                      QStringLiteral("SELECT PUTUKHARK54_CODE, PUTUKHARK54_NAME, PUTUKHARK54_ADDRESS1, "
                                     "PUTUKHARK54_ADDRESS2, PUTUKHARK54_ADDRESS3, PUTUKHARK54_ADDRESS4  FROM  "
                                     "PUTUKHARK_54")))
        return;
    // The name and the office's number, road, city and country.
    for (int column = 1; column <= 5; ++column)
        setBoxText(nameBox + column - 1, list.GetDescA(qint16(column)));
}

void frmPND54::pickEmployee(int nameBox)
{
    clsListView list;
    if (!pickFromList(list, QStringLiteral("ข้อมูลรายชื่อพนักงาน"),
                      QStringLiteral("  รหัสพนักงาน:1200,ชื่อพนักงาน:4360,ตำแหน่ง:1"), QStringLiteral("EMPLOYEE_NO"),
                      QStringLiteral("NAME"),
                      QStringLiteral("SELECT EMPLOYEE_NO ,  NAME , EMP_POSITION  FROM EMPLOYEE ORDER BY EMPLOYEE_NO")))
        return;
    // The position goes into the box right after the name, so each signer's two boxes must stay
    // next to each other.
    setBoxText(nameBox, list.GetDescA(1));
    setBoxText(nameBox + 1, list.GetDescA(2));
}

void frmPND54::CmdField_Click(int Index)
{
    switch (Index) {
    case BoxWithholder: {
        // Whichever row is picked, the withholder is the first company row.
        clsListView list;
        if (pickFromList(list, QStringLiteral("ข้อมูลผู้นำส่งภาษี"), QStringLiteral("  รหัส:800,ชื่อผู้นำส่งภาษี:4760"),
                         QStringLiteral("COMPANY_ID"), QStringLiteral("COMPANY_NAME"),
                         QStringLiteral("SELECT   COMPANY_ID,COMPANY_NAME FROM COMPANY ")))
            LoadCompanyAsWithholder();
        break;
    }
    // Here and in the cases below, the button's index is passed on as the box to fill, so one
    // branch serves both sections, both signers or all three dates.
    case BoxPayee70:
    case BoxPayee70Bis:
        pickPayee(Index);
        break;
    case BoxSignerName1:
    case BoxSignerName2:
        pickEmployee(Index);
        break;
    case BoxPayDate70:
    case BoxPayDate70Bis:
    case BoxPrintDate:
        // The calendar opens on today, whatever the box holds.
        if (const std::optional<QString> date = PickFilingDate())
            setBoxText(Index, *date);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// Toolbar

bool frmPND54::beforeSave()
{
    // Done before the rules run, so that they judge the amounts in the form in which they will be
    // stored.
    for (int box : TypedAmountBoxes)
        formatTypedAmount(box);
    returns::ReturnEntry entry;
    // The entry reads the live controls through these two functions, so the rules see the boxes as
    // they stand when asked.
    entry.text = [this](int box) { return boxText(box); };
    entry.option = [this](int option) { return radioField(option).Value(); };
    if (const std::optional<returns::SaveRefusal> refusal = returns::FirstRefusal(Pnd54SaveRules(), entry)) {
        // The refusal is shown on the page it concerns; one of a box brings
        // the box into view.
        SSTab1.setTab(refusal->page);
        // The outcome is already known; this second run is what shows the message, after the right
        // page has been brought forward.
        passesSaveRules(Pnd54SaveRules(), entry);
        return false;
    }
    // Dates as the records keep them, and the tax of the section chosen
    // as its amounts and the rate give it.
    for (int box : {BoxPayDate70, BoxPayDate70Bis, BoxPrintDate}) {
        // A date that StoredThaiDate cannot convert stays as typed, and one already in stored form
        // is not written again.
        if (const std::optional<QString> date = StoredThaiDate(boxText(box)); date && *date != boxText(box))
            setBoxText(box, *date);
    }
    // Only the chosen section is recomputed; the boxes of the other keep what they hold.
    if (radioField(BoxSection70).Value())
        CalcSection70Tax();
    else if (radioField(BoxSection70Bis).Value())
        CalcSection70BisTax();
    // Another installation may have taken the number drawn at Add.
    if (mode() == RecordMode::Adding)
        drawNumberAgain();
    return true;
}

bool frmPND54::beforeToolbarAction(RecordAction action)
{
    switch (action) {
    case RecordAction::Save:
        // A refusal here returns false, which holds the save back. The other actions go ahead
        // unchecked.
        return beforeSave();
    default:
        return true;
    }
}

void frmPND54::defaultsOfNewRecord()
{
    // The section comes first, because the page shown and the rate proposed below both depend on
    // it.
    radioField(BoxSection70).setValue(true);
    showSectionPage();
    // This number is provisional: beforeSave draws it again when the new record is saved.
    setBoxText(BoxId, vb::CStr(PrimaryCLS->getNewKey(QStringLiteral("ID"))));
    const QString date = TodayFilingDate();
    for (int box : {BoxPrintDate, BoxPayDate70, BoxPayDate70Bis})
        setBoxText(box, date);
    ClearAmounts();
    if (radioField(BoxSection70).Value())
        SetDefaultRate();
}

void frmPND54::afterToolbarAction(RecordAction action, bool done)
{
    // An action that did not go through must neither print nor overwrite boxes. Waiting for Add to
    // succeed also puts the defaults into the new record and not into the one shown before it.
    if (!done)
        return;
    switch (action) {
    case RecordAction::Print:
        printReturn();
        break;
    case RecordAction::Add:
        defaultsOfNewRecord();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// Printing

QString frmPND54::coverValue(const QString& source) const
{
    // The boxes are bound in column order, so a column's index is also the index of its box. The
    // value printed is the box's text, not the field of the recordset.
    const int column = PrimaryCLS->adoPrimaryRS().fieldIndex(source);
    if (column < 0 || !txtFieldData.Exists(column))
        vb::Raise(vb::ErrNo::TypeMismatch, QStringLiteral("ไม่พบข้อมูล ") + source);
    return boxText(column);
}

bool frmPND54::refuseOversizedPrint()
{
    const bool is70 = radioField(BoxSection70).Value();
    // Without a section there are no amounts to measure, and printing goes on.
    if (!is70 && !radioField(BoxSection70Bis).Value())
        return false;
    // Tax and total are measured along with the typed amounts: a tax and a surcharge that each fit
    // can still add up to a total that does not.
    const std::array<int, 4> boxes = is70
                                         ? std::array<int, 4>{BoxIncome70, BoxTax70, BoxSurcharge70, BoxTotal70}
                                         : std::array<int, 4>{BoxProfit70Bis, BoxTax70Bis, BoxSurcharge70Bis,
                                                              BoxTotal70Bis};
    const ReturnFormFit form = ShippedForm();
    for (int box : boxes) {
        if (const QString refusal = OversizedAmountRefusal(form, box, boxText(box)); !refusal.isEmpty()) {
            vb::MsgBox(QStringLiteral("พิมพ์แบบไม่ได้: ") + refusal, vb::vbOKOnly + vb::vbExclamation,
                       QStringLiteral("พบข้อผิดพลาด"));
            return true;
        }
    }
    return false;
}

void frmPND54::printReturn()
{
    // A return stored before its amounts were measured is not printed cut.
    if (refuseOversizedPrint())
        return;
    // Drops whatever recordset the global still holds; this cover takes its values from the boxes.
    gReportRecordset.reset();
    returns::PrintFill fill;
    // `asked` lives inside this function, so each filling of a cover starts without a remembered
    // box.
    fill.cover = [this](reports::Report& cover) {
        // A value the form cannot take is reported by the name of its box.
        int asked = -1;
        try {
            returns::fillCover(cover, pnd54CoverTable(), [this, &asked](const QString& source) {
                // Noted before the value is fetched, so that an error raised while fetching or
                // placing it can be traced to this column.
                asked = PrimaryCLS->adoPrimaryRS().fieldIndex(source);
                return coverValue(source);
            });
        } catch (const vb::Error& e) {
            // Other errors pass through unchanged, as does a source that is no column of the
            // record, since there is no box to name.
            if (e.number() != vb::ErrNo::TypeMismatch || asked < 0)
                throw;
            vb::Raise(vb::ErrNo::TypeMismatch, QStringLiteral("ช่อง \"%1\": %2").arg(BoxName(asked), e.description()));
        }
    };
    showPrintPlan(fill);
}
