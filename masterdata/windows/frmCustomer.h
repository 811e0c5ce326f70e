#pragma once

#include "masterdata/windows/MasterDataForm.h"

// Customers, the buyers of invoices, receipts, delivery notes and
// quotations. A new customer is offered the next free code, which the user
// may type over; a code that is taken already brings the question whether
// the next free one should be used.
class frmCustomer : public MasterDataForm {
public:
    frmCustomer();

protected:
    QString recordSource() const override;
};
