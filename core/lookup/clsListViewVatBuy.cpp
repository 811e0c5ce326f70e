/*
 * Runs the shared lookup controller on a frmListViewVatBuy window.
 */
#include "core/lookup/clsListViewVatBuy.h"

#include "core/lookup/frmListViewVatBuy.h"
#include "platform/forms/FormRegistry.h"

clsListViewVatBuy::clsListViewVatBuy() : LookupListController(forms::New<frmListViewVatBuy>()) {}
