#include "core/lookup/frmListViewVatBuy.h"

#include "platform/forms/Constants.h"

frmListViewVatBuy::frmListViewVatBuy() : LookupListForm(QStringLiteral("frmListViewVatBuy"))
{
    // Layout: sizable, but the list keeps its size.
    setBorderStyle(forms::vbSizable);
    Move(0, 0, 5670 + 120, 4740 + 450);
    layOut(120);
}
