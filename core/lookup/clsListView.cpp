/*
 * Adds Enter and Esc handling in the two search boxes to the shared controller, which does the
 * picking and closing.
 */
#include "core/lookup/clsListView.h"

#include "core/lookup/frmListView.h"
#include "platform/forms/Constants.h"
#include "platform/forms/FormRegistry.h"

clsListView::clsListView() : LookupListController(forms::New<frmListView>())
{
    frmListView& w = dialog();
    for (forms::TextBox* box : {&w.txtID, &w.txtName}) {
        keep(box->KeyDown.listen([this](int& keyCode, int) {
            if (keyCode == forms::vbKeyReturn)
                pick();
            else if (keyCode == forms::vbKeyEscape)
                close();
        }));
    }
}

frmListView& clsListView::dialog()
{
    // The cast holds because the constructor gives the base class a frmListView.
    return static_cast<frmListView&>(window());
}
