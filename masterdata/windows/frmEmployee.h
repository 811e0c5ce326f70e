#pragma once

#include "masterdata/windows/MasterDataForm.h"

// Employees: the payees of the salary returns, the insured persons of the
// social-security forms, the signers of returns. A new employee gets the
// next free code, which cannot be typed. Salary and monthly tax are shown
// to administrators only; for others they stay bound and unchanged. An
// address the PND1K attachment cannot print on its line is refused where
// it is typed.
class frmEmployee : public MasterDataForm {
public:
    frmEmployee();

    // "นำส่งประกันสังคม": shows and sets IS_PSK (box 8, out of sight).
    forms::CheckBox Check1{Frame1, QStringLiteral("Check1")};

protected:
    QString recordSource() const override;
    void afterLoad() override;
    void afterToolbarAction(RecordAction action, bool done) override;
};
