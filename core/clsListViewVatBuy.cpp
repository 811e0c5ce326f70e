/*
 * Supplies the shared lookup controller with a new frmListViewVatBuy.
 */
#include "core/clsListViewVatBuy.h"

#include "core/frmListViewVatBuy.h"
#include "platform/forms/FormRegistry.h"

clsListViewVatBuy::clsListViewVatBuy() : LookupListController(forms::New<frmListViewVatBuy>()) {}
