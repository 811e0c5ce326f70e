/*
 * Each login attempt passes through one chain: loading clears gLoginUser and gLoginPassword,
 * activation may fill the boxes from the command line, and cmdOK_Click, reached by the button, by
 * Enter or by that command line, copies the texts to the two globals and unloads the dialog. The
 * flag isAccepted tells Form_Unload whether the dialog closed through OK or was given up. OK
 * compares nothing with the database; that is left to the static CheckPassword, which works
 * without a dialog.
 */
#include "shell/windows/frmPsswd.h"

#include "core/desktop/ControlHelpers.h"
#include "core/messagewindow/ErrorMessageDialog.h"
#include "core/globals/sysGlobal.h"
#include "shell/passwords/HashCode.h"
#include "shell/session/ProgramEnd.h"
#include "shell/windows/ProgramPicture.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MDIForm.h"
#include "platform/ado/Connection.h"
#include "platform/os/App.h"
#include "platform/os/ProcessArguments.h"
#include "platform/os/Screen.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

#include <cstdio>

namespace {

std::optional<QString>& commandLineOverride()
{
    // Made at the first call, so setCommandLine can be used before a dialog exists;
    // LoginFromCommandLine reads the same object.
    static std::optional<QString> text;
    return text;
}

// Selects the whole text of a box that gets the focus.
void SelectAll(forms::TextBox& box)
{
    box.setSelStart(0);
    box.setSelLength(vb::Len(box.Text()));
}

}  // namespace

frmPsswd::frmPsswd() : Form(QStringLiteral("frmPsswd"))
{
    // Layout
    setCaption(QStringLiteral("เข้าสู่ระบบ"));
    setBorderStyle(forms::vbFixedDialog);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setStartUpPosition(forms::vbStartUpManual);
    Move(0, 0, 4290, 2295);
    Label1.setCaption(QStringLiteral("ยินดีต้อนรับ  กรุณาใส่รหัสผ่านเพื่อเข้าสู่ระบบ."));
    Label1.setFontBold(true);
    Label1.Move(120, 60, 4050, 285);
    Frame1.Move(60, 360, 4050, 975);
    Image2.setStretch(true);
    Image2.Move(180, 240, 480, 480);
    Image2.setPicture(ProgramPicture(QStringLiteral("/images/login.png")));
    lblUserName.setCaption(QStringLiteral("รหัสผู้ใช้"));
    lblUserName.Move(840, 225, 1035, 285);
    txtUserName.setMaxLength(15);
    txtUserName.Move(1920, 195, 1995, 315);
    lblPassword.setCaption(QStringLiteral("รหัสผ่าน"));
    lblPassword.Move(840, 585, 1035, 285);
    // The user window limits its password boxes by the same constant, so a password that could be
    // set there also fits here.
    txtPassword.setMaxLength(kPasswordMaxLength);
    txtPassword.setPasswordChar(QStringLiteral("*"));
    txtPassword.Move(1920, 555, 1995, 315);
    cmdOK.setCaption(QStringLiteral("ตกลง"));
    cmdOK.Move(1755, 1410, 1095, 345);
    cmdCancel.setCaption(QStringLiteral("ยกเลิก"));
    cmdCancel.Move(2955, 1410, 1095, 345);
    // Events
    Load = [this] { Form_Load(); };
    Activate = [this] { Form_Activate(); };
    Unload = [this](int&) { Form_Unload(); };
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    txtUserName.GotFocus = [this] { SelectAll(txtUserName); };
    txtPassword.GotFocus = [this] { SelectAll(txtPassword); };
    txtUserName.KeyPress = [](int& KeyAscii) { EnterAsTab(KeyAscii); };
    txtPassword.KeyPress = [this](int& KeyAscii) { txtPassword_KeyPress(KeyAscii); };
}

void frmPsswd::setCommandLine(std::optional<QString> text)
{
    commandLineOverride() = std::move(text);
}

bool frmPsswd::CheckPassword(const QString& userName, const vb::Variant& stored, const QString& password)
{
    if (stored.isNull())
        return false;
    const QString storedText = vb::CStr(stored);
    if (!PasswordMatches(password, storedText))
        return false;
    // The rewrite waits for a match, because only then is the typed text known to be the right one
    // to hash. Without a connection it is skipped and the answer is still true.
    if (PasswordNeedsRehash(storedText) && gConnection) {
        try {
            // Only the value just checked is replaced: a password changed
            // meanwhile elsewhere stays.
            gConnection->Execute(
                QStringLiteral("UPDATE LOGIN SET ENCODE_PASSWORD = ? WHERE USERNAME = ? AND ENCODE_PASSWORD = ?"),
                {HashPassword(password), userName, storedText});
        } catch (const vb::Error&) {
            // Tried again at the next login.
        }
    }
    return true;
}

void frmPsswd::Form_Load()
{
    gLoginUser.clear();
    gLoginPassword.clear();
    // Replaces the 0, 0 of the constructor: on a screen 15360 wide, a window 4290 wide goes to
    // 5535.
    Move((os::Screen::Width() - Width()) / 2, (os::Screen::Height() - Height()) / 2);
    // A 1 left from an earlier accepted login would make Form_Unload take a closed dialog for an
    // accepted one.
    isAccepted = 0;
}

void frmPsswd::Form_Activate()
{
    // The mark lives outside the window and is set before the attempt, so neither a reactivation
    // during it nor a new dialog after a refused login repeats the command line.
    if (gCmdLoginDone != 0)
        return;
    // Tried once per run, whatever the command line holds.
    gCmdLoginDone = -1;
    LoginFromCommandLine();
}

void frmPsswd::Form_Unload()
{
    // Closed any way but through OK: the user gives up.
    if (isAccepted == 0)
        EndProgram();
}

void frmPsswd::cmdOK_Click()
{
    // Both tests come before the globals are written, so a refused OK leaves them as the load
    // cleared them and the dialog stays open at the box to fill.
    if (txtUserName.Text().isEmpty()) {
        ShowMessage(QStringLiteral("11068"));
        txtUserName.SetFocus();
        return;
    }
    if (txtPassword.Text().isEmpty()) {
        ShowMessage(QStringLiteral("11069"));
        txtPassword.SetFocus();
        return;
    }
    gLoginUser = txtUserName.Text();
    gLoginPassword = txtPassword.Text();
    // Must be set before the unload: Form_Unload runs from there and ends the program while this
    // is 0.
    isAccepted = 1;
    forms::Unload(*this);
}

void frmPsswd::cmdCancel_Click()
{
    if (forms::MDIForm* main = forms::FormRegistry::instance().mdiForm())
        forms::Unload(*main);
    EndProgram();
}

void frmPsswd::txtPassword_KeyPress(int& KeyAscii)
{
    // Enter accepts; the key itself goes on to the box.
    if (KeyAscii == 13)
        cmdOK_Click();
}

void frmPsswd::LoginFromCommandLine()
{
    // An override holding an empty text still counts as given and wins over the real arguments.
    const QString command = commandLineOverride() ? *commandLineOverride() : os::App::Command();
    const QStringList words = vb::Split(command, QStringLiteral(" "));
    // Splitting at single blanks makes "anna secret" two words, but a double blank between them
    // makes three, the middle one empty, and the line is ignored. A password with a blank in it
    // cannot be given this way.
    if (words.size() != 2)
        return;
    // Every local user could read the password in the process list; it is
    // read now, so it leaves the program's own arguments.
    if (os::HideArgument(words.at(1)))
        std::fputs("kestrova: warning: the password given on the command line was visible to other users "
                   "of this computer (in the process list) until now; it has been blanked there.\n",
                   stderr);
    // setText is given no more than the box accepts from typing: a name of 18 characters keeps its
    // first 15.
    txtUserName.setText(vb::Left(words.at(0), txtUserName.MaxLength()));
    txtPassword.setText(vb::Left(words.at(1), txtPassword.MaxLength()));
    cmdOK_Click();
}
