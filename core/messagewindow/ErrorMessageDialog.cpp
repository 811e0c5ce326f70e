/*
 * Lays out the coded-message dialog and shows it. The base class builds the controls and its two
 * subclasses decide what the buttons do; ShowMessage fetches the text, fills frmErrorMsg and
 * waits. The boxes' indexes are shared knowledge: 0 is the code, 1 the description, 2 the detail.
 */
#include "core/messagewindow/ErrorMessageDialog.h"

#include "core/messages/MessageCatalogue.h"
#include "core/globals/sysGlobal.h"
#include "platform/forms/Constants.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MDIForm.h"

namespace {

const QString kCaption = QStringLiteral("แสดง Error Message");

}  // namespace

ErrorMessageDialog::ErrorMessageDialog(const QString& name, bool showCancel) : Form(name)
{
    // Layout
    setCaption(kCaption);
    setBorderStyle(forms::vbFixedDialog);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setStartUpPosition(forms::vbStartUpScreen);
    // Tall enough for the buttons under the frame, with a margin below them.
    Move(0, 0, 6795, 3210);
    Frame1.setCaption(kCaption);
    Frame1.Move(120, 60, 6555, 2160);
    const char* const captions[] = {"Error Code:", "Error Description:", "รายละเอียด Error:"};
    const int tops[] = {300, 720, 1440};
    // The code gets one short line; the other two boxes are multi-line, wider and taller. Their
    // right edge, 1740 + 4695 = 6435, stays inside the frame's 6555.
    for (int i = 0; i < 3; ++i) {
        forms::Label& label = lblTxt.add(i);
        label.setCaption(QString::fromUtf8(captions[i]));
        label.Move(180, tops[i] + 30, 1560, 285);
        forms::TextBox& box = txtFielddata.add(i);
        box.setMultiLine(i > 0);
        box.Move(1740, tops[i], i == 0 ? 1215 : 4695, i == 0 ? 315 : 615);
        box.setEnabled(false);
        box.setBackColor(forms::vbButtonFace);
    }
    cmdOK.setCaption(QStringLiteral("ตกลง"));
    cmdOK.setDefault(true);
    cmdOK.Move(4200, 2280, 1095, 375);
    cmdCancel.setCaption(QStringLiteral("ยกเลิก"));
    cmdCancel.Move(5400, 2280, 1095, 375);
    // The button exists in both dialogs and is only hidden, so a subclass can set its handler
    // either way.
    cmdCancel.setVisible(showCancel);
    // Events
    Load = [this] { Form_Load(); };
}

void ErrorMessageDialog::Form_Load()
{
    // Without a main window the dialog keeps the icon it has.
    if (const forms::MDIForm* main = forms::FormRegistry::instance().mdiForm())
        setIcon(main->Icon());
}

frmErrorMsg::frmErrorMsg() : ErrorMessageDialog(QStringLiteral("frmErrorMsg"), false)
{
    // OK is the box's one button: Escape closes it too.
    cmdOK.setCancel(true);
    cmdOK.Click = [this] { forms::Unload(*this); };
    cmdCancel.Click = [this] { forms::Unload(*this); };
}

frmErrorMsg2::frmErrorMsg2() : ErrorMessageDialog(QStringLiteral("frmErrorMsg2"), true)
{
    // Escape answers Cancel.
    cmdCancel.setCancel(true);
    cmdOK.Click = [this] {
        // The answer, -1 for OK and 0 for Cancel, is stored before the dialog is unloaded, so it
        // is ready when the caller goes on.
        gConfirmAnswer = -1;
        forms::Unload(*this);
    };
    cmdCancel.Click = [this] {
        gConfirmAnswer = 0;
        forms::Unload(*this);
    };
}

void ShowMessage(const QString& code)
{
    ShowMessage(code, QString());
}

void ShowMessage(const QString& code, const QString& boxCaption)
{
    // The message is read before the dialog is touched, so a file error leaves no dialog loaded.
    const CatalogueMessage message = NamedMessage(ReadCatalogueMessage(code), boxCaption);
    auto& dialog = forms::Default<frmErrorMsg>();
    // Loading first runs Form_Load; the texts are then set before the modal Show, which holds the
    // caller until the dialog closes.
    forms::Load(dialog);
    dialog.txtFielddata(0).setText(message.code);
    dialog.txtFielddata(1).setText(message.description);
    dialog.txtFielddata(2).setText(message.detail);
    dialog.Show(forms::vbModal);
}
