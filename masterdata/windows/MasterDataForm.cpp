/*
 * Gives the master-data windows their common layout and record handling on top of DataEntryForm. A
 * window passes rows of LabelledBox to be laid out, and its settings (the checks, the key step,
 * the flag box) steer what happens around a toolbar action. Before a save the tick is copied into
 * its text box, the checks run, and an added record may get a new key. After an Add the key is
 * proposed and the focus set. The flag's text box holds the value that counts; the check box is
 * redrawn from it.
 */
#include "masterdata/windows/MasterDataForm.h"

#include "core/desktop/ControlHelpers.h"
#include "core/messagewindow/ErrorMessageDialog.h"
#include "core/values/modGen_Func.h"
#include "core/data/sysQueries.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MDIForm.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/MsgBox.h"

namespace {

constexpr int kLabelHeight = 285;
constexpr int kOneLine = 315;
constexpr int kVerticalScrollBar = 2;

}  // namespace

MasterDataForm::MasterDataForm(const QString& name) : DataEntryForm(name)
{
    // Events
    txtFieldData.handle(&forms::TextBox::KeyPress, [](int, int& KeyAscii) { EnterAsTab(KeyAscii); });
    txtFieldData.handle(&forms::TextBox::Change, [this](int Index) { txtFieldData_Change(Index); });
}

void MasterDataForm::layWindow(int width, int height, const QString& title)
{
    setMDIChild(true);
    setBorderStyle(forms::vbFixedSingle);
    setMinButton(false);
    setMaxButton(false);
    Move(0, 0, width, height);
    // The title band is laid first because the frame starts below it. The border and size are
    // already set, as both decide the inner area that ScaleWidth and ScaleHeight report.
    const int frameTop = layTitleBand(title) + 60;
    Frame1.Move(60, frameTop, ScaleWidth() - 120, ScaleHeight() - frameTop - 60);
}

void MasterDataForm::layOut(const std::vector<LabelledBox>& rows)
{
    layOut(Frame1, rows);
}

// Either index of a row may be -1, giving a label or a box alone. With left 100, top 200 and
// labelWidth 1500, the label goes to 100, 230 and the box to 1600, 200.
void MasterDataForm::layOut(forms::Container& container, const std::vector<LabelledBox>& rows)
{
    for (const LabelledBox& row : rows) {
        if (row.label >= 0) {
            forms::Label& label = lblName.add(row.label, container);
            label.setCaption(row.caption);
            label.setTag(row.tag);
            // The 30 added to the top lines up the lower edges: 30 + 285 is the 315 of a one-line
            // box.
            label.Move(row.left, row.top + 30, row.labelWidth, kLabelHeight);
        }
        if (row.box < 0)
            continue;
        // A box without a label gets no entry, and boxCaption then falls back to the base class.
        if (row.label >= 0)
            m_boxCaptions[row.box] = row.caption;
        forms::TextBox& box = txtFieldData.add(row.box, container);
        box.Move(row.left + row.labelWidth, row.top, row.boxWidth, row.boxHeight);
        if (row.boxHeight > kOneLine) {
            box.setMultiLine(true);
            box.setScrollBars(kVerticalScrollBar);
        }
    }
}

QString MasterDataForm::boxCaption(int box)
{
    const auto found = m_boxCaptions.find(box);
    return found != m_boxCaptions.end() ? found->second : DataEntryForm::boxCaption(box);
}

void MasterDataForm::afterLoad()
{
    // Without a main window the form keeps the icon it has.
    if (const forms::MDIForm* main = forms::FormRegistry::instance().mdiForm())
        setIcon(main->Icon());
    Toolbar.Buttons(RecordToolbar::Print).setVisible(printVisible);
}

// Counts the rows that hold the key now in box 0, so 0 means the key is free. Table and column
// names cannot be bound in SQL and are joined into the text; they have to come from the window's
// settings, not from typed text.
qint16 MasterDataForm::CheckKey() const
{
    // The typed key is a value of the statement, whatever it holds.
    const QString sql = QStringLiteral("Select  count(*) from ") + keyTable + QStringLiteral(" where ")
        + keyColumn + QStringLiteral("  = ?");
    return vb::CInt(GetDescription3(sql, {vb::Variant(txtFieldData(0).Text())}));
}

QString MasterDataForm::proposedKey() const
{
    // Pads to four digits: 7 becomes "0007", while 12345 keeps all five.
    return vb::Format(PrimaryCLS->getNewKey(keyColumn), QStringLiteral("0000"));
}

// Stops at the first check that fails, so the order of saveChecks decides which message is shown.
// The box pointed out is the first one the check reads, even when it covers several.
bool MasterDataForm::passesSaveChecks()
{
    const auto text = [this](int box) { return txtFieldData(box).Text(); };
    for (const SaveCheck& check : saveChecks) {
        const QString code = check.failure(text);
        if (!code.isEmpty()) {
            showRefusedBox(check.box());
            showCheckFailure(check, code);
            return false;
        }
    }
    return true;
}

void MasterDataForm::showCheckFailure(const SaveCheck&, const QString& code)
{
    ShowMessage(code);
}

// Returns false only when the user declines a new key for a duplicate, which stops the save. None
// keeps the typed key, AskOnDuplicate keeps it while it is free, and FreshKey replaces it without
// asking.
bool MasterDataForm::newRecordStep()
{
    forms::TextBox& key = txtFieldData(0);
    switch (newKeyStep) {
    case NewKeyStep::None:
        return true;
    case NewKeyStep::AskOnDuplicate:
        if (CheckKey() < 1)
            return true;
        if (vb::MsgBox(QStringLiteral("รหัสนี้มีอยู่แล้วในระบบ คุณต้องการให้ระบบสร้างรหัสอัตโนมัติให้หรือไม่"),
                       vb::vbInformation + vb::vbYesNo + vb::vbDefaultButton1, QStringLiteral("ผลการทำงาน"))
            != vb::vbYes)
            return false;
        break;
    case NewKeyStep::FreshKey:
        break;
    }
    const QString fresh = proposedKey();
    if (fresh != key.Text())
        key.setText(fresh);
    return true;
}

bool MasterDataForm::beforeToolbarAction(RecordAction action)
{
    if (action != RecordAction::Save)
        return true;
    // Copied before the checks, because they read the text boxes and not the check box.
    if (flagCheck)
        txtFieldData(flagBox).setText(CheckValueText(*flagCheck));
    // Runs before the key step, so a refused save neither asks about a duplicate nor draws a new
    // key.
    if (!passesSaveChecks())
        return false;
    // Only a record being added gets a key here: an edited record, or one
    // saved from the results of a search, keeps the one it has.
    return !PrimaryCLS->IsAddRec() || newRecordStep();
}

void MasterDataForm::afterToolbarAction(RecordAction action, bool done)
{
    if (action == RecordAction::Add && done) {
        forms::TextBox& code = txtFieldData(0);
        if (!keyColumn.isEmpty())
            code.setText(proposedKey());
        // Box 0 is disabled before the focus moves, so with keyTypedWhenAdding off focusAfterAdd
        // has to name another box.
        if (!keyTypedWhenAdding)
            code.setEnabled(false);
        forms::TextBox& first = txtFieldData(focusAfterAdd);
        first.SetFocus();
        // Selects the whole text, so that typing replaces it.
        first.setSelStart(0);
        first.setSelLength(int(first.Text().size()));
    }
    // A Cancel gives up a tick that was never saved.
    showFlag();
}

void MasterDataForm::recordShown()
{
    showFlag();
}

// Sets the tick from the text, the reverse of the copy made before a save. A window without a flag
// has a null flagCheck and is left alone.
void MasterDataForm::showFlag()
{
    if (flagCheck)
        flagCheck->setValue(TextToCheckValue(txtFieldData(flagBox).Text()));
}

void MasterDataForm::setEnableControl(bool enabled)
{
    if (flagCheck)
        flagCheck->setEnabled(enabled);
}

void MasterDataForm::txtFieldData_Change(int Index)
{
    // Keeps the tick in step whenever the flag's text changes; changes in other boxes do not touch
    // it.
    if (Index == flagBox)
        showFlag();
}
