#include "core/record/CloseQuestion.h"

#include "platform/vb/MsgBox.h"

bool MayCloseWithoutSaving()
{
    return vb::MsgBox(QStringLiteral("Do you want to close without saving edited current record?"),
                      vb::vbYesNo + vb::vbCritical + vb::vbDefaultButton2, QStringLiteral("Save Edit Data"))
        == vb::vbYes;
}
