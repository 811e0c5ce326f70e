/*
 * Maps window names to functions that show those windows. Each opener is an instance of the
 * ShowChild template, so one plain function pointer type serves every form class. The main window
 * looks names up through MenuWindowOpener twice: while it is built, to disable entries without an
 * opener, and again when an entry is clicked.
 */
#include "shell/MenuWindows.h"

#include "masterdata/frmCompany.h"
#include "masterdata/frmCustomer.h"
#include "masterdata/frmDetailPase.h"
#include "masterdata/frmEmployee.h"
#include "masterdata/frmPuTukHark.h"
#include "masterdata/frmPuTukHark54.h"
#include "masterdata/frmSupplier.h"
#include "masterdata/frmdoTran.h"
#include "shell/frmUser.h"
#include "platform/forms/FormRegistry.h"

#include <map>

namespace {

// The window's one instance, loaded when needed, shown without waiting.
template <class T>
void ShowChild()
{
    // Default<T>() supplies the shared instance, so choosing the same entry again shows that
    // window and does not create a second one.
    forms::Default<T>().Show();
}

const std::map<QString, WindowOpener>& Openers()
{
    // Built at the first lookup and kept for the rest of the run. The keys must match, letter for
    // letter, the window names in the main window's menu and toolbar tables, including spellings
    // such as "frmPurchseOrderSummary". A nullptr marks a window that is known but cannot be
    // opened yet.
    static const std::map<QString, WindowOpener> openers = {
        // Master data
        {QStringLiteral("frmdoTran"), &ShowChild<frmdoTran>},
        {QStringLiteral("frmPuTukHark"), &ShowChild<frmPuTukHark>},
        {QStringLiteral("frmPuTukHark54"), &ShowChild<frmPuTukHark54>},
        {QStringLiteral("frmEmployee"), &ShowChild<frmEmployee>},
        {QStringLiteral("frmCustomer"), &ShowChild<frmCustomer>},
        {QStringLiteral("frmSupplier"), &ShowChild<frmSupplier>},
        {QStringLiteral("frmCompany"), &ShowChild<frmCompany>},
        {QStringLiteral("frmDetailPase"), &ShowChild<frmDetailPase>},
        // Sales documents, their printing and summaries
        {QStringLiteral("frmInvoice"), nullptr},
        {QStringLiteral("frmReceipt"), nullptr},
        {QStringLiteral("frmDeliveryNote"), nullptr},
        {QStringLiteral("frmInvoiceSummary"), nullptr},
        {QStringLiteral("frmReceiptSummary"), nullptr},
        // Quotations and purchase orders
        {QStringLiteral("frmQuotation"), nullptr},
        {QStringLiteral("frmPurchaseOrder"), nullptr},
        {QStringLiteral("frmPurchseOrderSummary"), nullptr},
        // One-step sales entry
        {QStringLiteral("frmGoodsForm"), nullptr},
        {QStringLiteral("frmServiceForm"), nullptr},
        // VAT registers and PP30
        {QStringLiteral("frmPP30"), nullptr},
        {QStringLiteral("frmVatBuy"), nullptr},
        {QStringLiteral("frmVatsale"), nullptr},
        // Withholding certificates and returns
        {QStringLiteral("frmBiNaTiJai5"), nullptr},
        {QStringLiteral("frmPND3"), nullptr},
        {QStringLiteral("frmPND53"), nullptr},
        {QStringLiteral("frmPND54"), nullptr},
        {QStringLiteral("frmPND1"), nullptr},
        {QStringLiteral("frmPND1K"), nullptr},
        {QStringLiteral("frmPND2"), nullptr},
        {QStringLiteral("frmPND2K"), nullptr},
        {QStringLiteral("frmPrintPaseSummary"), nullptr},
        // Social security
        {QStringLiteral("frmSPS110"), nullptr},
        {QStringLiteral("frmSPS1031"), nullptr},
        {QStringLiteral("frmSPS609"), nullptr},
        {QStringLiteral("frmPrintSPSSummary"), nullptr},
        // Cheques
        {QStringLiteral("frmCheque"), nullptr},
        {QStringLiteral("frmPrintChequeSummary"), nullptr},
        {QStringLiteral("frmBank"), nullptr},
        {QStringLiteral("frmPrinter"), nullptr},
        // Users
        {QStringLiteral("frmUser"), &ShowChild<frmUser>},
    };
    return openers;
}

}  // namespace

WindowOpener MenuWindowOpener(const QString& windowName)
{
    // A name that is not in the map and a name mapped to nullptr both give nullptr, so callers
    // need only one test. For example, "frmCustomer" gives a function to call, while "frmInvoice"
    // gives nullptr.
    const auto it = Openers().find(windowName);
    return it == Openers().end() ? nullptr : it->second;
}
