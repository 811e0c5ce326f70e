/*
 * Runs the certificate entry window on top of DataEntryForm, which calls the hooks here around
 * loading, toolbar actions and the display of a record. The entry boxes hold the record's fields,
 * while the withheld taxes sit in boxes of their own and travel by book and number (currentBook,
 * currentNumber). A save passes through saveChecks, which keeps the taxes and key in m_save;
 * writeRowsAfterRecord writes them and afterSave ends the save. Flags such as isSyncingPayeeCombo
 * and fundChecksActive mark changes made by code, because setting a control also runs its change
 * handler.
 */
#include "withholding/certificatewindows/frmBiNaTiJai5.h"

#include "core/desktop/ControlHelpers.h"
#include "core/messagewindow/ErrorMessageDialog.h"
#include "core/globals/sysGlobal.h"
#include "core/returns/PayeeAddressFit.h"
#include "core/text/ThaiDate.h"
#include "core/values/UnsignedAmount.h"
#include "core/values/modGen_Func.h"
#include "core/data/sysQueries.h"
#include "platform/ado/AdoConstants.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MDIForm.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Date.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/MsgBox.h"
#include "platform/vb/ScopedFlag.h"
#include "withholding/certificates/CertificateAmounts.h"
#include "withholding/certificates/CertificateOptions.h"
#include "withholding/certificates/CertificatePrintData.h"
#include "withholding/certificates/CertificateSaveRules.h"
#include "withholding/certificates/CertificateAmountFit.h"
#include "withholding/certificates/CertificateRows.h"
#include "withholding/certificates/WithheldTaxStore.h"
#include "withholding/certificatewindows/CertificateWindowSteps.h"
#include "withholding/certificatewindows/frmBiNaTiJai5TaxAndPrint.h"
#include "withholding/certificatewindows/frmPrintNaTiJai.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// The texts of a row of flag boxes, and the row set from texts.
template <size_t N>
std::vector<QString> boxTexts(forms::ControlArray<forms::TextBox>& boxes, const std::array<int, N>& indexes)
{
    std::vector<QString> texts;
    for (int box : indexes)
        texts.push_back(boxes(box).Text());
    return texts;
}

// Reads one text for each index without checking the size, so texts must hold at least N entries;
// the callers ask FlagsOfOption for exactly as many as there are boxes.
template <size_t N>
void setBoxTexts(forms::ControlArray<forms::TextBox>& boxes, const std::array<int, N>& indexes,
                 const std::vector<QString>& texts)
{
    for (size_t i = 0; i < N; ++i)
        boxes(indexes[i]).setText(texts[i]);
}

}  // namespace


using certificate::IncomeRows;
using certificatewindow::step;

frmBiNaTiJai5::frmBiNaTiJai5() : DataEntryForm(QStringLiteral("frmBiNaTiJai5"))
{
    layOut();
    // The record.
    requiredBoxes = {certificate::BookBox, certificate::NumberBox, certificate::CreateDateBox};
    keyBoxes = {certificate::BookBox, certificate::NumberBox};
    countBoxes.assign(certificate::kCountBoxes.begin(), certificate::kCountBoxes.end());
    txtFieldData(certificate::CreateDateBox).setDataFormat(QStringLiteral("dd/MM/yyyy"));
    // Events.
    txtFieldData.handle(&forms::TextBox::Change, [this](int Index) { txtFieldData_Change(Index); });
    txtFieldData.handle(&forms::Control::LostFocus, [this](int Index) { txtFieldData_LostFocus(Index); });
    txtFieldData.handle(&forms::Control::KeyPress, [this](int Index, int& KeyAscii) {
        txtFieldData_KeyPress(Index, KeyAscii);
    });
    txtHarkWi.handle(&forms::Control::LostFocus, [this](int Index) { txtHarkWi_LostFocus(Index); });
    txtFieldData.handle(&forms::Control::GotFocus, [this](int Index) {
        // The lookup finds rate boxes too, so the box is compared with the row's amount box. Only
        // paid amounts and fund amounts are remembered on entry, as these are the ones a refusal
        // may have to put back.
        const IncomeRow* row = certificate::RowOfRateOrAmountBox(Index);
        if ((row && row->amountBox == Index) || !certificate::FundAmountName(Index).isEmpty())
            amountBoxEntered(txtFieldData(Index));
    });
    txtHarkWi.handle(&forms::Control::GotFocus, [this](int Index) { amountBoxEntered(txtHarkWi(Index)); });
    cmdListCompType.handle(&forms::Control::Click, [this](int Index) { cmdListCompType_Click(Index); });
    DataCombo1.Change = [this] { DataCombo1_Change(); };
    DataCombo2.Change = [this] { DataCombo2_Change(); };
    // Enter with a payee moves on, as in the boxes (the empty list opens).
    DataCombo2.KeyPress = [](int& KeyAscii) { EnterAsTab(KeyAscii); };
    Check_PSP.Click = [this] { Check_PSP_Click(); };
    Check_SLC.Click = [this] { Check_SLC_Click(); };
    SSTab1.Click = [this](int PreviousTab) { SSTab1_Click(PreviousTab); };
    // A payee's address the attachment of the chosen return (PND3 or PND53)
    // cannot print on its line is refused as typed.
    refuseTypedText(certificate::PayeeAddressBox, [this](const QString& text) {
        // With neither of the two returns chosen there is no attachment line to fit, so the
        // address passes.
        if (!Option5.Value() && !Option7.Value())
            return QString();
        return returns::PayeeAddressRefusal(Option7.Value() ? returns::PayeeReturn::Pnd53 : returns::PayeeReturn::Pnd3,
                                            boxCaption(certificate::PayeeAddressBox), text);
    });
}

frmBiNaTiJai5::~frmBiNaTiJai5() = default;

// The order of the columns matters: returnsLeftBy takes a column's position in this record set as
// the index of its entry box, so a column put in or moved shifts the boxes after it. Joining '' to
// the key turns a Null into an empty text before Val reads it. Sorting by value puts book 9 before
// book 10, which a text order would reverse.
QString frmBiNaTiJai5::recordSource() const
{
    // By the number of the book, then of the certificate; a book or number
    // that is no number (or none) reads as 0: every stored certificate is
    // listed.
    return QStringLiteral(
        "SELECT BOOK_NUMBER, NUMBER , PUHARK_NAME  ,PUHARK_VATID, PUHARK_ADDRESS,  PUTUKHARK_NAME,PUTUKHARK_VATID,"
        "PUTUKHARK_CARDID ,PUTUKHARK_ADDRESS  ,ORDER_IN_BI  ,  P1 , P1S, P2, P2S,  P3 , P3S , P53 , TYPE1_DATE , "
        "TYPE2_DATE, TYPE3_DATE, TYPE4_1_DATE,  TYPE4_2_1_1_DATE, TYPE4_2_1_2_DATE, TYPE4_2_1_3_DATE, "
        "TYPE4_2_1_4_DATE , TYPE4_2_1_4_DETAIL , TYPE4_2_2_DATE, TYPE4_2_3_DATE, TYPE5_1_DATE ,TYPE5_2_DATE, "
        "TYPE5_3_DATE, TYPE5_4_DATE , TYPE5_5_DATE , TYPE5_6_DATE, TYPE5_7_DATE, TYPE5_8_DATE, TYPE6_DATE ,"
        "TYPE6_detail, TYPE1_RATE , TYPE2_RATE, TYPE3_RATE, TYPE4_1_RATE,  TYPE4_2_1_1_RATE, TYPE4_2_1_2_RATE, "
        "TYPE4_2_1_3_RATE, TYPE4_2_1_4_RATE,  TYPE4_2_2_RATE, TYPE4_2_3_RATE, TYPE5_1_RATE ,TYPE5_2_RATE, "
        "TYPE5_3_RATE, TYPE5_4_RATE , TYPE5_5_RATE , TYPE5_6_RATE, TYPE5_7_RATE, TYPE5_8_RATE, TYPE6_RATE, "
        "TYPE1_AMOUNT , TYPE2_AMOUNT , TYPE3_AMOUNT , TYPE4_1_AMOUNT ,  TYPE4_2_1_1_AMOUNT , TYPE4_2_1_2_AMOUNT , "
        "TYPE4_2_1_3_AMOUNT , TYPE4_2_1_4_AMOUNT ,  TYPE4_2_2_AMOUNT, TYPE4_2_3_AMOUNT , TYPE5_1_AMOUNT  ,"
        "TYPE5_2_AMOUNT , TYPE5_3_AMOUNT , TYPE5_4_AMOUNT  , TYPE5_5_AMOUNT  , TYPE5_6_AMOUNT , TYPE5_7_AMOUNT , "
        "TYPE5_8_AMOUNT , TYPE6_AMOUNT,  PASETYPE1, PASETYPE2 , PASETYPE3  ,PASETYPE4 , PASETYPE4_DETAIL , "
        "CREATE_DATE, P54 , DOTRAN_NAME  ,DOTRAN_VATID, DOTRAN_ADDRESS, PSP_ID, PSP_AMOUNT, SLC_BANK, SLC_ID, "
        "SLC_AMOUNT,USE_PSP,USE_SLC  FROM BIHARKNATIJAI  ORDER BY  val(BOOK_NUMBER & ''), val(NUMBER & '')");
}

// --- load ---------------------------------------------------------------------------------

void frmBiNaTiJai5::beforeLoad()
{
    Adodc1.setConnectionString(GetConnectionString());
    Adodc1.setRecordSource(QStringLiteral("select * from DOTRAN"));
    Adodc2.setConnectionString(GetConnectionString());
    Adodc2.setRecordSource(QStringLiteral("select * from PUTUKHARK order by PUTUKHARK_NAME"));
    Adodc2.Refresh();
    DataCombo1.setListField(QStringLiteral("DOTRAN_NAME"));
    DataCombo1.setRowSource(&Adodc1);
    DataCombo2.setListField(QStringLiteral("PUTUKHARK_NAME"));
    DataCombo2.setRowSource(&Adodc2);
    if (const forms::MDIForm* main = forms::FormRegistry::instance().mdiForm())
        setIcon(main->Icon());
    // Down while the record loads; afterLoad raises it once the certificate is shown.
    // showFundChecks and txtFieldData_Change lower it in the same way around the ticks they set
    // from the record.
    fundChecksActive = false;
}

void frmBiNaTiJai5::afterLoad()
{
    // The entry opens closed (setEnableControl); the stored taxes and the
    // totals they make follow when the controller shows the first
    // certificate (recordShown).
    ShowCurrentCertificate();
    fundChecksActive = true;
    txtFieldData(certificate::NumberBox).setMaxLength(4);
}

// Search results count as editing too, since they are stored certificates; saveEntry takes the
// opposite of this as isNew. Without a controller the mode is taken as Browse, which gives false.
bool frmBiNaTiJai5::isEditing() const
{
    const RecordMode mode = PrimaryCLS ? PrimaryCLS->mode() : RecordMode::Browse;
    return mode == RecordMode::Editing || mode == RecordMode::SearchResults;
}

// The negative and size refusals ask this, because criteria may be texts that a certificate could
// not hold.
bool frmBiNaTiJai5::isSearching() const
{
    return PrimaryCLS && PrimaryCLS->mode() == RecordMode::SearchCriteria;
}

// With no record the lists, options and totals stay as they are. The stored taxes are not read
// here; showStoredCertificate does that.
void frmBiNaTiJai5::ShowCurrentCertificate()
{
    if (PrimaryCLS->RecordCount() <= 0)
        return;
    {
        // Up while the text is set, so the list's change can be told from a choice by the user. A
        // vb::Error from the list is swallowed by step, and the rest of the certificate still
        // shows.
        const vb::ScopedFlag syncingAgent(isSyncingAgentCombo);
        step([this] { DataCombo1.setText(txtFieldData(certificate::AgentNameBox).Text()); });
    }
    {
        const vb::ScopedFlag syncingPayee(isSyncingPayeeCombo);
        step([this] { DataCombo2.setText(txtFieldData(certificate::PayeeNameBox).Text()); });
    }
    ShowPayTypeFlags();
    ShowFormTypeFlags();
    CalcCertificateTotals();
}

void frmBiNaTiJai5::EnableCertificateEntry()
{
    DataCombo1.setEnabled(true);
    DataCombo2.setEnabled(true);
    // Frame10 and Frame11 are not opened here. DisableCertificateEntry closes them with the rest,
    // and afterAdd closes them when it clears the two fund ticks.
    for (forms::Frame* f : {&Frame1, &Frame2, &Frame3, &Frame4, &Frame5, &Frame6, &Frame7, &Frame8, &Frame9})
        f->setEnabled(true);
    Check_PSP.setEnabled(true);
    Check_SLC.setEnabled(true);
    // The lists are read again; the names they show stay.
    const vb::ScopedFlag syncingAgent(isSyncingAgentCombo);
    const vb::ScopedFlag syncingPayee(isSyncingPayeeCombo);
    // Each list is read in a step of its own, so that a failure of the first does not keep the
    // second from being read.
    step([this] { Adodc1.Refresh(); });
    step([this] { Adodc2.Refresh(); });
}

void frmBiNaTiJai5::setEnableControl(bool enabled)
{
    if (enabled)
        EnableCertificateEntry();
    else
        DisableCertificateEntry();
}

void frmBiNaTiJai5::DisableCertificateEntry()
{
    DataCombo1.setEnabled(false);
    DataCombo2.setEnabled(false);
    for (forms::Frame* f : {&Frame1, &Frame2, &Frame3, &Frame4, &Frame5, &Frame6, &Frame7, &Frame8, &Frame9,
                            &Frame10, &Frame11})
        f->setEnabled(false);
    Check_PSP.setEnabled(false);
    Check_SLC.setEnabled(false);
}

// OptionOfFlags gives a position counted from 0 in this array. The order must match the one
// StoreFormTypeFlags passes to ChosenOption, or a certificate would come back with another form
// type than it was saved with.
void frmBiNaTiJai5::ShowFormTypeFlags()
{
    forms::OptionButton* options[] = {&Option1, &Option2, &Option3, &Option4,
                                      &Option5, &Option6, &Option7, &Option12};
    options[certificate::OptionOfFlags(boxTexts(txtFieldData, certificate::kFormFlagBoxes), 8)]->setValue(true);
}

// The same pairing with StorePayTypeFlags: four options, with Option11 at position 3.
void frmBiNaTiJai5::ShowPayTypeFlags()
{
    forms::OptionButton* options[] = {&Option8, &Option9, &Option10, &Option11};
    options[certificate::OptionOfFlags(boxTexts(txtFieldData, certificate::kPayTypeBoxes), 4)]->setValue(true);
}

// --- toolbar ------------------------------------------------------------------------------

bool frmBiNaTiJai5::beforeToolbarAction(RecordAction action)
{
    if (action == RecordAction::Add)
        return addStep();
    if (action == RecordAction::Delete)
        return mayLeaveReturns(RecordAction::Delete);
    if (action != RecordAction::Save)
        return true;
    // Made before the checks because saveChecks puts the taxes and the key into it. Each attempt
    // starts with a new one, so nothing is carried over from a save that was refused.
    m_save = std::make_unique<SaveInProgress>();
    // A save that stops at a check, or fails in one, ends here; one whose
    // checks passed ends after the controller's write (afterSave).
    struct EndUnlessChecked {
        std::unique_ptr<SaveInProgress>& save;
        ~EndUnlessChecked()
        {
            if (save && !save->checked)
                save.reset();
        }
    } end{m_save};
    // The result is worked out before end is destroyed, so its destructor already sees the checked
    // flag that saveChecks sets on success and leaves m_save to the write.
    return saveChecks();
}

void frmBiNaTiJai5::afterToolbarAction(RecordAction action, bool done)
{
    // The certificate shown, the entry and the tax boxes follow the
    // controller (recordShown, setEnableControl, editingChanged); what is
    // left are the steps of Add, Save and Print.
    if (action == RecordAction::Add && done)
        afterAdd();
    else if (action == RecordAction::Save)
        afterSave(done);
    else if (action == RecordAction::Print)
        PrintCertificate();
}

void frmBiNaTiJai5::recordShown()
{
    // The blank record of an add or of the criteria is no stored
    // certificate; the one a save has just written keeps what was typed,
    // which is what it wrote.
    const RecordMode mode = PrimaryCLS->mode();
    // Only Browse and SearchResults show a stored certificate, so in the other modes the current
    // key and the tax boxes are left alone.
    if (isSaving() || (mode != RecordMode::Browse && mode != RecordMode::SearchResults))
        return;
    showStoredCertificate();
    showFundChecks();
}

void frmBiNaTiJai5::editingChanged(bool editing)
{
    EnableTaxBoxes(editing);
}

// The key is taken from the boxes first, because LoadWithheldTax reads by it. The totals come
// last, since they add up the taxes just loaded.
void frmBiNaTiJai5::showStoredCertificate()
{
    currentNumber = txtFieldData(certificate::NumberBox).Text();
    currentBook = txtFieldData(certificate::BookBox).Text();
    LoadWithheldTax();
    ShowPayTypeFlags();
    ShowFormTypeFlags();
    CalcCertificateTotals();
}

// Lets an add begin only when tax rates are there. A failed read and a lack of rates have messages
// of their own, and both return false, which ends the add before the blank record is made.
bool frmBiNaTiJai5::addStep()
{
    bool hasRates = false;
    try {
        hasRates = HasTaxRates();
    } catch (const vb::Error& e) {
        vb::MsgBox(QStringLiteral("อ่านข้อมูลอัตราภาษีไม่ได้: ") + e.description(), vb::vbOKOnly + vb::vbCritical,
                   ErrorTitle);
        return false;
    }
    if (!hasRates) {
        vb::MsgBox(QStringLiteral("ไม่พบข้อมูลอัตราภาษี ,กรุณาใส่ข้อมูลอัตราภาษี  ที่หน้ารายละเอียดภาษี"),
                   vb::vbOKOnly + vb::vbCritical, ErrorTitle);
        return false;
    }
    return true;
}

// Reads the book box, so the book must be filled in first. The number is padded to three digits: 7
// becomes 007, while 1234 keeps its four.
QString frmBiNaTiJai5::proposedNumber()
{
    return vb::Format(PrimaryCLS->getNewKeyNatiJai(txtFieldData(certificate::BookBox).Text()), QStringLiteral("000"));
}

// Fills the blank record in a fixed order: the book before the number, which is proposed from it,
// and the current key only after both. Setting boxes here runs their change handlers, as typing
// would.
void frmBiNaTiJai5::afterAdd()
{
    // The entry and the tax boxes are open already.
    getCompanyData();                                                          // A2
    {
        const vb::ScopedFlag syncingAgent(isSyncingAgentCombo);
        step([this] { DataCombo1.setText(QString()); });
    }
    txtFieldData(certificate::BookBox).setText(vb::TextOf(PrimaryCLS->getNewBook()));  // A4
    txtFieldData(certificate::NumberBox).setText(proposedNumber());            // A5
    QString today = vb::Format(vb::Variant(vb::Today()), QStringLiteral("dd/mm/yyyy"));
    txtFieldData(certificate::CreateDateBox).setText(FormatDateText(today, 4));  // A6
    step([this] { DataCombo1.SetFocus(); });                                   // A7
    Option5.setValue(true);                                                    // A8
    Option10.setValue(true);
    LoadDefaultRates();                                                        // A9
    txtLevelData(AmountTotalBox).setText(QStringLiteral("0.00"));                         // A10
    txtLevelData(TaxTotalBox).setText(QStringLiteral("0.00"));
    {
        // Emptying the payee's name box would not clear the list, as txtFieldData_Change returns
        // at an empty name, so the list is cleared here by itself.
        const vb::ScopedFlag syncingPayee(isSyncingPayeeCombo);  // A11
        step([this] { DataCombo2.setText(QString()); });
    }
    for (int box : {certificate::PayeeNameBox, certificate::PayeeVatIdBox, certificate::PayeeAddressBox})
        txtFieldData(box).setText(QString());
    Check_PSP.setValue(0);                                                     // A12
    Check_SLC.setValue(0);
    Frame10.setEnabled(false);
    Frame11.setEnabled(false);
    txtFieldData(certificate::PspAmountBox).setText(QString());
    txtFieldData(certificate::SlcAmountBox).setText(QString());
    // From here the current key names the new certificate, so that a later read or write of taxes
    // does not reach the one shown before.
    currentNumber = txtFieldData(certificate::NumberBox).Text();               // A13
    currentBook = txtFieldData(certificate::BookBox).Text();
    // Zeroed last: a change of a rate or amount box goes through applyTaxRule, which may have set
    // or emptied tax boxes during the steps above.
    ClearTaxBoxes();                                                           // A15
}

// Runs the checks through FirstStop, with prepareSaveCheck called ahead of each. A refusal ends
// the save, except a taken number, which is put as a question and lets the save go on under a new
// number. Only when this returns true does m_save hold what the write needs.
bool frmBiNaTiJai5::saveChecks()
{
    const std::optional<certificate::SaveStop> stop =
        certificate::FirstStop(saveEntry(), [this](certificate::SaveCheck check) { prepareSaveCheck(check); });
    if (stop && stop->check == certificate::SaveCheck::NumberTaken) {
        // The refusal's message serves as the question; a stop carries at least one refusal, which
        // front() relies on.
        if (!renumberAccepted(stop->refusals.front()))
            return false;
    } else if (stop) {
        for (const certificate::SaveRefusal& refusal : stop->refusals)
            showRefusal(refusal);
        // Several messages: the focus ends in the first box refused.
        const auto first = std::find_if(stop->refusals.begin(), stop->refusals.end(),
                                        [](const certificate::SaveRefusal& r) { return r.box >= 0; });
        if (stop->refusals.size() > 1 && first != stop->refusals.end())
            showRefusedBox(first->box);
        return false;
    }
    // afterSave offers the print only while this is not 0.
    gDuplicateKeyFlag = -1;  // S11
    // What the record's transaction writes after the row: its taxes by
    // the key it is saved under.
    m_save->taxes = taxesToWrite();
    // Read after the question above, which may have put another number in the box; the taxes must
    // go to the key the record is written under.
    m_save->book = txtFieldData(certificate::BookBox).Text();
    m_save->number = txtFieldData(certificate::NumberBox).Text();
    m_save->checked = true;
    return true;
}

// The box texts and taxes are read through functions, not copied, so a check sees what
// prepareSaveCheck has just changed in a box. The ticks, the chosen payee and isNew are read once,
// here, and hold for the whole run.
certificate::SaveEntry frmBiNaTiJai5::saveEntry()
{
    certificate::SaveEntry entry;
    entry.text = [this](int box) { return txtFieldData(box).Text(); };
    entry.tax = [this](int k) { return txtHarkWi(k).Text(); };
    entry.pspTicked = Check_PSP.Value() == 1;
    entry.slcTicked = Check_SLC.Value() == 1;
    entry.chosenPayee = DataCombo2.Text();
    entry.isNew = !isEditing();
    entry.returnsLeft = [this] { return leavingMessage(RecordAction::Save); };
    entry.numberTaken = [this] { return CountSameNumber() > 0; };
    entry.fits = certificate::ShippedFormAmountFits();
    return entry;
}

// Changes boxes only when the check named is reached, so a save refused earlier leaves the later
// boxes as they were. For example, a rate out of range stops before TaxNumbers, and an empty tax
// box then stays empty.
void frmBiNaTiJai5::prepareSaveCheck(certificate::SaveCheck check)
{
    using certificate::SaveCheck;
    if (check == SaveCheck::RateAmountTexts) {
        // The date is a date: kept in its stored form, whose month and year
        // the returns read by their places.
        forms::TextBox& box = txtFieldData(certificate::CreateDateBox);
        const std::optional<QString> date = StoredThaiDate(box.Text());
        // An empty date is left alone, and one already in stored form is not set again, which
        // spares a needless change of the box.
        if (!box.Text().isEmpty() && date && *date != box.Text())
            box.setText(*date);
    } else if (check == SaveCheck::TaxNumbers) {
        // An empty tax is saved as none.
        for (const IncomeRow& row : IncomeRows()) {
            if (txtHarkWi(row.k).Text().isEmpty())
                txtHarkWi(row.k).setText(QStringLiteral("0.00"));
        }
    } else if (check == SaveCheck::ReturnsLeft) {
        // The flags the returns select by, as the save writes them.
        StoreFormTypeFlags();
        StorePayTypeFlags();
        // Copies the withholding date to the rows, so it has to come after the RateAmountTexts
        // step, which put that date into its stored form.
        StoreIncomeDates();
    } else if (check == SaveCheck::NumberTaken) {
        // Writing the box runs txtFieldData_Change, which sets the tick to the value just taken
        // from it, so the tick itself does not move.
        txtFieldData(certificate::UsePspBox).setText(QString::number(Check_PSP.Value()));  // S9
        txtFieldData(certificate::UseSlcBox).setText(QString::number(Check_SLC.Value()));
    }
}

// Goes to the place before showing the message, so that the user sees what it is about. A box
// outranks a tab, and a refusal with neither leaves the window where it is. A catalogue code
// outranks a message of its own and gets the box's caption to name it.
void frmBiNaTiJai5::showRefusal(const certificate::SaveRefusal& refusal)
{
    if (refusal.box >= 0)
        showRefusedBox(refusal.box);
    else if (refusal.tab >= 0)
        SSTab1.setTab(refusal.tab);
    if (!refusal.code.isEmpty())
        ShowMessage(refusal.code, refusal.box >= 0 ? boxCaption(refusal.box) : QString());
    else
        vb::MsgBox(refusal.message, vb::vbOKOnly + vb::vbExclamation, ErrorTitle);
}

QString frmBiNaTiJai5::boxCaption(int box)
{
    // A row's rate and amount stand under their column's heading, beside
    // the row's caption: both name the box.
    const QString name = certificate::IncomeBoxName(box);
    // Boxes outside the income rows have no name there and keep the caption the base form gives
    // them.
    return name.isEmpty() ? DataEntryForm::boxCaption(box) : name;
}

// Yes replaces the typed number with the one proposed for the book at this moment, and the save
// goes on. Any other answer returns false, which stops the save and keeps the number as typed.
bool frmBiNaTiJai5::renumberAccepted(const certificate::SaveRefusal& question)
{
    const int answer = vb::MsgBox(question.message, vb::vbYesNo + vb::vbInformation, QStringLiteral("ผลการทำงาน"));
    if (answer != vb::vbYes)
        return false;
    const QString number = proposedNumber();
    if (number != txtFieldData(certificate::NumberBox).Text())
        txtFieldData(certificate::NumberBox).setText(number);
    return true;
}

// Writes under the key that saveChecks kept, because currentBook and currentNumber still name the
// certificate as it was before the save; afterSave moves them on. Without a save whose checks
// passed it writes nothing.
void frmBiNaTiJai5::writeRowsAfterRecord()
{
    if (!m_save || !m_save->checked)
        return;
    certificate::SaveWithheldTax(m_save->book, m_save->number, m_save->taxes);
}

// Takes m_save into a local first, so the window is out of its save on every way out of here, also
// while the print question is open.
void frmBiNaTiJai5::afterSave(bool done)
{
    // The save ends here.
    const std::unique_ptr<SaveInProgress> save = std::move(m_save);
    // All of these must hold: the checks passed, the toolbar action was carried out and the
    // controller reports no error.
    const bool written = save && save->checked && done && !PrimaryCLS->IsError();
    // A refused write leaves the window in its mode with what was typed:
    // nothing else runs, no tax is written and no print is offered. A kept
    // one has closed the entry and the tax boxes already.
    if (!written)
        return;
    // The key may be new, changed or renumbered, so the current one is taken again from the boxes
    // just written.
    currentNumber = txtFieldData(certificate::NumberBox).Text();  // S15
    currentBook = txtFieldData(certificate::BookBox).Text();
    // S16: the taxes went in with the record.
    if (gDuplicateKeyFlag != 0) {  // S17
        const int answer = vb::MsgBox(QStringLiteral("คุณต้องการพิมพ์หนังสือรับรองการหัก ณ ที่จ่ายหรือไม่!!! "),
                                      vb::vbYesNo + vb::vbInformation, QStringLiteral("ข้อมูล"));
        if (answer == vb::vbYes)
            PrintCertificate();
    }
}

// Takes the ticks from the record's two use boxes. Without any record they stay as they are, but
// the flag is raised again either way.
void frmBiNaTiJai5::showFundChecks()
{
    fundChecksActive = false;
    if (PrimaryCLS->RecordCount() > 0) {
        Check_PSP.setValue(TextToCheckValue(txtFieldData(certificate::UsePspBox).Text()));
        Check_SLC.setValue(TextToCheckValue(txtFieldData(certificate::UseSlcBox).Text()));
    }
    fundChecksActive = true;
}

// --- flags, dates, payer ------------------------------------------------------------------

void frmBiNaTiJai5::StoreFormTypeFlags()
{
    // Option12 is not passed; it is known only through the count of 8. The values stand in the
    // order of the array in ShowFormTypeFlags.
    const int chosen = certificate::ChosenOption(
        {Option1.Value(), Option2.Value(), Option3.Value(), Option4.Value(), Option5.Value(), Option6.Value(),
         Option7.Value()},
        8);
    // Every flag box is written, not just the chosen one, so the flag of an earlier choice does
    // not stay behind.
    setBoxTexts(txtFieldData, certificate::kFormFlagBoxes, certificate::FlagsOfOption(chosen, int(certificate::kFormFlagBoxes.size())));
}

void frmBiNaTiJai5::StorePayTypeFlags()
{
    const int chosen = certificate::ChosenOption({Option8.Value(), Option9.Value(), Option10.Value()}, 4);
    setBoxTexts(txtFieldData, certificate::kPayTypeBoxes, certificate::FlagsOfOption(chosen, int(certificate::kPayTypeBoxes.size())));
    // Options count from 0, so 3 is the fourth way of payment, the one the detail text belongs to.
    // With another choice, such as Option8 at position 0, the text is emptied so that it is not
    // saved with it.
    if (chosen != 3)
        txtFieldData(certificate::PayType4DetailBox).setText(QString());
}

// Empties all row dates first and then dates the rows with an amount above zero, so a row whose
// amount was taken back to zero loses its old date. With 500.00 in row 1 and 0.00 in row 2, only
// row 1 gets the withholding date.
void frmBiNaTiJai5::StoreIncomeDates()
{
    for (const IncomeRow& row : IncomeRows())
        txtFieldData(row.dateBox).setText(QString());
    const QString date = txtFieldData(certificate::CreateDateBox).Text();
    for (const IncomeRow& row : IncomeRows()) {
        const std::optional<Money> amount = certificate::ReadAmount(txtFieldData(row.amountBox).Text());
        if (amount && *amount > Money())
            txtFieldData(row.dateBox).setText(date);
    }
}

// Without a company row the payer boxes stay as they are; the save's payer check still asks for a
// tax id.
void frmBiNaTiJai5::getCompanyData()
{
    const std::optional<CompanyRow> company = CompanyRow::read();
    if (!company)
        return;
    txtFieldData(certificate::PayerNameBox).setText(company->name);
    txtFieldData(certificate::PayerVatIdBox).setText(company->vatId);
    txtFieldData(certificate::PayerAddressBox).setText(joinCompanyAddress(*company, CompanyAddressJoin::Certificate));
}

// Gathers amounts and taxes in the same row order for CalcTotals. When that gives no totals, the
// boxes keep their last text and font instead of showing a partial sum. Size and weight are set
// with the text because they come from the same result.
void frmBiNaTiJai5::CalcCertificateTotals()
{
    std::vector<QString> amounts;
    std::vector<QString> taxes;
    for (const IncomeRow& row : IncomeRows()) {
        amounts.push_back(txtFieldData(row.amountBox).Text());
        taxes.push_back(txtHarkWi(row.k).Text());
    }
    const std::optional<certificate::Totals> totals = certificate::CalcTotals(amounts, taxes);
    if (!totals)
        return;
    forms::TextBox& amountTotal = txtLevelData(AmountTotalBox);
    forms::TextBox& taxTotal = txtLevelData(TaxTotalBox);
    amountTotal.setText(totals->amountText);
    taxTotal.setText(totals->taxText);
    amountTotal.setFontSize(totals->amountFontSize);
    taxTotal.setFontSize(totals->taxFontSize);
    amountTotal.setFontBold(totals->bold);
    taxTotal.setFontBold(totals->bold);
}

// keepIndex is the index of an amount box, not a row number. One that belongs to no row of section
// 5 would have the whole section zeroed. Each box set here runs txtFieldData_Change, so the row's
// tax follows its amount.
void frmBiNaTiJai5::ZeroOtherSection5Amounts(int keepIndex)
{
    for (int k = certificate::kFirstSection5Row; k <= certificate::kLastSection5Row; ++k) {
        const int box = certificate::Row(k).amountBox;
        if (box != keepIndex)
            txtFieldData(box).setText(QStringLiteral("0.00"));
    }
}

// --- field changes ------------------------------------------------------------------------

void frmBiNaTiJai5::applyTaxRule(int k)
{
    // Works out the row's tax from its rate and amount as they now stand. A result that is neither
    // Empty nor Set leaves the tax box untouched. Whether a save is running is passed on, as boxes
    // can change during one too.
    const IncomeRow& row = certificate::Row(k);
    const certificate::TaxChange change = certificate::TaxOfRow(txtFieldData(row.rateBox).Text(),
                                                                txtFieldData(row.amountBox).Text(), isSaving());
    if (change.kind == certificate::TaxChange::Kind::Empty)
        txtHarkWi(k).setText(QString());
    else if (change.kind == certificate::TaxChange::Kind::Set)
        txtHarkWi(k).setText(change.text);
}

// Runs for changes made by code as well as by typing, and passes each box to what depends on it:
// the payee or agent list, the row's tax, or a fund's tick. The lists are set under their syncing
// flags, and a vb::Error in a step does not reach whoever changed the box.
void frmBiNaTiJai5::txtFieldData_Change(int Index)
{
    if (Index == certificate::PayeeNameBox) {
        const QString name = txtFieldData(Index).Text();
        // An empty name leaves the payee list as it is; afterAdd clears the list itself.
        if (name.isEmpty())
            return;
        const vb::ScopedFlag syncingPayee(isSyncingPayeeCombo);
        step([&] { DataCombo2.setText(name); });
    } else if (const IncomeRow* row = certificate::RowOfRateOrAmountBox(Index)) {
        step([&] { applyTaxRule(row->k); });
    } else if (Index == certificate::AgentNameBox) {
        const vb::ScopedFlag syncingAgent(isSyncingAgentCombo);
        step([&] { DataCombo1.setText(txtFieldData(Index).Text()); });
    } else if (Index == certificate::UsePspBox || Index == certificate::UseSlcBox) {
        const QString text = txtFieldData(Index).Text();
        if (text.isEmpty())
            return;
        forms::CheckBox& check = Index == certificate::UsePspBox ? Check_PSP : Check_SLC;
        fundChecksActive = false;
        step([&] {
            bool whole = false;
            // Only 0, 1 and 2, the values a check box can take, are accepted. A text of 1 with
            // spaces around it ticks the box, while -1 or a word leaves the tick as it was.
            const int value = text.trimmed().toInt(&whole);
            if (whole && value >= 0 && value <= 2)
                check.setValue(value);
        });
        // Reached even when setting the tick fails with a vb::Error, because step catches it;
        // otherwise the flag would stay down.
        fundChecksActive = true;
    }
}

// A rate box gets no name here and passes through without a check, since the refusals are for paid
// amounts and fund amounts alone.
void frmBiNaTiJai5::txtFieldData_LostFocus(int Index)
{
    const IncomeRow* row = certificate::RowOfRateOrAmountBox(Index);
    const bool paidAmount = row && row->amountBox == Index;
    const QString name = paidAmount ? certificate::PaidAmountName(row->k) : certificate::FundAmountName(Index);
    // A toolbar action moving the focus is no user leaving the box: Save
    // checks the amounts itself.
    if (!name.isEmpty() && !actionUnderWay()) {
        const QString field = paidAmount ? certificate::PaidAmountField(row->k) : certificate::FundAmountField(Index);
        // A negative amount has already been replaced when refuseNegative returns true, so the
        // size is checked only otherwise and the user sees one message at most.
        if (!refuseNegative(txtFieldData(Index), name))
            refuseOversized(txtFieldData(Index), name, field);
    }
    // Done after the refusals, so the totals add up the amount that was kept. Fund amounts are no
    // part of the totals.
    if (paidAmount)
        CalcCertificateTotals();
}

// Keeps one box and its text at a time. The refusals compare the box with their own before using
// the text, so an amount remembered for one box is not put into another.
void frmBiNaTiJai5::amountBoxEntered(const forms::TextBox& box)
{
    m_enteredAmountBox = &box;
    m_enteredAmount = box.Text();
}

// Returns true when the amount was refused and replaced, which tells the caller to skip the size
// check.
bool frmBiNaTiJai5::refuseNegative(forms::TextBox& box, const QString& name)
{
    // Search criteria are left as typed.
    if (isSearching())
        return false;
    const QString typed = box.Text();
    if (!IsNegativeAmount(typed))
        return false;
    vb::MsgBox(NegativeAmountMessage(name, typed), vb::vbOKOnly + vb::vbExclamation, ErrorTitle);
    // The amount held when the box was entered, none when that was
    // negative too (a certificate stored before this check).
    const bool entered = m_enteredAmountBox == &box && !IsNegativeAmount(m_enteredAmount);
    // With 500.00 held on entry, a typed -20 goes back to 500.00; with -5.00 held on entry, it
    // becomes 0.00.
    box.setText(entered ? m_enteredAmount : QStringLiteral("0.00"));
    return true;
}

// Refuses an amount that would not print whole in the form's box for this field. It runs after
// refuseNegative has passed the text and asks the same fitting rule as the save, so what passes
// here is not refused for its size later.
void frmBiNaTiJai5::refuseOversized(forms::TextBox& box, const QString& name, const QString& field)
{
    if (isSearching())
        return;
    const certificate::AmountFits fits = certificate::ShippedFormAmountFits();
    const QString refusal = certificate::OversizedAmountRefusal(fits, field, name, box.Text());
    if (refusal.isEmpty())
        return;
    vb::MsgBox(refusal, vb::vbOKOnly + vb::vbExclamation, ErrorTitle);
    // The amount held when the box was entered, none when that would not
    // print either (a certificate stored before this check).
    const bool entered = m_enteredAmountBox == &box && !IsNegativeAmount(m_enteredAmount)
        && certificate::OversizedAmountRefusal(fits, field, name, m_enteredAmount).isEmpty();
    // The amount held on entry must itself pass both tests to be put back; otherwise the box would
    // again hold a text that the save refuses.
    box.setText(entered ? m_enteredAmount : QStringLiteral("0.00"));
}

void frmBiNaTiJai5::txtFieldData_KeyPress(int, int& KeyAscii)
{
    EnterAsTab(KeyAscii);
}

void frmBiNaTiJai5::SSTab1_Click(int)
{
    // Leaving a tax box does not work out the totals again, so taxes typed since then are added
    // when the first tab is opened.
    if (SSTab1.Tab() == 0)
        CalcCertificateTotals();
}

// --- withheld tax -------------------------------------------------------------------------

void frmBiNaTiJai5::LoadWithheldTax()
{
    // The current key must be set before this call, as showStoredCertificate does; the boxes' own
    // book and number are not consulted.
    certificatetax::showStored(txtHarkWi, currentBook, currentNumber);
}

std::vector<Money> frmBiNaTiJai5::taxesToWrite() const
{
    // saveChecks calls this after the tax checks have passed and keeps the result, so the write
    // uses the taxes as they were checked.
    return certificatetax::typedTaxes(txtHarkWi);
}

void frmBiNaTiJai5::SaveWithheldTax()
{
    // Goes by the current key and the boxes as they stand, unlike writeRowsAfterRecord, which uses
    // the key and taxes kept by the save.
    certificate::SaveWithheldTax(currentBook, currentNumber, taxesToWrite());
}

void frmBiNaTiJai5::EnableTaxBoxes(bool enabled)
{
    certificatetax::enableBoxes(txtHarkWi, enabled);
}

void frmBiNaTiJai5::ClearTaxBoxes()
{
    certificatetax::zeroBoxes(txtHarkWi);
}

// Counts by the book and number typed in the boxes, not by the current key; saveEntry takes any
// count above 0 as a taken number.
qint16 frmBiNaTiJai5::CountSameNumber()
{
    return certificate::CountSameNumber(txtFieldData(certificate::BookBox).Text(),
                                        txtFieldData(certificate::NumberBox).Text());
}

void frmBiNaTiJai5::txtHarkWi_LostFocus(int Index)
{
    if (!refuseNegative(txtHarkWi(Index), certificate::WithheldTaxName(Index)))
        refuseOversized(txtHarkWi(Index), certificate::WithheldTaxName(Index), certificate::WithheldTaxField(Index));
    // Applies to a restored or zeroed amount as well as a typed one, since it reads the box again
    // after the refusals.
    txtHarkWi(Index).setText(certificate::FormatMoneyText(txtHarkWi(Index).Text()));
}

// --- printing -----------------------------------------------------------------------------

CertificatePrintData::Boxes frmBiNaTiJai5::printBoxes()
{
    // The functions read the boxes when they are called, not now, so the print shows their texts
    // at that moment. They hold this window's pointer and must not outlive it.
    CertificatePrintData::Boxes boxes;
    boxes.field = [this](int box) { return txtFieldData(box).Text(); };
    boxes.tax = [this](int k) { return txtHarkWi(k).Text(); };
    return boxes;
}

std::shared_ptr<ado::Recordset> frmBiNaTiJai5::createRecordset()
{
    return certificatetax::printRecords(printBoxes());
}

void frmBiNaTiJai5::PrintCertificate()
{
    // Used both by the toolbar's Print and after a save whose print question was answered with
    // yes; each time it prints what the boxes hold then.
    certificatetax::printCertificate(printBoxes(), ErrorTitle);
}
