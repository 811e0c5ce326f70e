#pragma once

#include "masterdata/windows/MasterDataForm.h"
#include "platform/forms/Label.h"

// Foreign payees of the PND54 return: a name and an office address abroad.
// A new payee gets the next free code, which cannot be typed.
class frmPuTukHark54 : public MasterDataForm {
public:
    frmPuTukHark54();

    // The heading of the address rows.
    forms::Label lblNameData{Frame1, QStringLiteral("lblNameData")};

protected:
    QString recordSource() const override;
};
