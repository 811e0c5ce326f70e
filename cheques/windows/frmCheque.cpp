/*
 * Shows, edits, saves and prints cheque records. The constructor lays out the controls and
 * connects the events, and afterLoad then fills the template list and the company data. Typing an
 * amount or ticking the English box rewrites the words. Save goes through saveChecks, which makes
 * its tests before it changes a box. Print goes through printable to the free PrintCheque2, which
 * is given this window to call back, and printRequest gathers what is drawn. The list holds the
 * template choice and a hidden box its key: Save copies list to box, while moving between records
 * sets the list from the box.
 */
#include "cheques/windows/frmCheque.h"

#include "cheques/chequedata/ChequeAmountFit.h"
#include "cheques/chequedata/ChequeEntry.h"
#include "cheques/printing/PrintCheque.h"
#include "core/desktop/ControlHelpers.h"
#include "core/lookup/clsListView.h"
#include "core/lookup/clsMonthView.h"
#include "core/messagewindow/ErrorMessageDialog.h"
#include "core/globals/sysGlobal.h"
#include "core/text/ThaiDate.h"
#include "platform/ado/AdoConstants.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/Constants.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/MDIForm.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Date.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/MsgBox.h"

#include <limits>
#include <optional>

namespace {

const QString kChequeErrorTitle = QStringLiteral("พบข้อผิดพลาด");
// The coded refusals of Save.
const QString kAmountNotAboveZero = QStringLiteral("11083");
const QString kDateNoDate = QStringLiteral("11084");
const QString kNoTemplate = QStringLiteral("11085");
const QString kNoWords = QStringLiteral("11086");

// Step from one row to the next: a box is 315 high, so 105 stay free between two rows.
constexpr int kRow = 420;
constexpr int kChequeBoxHeight = 315;
constexpr int kChequeLabelHeight = 285;

// The id as the 16-bit number the item data is compared with; nothing
// when it is none (an empty text included).
std::optional<qint32> itemDataOf(const QString& id)
{
    // toInt clears `ok` for text that is no number or too large for an int, so the range test only
    // judges real numbers: "0012" gives 12, while "40000" and "" give nothing.
    bool ok = false;
    const int number = id.trimmed().toInt(&ok);
    if (!ok || number < std::numeric_limits<qint16>::min() || number > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return number;
}

// One body for both overloads of SelectItemData; any control with ListCount, ItemData and
// setListIndex will do.
template <class List>
void selectItemData(List& control, const QString& id)
{
    const std::optional<qint32> wanted = itemDataOf(id);
    if (!wanted) {
        // An empty list has no entry 0 to select, so it is left as it is.
        if (control.ListCount() > 0)
            control.setListIndex(0);
        return;
    }
    // The search stops at the first match, so of two entries with the same number the earlier one
    // is selected.
    for (int i = 0; i < control.ListCount(); ++i) {
        if (control.ItemData(i) == *wanted) {
            control.setListIndex(i);
            return;
        }
    }
}

QString today()
{
    // The same mask and the same FormatDateText call as for a day picked from the calendar, so
    // both ways of filling the date box write it alike.
    QString text = vb::Format(vb::Variant(vb::Today()), QStringLiteral("dd/mm/yyyy"));
    return FormatDateText(text, 4);
}

}  // namespace

frmCheque::frmCheque() : DataEntryForm(QStringLiteral("frmCheque"))
{
    // Adds the boxes first, because the refusal set up further down is tied to AmountBox by its
    // index.
    layOut();
    // The record.
    requiredBoxes = {PayeeBox, AmountBox};
    keyBoxes = {KeyBox};
    hasPrint = true;
    mapped.checkBoxes = &ChkField;
    mapped.comboBoxes = &CboField;
    mapped.buttons = &CmdField;
    // Events.
    txtFieldData.handle(&forms::TextBox::KeyPress, [](int, int& KeyAscii) { EnterAsTab(KeyAscii); });
    txtFieldData.handle(&forms::TextBox::Change, [this](int Index) { txtFieldData_Change(Index); });
    // An amount the chosen template's box cannot print is refused where it
    // is typed, as the window's other refused boxes are: the box keeps it
    // and the focus, its text selected, for the user to correct.
    refuseTypedTextShownBy(
        AmountBox, [this](const QString& text) { return oversizedAmountRefusal(text); },
        [](const QString& refusal) { vb::MsgBox(refusal, vb::vbOKOnly + vb::vbExclamation, kChequeErrorTitle); });
    ChkField.handle(&forms::CheckBox::Click, [this](int Index) { ChkField_Click(Index); });
    CmdField.handle(&forms::CommandButton::Click, [this](int Index) { CmdField_Click(Index); });
}

QString frmCheque::recordSource() const
{
    // The column order is the numbering of the Box enum: ChequeID is column 0 (KeyBox), ChequeBank
    // column 5 (TemplateBox) and ChequeNumber column 10 (NumberBox). A column moved or inserted
    // here needs the same change in the enum, or boxes show the wrong fields.
    return QStringLiteral("  SELECT ChequeID, ChequeDate, ChequePay, ChequeBearer, ChequeAmount, ChequeBank, "
                          "ChequePayee, ChequeCross,ChequeAmountText,ChequeAmountTextFont,ChequeNumber "
                          "  FROM Cheque   ORDER BY ChequeID ");
}

// --- layout -------------------------------------------------------------------------------

void frmCheque::labelledBox(int index, const QString& caption, int left, int top, int labelWidth, int boxWidth)
{
    forms::Label& label = lblName.add(index, Frame1);
    label.setCaption(caption);
    label.setTag(QStringLiteral("10038"));
    // The label sits 30 lower and is 30 less high than the box, so their bottoms meet, and it ends
    // 60 short of it. With left 240 and labelWidth 1560 the label runs from 240 to 1740 and the
    // box starts at 1800.
    label.Move(left, top + 30, labelWidth - 60, kChequeLabelHeight);
    txtFieldData.add(index, Frame1).Move(left + labelWidth, top, boxWidth, kChequeBoxHeight);
}

// Neither control gets a position, as neither is shown. The index is that of a column which the
// user sets through the check box of the same index.
void frmCheque::hiddenBox(int index, const QString& caption)
{
    forms::Label& label = lblName.add(index, Frame1);
    label.setCaption(caption);
    label.setTag(QStringLiteral("10038"));
    label.setVisible(false);
    txtFieldData.add(index, Frame1).setVisible(false);
}

void frmCheque::layOut()
{
    setMDIChild(true);
    setBorderStyle(forms::vbFixedSingle);
    setMinButton(false);
    setMaxButton(false);
    // The window gets its size before anything is placed, because the frame and the note take
    // their widths from ScaleWidth().
    Move(0, 0, 9300, 5000);
    const int frameTop = layTitleBand(QStringLiteral(" รายการพิมพ์เช็ค")) + 60;
    Frame1.Move(60, frameTop, ScaleWidth() - 120, 3240);

    // Each `top += kRow` begins a row, so the rows stand at 300, 720, 1140, 1560, 1980 and 2400
    // inside the frame. The last one ends at 2715, within the frame's height of 3240; a further
    // row would end at 3135.
    int top = 300;
    labelledBox(KeyBox, QStringLiteral("รหัสการพิมพ์"), 240, top, 1560, 1215);
    box(KeyBox).setAlignment(forms::vbCenter);
    labelledBox(DateBox, QStringLiteral("วันที่เช็ค"), 4560, top, 1200, 1455);
    box(DateBox).setAlignment(forms::vbCenter);
    CmdField.add(CalendarButton, Frame1).Move(7245, top, 375, kChequeBoxHeight);
    CmdField(CalendarButton).setCaption(QStringLiteral("..."));

    top += kRow;
    // Laid by hand instead of through labelledBox: the list is what the user sees, and the text
    // box of this index only carries the key.
    forms::Label& templateLabel = lblName.add(TemplateBox, Frame1);
    templateLabel.setCaption(QStringLiteral("เลือกแบบเช็ค"));
    templateLabel.setTag(QStringLiteral("10038"));
    templateLabel.Move(240, top + 30, 1500, kChequeLabelHeight);
    CboField.add(TemplateBox, Frame1).Move(1800, top, 2700, kChequeBoxHeight);
    // This style takes no typed text, so the choice is either a loaded entry or none, which
    // ListIndex reports as a negative number.
    CboField(TemplateBox).setStyle(forms::vbComboDropdownList);
    txtFieldData.add(TemplateBox, Frame1).setVisible(false);
    labelledBox(NumberBox, QStringLiteral("เลขที่เช็ค"), 4560, top, 1200, 1830);

    top += kRow;
    labelledBox(PayeeBox, QStringLiteral("เช็คสั่งจ่าย"), 240, top, 1560, 5445);
    CmdField.add(PayeeListButton, Frame1).Move(7245, top, 375, kChequeBoxHeight);
    CmdField(PayeeListButton).setCaption(QStringLiteral("..."));

    top += kRow;
    labelledBox(AmountBox, QStringLiteral("จำนวนเงิน"), 240, top, 1560, 2100);
    box(AmountBox).setAlignment(forms::vbRightJustify);
    // The box shows 1234.5 as 1,234.50, so code that reads its text has to cope with the thousands
    // separators.
    box(AmountBox).setDataFormat(QStringLiteral("#,##0.00"));
    lblBaht.setCaption(QStringLiteral("บาท"));
    lblBaht.Move(3960, top + 30, 420, kChequeLabelHeight);
    ChkField.add(EnglishBox, Frame1).setCaption(QStringLiteral("ภาษาอังกฤษ"));
    ChkField(EnglishBox).Move(5760, top, 1860, kChequeBoxHeight);

    top += kRow;
    labelledBox(WordsBox, QStringLiteral("เงินตัวอักษร "), 240, top, 1560, 5820);
    box(WordsBox).setAlignment(forms::vbCenter);

    top += kRow;
    ChkField.add(BearerBox, Frame1).setCaption(QStringLiteral("ขีดค่าหรือผู้ถือ"));
    ChkField(BearerBox).Move(1800, top, 1860, kChequeBoxHeight);
    ChkField.add(PayeeOnlyBox, Frame1).setCaption(QStringLiteral("A/C PAYEE ONLY"));
    ChkField(PayeeOnlyBox).Move(3780, top, 1860, kChequeBoxHeight);
    ChkField.add(CrossBox, Frame1).setCaption(QStringLiteral("ขีดคร่อม"));
    ChkField(CrossBox).Move(5760, top, 1860, kChequeBoxHeight);

    hiddenBox(BearerBox, QStringLiteral("หรือผู้ถือ"));
    hiddenBox(PayeeOnlyBox, QStringLiteral("A/C PAYEE ONLY"));
    hiddenBox(CrossBox, QStringLiteral("ขีดคร่อม"));
    hiddenBox(EnglishBox, QStringLiteral("Font"));

    lblNote.setCaption(QStringLiteral(
        "หมายเหตุ : การใช้งานครั้งแรกให้สร้างแบบเช็คและตั้งค่าเครื่องพิมพ์ที่ใช้พิมพ์เช็คก่อน"));
    // Red: the lowest byte of a colour value is its red part.
    lblNote.setForeColor(0x000000FF);
    lblNote.Move(180, Frame1.Top() + Frame1.Height() + 120, ScaleWidth() - 360, kChequeLabelHeight);
}

// --- load ---------------------------------------------------------------------------------

void frmCheque::afterLoad()
{
    // Without a registered main window the form keeps the icon it has.
    if (const forms::MDIForm* main = forms::FormRegistry::instance().mdiForm())
        setIcon(main->Icon());
    loadBankList();
    loadCompanyChequeLogo();
}

void frmCheque::loadBankList()
{
    forms::ComboBox& list = CboField(TemplateBox);
    ado::Recordset rs;
    rs.Open(QStringLiteral("select BankID, BankName from Bank order by BankID"), *gConnection, ado::adOpenStatic,
            ado::adLockOptimistic);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        list.AddItem(vb::TextOf(rs.Fields(QStringLiteral("BankName")).Value()));
        // The key is held as a number, "0007" as 7, and formatted back to four digits where the
        // template is loaded or saved. An id that is no 16-bit number is entered as 0.
        const std::optional<qint32> id = itemDataOf(vb::TextOf(rs.Fields(QStringLiteral("BankID")).Value()));
        list.setItemData(list.NewIndex(), id.value_or(0));
    }
    rs.Close();
    // The entry for the key in the hidden box can only be selected once the list is filled.
    SelectItemData(list, box(TemplateBox).Text());
}

void frmCheque::SelectItemData(forms::ComboBox& control, const QString& id)
{
    selectItemData(control, id);
}

void frmCheque::SelectItemData(forms::ListBox& control, const QString& id)
{
    selectItemData(control, id);
}

// --- the words ----------------------------------------------------------------------------

void frmCheque::setThaiAmountText()
{
    box(WordsBox).setText(cheque::AmountWords(box(AmountBox).Text(), false));
}

void frmCheque::setEngAmountText()
{
    box(WordsBox).setText(cheque::AmountWords(box(AmountBox).Text(), true));
}

void frmCheque::txtFieldData_Change(int Index)
{
    // Showing another record changes the amount box too; outside adding and editing the stored
    // words must stay as they are.
    if (Index != AmountBox || !isAddEdit())
        return;
    // Text that is no amount yet (being typed) leaves the words.
    if (!cheque::ReadAmount(box(AmountBox).Text()))
        return;
    if (ChkField(EnglishBox).Value() == 1)
        setEngAmountText();
    else
        setThaiAmountText();
}

void frmCheque::ChkField_Click(int Index)
{
    if (Index == EnglishBox) {
        // As for a changed amount: the words are rewritten only while the cheque is being added or
        // edited.
        if (!isAddEdit())
            return;
        if (ChkField(EnglishBox).Value() == 1)
            setEngAmountText();
        else
            setThaiAmountText();
    } else if (Index == PayeeOnlyBox) {
        // Not limited to adding and editing; the rule itself decides whether the crossing box may
        // be used.
        applyPayeeOnlyRule();
    }
}

void frmCheque::applyPayeeOnlyRule()
{
    forms::CheckBox& cross = ChkField(CrossBox);
    // While the payee-only box is ticked, the crossing is ticked and locked, so it cannot be taken
    // off alone. Unticking clears the crossing instead of restoring what it was before, and leaves
    // it open to change only while adding or editing.
    if (ChkField(PayeeOnlyBox).Value() == 1) {
        cross.setValue(1);
        cross.setEnabled(false);
    } else {
        cross.setValue(0);
        cross.setEnabled(isAddEdit());
    }
}

// --- the two buttons ----------------------------------------------------------------------

void frmCheque::CmdField_Click(int Index)
{
    if (Index == PayeeListButton) {
        clsListView list;
        list.setTitle(QStringLiteral("ข้อมูลรายชื่อผู้ที่เคยออกเช็คให้"));
        list.AssignCon(gConnectionString);
        list.Header_Name = QStringLiteral(" ชื่อผู้รับเช็ค:4760");
        list.setColumnID(QStringLiteral("ChequePay"));
        list.setColumnName(QStringLiteral("ChequePay"));
        // `distinct` lists a payee once, however many cheques were written to that name.
        list.AssignSQL(QStringLiteral("SELECT  distinct ChequePay from Cheque ORDER BY ChequePay"));
        list.Initialize();
        const QString picked = list.GetCode();
        // An empty code leaves the payee as typed so far.
        if (!picked.isEmpty())
            box(PayeeBox).setText(picked);
    } else if (Index == CalendarButton) {
        clsMonthView picker;
        // The calendar opens at the present day, not at the date in the box. An empty result
        // leaves the box unchanged.
        picker.SetDate(vb::Variant(vb::Now()));
        const vb::Variant picked = picker.GetDate();
        if (picked.isEmpty())
            return;
        QString text = vb::Format(picked, QStringLiteral("dd/mm/yyyy"));
        box(DateBox).setText(FormatDateText(text, 4));
    }
}

// --- toolbar ------------------------------------------------------------------------------

bool frmCheque::beforeToolbarAction(RecordAction action)
{
    // Only Save is checked here. Print has its own checks in printable, which PrintCheque2 runs
    // once the toolbar action has been done.
    switch (action) {
    case RecordAction::Save:
        return saveChecks();
    default:
        return true;
    }
}

bool frmCheque::saveChecks()
{
    // Each check returns at its first failure, so a cheque with neither payee nor amount gets the
    // message about the payee alone.
    if (box(PayeeBox).Text().isEmpty()) {
        vb::MsgBox(QStringLiteral("กรุณา ใส่ชื่อผู้รับเงิน"), vb::vbOKOnly + vb::vbExclamation, kChequeErrorTitle);
        return false;
    }
    if (box(AmountBox).Text().isEmpty()) {
        vb::MsgBox(QStringLiteral("กรุณา ใส่จำนวนเงิน"), vb::vbOKOnly + vb::vbExclamation, kChequeErrorTitle);
        return false;
    }
    const std::optional<Money> amount = cheque::ChequeAmount(box(AmountBox).Text());
    if (!amount) {
        ShowMessage(kAmountNotAboveZero);
        return false;
    }
    // The result is both the proof that the text is a date and its padded form; it is held here
    // and written to the box only after the remaining checks.
    const std::optional<QString> date = cheque::StoredDate(box(DateBox).Text());
    if (!date) {
        ShowMessage(kDateNoDate);
        return false;
    }
    forms::ComboBox& templates = CboField(TemplateBox);
    if (templates.ListIndex() < 0) {
        ShowMessage(kNoTemplate);
        return false;
    }
    // A template that cannot be loaded gives nothing to measure the amount against, so this check
    // is then passed over.
    if (const std::optional<ChequeTemplate> chosen = chosenTemplate(); chosen && !amountFits(*chosen))
        return false;
    // Only now is anything written into the boxes: a refusal leaves them
    // as they were typed.
    box(TemplateBox).setText(vb::Format(vb::Variant(templates.ItemData(templates.ListIndex())),
                                        QStringLiteral("0000")));
    box(DateBox).setText(*date);
    // Words are filled in only where WordsNeedFilling asks for it, in the language of the English
    // tick; other wording, typed by hand or not, is kept.
    if (cheque::WordsNeedFilling(box(WordsBox).Text()))
        box(WordsBox).setText(cheque::AmountWords(box(AmountBox).Text(), ChkField(EnglishBox).Value() == 1));
    // A new cheque takes the key that is free now: another installation may
    // have saved one since Add.
    if (PrimaryCLS->mode() == RecordMode::Adding) {
        // The key is formatted before it is compared, because the box holds it as four-digit text.
        const QString key = vb::Format(PrimaryCLS->getNewKey(QStringLiteral("ChequeID")), QStringLiteral("0000"));
        if (box(KeyBox).Text() != key)
            box(KeyBox).setText(key);
    }
    return true;
}

void frmCheque::afterToolbarAction(RecordAction action, bool done)
{
    // An action that was not carried out has nothing to follow it.
    if (!done)
        return;
    switch (action) {
    case RecordAction::Print:
        PrintCheque2();
        break;
    case RecordAction::Edit:
        // applyPayeeOnlyRule is not used here: its unticked branch would clear the crossing of a
        // stored cheque that is crossed without being payee-only.
        if (ChkField(PayeeOnlyBox).Value() == 1) {
            ChkField(CrossBox).setEnabled(false);
            ChkField(CrossBox).setValue(1);
        } else {
            ChkField(CrossBox).setEnabled(true);
        }
        break;
    case RecordAction::Add:
        afterAdd();
        break;
    case RecordAction::Cancel:
    case RecordAction::Delete:
    case RecordAction::FirstRecord:
    case RecordAction::PreviousRecord:
    case RecordAction::NextRecord:
    case RecordAction::LastRecord:
        // Each of these can leave a different record in the boxes, so the list has to be selected
        // again from the key box.
        showStoredTemplate();
        break;
    // After Save the list and the key box already agree, since saveChecks wrote the box from the
    // list.
    case RecordAction::Save:
    case RecordAction::Search:
    case RecordAction::Exit:
        break;
    }
}

void frmCheque::afterAdd()
{
    // A provisional key for the user to see; saveChecks asks for it again when the new cheque is
    // saved.
    box(KeyBox).setText(vb::Format(PrimaryCLS->getNewKey(QStringLiteral("ChequeID")), QStringLiteral("0000")));
    try {
        box(PayeeBox).SetFocus();
        box(PayeeBox).setSelStart(0);
        // The whole payee is selected, so the first key typed replaces it.
        box(PayeeBox).setSelLength(box(PayeeBox).Text().size());
    } catch (const vb::Error&) {
        // A window not shown yet takes no focus.
    }
    box(DateBox).setText(today());
    box(KeyBox).setEnabled(false);
    ChkField(BearerBox).setValue(0);
    ChkField(PayeeOnlyBox).setValue(0);
    // Cleared after the payee-only tick, whose rule also writes to the crossing, so that it ends
    // unticked either way.
    ChkField(CrossBox).setValue(0);
}

void frmCheque::showStoredTemplate()
{
    SelectItemData(CboField(TemplateBox), box(TemplateBox).Text());
}

// --- printing -----------------------------------------------------------------------------

void frmCheque::loadCompanyChequeLogo()
{
    // The leading :: is needed: without it the name means this member function, not the free one
    // that reads the data.
    const CompanyChequeLogo company = ::loadCompanyChequeLogo();
    companyName = company.companyName;
    chequeLogoFile = company.chequeLogoFile;
}

ChequePrintOutcome frmCheque::PrintCheque2()
{
    if (!printable())
        return ChequePrintOutcome::Refused;
    return ::PrintCheque2(box(TemplateBox).Text(), *this, this);
}

// Measures the amount against the template of the key box, the one PrintCheque2 prints with,
// whereas saveChecks measures against the choice in the list.
bool frmCheque::printable()
{
    // A row stored before these checks were made may lack what Save now
    // asks for: it is not printed until it is edited and saved again.
    if (!cheque::ChequeAmount(box(AmountBox).Text())) {
        ShowMessage(kAmountNotAboveZero);
        return false;
    }
    const QString date = box(DateBox).Text();
    // An optional without a value differs from any text, so this one comparison refuses both a
    // text that is no date and a real date that is not in its stored, padded form.
    if (cheque::StoredDate(date) != date) {
        ShowMessage(kDateNoDate);
        return false;
    }
    // Unlike Save, printing does not fill in missing words; it refuses and leaves the record
    // untouched.
    if (cheque::WordsNeedFilling(box(WordsBox).Text())) {
        ShowMessage(kNoWords);
        return false;
    }
    // A template that cannot be loaded is told as the print loads it.
    if (const std::optional<ChequeTemplate> stored = loadChequeTemplate(box(TemplateBox).Text());
        stored && !amountFits(*stored))
        return false;
    return true;
}

std::optional<ChequeTemplate> frmCheque::chosenTemplate() const
{
    // Reads the list and not the key box, which takes over a new choice only at Save.
    const forms::ComboBox& templates = CboField(TemplateBox);
    if (templates.ListIndex() < 0)
        return std::nullopt;
    return loadChequeTemplate(
        vb::Format(vb::Variant(templates.ItemData(templates.ListIndex())), QStringLiteral("0000")));
}

bool frmCheque::amountFits(const ChequeTemplate& chosen)
{
    // An empty refusal means that the amount fits; otherwise the text is the message to show.
    const QString refusal = cheque::OversizedAmountRefusal(chosen, box(AmountBox).Text(), printedAmountWidth);
    if (refusal.isEmpty())
        return true;
    vb::MsgBox(refusal, vb::vbOKOnly + vb::vbExclamation, kChequeErrorTitle);
    return false;
}

QString frmCheque::oversizedAmountRefusal(const QString& amount) const
{
    // Returns the message without showing it, because the refusal set up in the constructor does
    // that. Without a loaded template the empty text lets the amount stand.
    const std::optional<ChequeTemplate> chosen = chosenTemplate();
    return chosen ? cheque::OversizedAmountRefusal(*chosen, amount, printedAmountWidth) : QString();
}

void frmCheque::templateLoaded(const ChequeTemplate& loaded)
{
    // Kept for printRequest, which copies both into the request; they have to be set before the
    // cheque is drawn.
    templateLogoType = loaded.logoType;
    templateCompanyStatus = loaded.companyStatus;
}

ChequePrintRequest frmCheque::printRequest() const
{
    const auto text = [this](int index) { return txtFieldData(index).Text(); };
    // Joins the boxes and ticks as they are now, the marks of the template loaded last and the
    // company name read when the window loaded. A company renamed since then appears only after
    // the window is loaded again.
    ChequePrintRequest request;
    request.dateText = text(DateBox);
    request.payText = text(PayeeBox);
    request.amountText = text(AmountBox);
    request.wordsText = text(WordsBox);
    request.marks.bearerStruck = ChkField(BearerBox).Value() == 1;
    request.marks.payeeOnly = ChkField(PayeeOnlyBox).Value() == 1;
    request.marks.crossed = ChkField(CrossBox).Value() == 1;
    request.templateLogoType = templateLogoType;
    request.templateCompanyStatus = templateCompanyStatus;
    request.companyName = companyName;
    request.logoPath = gChequeLogoPath;
    return request;
}

// Builds a new request at each call and passes it to the free function of the same name, which the
// leading :: selects.
void frmCheque::DoPrintReal(printer::Printer& printer, const PrinterMargins& margins, float dateFormatType)
{
    ::DoPrintReal(printer, margins, dateFormatType, printRequest());
}
