#pragma once

#include "masterdata/windows/MasterDataForm.h"

// Suppliers, the sellers that purchase orders name. The customer window's
// twin: the next free code is offered and may be typed over, and a taken
// code brings the question whether the next free one should be used.
class frmSupplier : public MasterDataForm {
public:
    frmSupplier();

protected:
    QString recordSource() const override;
    void afterLoad() override;
};
