/*
 * Finds the main window through the form registry at each call, so no pointer to it is kept here,
 * and adjusts the front order, place and opacity of a window given by the caller.
 */
#include "core/startup/MainWindowCalls.h"

#include "platform/forms/FormRegistry.h"
#include "platform/forms/MDIForm.h"
#include "platform/forms/StatusBar.h"
#include "platform/vb/Error.h"

void SetStatusText(qint16 panel, const QString& text)
{
    forms::MDIForm* main = forms::FormRegistry::instance().mdiForm();
    if (!main)
        return;
    auto* bar = main->control<forms::StatusBar>(QStringLiteral("StatusBar"));
    if (!bar || panel < 1 || panel > bar->PanelCount())
        return;
    bar->Panels(panel).setText(text);
}

void ArrangeWindows()
{
    if (forms::MDIForm* main = forms::FormRegistry::instance().mdiForm())
        main->Arrange(forms::vbCascade);
}

void SetTopMost(forms::Form& window, qint16 flag)
{
    // Place and size are read before the topmost change and given back after it, so a shift during
    // that change does not last.
    const int left = window.Left();
    const int top = window.Top();
    const int width = window.Width();
    const int height = window.Height();
    window.setTopmost(flag != 0);
    window.Move(left, top, width, height);
}

qint32 SetWindowAlpha(forms::Form& window, qint16& opacity)
{
    if (opacity < 0 || opacity > 255)
        return 1;
    // A failure inside becomes the result 2, so a splash or window that cannot be made transparent
    // still goes on.
    return vb::TryStep([&] { window.setOpacity(opacity); }) ? 0 : 2;
}
