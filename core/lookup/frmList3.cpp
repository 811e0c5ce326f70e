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
    lblTitle.Move(0, 120, 4815, 375);
    PickListTitle::apply(lblTitle);
    DataList1.Move(0, 600, 4815, 3180);
    // Below the visible area.
    Adodc1.Move(240, 4320, 4815, 495);
    Adodc1.setCaption(QStringLiteral("Adodc1"));
    Adodc1.setVisible(false);
    if (forms::MDIForm* main = forms::FormRegistry::instance().mdiForm())
        setIcon(main->Icon());
}
