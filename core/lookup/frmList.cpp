/*
 * Lays out a resizable tool window with a title above a list box; clsLOV sizes it again when it
 * loads.
 */
#include "core/lookup/frmList.h"

#include "core/lookup/PickListTitle.h"
#include "platform/forms/Constants.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MDIForm.h"

frmList::frmList() : Form(QStringLiteral("frmList"))
{
    // Layout
    setCaption(QStringLiteral(" "));
    setBorderStyle(forms::vbSizableToolWindow);
    setShowInTaskbar(false);
    Move(2340, 3525, 5295, 3960);
    lblTitle.Move(240, 120, 4815, 375);
    PickListTitle::apply(lblTitle);
    lstData.Move(120, 600, 5115, 2790);
    lstData.setSorted(true);
    // The icon is taken from the main window, and left alone when there is none.
    if (forms::MDIForm* main = forms::FormRegistry::instance().mdiForm())
        setIcon(main->Icon());
}
