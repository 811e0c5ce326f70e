#pragma once

#include "masterdata/windows/MasterDataForm.h"

// Domestic payees from whom tax is withheld, persons and juristic persons
// (IS_COMPANY "1"). A payee needs a 10-digit tax id or a 13-digit number;
// a new payee gets the next free code, which cannot be typed.
class frmPuTukHark : public MasterDataForm {
public:
    frmPuTukHark();

    // "เป็นนิติบุคคล": shows and sets IS_COMPANY (box 5, out of sight).
    forms::CheckBox Check1{Frame1, QStringLiteral("Check1")};

protected:
    QString recordSource() const override;
};
