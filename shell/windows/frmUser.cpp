/*
 * The record form underneath moves, edits and saves the rows of LOGIN; the overrides here add the
 * handling of the password. Starting to edit shows and empties the two typing boxes, 101 and 102.
 * A save passes through beforeToolbarAction to CheckBeforeSave, which compares the two and puts
 * the hash into the hidden box 1, the one that belongs to the record. Once the form is back to
 * browsing, afterToolbarAction hides the typing boxes.
 */
#include "shell/windows/frmUser.h"

#include "core/desktop/ControlHelpers.h"
#include "core/messagewindow/ErrorMessageDialog.h"
#include "core/data/sysQueries.h"
#include "shell/passwords/HashCode.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MDIForm.h"
#include "platform/vb/Convert.h"
#include "platform/vb/MsgBox.h"

namespace {

const QString kAdministrator = QStringLiteral("admin");

}  // namespace

frmUser::frmUser() : DataEntryForm(QStringLiteral("frmUser"))
{
    // Layout
    setMDIChild(true);
    setCaption(QStringLiteral("กำหนดรหัสผู้ใช้งาน"));
    setBorderStyle(forms::vbFixedSingle);
    setMinButton(false);
    setMaxButton(false);
    Move(0, 0, 7605, 2940);
    lblTitle.setCaption(QStringLiteral(" ข้อมูลผู้ใช้งานระบบ"));
    lblTitle.setFontName(QStringLiteral("Tahoma"));
    lblTitle.setFontSize(12);
    lblTitle.setBackColor(0xC0C0C0);
    lblTitle.Move(0, 480, ScaleWidth(), 375);
    // The index chooses the array: above 100 the box goes to txtLevelData, the window's own,
    // otherwise to txtFieldData, the record's. Label and box share the index, so lblName(101)
    // belongs to txtLevelData(101). With left 240 and top 1020 the label stands at 240, 1050 and
    // the box at 1800, 1020.
    auto field = [this](int index, const QString& caption, int left, int top, int width) {
        lblName.add(index).setCaption(caption);
        lblName(index).Move(left, top + 30, 1500, 285);
        forms::TextBox& box = index > 100 ? txtLevelData.add(index) : txtFieldData.add(index);
        box.Move(left + 1560, top, width, 315);
        return &box;
    };
    field(0, QStringLiteral("รหัสผู้ใช้งาน"), 240, 1020, 1935);
    // The same message number that CheckBeforeSave shows for an empty user name.
    lblName(0).setTag(QStringLiteral("11070"));
    // The password hash: bound and required, but out of sight and out of reach.
    txtFieldData.add(1).Move(9000, 1020, 1935, 315);
    // The box starts at 9000, beyond the window's width of 7605, and the Tab key must not lead
    // into it.
    txtFieldData(1).setTabStop(false);
    field(2, QStringLiteral("ชื่อผู้ใช้งาน"), 240, 1410, 5400);
    for (forms::TextBox* box : {field(101, QStringLiteral("รหัสผ่าน"), 240, 1800, 1695),
                                field(102, QStringLiteral("ยืนยันรหัสผ่าน"), 3660, 1800, 1815)}) {
        box->setPasswordChar(QStringLiteral("*"));
        box->setMaxLength(kPasswordMaxLength);
    }
    Toolbar.Buttons(RecordToolbar::Print).setVisible(false);
    // The record.
    requiredBoxes = {0, 1};
    keyBoxes = {0};
    hasPrint = false;
    // Events
    txtFieldData.handle(&forms::TextBox::KeyPress, [](int, int& KeyAscii) { EnterAsTab(KeyAscii); });
}

QString frmUser::recordSource() const
{
    // The columns stand in the order of the boxes 0, 1 and 2.
    return QStringLiteral("SELECT USERNAME, ENCODE_PASSWORD, FULLNAME FROM LOGIN ORDER BY USERNAME");
}

void frmUser::afterLoad()
{
    if (const forms::MDIForm* main = forms::FormRegistry::instance().mdiForm())
        setIcon(main->Icon());
    HidePasswordFields();
}

void frmUser::ShowPasswordFields()
{
    for (int i : {101, 102}) {
        txtLevelData(i).setVisible(true);
        lblName(i).setVisible(true);
        // Emptied at each showing, or a password typed for one user could be hashed into the next
        // one edited, where an empty box means no change.
        txtLevelData(i).setText(QString());
    }
}

void frmUser::HidePasswordFields()
{
    for (int i : {101, 102}) {
        txtLevelData(i).setVisible(false);
        lblName(i).setVisible(false);
    }
}

ToolbarSwitches frmUser::toolbarSwitches() const
{
    // The form's own switches stay in force; only the removal is taken away. The Exists test
    // covers a call made while box 0 is not there.
    ToolbarSwitches switches = DataEntryForm::toolbarSwitches();
    if (txtFieldData.Exists(0) && txtFieldData(0).Text() == kAdministrator)
        switches.remove = false;
    return switches;
}

bool frmUser::CheckBeforeSave()
{
    // The first check that fails shows its message and ends the save. The search for an existing
    // name is limited to added records, since an edited one would find its own row; an answer of
    // "0" counts as not found.
    const QString user = txtFieldData(0).Text();
    // The names compare as the database compares them, ignoring letter case.
    if (PrimaryCLS->IsAddRec()
        && vb::CStr(GetDescription3(QStringLiteral("select username from login where username = ?"), {user}))
               != QLatin1String("0")) {
        ShowMessage(QStringLiteral("11023"));
        return false;
    }
    if (user.isEmpty()) {
        ShowMessage(QStringLiteral("11070"));
        return false;
    }
    const QString password = txtLevelData(101).Text();
    // Compared for edits too, so filling just one of the two boxes is refused. Two empty boxes are
    // equal and go on to the tests below.
    if (password != txtLevelData(102).Text()) {
        ShowMessage(QStringLiteral("11024"));
        return false;
    }
    if (PrimaryCLS->IsEditRec()) {
        // No new password typed: the user keeps the one stored.
        if (!password.isEmpty()) {
            txtFieldData(1).setText(QString());
            txtFieldData(1).setText(HashPassword(password));
        }
        return true;
    }
    // Reached by records that are not edits: these have no stored hash to fall back on.
    if (password.isEmpty()) {
        ShowMessage(QStringLiteral("11025"));
        return false;
    }
    txtFieldData(1).setText(HashPassword(password));
    return true;
}

bool frmUser::beforeToolbarAction(RecordAction action)
{
    if (action == RecordAction::Save)
        return CheckBeforeSave();
    // Whatever path leads here (a button, F4, after any move or search).
    if (action == RecordAction::Delete && txtFieldData(0).Text() == kAdministrator) {
        vb::MsgBox(QStringLiteral("ผู้ใช้งาน admin ลบออกจากระบบไม่ได้"), vb::vbExclamation + vb::vbOKOnly);
        return false;
    }
    return true;
}

void frmUser::editingChanged(bool editing)
{
    // A user added or edited gets the password typed twice.
    if (editing)
        ShowPasswordFields();
}

// The mode reached decides, not the outcome of the action, so the boxes stay in view with their
// text as long as the form has not returned to browsing.
void frmUser::afterToolbarAction(RecordAction action, bool)
{
    // The criteria of a search may name a password too; browsing shows none.
    if (action == RecordAction::Search && PrimaryCLS->mode() == RecordMode::SearchCriteria)
        ShowPasswordFields();
    else if (PrimaryCLS->mode() == RecordMode::Browse)
        HidePasswordFields();
}
