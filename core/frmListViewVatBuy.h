#pragma once

#include "core/LookupListForm.h"

// The lookup dialog with the list alone (no search).
class frmListViewVatBuy : public LookupListForm {
public:
    frmListViewVatBuy();
};
