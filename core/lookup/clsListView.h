#pragma once

#include "core/lookup/LookupListController.h"

class frmListView;

// The lookup with search boxes (frmListView): Enter in either search box
// picks the first row the search left.
class clsListView : public LookupListController {
public:
    clsListView();
    frmListView& dialog();
};
