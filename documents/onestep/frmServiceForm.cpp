/*
 * Builds the settings of the service screen and hands them to the shared sales form, which holds
 * the behaviour.
 */
#include "documents/onestep/frmServiceForm.h"

#include "platform/forms/Constants.h"

namespace {

OneStepSettings service()
{
    using S = OneStepStop;
    // Names each OneStepStop once, as the goods list does, but in another order: SSTab1 follows
    // the import, BuyerPick comes after TxtCustBranch, and CmdSave and Command3 stand before the
    // totals. A new stop needs a place in both lists.
    return {
        .windowName = QStringLiteral("frmServiceForm"),
        .captionTitle = QStringLiteral("สร้างเอกสารการขายบริการ"),
        .title = QStringLiteral(" สร้างเอกสารการขายกรณีบริการ"),
        .kind = QStringLiteral("บริการ"),
        .referenceAlignment = forms::vbLeftJustify,
        .tabOrder = {S::Combo1, S::CmdImport, S::SSTab1, S::txtName, S::txtAddress, S::TxtCustTaxID,
                     S::TxtCustBranch, S::BuyerPick, S::txtPhone, S::txtFAX, S::txtDate, S::cmdListCompType,
                     S::txtContactName, S::ContactPick, S::txtPONO, S::txtPaymentTerm, S::TxtDocNo, S::txtComment,
                     S::txtFieldListName, S::txtFieldDescription, S::txtFieldAmount, S::txtFieldUOM, S::txtFieldUnit,
                     S::CmdSave, S::Command3, S::txtGrandTotal, S::txtVat, S::txtNetTotal, S::MSHFlexGrid1,
                     S::VatRate, S::VatCheck, S::TxtSale, S::TxtSalePercen, S::CmdEdit, S::Command5, S::Command6},
    };
}

}  // namespace

frmServiceForm::frmServiceForm() : OneStepSalesForm(service()) {}
