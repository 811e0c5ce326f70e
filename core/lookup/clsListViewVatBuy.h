#pragma once

#include "core/lookup/LookupListController.h"

// The lookup with the list alone (frmListViewVatBuy); the list has the
// focus, so Enter at once picks its first row.
class clsListViewVatBuy : public LookupListController {
public:
    clsListViewVatBuy();
};
