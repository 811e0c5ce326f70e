#include "core/record/DataEntryForm.h"

#include "core/globals/sysGlobal.h"
#include "core/messages/DatabaseFailureBox.h"
#include "core/messagewindow/ErrorMessageDialog.h"
#include "core/messages/FieldRefusalText.h"
#include "core/messages/modTrace.h"
#include "core/returns/PrintedTextBoxes.h"
#include "core/values/RateRefusal.h"
#include "core/values/modGen_Func.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/BringIntoView.h"
#include "platform/forms/Constants.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "platform/vb/MsgBox.h"
#include "platform/vb/Runtime.h"
#include "platform/vb/ScopedFlag.h"

#include <optional>

DataEntryForm::DataEntryForm(const QString& name) : Form(name)
{
    // Layout
    RecordToolbar::Build(Toolbar, ImageList1);
    txtRecords.setEnabled(false);
    txtRecords.setAlignment(forms::vbCenter);
    txtRecords.setTabStop(false);
    lblTitle.setFontBold(true);
    setKeyPreview(true);
    // Events
    Load = [this] { Form_Load(); };
    Toolbar.ButtonClick = [this](forms::ToolbarButton& Button) { Toolbar_ButtonClick(Button); };
    // After the window's own KeyDown handler, if it has one.
    m_keyListener = KeyDown.listen([this](int& KeyCode, int Shift) { Form_KeyDown(KeyCode, Shift); });
    // After the window's own QueryUnload handler, if it has one.
    m_closeListener = QueryUnload.listen([this](int& Cancel, int UnloadMode) { Form_QueryUnload(Cancel, UnloadMode); });
}

DataEntryForm::~DataEntryForm()
{
    // The controller goes first: the boxes bound to it are still there.
    PrimaryCLS.reset();
}

void DataEntryForm::setEnableControl(bool) {}
bool DataEntryForm::beforeToolbarAction(RecordAction)
{
    return true;
}
void DataEntryForm::afterToolbarAction(RecordAction, bool) {}
void DataEntryForm::writeRelatedRows() {}
void DataEntryForm::deleteRelatedRows() {}
void DataEntryForm::writeRowsAfterRecord() {}
void DataEntryForm::deleteRowsAfterRecord() {}
void DataEntryForm::beforeLoad() {}
void DataEntryForm::afterLoad() {}
void DataEntryForm::recordMoved() {}
void DataEntryForm::showRefusedBox(int box)
{
    if (const auto through = m_enteredThrough.find(box); through != m_enteredThrough.end())
        forms::BringIntoView(*through->second.control);
    else if (txtFieldData.Exists(box))
        forms::BringIntoView(txtFieldData(box));
}

QString DataEntryForm::boxCaption(int box)
{
    if (const auto through = m_enteredThrough.find(box); through != m_enteredThrough.end())
        return through->second.label->Caption();
    if (const auto named = m_namedBy.find(box); named != m_namedBy.end())
        return named->second();
    return RecordWindow::boxCaption(box);
}

void DataEntryForm::nameBoxBy(int box, const forms::Label& caption)
{
    m_namedBy[box] = [&caption] { return caption.Caption(); };
}

void DataEntryForm::nameBoxBy(int box, const forms::OptionButton& caption)
{
    m_namedBy[box] = [&caption] { return caption.Caption(); };
}

void DataEntryForm::enterBoxThrough(int box, forms::Control& control, const forms::Label& label)
{
    m_enteredThrough[box] = {&control, &label};
}

int DataEntryForm::layTitleBand(const QString& title)
{
    constexpr int kTitleHeight = 375;
    constexpr qint32 kTitleBack = 0x00808080;
    constexpr qint32 kTitleText = 0x00FFFFFF;
    const int top = Toolbar.Height();
    lblTitle.setCaption(title);
    lblTitle.setFontName(QStringLiteral("Tahoma"));
    lblTitle.setFontSize(12);
    lblTitle.setBackColor(kTitleBack);
    lblTitle.setForeColor(kTitleText);
    lblTitle.setBorderStyle(forms::vbFixedSingle);
    lblTitle.Move(0, top, ScaleWidth(), kTitleHeight);
    return top + kTitleHeight;
}

void DataEntryForm::placeCounter()
{
    txtRecords.Move(RecordToolbar::CounterLeft(Toolbar), 30, RecordToolbar::CounterWidth(),
                    Toolbar.ButtonHeight());
}

void DataEntryForm::Form_Load()
{
    // A window that cannot read what it shows is not kept half-built (no
    // counter or caption, boxes open, a toolbar that does nothing): it
    // unloads, and the next opening builds it whole. The user is told once
    // that the data could not be read; a failure that is not the
    // database's goes on to the guard, which shows it.
    try {
        if (buildWindow())
            return;
    } catch (const vb::Error& e) {
        WriteTrace(10, Name() + QStringLiteral("[Form_Load]: ") + e.description() + QStringLiteral("Number: ")
                           + QString::number(e.number()));
        discardHalfBuilt();
        if (DatabaseFailureText(e, DatabaseStep::Read).isEmpty())
            throw;
        ShowDatabaseFailure(e, DatabaseStep::Read);
        return;
    } catch (...) {
        discardHalfBuilt();
        throw;
    }
    discardHalfBuilt();
}

void DataEntryForm::discardHalfBuilt()
{
    vb::SetMousePointer(vb::vbDefault);
    forms::Unload(*this);
}

bool DataEntryForm::buildWindow()
{
    beforeLoad();
    std::optional<vb::ScopedFlag> loading(std::in_place, m_loadUnderWay);
    PrimaryCLS = std::make_unique<clsCtlRecord>();
    PrimaryCLS->MoveComplete = [this] { PrimaryCLS_MoveComplete(); };
    PrimaryCLS->setRelatedWrites([this] { writeRelatedRows(); }, [this] { deleteRelatedRows(); },
                                 [this] { writeRowsAfterRecord(); }, [this] { deleteRowsAfterRecord(); });
    PrimaryCLS->setHourglass(true);
    gFormSQL = recordSource();
    PrimaryCLS->Initialize(gFormSQL, *this, recordSourceParameters());
    if (!PrimaryCLS->RecordsRead())
        return false;  // the controller told why
    ado::Recordset& rs = PrimaryCLS->adoPrimaryRS();
    for (int i = 0; i <= PrimaryCLS->NoCols(); ++i) {
        if (txtFieldData.Exists(i))
            txtFieldData(i).setDataField(rs.fieldInfo(i).name);
    }
    txtFieldData.forEach([this](forms::TextBox& box) {
        box.setDataMember(QStringLiteral("Primary"));
        box.setDataSource(PrimaryCLS.get());
    });
    PrimaryCLS->AssignLength();
    const auto boxes = [this](const std::vector<int>& indexes) {
        std::vector<forms::TextBox*> out;
        for (int i : indexes)
            out.push_back(&txtFieldData(i));
        return out;
    };
    PrimaryCLS->SetFieldRequired(boxes(requiredBoxes));
    PrimaryCLS->SetFieldPrimaryKey(boxes(keyBoxes));
    for (forms::TextBox* box : boxes(figureBoxes))
        box->setFigureEntry(true);
    for (const CountBox& count : countBoxes)
        txtFieldData(count.box).setCountEntry(count.largest, BoxNameOf(boxCaption(count.box)));
    PrimaryCLS->UpdateToolbar();
    PrimaryCLS->setHourglass(false);
    if (mapped.checkBoxes || mapped.comboBoxes || mapped.listBoxes || mapped.buttons
        || mapped.optionButtons || mapped.upDowns) {
        PrimaryCLS->setUseCheckBox(mapped.checkBoxes != nullptr);
        PrimaryCLS->setUseComboBox(mapped.comboBoxes != nullptr);
        PrimaryCLS->setUseListBox(mapped.listBoxes != nullptr);
        PrimaryCLS->setUseCmd(mapped.buttons != nullptr);
        PrimaryCLS->setUseRadioBox(mapped.optionButtons != nullptr);
        PrimaryCLS->setUseUpDown(mapped.upDowns != nullptr);
        PrimaryCLS->setMapControl(true);
    }
    // The window opens browsing: nothing can be typed until Add or Edit.
    PrimaryCLS->EnableFields(false);
    PrimaryCLS_MoveComplete();
    afterLoad();
    loading.reset();
    PrimaryCLS->Start();
    // After the window's own load steps, which may show or hide buttons.
    placeCounter();
    return true;
}

void DataEntryForm::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    // Code that unloads the window means to; a handler before this one
    // may have kept it already.
    if (Cancel != 0 || UnloadMode == forms::vbFormCode || !PrimaryCLS)
        return;
    if (!PrimaryCLS->MayClose())
        Cancel = 1;
}

ToolbarSwitches DataEntryForm::toolbarSwitches() const
{
    ToolbarSwitches switches;
    switches.print = hasPrint;
    switches.add = switches.remove = switches.search = !keepsSingleRecord;
    return switches;
}

void DataEntryForm::Toolbar_ButtonClick(forms::ToolbarButton& Button)
{
    // A click or key that comes while an action is still running, the
    // window's own steps and their questions included, is dropped whole:
    // each press acts, and asks, once.
    if (!PrimaryCLS || PrimaryCLS->IsBusy() || m_acting)
        return;
    const std::optional<RecordAction> action = RecordToolbar::ActionOfKey(Button.Key());
    if (!action)
        return;
    const vb::ScopedFlag acting(m_acting);
    if (*action == RecordAction::Save && !typedTextsTaken())
        return;
    if (!beforeToolbarAction(*action))
        return;
    const bool done = PrimaryCLS->ControlData(*action);
    if (!IsLoaded())
        return;  // Exit
    afterToolbarAction(*action, done);
}

bool DataEntryForm::focusKeepsMoveKeys() const
{
    const forms::Control* c = ActiveControl();
    if (!c || !c->Enabled())
        return false;
    static const QStringList typing = {QStringLiteral("TextBox"),  QStringLiteral("ComboBox"),
                                       QStringLiteral("DataCombo"), QStringLiteral("ListBox"),
                                       QStringLiteral("ListView"), QStringLiteral("MSHFlexGrid"),
                                       QStringLiteral("MonthView"), QStringLiteral("UpDown")};
    return typing.contains(c->TypeName());
}

void DataEntryForm::Form_KeyDown(int& KeyCode, int Shift)
{
    // A record key acts as it goes down, in the window that has the
    // keyboard: its release, wherever it lands (another window brought to
    // the front meanwhile), does nothing. Held down, it acts once.
    const int position = RecordToolbar::ButtonOfKey(KeyCode, Shift);
    if (position == 0 || position > Toolbar.ButtonCount())
        return;
    forms::ToolbarButton& button = Toolbar.Buttons(position);
    if (!button.Enabled())
        return;
    // Home, End and the arrows keep their meaning in a box being typed into.
    if (RecordToolbar::IsMoveKey(KeyCode) && focusKeepsMoveKeys())
        return;
    // The key is the toolbar's: the control with the focus does not see it.
    KeyCode = 0;
    if (KeyRepeats())
        return;
    // As a click: the window's own steps around the action run too.
    Toolbar.ButtonClick(button);
}

void DataEntryForm::PrimaryCLS_MoveComplete()
{
    txtRecords.setText(PrimaryCLS->RecCounter());
    recordMoved();
}

// --- texts a printed form may not hold ----------------------------------------------------

void DataEntryForm::refuseTypedText(int box, TextRule rule, const QString& title)
{
    refuseTypedTextShownBy(box, std::move(rule), [title](const QString& refusal) {
        vb::MsgBox(refusal, vb::vbOKOnly + vb::vbExclamation, title);
    });
}

void DataEntryForm::refuseTypedTextByCode(int box, TextRule rule)
{
    refuseTypedTextShownBy(box, std::move(rule), [](const QString& code) { ShowMessage(code); });
}

void DataEntryForm::refuseTypedTextShownBy(int box, TextRule rule, RefusalShow show)
{
    m_textRules[box] = {std::move(rule), std::move(show)};
    m_textListeners.push_back(txtFieldData(box).LostFocus.listen([this, box] { typedBoxLeft(box); }));
}

void DataEntryForm::showTypedRefusal(int box, const QString& refusal)
{
    m_textRules.at(box).show(refusal);
}

void DataEntryForm::refuseRateOutOfRange(int box, const QString& name)
{
    refuseTypedText(box, [this, box, name](const QString& text) {
        return RateRefusal(name.isEmpty() ? boxCaption(box).trimmed() : name, text);
    });
}

void DataEntryForm::refuseUnprintableTexts(const returns::PrintedTextBoxes& printed)
{
    for (const int box : printed.boxes()) {
        refuseTypedText(box, [this, &printed, box](const QString& text) {
            return printed.refusal(box, boxCaption(box), text);
        });
    }
}

bool DataEntryForm::typingMeasured() const
{
    if (!PrimaryCLS)
        return false;
    const RecordMode mode = PrimaryCLS->mode();
    return mode == RecordMode::Adding || mode == RecordMode::Editing || mode == RecordMode::SearchResults;
}

QString DataEntryForm::storedText(int box) const
{
    // A record being added holds nothing yet.
    if (PrimaryCLS->IsAddRec())
        return {};
    const ado::Recordset& rs = PrimaryCLS->adoPrimaryRS();
    if (rs.IsBOF() || rs.IsEOF())
        return {};
    return NullToEmpty(rs.value(box));
}

QString DataEntryForm::typedTextRefusal(int box, const QString& text) const
{
    if (text == storedText(box))
        return {};
    return m_textRules.at(box).refusal(text);
}

void DataEntryForm::typedBoxLeft(int box)
{
    // An action's own steps move the focus: Save asks itself. The focus
    // brought back to a refused box leaves the box it had reached, and a
    // window that unloads takes it from its boxes as it goes.
    if (m_acting || m_refusing || !IsLoaded() || !typingMeasured())
        return;
    forms::TextBox& entry = txtFieldData(box);
    const QString refusal = typedTextRefusal(box, entry.Text());
    if (refusal.isEmpty())
        return;
    const vb::ScopedFlag refusing(m_refusing);
    // The focus comes back once the user has read why.
    forms::ShowTabsHolding(entry);
    showTypedRefusal(box, refusal);
    if (entry.Visible() && entry.Enabled())
        entry.SetFocus();
}

bool DataEntryForm::typedTextsTaken()
{
    if (!typingMeasured())
        return true;
    for (const auto& [box, rule] : m_textRules) {
        const QString refusal = typedTextRefusal(box, txtFieldData(box).Text());
        if (refusal.isEmpty())
            continue;
        showRefusedBox(box);
        showTypedRefusal(box, refusal);
        return false;
    }
    return true;
}
