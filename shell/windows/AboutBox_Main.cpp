/*
 * Fills the default FAB and shows it; Load has to come first, because Form_Load may still change
 * the dialog's size.
 */
#include "shell/windows/AboutBox_Main.h"

#include "shell/windows/FAB.h"
#include "platform/forms/FormRegistry.h"
#include "platform/os/Screen.h"
#include "platform/vb/Runtime.h"

void ShowAboutBox(forms::Form& owner, const QString& productTitle, const QString& version,
                  const QString& line1, const QString& line2)
{
    vb::SetMousePointer(vb::vbHourglass);
    auto& dialog = forms::Default<FAB>();
    forms::Load(dialog);
    // Form_Load may have widened the dialog for a long processor name, so its width is right for
    // centring only now.
    dialog.Move((os::Screen::Width() - dialog.Width()) / 2, (os::Screen::Height() - dialog.Height()) / 2);
    dialog.IconPicture.setPicture(owner.Icon());
    dialog.setCaption(QStringLiteral("About ") + productTitle);
    dialog.NameLabel.setCaption(productTitle + QStringLiteral(", Version ") + version);
    const QString lines[] = {line1, line2};
    for (int i = 0; i < 2; ++i) {
        if (lines[i].isEmpty())
            dialog.HideAboutLine(i);
        else
            dialog.OptLabel(i).setCaption(lines[i]);
    }
    // Put back before Show, which returns only when the modal dialog is closed.
    vb::SetMousePointer(vb::vbDefault);
    dialog.Show(forms::vbModal, &owner);
}
