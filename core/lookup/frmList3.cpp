#include "core/lookup/frmList3.h"

#include "core/lookup/PickListTitle.h"
#include "platform/forms/Constants.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MDIForm.h"

frmList3::frmList3() : Form(QStringLiteral("frmList3"))
{
    // Layout
    setCaption(QString());
    setBorderStyle(forms::vbFixedDialog);
    setShowInTaskbar(false);
    Move(2325, 3555, 4890, 3840);
    // Title and list as wide as the window's inside, the list down to its edge.
    lblTitle.Move(0, 120, ScaleWidth(), 375);
    PickListTitle::apply(lblTitle);
    DataList1.Move(0, 600, ScaleWidth(), ScaleHeight() - 600);
    // Below the visible area.
    Adodc1.Move(240, 4320, 4815, 495);
    Adodc1.setCaption(QStringLiteral("Adodc1"));
    Adodc1.setVisible(false);
    if (forms::MDIForm* main = forms::FormRegistry::instance().mdiForm())
        setIcon(main->Icon());
}
