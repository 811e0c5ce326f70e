/*
 * Runs the window in which a document with a header, lines and totals is shown, edited, saved and
 * printed; the DocumentMembers handed to the constructor say which tables, boxes and options the
 * kind has. A toolbar action first passes beforeToolbarAction, which can stop it, and
 * afterToolbarAction then brings lines, totals and controls into line with the record. Lines
 * travel between LineStore and the grid, while m_linesAsRead remembers them as read so that a save
 * or delete can check them first. Typed figures reach the totals through the focus, key and change
 * handlers, where m_settingTotals and m_typingAmount mark changes the window makes itself. Print
 * data is built from the grid and the boxes and reaches the preview through gReportRecordset.
 */
#include "documents/editor/DocumentEditor.h"

#include "core/data/CompanyRow.h"
#include "core/data/sysQueries.h"
#include "core/messagewindow/ErrorMessageDialog.h"
#include "core/printing/PrintPreviewWindow.h"
#include "core/text/EditKeys.h"
#include "core/globals/sysGlobal.h"
#include "core/values/modGen_Func.h"
#include "documents/documentdata/DiscountLimit.h"
#include "documents/documentdata/DocumentEntryChecks.h"
#include "documents/documentdata/DocumentAmounts.h"
#include "documents/documentdata/DocumentSaveRules.h"
#include "documents/documentdata/DocumentTotals.h"
#include "documents/editor/DocumentEditorParts.h"
#include "documents/editor/DocumentPickers.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/BringIntoView.h"
#include "platform/reports/Report.h"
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

#include <algorithm>

namespace {

const QString kResultTitle = QStringLiteral("ผลการทำงาน");

}  // namespace

using doceditor::kGoods;
using doceditor::refuse;
using doceditor::todayText;

// The window and frame names are read from the parameter before it is moved into m_members;
// whatever is built later reads m_members. C++ initialises members in the order they are declared,
// not in the order listed here, so lineFrame has to be declared before m_members, and m_lines
// before m_linesAsRead, which takes its query text.
DocumentEditor::DocumentEditor(DocumentMembers members)
    : DataEntryForm(members.windowName),
      lineFrame(SSTab1.Page(1), members.lineFrameName),
      m_members(std::move(members)),
      m_numbering(m_members.headerTable, m_members.numberColumn, m_members.prefixColumn),
      m_lines(m_members.lineTable, m_members.lineNumberColumn),
      m_linesAsRead({m_members.headerTable, m_members.numberColumn, m_lines.storedLinesSql()}),
      m_grid(MSHFlexGrid1, m_members.wideNameWidth, m_members.narrowNameWidth)
{
    m_grid.setAmountWidth(m_members.amountWidth);
    m_grid.setNameHeaderLeft(m_members.nameHeaderLeft);
    layOutWindow();
    m_grid.setUp();
    // The discount, the VAT and its rate hold figures.
    for (const int amountBox : {m_members.boxes().discountAmount, m_members.boxes().discountPercent,
                                m_members.boxes().vat, m_members.boxes().vatRate}) {
        // A negative index means that this kind of document has no such box.
        if (amountBox >= 0)
            box(amountBox).setFigureEntry(true);
    }
    // The entry gets the window's controls and the grid, and a callback to ComputeTotals through
    // which it can have the totals worked out again.
    m_entry = std::make_unique<LineEntry>(
        LineEntryControls{txtFieldListName, txtFieldDescription, txtFieldAmount, txtFieldUOM, txtFieldUnit, Command1,
                          CmdEdit, Command2},
        m_grid, [this] { ComputeTotals(); });
    // Answers whether totals can be worked out from the line amounts passed in, together with the
    // discount and VAT as the boxes hold them at the time of the call. A computeWithin without a
    // value means no.
    m_entry->setTotalsCheck([this](const std::vector<Money>& lineAmounts) {
        const DocumentBoxes& b = m_members.boxes();
        return doctotals::computeWithin(lineAmounts, text(b.discountPercent), text(b.discountAmount),
                                        ChkField(b.useVat).Value() == forms::vbChecked, text(b.vatRate))
            .has_value();
    });
    // The record.
    requiredBoxes = m_members.requiredBoxes();
    keyBoxes = {m_members.boxes().number};
    // The base form is given pointers to this window's own control arrays, not copies, so it works
    // on the same controls as the handlers below.
    mapped.checkBoxes = &ChkField;
    mapped.comboBoxes = &CboField;
    mapped.buttons = &CmdField;
    wireEvents();
    // A VAT rate that is no percentage is refused where it is typed, as the
    // save refuses it (an empty one is the save's to tell).
    if (m_members.boxes().vatRate >= 0)
        refuseTypedText(
            m_members.boxes().vatRate,
            [](const QString& typed) { return docentry::isVatRate(typed, false) ? QString() : docentry::notAVatRate(); },
            doceditor::kErrorTitle);
    // A discount the document cannot take is refused as it is typed.
    for (const int discount : {m_members.boxes().discountAmount, m_members.boxes().discountPercent}) {
        // The loop variable is captured by value, since the check runs long after the loop has
        // ended.
        if (discount >= 0)
            refuseTypedText(discount,
                            [this, discount](const QString& typed) { return discountRefusal(discount, typed); });
    }
}

// Control arrays report which member fired through Index, so one handler serves all the boxes of
// an array. KeyPress also passes its key by reference, which lets the handler swallow it.
void DocumentEditor::wireEvents()
{
    Activate = [this] { Form_Activate(); };
    txtFieldData.handle(&forms::TextBox::GotFocus, [this](int Index) { txtFieldData_GotFocus(Index); });
    txtFieldData.handle(&forms::TextBox::Change, [this](int Index) { txtFieldData_Change(Index); });
    txtFieldData.handle(&forms::TextBox::KeyPress,
                        [this](int Index, int& KeyAscii) { txtFieldData_KeyPress(Index, KeyAscii); });
    txtFieldData.handle(&forms::TextBox::LostFocus, [this](int Index) { txtFieldData_LostFocus(Index); });
    ChkField.handle(&forms::CheckBox::Click, [this](int Index) { ChkField_Click(Index); });
    CmdField.handle(&forms::CommandButton::Click, [this](int Index) { CmdField_Click(Index); });
    CmdImport.Click = [this] { CmdImport_Click(); };
    CmdDetail.handle(&forms::CommandButton::Click, [this](int Index) { CmdDetail_Click(Index); });
}

// ---------------------------------------------------------------------------
// Load

QString DocumentEditor::recordSource() const
{
    // The condition has to stand between the FROM text and the ORDER BY text. Its single
    // placeholder is filled by recordSourceParameters(), which tests the same m_singleDocument:
    // change one condition without the other and the placeholders no longer match the values.
    QString sql = m_members.selectList() + m_members.fromText;
    if (!m_singleDocument.isEmpty())
        sql += QStringLiteral("  WHERE ") + m_members.numberColumn + QStringLiteral(" = ?");
    return sql + m_members.orderText;
}

std::vector<vb::Variant> DocumentEditor::recordSourceParameters() const
{
    // No single document means no placeholder in recordSource(), so there is nothing to bind.
    if (m_singleDocument.isEmpty())
        return {};
    return {vb::Variant(m_singleDocument)};
}

void DocumentEditor::beforeLoad()
{
    // A print run names one document: this load shows only it, and the
    // name serves this load alone.
    if (m_members.printGlobal) {
        // Copied before the global is cleared. An empty global leaves m_singleDocument empty, and
        // the load then takes all the documents of the kind.
        m_singleDocument = *m_members.printGlobal;
        m_members.printGlobal->clear();
    }
}

void DocumentEditor::afterLoad()
{
    if (const forms::MDIForm* main = forms::FormRegistry::instance().mdiForm())
        setIcon(main->Icon());
    LoadItems();
}


// ---------------------------------------------------------------------------
// Boxes

const forms::TextBox& DocumentEditor::box(int index) const
{
    // The index is used as it comes, without the test text() and setText() make, so it must be
    // that of a box the kind has.
    return txtFieldData(index);
}

QString DocumentEditor::text(int index) const
{
    // A box the kind lacks reads as an empty text, so the totals and the save checks can ask for
    // any box without first finding out whether it exists.
    return index >= 0 && txtFieldData.Exists(index) ? txtFieldData(index).Text() : QString();
}

void DocumentEditor::setText(int index, const QString& value)
{
    // Writing to a box the kind lacks does nothing, the counterpart of text() giving an empty text
    // for it.
    if (index >= 0 && txtFieldData.Exists(index))
        txtFieldData(index).setText(value);
}

void DocumentEditor::setEnableControl(bool enabled)
{
    // The signer's frame follows the line frame only while its check box is ticked; otherwise it
    // is left as it is, so enabling the window does not open a frame the document does not use.
    lineFrame.setEnabled(enabled);
    if (m_members.signerFrame && ChkField(m_members.boxes().useSign).Value() == forms::vbChecked)
        FrmSign.setEnabled(enabled);
}

// Taking the tick away also empties the signer, so that no name stays behind in a frame the user
// can no longer reach.
void DocumentEditor::useSignChanged()
{
    const DocumentBoxes& b = m_members.boxes();
    const bool signs = ChkField(b.useSign).Value() == forms::vbChecked;
    FrmSign.setEnabled(signs);
    if (!signs)
        setText(b.signer, QString());
}

void DocumentEditor::setItemHistoryEnabled(bool enabled)
{
    if (m_members.itemHistory)
        CmdDetail(0).setEnabled(enabled);
}

void DocumentEditor::setTotalsEnabled(bool enabled)
{
    // The discount amount is not touched here, though UpdateVatFieldState() reads its state. A
    // caller that wants the VAT box open again calls UpdateVatFieldState() after this.
    const DocumentBoxes& b = m_members.boxes();
    box(b.grandTotal).setEnabled(enabled);
    box(b.vat).setEnabled(enabled);
    box(b.netTotal).setEnabled(enabled);
}

void DocumentEditor::Form_Activate()
{
    m_entry->activate();
}

// ---------------------------------------------------------------------------
// Lines

void DocumentEditor::LoadItems()
{
    // Besides filling the grid, the load keeps the rows as read in m_linesAsRead, which is what a
    // later save or delete checks against. A load without that argument would leave the check
    // comparing with an older read.
    m_grid.showLines(m_lines.load(text(m_members.boxes().number), &m_linesAsRead));
}

void DocumentEditor::reloadLines()
{
    // Differs from LoadItems() in the grid call alone, which also deals with the column width.
    m_grid.showLinesAndWidth(m_lines.load(text(m_members.boxes().number), &m_linesAsRead));
}

void DocumentEditor::SaveItems()
{
    // The grid's lines replace the stored ones as a whole: a line taken out of the grid loses its
    // row, while a line whose number is still stored keeps its row and ItemId.
    std::vector<DocumentLine> lines = m_grid.lines();
    m_lines.save(text(m_members.boxes().number), lines);
}

void DocumentEditor::writeRelatedRows()
{
    // Nothing is written over lines another machine changed since they
    // were read, nor for a document it deleted; a new one has none read.
    if (PrimaryCLS->mode() == RecordMode::Adding)
        m_linesAsRead.forget();
    // Has to come before SaveItems(), which changes the very rows that are compared here.
    m_linesAsRead.check(*gConnection);
    SaveItems();
    // Reads back what this save wrote. Whether it becomes the state later checks compare with is
    // settled in afterToolbarAction(), once the outcome of the whole save is known.
    m_linesAsRead.readWritten(*gConnection, text(m_members.boxes().number));
}

void DocumentEditor::deleteRelatedRows()
{
    // The check precedes the delete for the same reason as in writeRelatedRows(): once the rows
    // are gone there is nothing left to compare.
    m_linesAsRead.check(*gConnection, true);
    m_lines.remove(text(m_members.boxes().number));
}

// ---------------------------------------------------------------------------
// Totals

void DocumentEditor::ComputeTotals()
{
    // The texts set below can come back as Change events. While this flag is up,
    // txtFieldData_Change() does not take them for typing, and so does not call
    // followTypedDiscount(), which could lead back here.
    const vb::ScopedFlag writing(m_settingTotals);
    // The VAT is about to be replaced by a computed one, so the mark that the user typed it no
    // longer holds.
    m_vatTyped = false;
    const DocumentBoxes& b = m_members.boxes();
    const bool vatCharged = ChkField(b.useVat).Value() == forms::vbChecked;
    // The percentage and the amount of the discount both go in, and the resulting amount is
    // written back below; the percentage box keeps its text.
    const TotalsTexts totals = doctotals::compute(m_grid.amounts(), text(b.discountPercent),
                                                  text(b.discountAmount), vatCharged, text(b.vatRate));
    setText(b.grandTotal, totals.grandTotal);
    setText(b.discountAmount, totals.discountAmount);
    setText(b.vat, totals.vat);
    setText(b.netTotal, totals.netTotal);
}

void DocumentEditor::ClearTotals()
{
    const vb::ScopedFlag writing(m_settingTotals);
    m_vatTyped = false;
    const DocumentBoxes& b = m_members.boxes();
    const QString zero = QStringLiteral("0.00");
    setText(b.grandTotal, zero);
    setText(b.vat, zero);
    setText(b.netTotal, zero);
    setText(b.discountAmount, zero);
    // The percentage is emptied rather than set to zero like the amounts.
    setText(b.discountPercent, QString());
}

void DocumentEditor::ComputeNetTotal()
{
    // Takes the grand total, the discount and the VAT as they stand in their boxes and sets just
    // the net. m_vatTyped is left alone, because a VAT typed by the user stays in force here.
    const vb::ScopedFlag writing(m_settingTotals);
    const DocumentBoxes& b = m_members.boxes();
    setText(b.netTotal, doctotals::netTotal(text(b.grandTotal), text(b.discountAmount), text(b.vat)));
}

void DocumentEditor::UpdateVatFieldState()
{
    const DocumentBoxes& b = m_members.boxes();
    // The VAT box is open when two things hold: VAT is charged, and the discount amount is
    // enabled. With the tick set but the discount amount disabled, the first line opens the box
    // and the next one closes it again.
    box(b.vat).setEnabled(ChkField(b.useVat).Value() == forms::vbChecked);
    if (!box(b.discountAmount).Enabled())
        box(b.vat).setEnabled(false);
}

bool DocumentEditor::IsVatHandEdited() const
{
    const DocumentBoxes& b = m_members.boxes();
    // The typed mark alone is not enough: doctotals also judges the VAT text against the rate, the
    // grand total and the discount. The mark is cleared whenever ComputeTotals() replaces the VAT.
    return m_vatTyped
           && doctotals::isVatHandEdited(text(b.vatRate), text(b.grandTotal), text(b.discountAmount), text(b.vat));
}

// Brings the totals along while the user is still typing. A typed VAT changes the net alone; an
// accepted percentage recomputes everything, the discount amount included; an accepted amount is
// left as typed and the rest follows it; a refused figure falls back on the discount remembered in
// m_enteredDiscount.
void DocumentEditor::followTypedDiscount(int Index)
{
    const DocumentBoxes& b = m_members.boxes();
    if (Index == b.vat) {
        // KeyPress sets this mark too, but text can also change without a character key, by a
        // paste for example.
        m_vatTyped = true;
        ComputeNetTotal();
        return;
    }
    // VAT has been dealt with above, which matters because discountRefusal() treats every index
    // other than the percentage as the discount amount.
    const bool refused = !discountRefusal(Index, text(Index)).isEmpty();
    if (!refused && Index == b.discountPercent) {
        ComputeTotals();
        return;
    }
    // The amount typed stays as typed: the VAT and the net follow it. Nothing
    // is worked out from a refused figure: the totals are those of the
    // discount as it stood when its box was entered.
    const bool vatCharged = ChkField(b.useVat).Value() == forms::vbChecked;
    // An accepted amount is passed with an empty percentage, so that an older percentage does not
    // compete with the figure just typed. In the refused case both remembered texts are used: if
    // the box held 10 when it was entered and a refused figure now stands there, the totals are
    // worked out with the 10.
    const std::optional<TotalsTexts> totals =
        refused ? doctotals::computeWithin(m_grid.amounts(), m_enteredDiscount.percent, m_enteredDiscount.amount,
                                           vatCharged, text(b.vatRate))
                : doctotals::computeWithin(m_grid.amounts(), QString(), text(b.discountAmount), vatCharged,
                                           text(b.vatRate));
    // Without a result no box is touched, so the totals on screen stay a matching set.
    if (!totals)
        return;
    const vb::ScopedFlag writing(m_settingTotals);
    m_vatTyped = false;
    setText(b.grandTotal, totals->grandTotal);
    // When a percentage is refused, the amount box beside it is brought back to the discount the
    // totals were worked out with. When the amount itself is refused, the user is typing in that
    // box, so its text is left alone.
    if (refused && Index == b.discountPercent)
        setText(b.discountAmount, totals->discountAmount);
    setText(b.vat, totals->vat);
    setText(b.netTotal, totals->netTotal);
}

void DocumentEditor::ChkField_Click(int Index)
{
    // The signer's check box is finished here, whether or not a record is being edited, and does
    // not reach the VAT part below.
    if (m_members.signerFrame && Index == m_members.boxes().useSign) {
        // A record shown only shows its flag.
        if (isAddEdit())
            useSignChanged();
        return;
    }
    if (Index != m_members.boxes().useVat)
        return;
    // Outside adding and editing the stored totals stay as they are, since showing a record can
    // change the tick too. The state of the VAT box is brought up to date in either case.
    if (isAddEdit())
        ComputeTotals();
    UpdateVatFieldState();
}

void DocumentEditor::txtFieldData_GotFocus(int Index)
{
    // The discount remembered here is what followTypedDiscount() falls back on. It is taken only
    // while the box holds an accepted figure, so a refused one cannot become the fallback.
    const DocumentBoxes& boxes = m_members.boxes();
    // The focus brought back to a refused discount is no new entering.
    if ((Index == boxes.discountPercent || Index == boxes.discountAmount) && !refusingTypedText()
        && discountRefusal(Index, text(Index)).isEmpty())
        m_enteredDiscount = {text(boxes.discountPercent), text(boxes.discountAmount)};
    if (!doccolumns::selectsOnFocus(m_members.columns, Index))
        return;
    forms::TextBox& b = box(Index);
    // Selects the whole text, so that the first key typed replaces it.
    b.setSelStart(0);
    b.setSelLength(int(b.Text().size()));
}

// Translates a box index into the term the discount rules use. Any other box gives no value, which
// the handlers take as their sign to leave.
std::optional<discountrules::Box> DocumentEditor::discountBox(int Index) const
{
    const DocumentBoxes& b = m_members.boxes();
    if (Index == b.discountAmount)
        return discountrules::Box::Amount;
    if (Index == b.discountPercent)
        return discountrules::Box::Percent;
    if (Index == b.vat)
        return discountrules::Box::Vat;
    return std::nullopt;
}

void DocumentEditor::applyDiscountStep(const discountrules::Step& step)
{
    // An absent text leaves its box alone, while a present but empty one clears it. The texts go
    // in before the recompute because ComputeTotals() and ComputeNetTotal() read the boxes.
    const DocumentBoxes& b = m_members.boxes();
    if (step.amount)
        setText(b.discountAmount, *step.amount);
    if (step.percent)
        setText(b.discountPercent, *step.percent);
    switch (step.recompute) {
    case discountrules::Recompute::Nothing: break;
    case discountrules::Recompute::Totals: ComputeTotals(); break;
    case discountrules::Recompute::NetTotal: ComputeNetTotal(); break;
    }
}

void DocumentEditor::txtFieldData_Change(int Index)
{
    const DocumentBoxes& b = m_members.boxes();
    if (Index == b.type) {
        // The box carries the stored value and the combo shows it; passesSaveChecks() copies the
        // other way before a save.
        if (m_members.kindOfSaleCombo)
            CboField(b.type).setText(text(b.type));
        return;
    }
    // The discount rules are the user's: a record shown by a move keeps
    // the texts it stored.
    const std::optional<discountrules::Box> discount = discountBox(Index);
    if (!isAddEdit() || !discount)
        return;
    // Typed by the user: the box has the focus, and the window is not
    // writing the totals itself.
    const bool typed = !m_settingTotals && !m_typingAmount && box(Index).HasFocus();
    {
        // Covers the texts the rule sets in other boxes, whose own Change events must not pass for
        // typing. The block ends before followTypedDiscount(), so the flag spans no more than the
        // rule's own writing.
        const vb::ScopedFlag writing(m_settingTotals);
        applyDiscountStep(discountrules::changed(
            *discount, {text(b.discountAmount), text(b.discountPercent)}, m_typingAmount));
    }
    if (typed)
        followTypedDiscount(Index);
}

void DocumentEditor::txtFieldData_KeyPress(int Index, int& KeyAscii)
{
    const std::optional<discountrules::Box> discount = discountBox(Index);
    if (!discount)
        return;
    // A key code of 0 swallows the key. The tests below then see the 0 and not the key that was
    // pressed.
    if (!doctotals::keepsAmountKey(KeyAscii))
        KeyAscii = 0;
    // Marked at the key, before the box has its new text.
    if (isAddEdit() && *discount == discountrules::Box::Vat && editkeys::changesText(KeyAscii))
        m_vatTyped = true;
    if (isAddEdit() && editkeys::changesText(KeyAscii)) {
        // The flag goes up for the amount box alone and lasts while the rule for the key is
        // applied. Change events raised in that time are not taken as typing, and the rules are
        // told of the flag as well.
        const vb::ScopedFlag typing(m_typingAmount, *discount == discountrules::Box::Amount);
        applyDiscountStep(discountrules::keyTyped(*discount));
    }
}

// Gives the message to show, or an empty text when the figure is accepted. Any index but the
// percentage is measured as an amount against the grand total in its box, so callers must rule out
// the VAT box beforehand.
QString DocumentEditor::discountRefusal(int Index, const QString& typed) const
{
    const DocumentBoxes& b = m_members.boxes();
    if (Index == b.discountPercent)
        return discountlimit::percentRefusal(lblDiscount.Caption(), typed);
    return discountlimit::amountRefusal(lblDiscount.Caption(), typed, text(b.grandTotal));
}

void DocumentEditor::showRefusedBox(int box)
{
    // A discount refused where it was typed brings its page forward and
    // leaves the focus where the user put it: taken back into the box, it
    // would be checked again as it is left.
    const DocumentBoxes b = m_members.boxes();
    if (box == b.discountAmount || box == b.discountPercent) {
        SSTab1.setTab(1);
        return;
    }
    DataEntryForm::showRefusedBox(box);
}

void DocumentEditor::txtFieldData_LostFocus(int Index)
{
    // Search criteria are no amounts to work out.
    const std::optional<discountrules::Box> discount = discountBox(Index);
    if (!isAddEdit() || !discount)
        return;
    // A discount refused stays as typed, the totals as they were: nothing
    // is worked out below zero. The focus brought back to it passes other
    // boxes, which the user did not leave.
    if (refusingTypedText())
        return;
    // The VAT is left out of this test, as it would otherwise be measured as a discount amount.
    if (*discount != discountrules::Box::Vat && !discountRefusal(Index, text(Index)).isEmpty())
        return;
    const DocumentBoxes& b = m_members.boxes();
    // The rule sees both discount texts as they stand on leaving the box, and its step may set
    // either of them and ask for a recompute.
    applyDiscountStep(discountrules::left(*discount, {text(b.discountAmount), text(b.discountPercent)}));
}

// ---------------------------------------------------------------------------
// Numbering

std::optional<QString> DocumentEditor::getKey() const
{
    return m_numbering.getKey();
}

qint32 DocumentEditor::CheckKey() const
{
    // Asks about the number now in the box; duplicateNumberStep() takes a result below 1 as a free
    // number.
    return m_numbering.CheckKey(text(m_members.boxes().number));
}

// True lets the save go on: either the number is free, or the user accepted a generated one.
// Answering no returns to the window with the number unchanged.
bool DocumentEditor::duplicateNumberStep()
{
    if (CheckKey() < 1)
        return true;
    const int answer = vb::MsgBox(
        QStringLiteral("รหัสนี้มีอยู่แล้วในระบบ คุณต้องการให้ระบบสร้างรหัสอัตโนมัติให้หรือไม่"),
        vb::vbInformation | vb::vbYesNo, kResultTitle);
    if (answer != vb::vbYes)
        return false;
    const std::optional<QString> fresh = getKey();
    if (!fresh) {
        refuse(QStringLiteral("ไม่พบข้อมูลบริษัท กรุณาบันทึกข้อมูลบริษัทก่อน"));
        return false;
    }
    // Written only when it differs, so an equal number raises no needless change in the box.
    if (*fresh != text(m_members.boxes().number))
        setText(m_members.boxes().number, *fresh);
    return true;
}

// ---------------------------------------------------------------------------
// Toolbar

void DocumentEditor::showRefusal(const docsave::Refusal& refusal)
{
    // A refusal carries either a message code or a ready text, and the code wins when both are
    // set. The message comes first, the page and the focus after it.
    if (!refusal.code.isEmpty())
        ShowMessage(refusal.code);
    else
        refuse(refusal.message);
    // The box the refusal names is shown as the controller shows a box it
    // refuses: its page in front, the focus in it.
    switch (refusal.focus) {
    case docsave::Focus::None:
        // A negative tab leaves the page in front as it is.
        if (refusal.tab >= 0)
            SSTab1.setTab(refusal.tab);
        break;
    case docsave::Focus::Box: forms::BringIntoView(box(refusal.box)); break;
    case docsave::Focus::LineName: forms::BringIntoView(txtFieldListName); break;
    }
}

docsave::Input DocumentEditor::saveCheckInput() const
{
    const DocumentBoxes& b = m_members.boxes();
    // The box texts are passed as a function, so each check reads the box when it asks. The
    // function holds this window's pointer and must not be kept beyond its life. The captions are
    // those on the window, so a message can name a figure as the user sees it.
    return {CountItems(), [this](int index) { return text(index); },
            ChkField(b.useVat).Value() == forms::vbChecked,
            {lblGrandTotal.Caption(), lblDiscount.Caption(), ChkField(b.useVat).Caption(), lblNetTotal.Caption()}};
}

// Runs from the checks that need no answer to those that ask the user, and stops at the first
// failure. The number comes last, so the user is not offered a new one for a document that would
// be refused anyway.
bool DocumentEditor::passesSaveChecks()
{
    const DocumentBoxes& b = m_members.boxes();
    const docsave::Verdict verdict = docsave::run(m_members, saveCheckInput());
    // Written back before the refusal is looked at, so the date is replaced even when another
    // check stops the save.
    if (verdict.storedDate)
        setText(b.date, *verdict.storedDate);
    if (verdict.refusal) {
        showRefusal(*verdict.refusal);
        return false;
    }
    if (ChkField(b.useVat).Value() == forms::vbChecked && IsVatHandEdited()) {
        const int answer = vb::MsgBox(
            QStringLiteral("คุณได้ทำการแก้ไขจำนวนภาษีมูลค่าเพิ่มเอง คุณต้องการบันทึกข้อมูล หรือไม่?"),
            vb::vbQuestion | vb::vbYesNo);
        if (answer != vb::vbYes)
            return false;
    }
    // A line still open in the entry is taken into the grid first, since SaveItems() writes what
    // the grid holds.
    if (m_entry->editShown()) {
        m_entry->ConfirmItemEdit();
        // A line taken over with a quantity or price that is no number was
        // refused: the save waits for it.
        if (m_entry->isItemEditPending())
            return false;
    }
    if (m_members.kindOfSaleCombo)
        setText(b.type, CboField(b.type).Text());
    // Only a new document's number can be taken: a stored one is never
    // replaced.
    if (PrimaryCLS->IsAddRec() && !duplicateNumberStep())
        return false;
    return true;
}

bool DocumentEditor::beforeToolbarAction(RecordAction action)
{
    switch (action) {
    case RecordAction::Save:
        // Noted before the save, for afterToolbarAction() to decide whether to read the lines
        // again; by then the record's mode may be another one.
        m_savingFound = PrimaryCLS->IsSearch();
        return passesSaveChecks();
    case RecordAction::Add:
        // Numbering and the seller's details come from the company row.
        if (!m_numbering.stem(qint16(QDate::currentDate().year()))) {
            refuse(QStringLiteral("ไม่พบข้อมูลบริษัท กรุณาบันทึกข้อมูลบริษัทก่อน"));
            return false;
        }
        return true;
    default:
        return true;
    }
}

void DocumentEditor::afterToolbarAction(RecordAction action, bool done)
{
    // Stands before the test of done, because a failed save has to drop the lines read back by
    // writeRelatedRows(). Keeping them would make the next check compare with rows that did not
    // stay stored.
    if (action == RecordAction::Save) {
        if (done && !PrimaryCLS->IsError())
            m_linesAsRead.keepWritten();
        else
            m_linesAsRead.dropWritten();
    }
    if (!done)
        return;
    const DocumentBoxes& b = m_members.boxes();
    switch (action) {
    case RecordAction::Edit:
        // Closes the totals first; for kinds that allow a typed VAT, UpdateVatFieldState() then
        // opens that one box again where it applies.
        setTotalsEnabled(false);
        box(b.discountPercent).setEnabled(true);
        setItemHistoryEnabled(true);
        if (m_members.vatTypedAfterEdit)
            UpdateVatFieldState();
        break;
    case RecordAction::Add:
        defaultsOfNewDocument();
        break;
    case RecordAction::Save:
        showImportControls(false);
        m_entry->ClearItemEntry();
        box(b.discountPercent).setEnabled(false);
        setItemHistoryEnabled(false);
        // A save made from search results reads its lines afresh.
        if (m_savingFound)
            reloadLines();
        break;
    case RecordAction::Search:
        setTotalsEnabled(false);
        // Applied criteria show another document: its lines with it.
        if (PrimaryCLS->mode() == RecordMode::SearchResults)
            reloadLines();
        break;
    case RecordAction::Cancel:
        // Edits made in the grid are thrown away by reading the stored lines again.
        reloadLines();
        m_entry->ClearItemEntry();
        showImportControls(false);
        setItemHistoryEnabled(false);
        break;
    case RecordAction::Delete:
        LoadItems();
        break;
    case RecordAction::Print:
        // A kind without a printed title of its own prints the layout's.
        if (!m_members.printKind.isEmpty())
            gHeaderTitle = GetHeaderTitle(m_members.printKind, CboField(b.type).Text());
        // Comes after the title is set, because printData() reads gHeaderTitle while building the
        // rows.
        cmdPrint();
        break;
    case RecordAction::FirstRecord:
    case RecordAction::PreviousRecord:
    case RecordAction::NextRecord:
    case RecordAction::LastRecord:
        reloadLines();
        break;
    default:
        break;
    }
}

void DocumentEditor::defaultsOfNewDocument()
{
    const DocumentBoxes& b = m_members.boxes();
    if (m_members.kindOfSaleCombo)
        CboField(b.type).setText(kGoods);
    // The previous document's lines and totals go first, so nothing of them is left when the new
    // VAT rate and number are filled in.
    m_grid.clearGrid();
    ClearTotals();
    setText(b.date, todayText());
    setText(b.sellerTaxId, GetCompanyVatId());
    setText(b.vatRate, GetCompanyField(QStringLiteral("VAT_AMOUNT")));
    // Without a number from getKey() the box keeps what it holds.
    if (const std::optional<QString> number = getKey())
        setText(b.number, *number);
    // The header's page, the number ready to be typed over.
    SSTab1.setTab(0);
    forms::TextBox& number = box(b.number);
    number.SetFocus();
    number.setSelStart(0);
    number.setSelLength(int(number.Text().size()));
    m_entry->ClearItemEntry();
    if (m_members.signerFrame) {
        // A new document starts without a signer.
        ChkField(b.useSign).setValue(forms::vbUnchecked);
        FrmSign.setEnabled(false);
    }
    setItemHistoryEnabled(true);
    ChkField(b.useVat).setValue(forms::vbChecked);
    showImportControls(true);
    box(b.discountPercent).setEnabled(true);
    // These two go together and in this order: the first closes the VAT box with the other totals,
    // the second opens it again if VAT is charged and the discount amount is enabled.
    setTotalsEnabled(false);
    UpdateVatFieldState();
}

void DocumentEditor::showImportControls(bool shown)
{
    // Other kinds do not use these controls, so they are neither filled nor shown or hidden here.
    if (m_members.import != DocumentImport::CopyEarlierInvoice)
        return;
    if (shown) {
        // The documents of the kind stored now.
        Adodc2.setConnectionString(GetConnectionString());
        Adodc2.setRecordSource(docpick::storedDocuments(m_members.headerTable, m_members.numberColumn).sql);
        // The list is read again each time the controls appear, so documents saved since the last
        // time are in it. The source has to be refreshed before the combo is refilled from it.
        Adodc2.Refresh();
        Combo1.setRowSource(&Adodc2);
        Combo1.setListField(m_members.numberColumn);
        Combo1.ReFill();
        // Starts with no document chosen, so the user has to pick the one to copy.
        Combo1.setText(QString());
    }
    lblCopy.setVisible(shown);
    Combo1.setVisible(shown);
    CmdImport.setVisible(shown);
}

// ---------------------------------------------------------------------------
// Print data

std::shared_ptr<ado::Recordset> DocumentEditor::printData(int paper) const
{
    // Lines and texts come from the grid and the boxes, not from the database, so the print shows
    // what the window shows. The paper setting and the kind's way of copying together decide the
    // copies.
    return DocumentPrintData::build(m_members.printFields, DocumentPrintData::copies(paper, numberedCopies(m_members.copyPrinting)),
                                    gHeaderTitle,
                                    m_grid.lines(), [this](int index) { return text(index); });
}

void DocumentEditor::cmdPrint()
{
    // Kinds that do not read the paper setting print with the fixed value createRecordset()
    // chooses.
    if (!readsPaperSetting(m_members.copyPrinting)) {
        showPrintData(createRecordset());
        return;
    }
    const std::optional<vb::Variant> paperSetting = CompanyRow::readColumn(QStringLiteral("Type_Paper2"));
    // No value means there is no company row to read the setting from, so printing stops instead
    // of assuming a paper.
    if (!paperSetting)
        vb::Raise(vb::ErrNo::InvalidProcedureCall, QStringLiteral("ไม่พบข้อมูลบริษัท กรุณาบันทึกข้อมูลบริษัทก่อน"));
    QString paperText = NullToEmpty(*paperSetting);
    if (keepsPaperSetting(m_members.copyPrinting)) {
        // The setting is written to the control and read back, so the number below comes from the
        // text the control holds.
        Type_Paper2.setText(paperText);
        paperText = Type_Paper2.Text();
    }
    bool whole = false;
    // Blanks around the number are dropped, so " 2 " gives 2; an empty text or "1.5" is no whole
    // number and raises a type mismatch.
    const int paper = paperText.trimmed().toInt(&whole);
    if (!whole)
        vb::Raise(vb::ErrNo::TypeMismatch,
                  QStringLiteral("ชนิดกระดาษของเอกสารในข้อมูลบริษัท \"%1\" ไม่ใช่ตัวเลข").arg(paperText));
    showPrintData(printData(paper));
}

void DocumentEditor::showPrintData(const std::shared_ptr<ado::Recordset>& data)
{
    PrintPreviewWindow& window = m_members.printWindow();
    // The caption takes the rate as typed: with 7 in the box it ends in "VAT 7 %".
    window.Report().SetText(m_members.vatCaptionObject, QStringLiteral("จำนวนภาษีมูลค่าเพิ่ม / VAT ")
                                                            + text(m_members.boxes().vatRate) + QStringLiteral(" %"));
    // The data goes to the report through this global, so it must be set before the window is told
    // to show it.
    gReportRecordset = data;
    window.showPrintData();
}

std::shared_ptr<ado::Recordset> DocumentEditor::createRecordset() const
{
    // A kind printed as one set is built as if the paper setting were 1, the others as if it were
    // 0.
    return printData(m_members.copyPrinting == CopyPrinting::OneSet ? 1 : 0);
}

std::shared_ptr<ado::Recordset> DocumentEditor::createRecordset2() const
{
    return printData(1);
}
