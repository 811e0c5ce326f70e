/*
 * Runs the window where one typed sale is saved as an invoice, a receipt and a delivery note. The
 * boxes and the grid are the working state: a changed line, discount or VAT tick leads to
 * ComputeTotals, which rewrites the total boxes, and sale() gathers their texts when the user
 * saves. A save passes the entry checks, the value checks and the questions about the quotation
 * and the numbers before it writes. The print offer must then come before new numbers replace the
 * saved ones. A quotation can fill the window, and its number stays with the sale until the save
 * succeeds.
 */
#include "documents/onestep/OneStepSalesForm.h"

#include "core/data/CompanyRow.h"
#include "core/data/sysQueries.h"
#include "core/messages/DatabaseFailureBox.h"
#include "core/record/CloseQuestion.h"
#include "core/lookup/clsListView.h"
#include "core/lookup/clsMonthView.h"
#include "core/messagewindow/ErrorMessageDialog.h"
#include "core/globals/sysGlobal.h"
#include "core/startup/MainWindowCalls.h"
#include "core/text/EditKeys.h"
#include "core/text/ThaiDate.h"
#include "documents/documentdata/DiscountLimit.h"
#include "documents/documentdata/DocumentAmounts.h"
#include "documents/documentdata/DocumentEntryChecks.h"
#include "documents/documentdata/DocumentTotals.h"
#include "documents/documentdata/LineStore.h"
#include "documents/editor/DocumentPickers.h"
#include "documents/frmPrintChoice.h"
#include "documents/onestepdata/OneStepNumbers.h"
#include "documents/onestepdata/OneStepSale.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/Connection.h"
#include "platform/forms/BringIntoView.h"
#include "platform/forms/Constants.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MDIForm.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Date.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/MsgBox.h"
#include "platform/vb/ScopedFlag.h"

#include <QDate>

#include <utility>

namespace {

constexpr int kNameWide = 3550;
constexpr int kNameNarrow = 3310;
constexpr qint32 kRequiredColor = 0x00D0FFFF;

const QString kCheckTitle = QStringLiteral("พบข้อผิดพลาด");
const QString kResultTitle = QStringLiteral("ผลการทำงาน");
const QString kStateTitle = QStringLiteral("สถานะการทำงาน");
const QString kNoNumbers = QStringLiteral("ไม่สามารถสร้างเลขที่เอกสารได้ กรุณาตรวจสอบข้อมูลบริษัท");

// Shared by the load and the quotation import, so both fill the date box in the same form.
QString todayText()
{
    // In a Qt format capital MM is the month; small mm would give minutes.
    QString date = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    return FormatDateText(date, 4);
}

// Reads use the default step; the save names its own.
void showError(const vb::Error& e, DatabaseStep step = DatabaseStep::Read)
{
    ShowDatabaseFailure(e, step, kStateTitle);
}

}  // namespace

// The base form takes the window name before the settings are moved into the member, as bases are
// built before members. The grid is set up before the line entry that works on it, and the events
// are wired last.
OneStepSalesForm::OneStepSalesForm(OneStepSettings settings)
    : Form(settings.windowName), m_settings(std::move(settings)), m_grid(MSHFlexGrid1, kNameWide, kNameNarrow)
{
    layOutWindow();
    m_grid.setUp();
    m_grid.setNamesCentred(true);
    m_grid.setShowsStoredPriceTexts(true);
    m_entry = std::make_unique<LineEntry>(
        LineEntryControls{txtFieldListName, txtFieldDescription, txtFieldAmount, txtFieldUOM, txtFieldUnit, Command6,
                          CmdEdit, Command5},
        m_grid, [this] { ComputeTotals(); });
    // A trial run on the proposed line amounts with the discount and VAT now in the boxes. No
    // value back means the totals do not fit, and no box is changed by asking.
    m_entry->setTotalsCheck([this](const std::vector<Money>& lineAmounts) {
        return doctotals::computeWithin(lineAmounts, TxtSalePercen.Text(), TxtSale.Text(),
                                        ChkField(VatCheck).Value() == forms::vbChecked, txtFieldData(VatRate).Text())
            .has_value();
    });
    m_entry->setConfirmsItemEdit(false);
    m_entry->setUnitPriceTakesMinus(false);
    applyTabOrder();
    wireEvents();
}

void OneStepSalesForm::wireEvents()
{
    Load = [this] { Form_Load(); };
    Activate = [this] { Form_Activate(); };
    // Any index other than BuyerPick opens the employee list, so a button added to this array
    // needs its own case.
    cmdListUnit.handle(&forms::CommandButton::Click, [this](int Index) {
        if (Index == BuyerPick)
            pickBuyer();
        else
            pickContact();
    });
    cmdListCompType.Click = [this] { pickDate(); };
    CmdImport.Click = [this] { CmdImport_Click(); };
    TxtSale.setFigureEntry(true);
    TxtSalePercen.setFigureEntry(true);
    TxtSale.KeyPress = [this](int& KeyAscii) { TxtSale_KeyPress(KeyAscii); };
    TxtSale.LostFocus = [this] { TxtSale_LostFocus(); };
    TxtSalePercen.KeyPress = [this](int& KeyAscii) { TxtSalePercen_KeyPress(KeyAscii); };
    TxtSalePercen.LostFocus = [this] { TxtSalePercen_LostFocus(); };
    ChkField.handle(&forms::CheckBox::Click, [this](int Index) {
        if (Index == VatCheck)
            ComputeTotals();
    });
    CmdSave.Click = [this] { CmdSave_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    QueryUnload = [this](int& Cancel, int UnloadMode) { Form_QueryUnload(Cancel, UnloadMode); };
    // The header's boxes are typed over whole, reached by a click as by Tab.
    for (forms::TextBox* box : {&txtName, &txtAddress, &txtPhone, &txtFAX, &TxtCustTaxID, &TxtCustBranch, &txtPONO,
                                &txtPaymentTerm, &txtContactName, &txtComment}) {
        // The pointer is captured by value: the loop variable is gone when the event comes, while
        // the box lives as long as the form.
        box->GotFocus = [box] {
            box->setSelStart(0);
            box->setSelLength(int(box->Text().size()));
        };
    }
}

// ---------------------------------------------------------------------------
// Close

bool OneStepSalesForm::holdsTyping() const
{
    // Blanks do not count, but text put in by the customer list or an import does. The date is
    // left out because the load fills it, and a fresh window would otherwise seem typed in.
    for (const forms::TextBox* box : {&txtName, &txtAddress, &txtPhone, &txtFAX, &TxtCustTaxID, &TxtCustBranch}) {
        if (!box->Text().trimmed().isEmpty())
            return true;
    }
    return CountItems() > 0;
}

void OneStepSalesForm::Command3_Click()
{
    // The button is the user's close: a sale typed is not thrown away unasked.
    if (holdsTyping() && !MayCloseWithoutSaving())
        return;
    forms::Unload(*this);
}

void OneStepSalesForm::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    // Code that unloads the screen means to (the close button asked already).
    if (Cancel != 0 || UnloadMode == forms::vbFormCode)
        return;
    // Cancel is passed by reference, and 1 keeps the window open. This asks on closes that do not
    // come from code, such as the title bar's button.
    if (holdsTyping() && !MayCloseWithoutSaving())
        Cancel = 1;
}

// ---------------------------------------------------------------------------
// Load and activation

void OneStepSalesForm::Form_Load()
{
    // A failed read is shown and the load goes on, so a sale can still be typed without the
    // quotation list.
    try {
        Adodc1.setConnectionString(GetConnectionString());
        // The second Quotation is an alias for the table; descending order puts the highest number
        // at the top.
        Adodc1.setRecordSource(QStringLiteral("select QuotationNo from Quotation Quotation Order by QuotationNo desc"));
        Adodc1.Refresh();
        Combo1.setRowSource(&Adodc1);
        Combo1.setListField(QStringLiteral("QuotationNo"));
    } catch (const vb::Error& e) {
        showError(e);
    }
    if (const forms::MDIForm* main = forms::FormRegistry::instance().mdiForm())
        setIcon(main->Icon());
    SetStatusText(2, m_settings.windowName);
    m_grid.clearGrid();
    txtDate.setText(todayText());
    for (forms::TextBox* total : {&txtGrandTotal, &TxtSale, &txtVat, &txtNetTotal})
        total->setText(QStringLiteral("0"));
    NewDocumentNumbers();
    // sale() names a quotation only while this flag is set, so a loaded window starts tied to
    // none.
    m_quotationImported = false;
    m_importedQuotation.clear();
    try {
        // Read once per load. The totals, the rate check and the saved sale all use the text of
        // this box, not the company row.
        txtFieldData(VatRate).setText(GetCompanyField(QStringLiteral("VAT_AMOUNT")));
    } catch (const vb::Error&) {
        // Without a company row there is no rate; the save refuses for want
        // of numbers anyway.
        txtFieldData(VatRate).setText(QString());
    }
    txtContactName.setTag(QStringLiteral("[Required]"));
    txtContactName.setBackColor(kRequiredColor);
}

void OneStepSalesForm::Form_Activate()
{
    m_entry->activate();
}

// ---------------------------------------------------------------------------
// Numbers and totals

void OneStepSalesForm::NewDocumentNumbers()
{
    // When no set can be made, the empty one clears all four boxes instead of leaving old numbers
    // in them. The save recognises this by the empty invoice number.
    const OneStepNumberSet numbers = onestepnumbers::NewDocumentNumbers().value_or(OneStepNumberSet{});
    txtInvoiceID.setText(numbers.invoice);
    txtReceiptID.setText(numbers.receipt);
    txtDeliveryOrderID.setText(numbers.deliveryOrder);
    TxtDocNo.setText(numbers.docNo);
}

// The discount amount is both input and result: its box is read for the calculation and then
// overwritten. All the texts come from one calculation, so the boxes agree with each other.
void OneStepSalesForm::ComputeTotals()
{
    const TotalsTexts totals =
        doctotals::compute(m_grid.amounts(), TxtSalePercen.Text(), TxtSale.Text(),
                           ChkField(VatCheck).Value() == forms::vbChecked, txtFieldData(VatRate).Text());
    txtGrandTotal.setText(totals.grandTotal);
    TxtSale.setText(totals.discountAmount);
    txtVat.setText(totals.vat);
    txtNetTotal.setText(totals.netTotal);
}

// An import opens both discount boxes and a completed save closes them again.
void OneStepSalesForm::setDiscountEnabled(bool enabled)
{
    TxtSalePercen.setEnabled(enabled);
    TxtSale.setEnabled(enabled);
}

void OneStepSalesForm::TxtSale_KeyPress(int& KeyAscii)
{
    // Zero drops the key. This must come before the test below, which then sees a dropped key as
    // 0; in the other order a refused letter could wipe the percent.
    if (!doctotals::keepsAmountKey(KeyAscii))
        KeyAscii = 0;
    // Typing an amount gives the discount as an amount; a key the box drops,
    // or one that only selects or copies, leaves the percent as it is.
    if (editkeys::changesText(KeyAscii))
        TxtSalePercen.setText(QString());
}

// An empty answer means the discount is acceptable. Nothing is changed by asking, so the save can
// ask again. A box other than the percent box is judged as the amount, against the grand total.
QString OneStepSalesForm::discountRefusal(const forms::TextBox& box) const
{
    if (&box == &TxtSalePercen)
        return discountlimit::percentRefusal(lblDiscount.Caption(), TxtSalePercen.Text());
    return discountlimit::amountRefusal(lblDiscount.Caption(), TxtSale.Text(), txtGrandTotal.Text());
}

// True tells the calling handler to stop before it touches the totals. The flag set further down
// lasts through the message and the return of the focus, so a focus loss they cause ends here
// without a second message.
bool OneStepSalesForm::discountLeftRefused(forms::TextBox& box)
{
    // The focus brought back to a refused box leaves the box it reached.
    if (m_refusing)
        return true;
    const QString refusal = discountRefusal(box);
    // Clicking the save button first takes the focus from the discount box, so this runs before
    // CmdSave_Click, which reads the flag to avoid telling the user twice. Leaving either box with
    // a good discount resets it.
    m_discountTold = !refusal.isEmpty();
    if (refusal.isEmpty())
        return false;
    // The discount stays as typed, the totals as they were, the focus back
    // in the box for the user to mend it.
    const vb::ScopedFlag refusing(m_refusing);
    // The page is turned before the message so that the refused box can be seen and can take the
    // focus back.
    SSTab1.setTab(1);
    vb::MsgBox(refusal, vb::vbExclamation | vb::vbOKOnly, kCheckTitle);
    if (box.Visible() && box.Enabled())
        box.SetFocus();
    return true;
}

void OneStepSalesForm::TxtSale_LostFocus()
{
    if (discountLeftRefused(TxtSale))
        return;
    // Unreadable text becomes "0" and the percent is emptied. A typed 0 also empties the percent,
    // which would otherwise bring the discount back in ComputeTotals. Any other amount leaves the
    // percent alone: typing has already emptied it, and merely passing through an amount that came
    // from a percent must keep it.
    const std::optional<Money> amount = docamounts::read(TxtSale.Text());
    if (!amount) {
        TxtSale.setText(QStringLiteral("0"));
        TxtSalePercen.setText(QString());
    } else if (amount->isZero()) {
        TxtSalePercen.setText(QString());
    }
    ComputeTotals();
}

// Unlike the amount box, this one leaves its partner alone while the user types; the amount is
// worked out again when the focus leaves.
void OneStepSalesForm::TxtSalePercen_KeyPress(int& KeyAscii)
{
    if (!doctotals::keepsAmountKey(KeyAscii))
        KeyAscii = 0;
}

void OneStepSalesForm::TxtSalePercen_LostFocus()
{
    if (discountLeftRefused(TxtSalePercen))
        return;
    // The capped text is written back first, so the test for an empty percent and the totals both
    // see the final value.
    TxtSalePercen.setText(doctotals::cappedPercent(TxtSalePercen.Text()));
    // An emptied percent leaves the amount it gave as a fixed amount.
    if (TxtSalePercen.Text().isEmpty())
        return;
    ComputeTotals();
}

// ---------------------------------------------------------------------------
// Pickers

void OneStepSalesForm::pickBuyer()
{
    const std::optional<std::array<QString, 6>> picked = docpick::customer(QStringLiteral(
        "SELECT CUSTOMER_NO ,  NAME , ADDRESS,TELNO ,FAX , CUST_TAXID, CUST_BRANCH FROM CUSTOMER ORDER BY CUSTOMER_NO"));
    if (!picked)
        return;
    // Matched by position with the customer columns from NAME to CUST_BRANCH, so the query and
    // this list must change together. An empty customer field empties its box, while a Null in a
    // quotation leaves the box as it was.
    forms::TextBox* targets[] = {&txtName, &txtAddress, &txtPhone, &txtFAX, &TxtCustTaxID, &TxtCustBranch};
    for (size_t i = 0; i < 6; ++i)
        targets[i]->setText((*picked)[i]);
}

void OneStepSalesForm::pickContact()
{
    if (const std::optional<QString> name = docpick::employeeName(QStringLiteral("ข้อมูลรายชื่อพนักงาน")))
        txtContactName.setText(*name);
}

void OneStepSalesForm::pickDate()
{
    if (const std::optional<QString> date = docpick::dateText())
        txtDate.setText(*date);
}

// ---------------------------------------------------------------------------
// Quotation import

void OneStepSalesForm::CmdImport_Click()
{
    const QString number = Combo1.Text();
    if (number.isEmpty())
        return;
    // Kept apart from the list box: choosing another number there without importing it does not
    // change which quotation the sale names.
    m_quotationImported = true;
    m_importedQuotation = number;
    try {
        // LoadImportItems: the lines in the numeric order of their numbers.
        m_grid.clearGrid();
        // The grid has just been cleared, so the quotation's lines replace those already typed
        // instead of joining them.
        m_grid.fill(LineStore(QStringLiteral("Item"), QStringLiteral("QuotationNo")).load(number));
        LoadImportHeader(number);
    } catch (const vb::Error& e) {
        showError(e);
    }
    // Must follow both reads, since it needs the lines in the grid and the discount copied with
    // the header. It runs after a failed read too, so the totals follow whatever the grid now
    // holds.
    ComputeTotals();
    setDiscountEnabled(true);
}

void OneStepSalesForm::LoadImportHeader(const QString& number)
{
    ado::Recordset rs;
    // The number is bound to the question mark, so a quote inside it needs no escaping.
    rs.Open(QStringLiteral("SELECT * FROM Quotation where quotationno = ?"), *gConnection, ado::adOpenStatic,
            ado::adLockReadOnly, ado::adCmdText, {vb::Variant(number)});
    // With no such quotation, the header boxes keep what they hold.
    if (rs.IsEOF()) {
        rs.Close();
        return;
    }
    // The entry without a column marks the date box, which gets today's date, not the quotation's.
    // The discount is copied as amount and percent; the caller computes the totals afterwards.
    const std::pair<const char*, forms::TextBox*> copies[] = {
        {"QuotationName", &txtName},         {"QuotationAddress", &txtAddress},
        {"QuotationPhone", &txtPhone},       {"QuotationFax", &txtFAX},
        {nullptr, &txtDate},                 {"QuotationContactName", &txtContactName},
        {"QuotationComment", &txtComment},   {"QuotationSale", &TxtSale},
        {"SalePercen", &TxtSalePercen},      {"QuotationCustTaxID", &TxtCustTaxID},
        {"QuotationCustBranch", &TxtCustBranch},
    };
    for (const auto& [column, box] : copies) {
        if (!column) {
            box->setText(todayText());
            continue;
        }
        // A Null column leaves its box as it is.
        const vb::Variant value = rs.value(QString::fromLatin1(column));
        if (!value.isNull() && !value.isEmpty())
            box->setText(vb::CStr(value));
    }
    rs.Close();
}

// ---------------------------------------------------------------------------
// Save

bool OneStepSalesForm::passesChecks()
{
    // A refused box is shown, its page and the focus in it, as the message
    // names it.
    const std::pair<forms::TextBox*, const char*> checks[] = {
        {&txtName, "11060"},
        {&txtDate, "11064"},
        {&txtContactName, "11062"},
    };
    // The first failure ends the checks, so this order is the order in which the user is told:
    // name, date, contact name. Blanks alone count as empty.
    for (const auto& [box, code] : checks) {
        if (box->Text().trimmed().isEmpty()) {
            forms::BringIntoView(*box);
            ShowMessage(QString::fromLatin1(code));
            return false;
        }
    }
    if (CountItems() <= 0) {
        forms::BringIntoView(txtFieldListName);
        ShowMessage(QStringLiteral("10006"));
        return false;
    }
    return true;
}

bool OneStepSalesForm::passesValueChecks()
{
    // The date is stored as "dd/mm/yyyy" in the Buddhist era, what the
    // summaries count by; the rate is printed and charged as a percentage.
    const std::optional<QString> date = StoredThaiDate(txtDate.Text());
    if (!date) {
        forms::BringIntoView(txtDate);
        vb::MsgBox(docentry::notADate(lblDate.Caption()), vb::vbExclamation | vb::vbOKOnly, kCheckTitle);
        return false;
    }
    // Written back to the box because sale() reads the date from there. It stays rewritten even if
    // a later check refuses the sale.
    txtDate.setText(*date);
    if (!docentry::isVatRate(txtFieldData(VatRate).Text(), ChkField(VatCheck).Value() == forms::vbChecked)) {
        forms::BringIntoView(txtFieldData(VatRate));
        vb::MsgBox(docentry::notAVatRate(), vb::vbExclamation | vb::vbOKOnly, kCheckTitle);
        return false;
    }
    // No sale goes below zero.
    const std::optional<discountlimit::Refusal> belowZero =
        discountlimit::refusal(lblDiscount.Caption(), lblNetTotal.Caption(),
                               {txtGrandTotal.Text(), TxtSalePercen.Text(), TxtSale.Text(), txtNetTotal.Text()});
    if (belowZero) {
        // A refused percent or amount gets the focus for mending. The net total is a result, not
        // an entry, so for it only the page is shown.
        if (belowZero->box == discountlimit::Box::Percent)
            forms::BringIntoView(TxtSalePercen);
        else if (belowZero->box == discountlimit::Box::Amount)
            forms::BringIntoView(TxtSale);
        else
            forms::ShowTabsHolding(txtNetTotal);
        vb::MsgBox(belowZero->message, vb::vbExclamation | vb::vbOKOnly, kCheckTitle);
        return false;
    }
    // A discount typed may still make a total wider than its column.
    const std::optional<QString> refused = docentry::totalsRefusal({
        {lblGrandTotal.Caption(), txtGrandTotal.Text()},
        {lblDiscount.Caption(), TxtSale.Text()},
        {ChkField(VatCheck).Caption(), txtVat.Text()},
        {lblNetTotal.Caption(), txtNetTotal.Text()},
    });
    if (refused) {
        forms::ShowTabsHolding(txtNetTotal);
        vb::MsgBox(*refused, vb::vbExclamation | vb::vbOKOnly, kCheckTitle);
        return false;
    }
    return true;
}

// Writes nothing; it only answers whether the save may go on. A sale without an import passes, and
// so does a quotation whose flag is not "1". Otherwise the user decides, with No as the default
// button.
bool OneStepSalesForm::MarkQuotationUsed()
{
    if (!m_quotationImported || m_importedQuotation.isEmpty())
        return true;
    // A quotation deleted since the import is not asked about.
    if (onestepsale::quotationFlag(m_importedQuotation).value_or(QStringLiteral("0")) != QStringLiteral("1"))
        return true;
    const int answer =
        vb::MsgBox(QStringLiteral("ใบเสนอราคานี้เคยถูกทำรายการมาก่อนแล้วคุณต้องการทำรายการต่อหรือไม่?"),
                   vb::vbInformation | vb::vbYesNo | vb::vbDefaultButton2);
    return answer == vb::vbYes;
}

// Yes puts a whole new set in the boxes, which sale() then reads; any other answer stops the save.
// The new set is not tested again here: a number taken in the meantime shows up as a key violation
// in CmdSave_Click.
bool OneStepSalesForm::numbersFree()
{
    const OneStepNumberSet shown{txtInvoiceID.Text(), txtReceiptID.Text(), txtDeliveryOrderID.Text(),
                                 TxtDocNo.Text()};
    if (!onestepsale::numbersTaken(shown))
        return true;
    const int answer = vb::MsgBox(
        QStringLiteral("รหัสนี้มีอยู่แล้วในระบบ คุณต้องการให้ระบบสร้างรหัสอัตโนมัติให้หรือไม่"),
        vb::vbInformation | vb::vbYesNo, kResultTitle);
    if (answer != vb::vbYes)
        return false;
    NewDocumentNumbers();
    // The invoice box is enough to test, as a failed numbering empties all the number boxes.
    if (txtInvoiceID.Text().isEmpty()) {
        vb::MsgBox(kNoNumbers, vb::vbExclamation | vb::vbOKOnly, kCheckTitle);
        return false;
    }
    return true;
}

// A copy of the texts as they stand, with nothing computed or checked here. It relies on
// passesValueChecks having already put the date in its stored form.
OneStepSale OneStepSalesForm::sale() const
{
    OneStepSale s;
    s.kind = m_settings.kind;
    // Filled by position, in the same order as in numbersFree: invoice, receipt, delivery order,
    // document number.
    s.numbers = {txtInvoiceID.Text(), txtReceiptID.Text(), txtDeliveryOrderID.Text(), TxtDocNo.Text()};
    s.paymentTerm = txtPaymentTerm.Text();
    s.poNumber = txtPONO.Text();
    s.date = txtDate.Text();
    s.name = txtName.Text();
    s.address = txtAddress.Text();
    s.phone = txtPhone.Text();
    s.fax = txtFAX.Text();
    s.comment = txtComment.Text();
    s.grandTotal = txtGrandTotal.Text();
    s.vat = txtVat.Text();
    s.netTotal = txtNetTotal.Text();
    s.useVat = ChkField(VatCheck).Value() == forms::vbChecked ? QStringLiteral("1") : QStringLiteral("0");
    s.vatRate = txtFieldData(VatRate).Text();
    s.discountAmount = TxtSale.Text();
    s.discountPercent = TxtSalePercen.Text();
    s.buyerTaxId = TxtCustTaxID.Text();
    s.buyerBranch = TxtCustBranch.Text();
    s.lines = m_grid.lines();
    if (m_quotationImported)
        s.quotationNo = m_importedQuotation;
    return s;
}

// The flag is read and reset in one step, so only the click that caused the discount message is
// silent; if the discount is still refused, the next click meets passesValueChecks. Questions come
// after the checks, so the user is not asked about a sale that would be refused anyway.
void OneStepSalesForm::CmdSave_Click()
{
    // The click that left a refused discount was answered there.
    if (std::exchange(m_discountTold, false) && (!discountRefusal(TxtSale).isEmpty()
                                                 || !discountRefusal(TxtSalePercen).isEmpty()))
        return;
    if (!passesChecks())
        return;
    // No document goes under an empty or partial number.
    if (txtInvoiceID.Text().isEmpty() || txtReceiptID.Text().isEmpty() || txtDeliveryOrderID.Text().isEmpty())
        NewDocumentNumbers();
    // One missing number has the whole set renewed, not just the gap. If the invoice number is
    // still empty, no set could be made.
    if (txtInvoiceID.Text().isEmpty()) {
        vb::MsgBox(kNoNumbers, vb::vbExclamation | vb::vbOKOnly, kCheckTitle);
        return;
    }
    if (!passesValueChecks())
        return;
    if (!MarkQuotationUsed())
        return;
    // Every way out of this block other than success returns before the clearing below, so the
    // typed sale stays on screen for another try.
    try {
        if (!numbersFree())
            return;
        onestepsale::SaveSalesDocuments(sale());
    } catch (const vb::Error& e) {
        if (ado::IsKeyViolation(e))
            vb::MsgBox(QStringLiteral("รหัสเอกสารนี้มีอยู่แล้วในระบบ กรุณาเพิ่มข้อมูลใหม่อีกครั้ง"),
                       vb::vbInformation | vb::vbOKOnly, kStateTitle);
        else
            showError(e, DatabaseStep::Save);
        return;
    }
    ClearDocument();
    // Must run before NewDocumentNumbers, because it reads the saved numbers from their boxes.
    // ClearDocument has left those boxes alone.
    offerPrint();
    m_entry->ClearItemEntry();
    NewDocumentNumbers();
    // Without this the next sale would name the same quotation again.
    m_quotationImported = false;
    m_importedQuotation.clear();
    setDiscountEnabled(false);
}

void OneStepSalesForm::offerPrint()
{
    const int answer = vb::MsgBox(QStringLiteral("คุณต้องการพิมพ์เอกสารเดี๋ยวนี้หรือไม่?"),
                                  vb::vbInformation | vb::vbYesNo | vb::vbDefaultButton2,
                                  QStringLiteral("พิมพ์เอกสาร"));
    if (answer != vb::vbYes)
        return;
    // The choice gets copies of the texts, so the new numbers put in the boxes afterwards do not
    // reach it. The kind must be set before Show, since the choice's load uses it to hide the
    // delivery note.
    frmPrintChoice& choice = forms::New<frmPrintChoice>();
    choice.invoiceid = txtInvoiceID.Text();
    choice.receiptid = txtReceiptID.Text();
    choice.deliveryOrderid = txtDeliveryOrderID.Text();
    choice.itemType = m_settings.kind;
    choice.Show();
}

// Prepares the window for the next sale but leaves the date, the VAT tick and rate, and the
// document numbers as they are. The discount amount and percent are both reset, so neither carries
// over into the next totals.
void OneStepSalesForm::ClearDocument()
{
    for (forms::TextBox* box : {&txtName, &txtAddress, &txtFAX, &txtPhone, &txtComment, &txtContactName, &txtPONO,
                                &txtPaymentTerm})
        box->setText(QString());
    for (forms::TextBox* box : {&txtGrandTotal, &txtNetTotal, &txtVat, &TxtSale})
        box->setText(QStringLiteral("0.00"));
    for (forms::TextBox* box : {&TxtSalePercen, &TxtCustTaxID, &TxtCustBranch})
        box->setText(QString());
    m_grid.clearGrid();
}
