/*
 * Adds a "..." button beside the description box and fills the box from a list of stored purchase
 * descriptions. The button follows the window's editing state, and a pick replaces the box's whole
 * text.
 */
#include "vat/registers/VatDescriptionPickList.h"

#include "core/lookup/clsListViewVatBuy.h"
#include "core/globals/sysGlobal.h"
#include "vat/registers/VatRegisterWindow.h"

VatDescriptionPickList::VatDescriptionPickList(VatRegisterWindow& window) : m_window(window)
{
    // At the right end of the description box.
    m_window.txtTaxInvoiceDetail.Move(2170, 1100, 4960, 700);
    // The button array gets the single element 0, which editingChanged addresses and whose index
    // the click handler can ignore.
    forms::CommandButton& pick = m_window.CmdVatBuy.add(0, m_window.Frame2);
    pick.Move(7180, 1100, 420, 330);
    pick.setCaption(QStringLiteral("..."));
    // Stays closed until editingChanged(true) opens it.
    pick.setEnabled(false);
    m_window.CmdVatBuy.handle(&forms::CommandButton::Click, [this](int) { CmdVatBuy_Click(); });
}

void VatDescriptionPickList::editingChanged(bool editing)
{
    m_window.CmdVatBuy(0).setEnabled(editing);
}

bool VatDescriptionPickList::partnerOptional() const
{
    // Lets a purchase line go without the supplier's tax id and branch.
    return true;
}

void VatDescriptionPickList::CmdVatBuy_Click()
{
    clsListViewVatBuy list;
    list.setTitle(QStringLiteral("ข้อมูลรายการซื้อ"));
    list.AssignCon(gConnectionString);
    list.Header_Name = QStringLiteral(
        "  ชื่อรายการที่ซื้อ:5500,:0,ที่อยู่:1,เบอร์โทร:1,โทรสาร:1, email:1, Contact:1, TaxID:1");
    list.AssignSQL(QStringLiteral("SELECT DISTINCT IIf(IsNull(TaxInvoiceDetail),' ',TaxInvoiceDetail) AS "
                                  "TaxInvoiceDetail FROM VatBuy_Detail "));
    // Title, connection, captions and query are all set before this call, and the choice is
    // fetched after it.
    list.Initialize();
    const QString picked = list.GetCode();
    // An empty result leaves the description as it was.
    if (!picked.isEmpty())
        m_window.txtTaxInvoiceDetail.setText(picked);
}
