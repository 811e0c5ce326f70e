#pragma once

#include "core/lookup/LookupListForm.h"

// The lookup dialog with the list alone (no search).
class frmListViewVatBuy : public LookupListForm {
public:
    frmListViewVatBuy();
};
