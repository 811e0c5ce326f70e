#include "core/record/DataEntryForm.h"

#include "core/startup/sysGlobal.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/Constants.h"
#include "platform/vb/Convert.h"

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
    publishProperty(
        QStringLiteral("isAddEdit"), [this] { return vb::Variant(isAddEdit); },
        [this](const vb::Variant& value) { isAddEdit = vb::CBool(value); });
    publishMethod(QStringLiteral("setEnableControl"), [this](const std::vector<vb::Variant>& args) {
        setEnableControl(!args.empty() && vb::CBool(args.front()));
        return vb::Variant();
    });
    Load = [this] { Form_Load(); };
    Toolbar.ButtonClick = [this](forms::ToolbarButton& Button) { Toolbar_ButtonClick(Button); };
}

DataEntryForm::~DataEntryForm()
{
    // The controller goes first: the boxes bound to it are still there.
    PrimaryCLS.reset();
}

void DataEntryForm::setEnableControl(bool) {}
bool DataEntryForm::beforeToolbarAction(const QString&)
{
    return true;
}
void DataEntryForm::afterToolbarAction(const QString&, bool) {}
void DataEntryForm::writeRelatedRows() {}
void DataEntryForm::deleteRelatedRows() {}
void DataEntryForm::afterLoad() {}
void DataEntryForm::recordMoved() {}

void DataEntryForm::placeCounter()
{
    txtRecords.Move(RecordToolbar::CounterLeft(Toolbar), 30, RecordToolbar::CounterWidth(),
                    Toolbar.ButtonHeight());
}

void DataEntryForm::Form_Load()
{
    placeCounter();
    PrimaryCLS = std::make_unique<clsCtlRecord>();
    PrimaryCLS->MoveComplete = [this] { PrimaryCLS_MoveComplete(); };
    PrimaryCLS->setRelatedWrites([this] { writeRelatedRows(); }, [this] { deleteRelatedRows(); });
    PrimaryCLS->setHourglass(true);
    gFormSQL = recordSource();
    PrimaryCLS->Initialize(gFormSQL, *this);
    ado::Recordset& rs = PrimaryCLS->adoPrimaryRS();
    for (int i = 0; i <= PrimaryCLS->NoCols(); ++i) {
        if (txtFieldData.Exists(i))
            txtFieldData(i).setDataField(rs.fieldInfo(i).name);
    }
    txtFieldData.forEach([this](forms::TextBox& box) {
        box.setDataMember(QStringLiteral("Primary"));
        box.setDataSource(PrimaryCLS.get());
    });
    PrimaryCLS->CheckRecord();
    PrimaryCLS->AssignLength();
    const auto boxes = [this](const std::vector<int>& indexes) {
        std::vector<forms::TextBox*> out;
        for (int i : indexes)
            out.push_back(&txtFieldData(i));
        return out;
    };
    PrimaryCLS->SetFieldRequired(boxes(requiredBoxes));
    PrimaryCLS->SetFieldPrimaryKey(boxes(keyBoxes));
    PrimaryCLS->ButtonPrint(hasPrint);
    if (keepsSingleRecord) {
        PrimaryCLS->ButtonDelete(false);
        PrimaryCLS->ButtonAdd(false);
        PrimaryCLS->ButtonSearch(false);
    }
    PrimaryCLS->setHourglass(false);
    if (!mappedArrays.empty()) {
        for (MappedControls::Kind kind : mappedArrays) {
            switch (kind) {
            case MappedControls::CheckBoxes: PrimaryCLS->setUseCheckBox(true); break;
            case MappedControls::ComboBoxes: PrimaryCLS->setUseComboBox(true); break;
            case MappedControls::ListBoxes: PrimaryCLS->setUseListBox(true); break;
            case MappedControls::Buttons: PrimaryCLS->setUseCmd(true); break;
            case MappedControls::OptionButtons: PrimaryCLS->setUseRadioBox(true); break;
            case MappedControls::UpDowns: PrimaryCLS->setUseUpDown(true); break;
            case MappedControls::KindCount: break;
            }
        }
        PrimaryCLS->setMapControl(true);
    }
    // The window opens browsing: nothing can be typed until Add or Edit.
    PrimaryCLS->EnableFields(false);
    PrimaryCLS_MoveComplete();
    afterLoad();
}

void DataEntryForm::applyStandingSwitches()
{
    if (!hasPrint)
        PrimaryCLS->ButtonPrint(false);
    if (keepsSingleRecord) {
        PrimaryCLS->ButtonDelete(false);
        PrimaryCLS->ButtonAdd(false);
        PrimaryCLS->ButtonSearch(false);
    }
}

void DataEntryForm::Toolbar_ButtonClick(forms::ToolbarButton& Button)
{
    // A click that comes while an action is still running is dropped whole.
    if (!PrimaryCLS || PrimaryCLS->IsBusy())
        return;
    const QString key = Button.Key();
    if (!beforeToolbarAction(key))
        return;
    const bool done = PrimaryCLS->ControlData(key);
    if (!IsLoaded())
        return;  // Exit
    applyStandingSwitches();
    afterToolbarAction(key, done);
}

void DataEntryForm::PrimaryCLS_MoveComplete()
{
    txtRecords.setText(PrimaryCLS->RecCounter());
    recordMoved();
}
