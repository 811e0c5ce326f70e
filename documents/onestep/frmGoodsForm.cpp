/*
 * Builds the settings of the goods screen and hands them to the shared sales form, which holds the
 * behaviour.
 */
#include "documents/onestep/frmGoodsForm.h"

#include "platform/forms/Constants.h"

namespace {

OneStepSettings goods()
{
    using S = OneStepStop;
    // The initialisers have to keep the field order of OneStepSettings. The tab order names each
    // OneStepStop once, in the enum's own order, so the focus starts in the buyer's name and
    // reaches the import after the line boxes.
    return {
        .windowName = QStringLiteral("frmGoodsForm"),
        .captionTitle = QStringLiteral("สร้างเอกสารการขายสินค้า"),
        .title = QStringLiteral(" สร้างเอกสารการขายกรณีสินค้า"),
        .kind = QStringLiteral("สินค้า"),
        .referenceAlignment = forms::vbCenter,
        .tabOrder = {S::txtName, S::BuyerPick, S::txtAddress, S::TxtCustTaxID, S::TxtCustBranch, S::txtPhone,
                     S::txtFAX, S::txtDate, S::cmdListCompType, S::txtContactName, S::ContactPick, S::txtPONO,
                     S::txtPaymentTerm, S::TxtDocNo, S::txtComment, S::txtFieldListName, S::txtFieldDescription,
                     S::txtFieldAmount, S::txtFieldUOM, S::txtFieldUnit, S::Combo1, S::CmdImport, S::MSHFlexGrid1,
                     S::txtGrandTotal, S::TxtSalePercen, S::TxtSale, S::VatCheck, S::VatRate, S::txtVat,
                     S::txtNetTotal, S::CmdSave, S::Command3, S::SSTab1, S::CmdEdit, S::Command5, S::Command6},
    };
}

}  // namespace

frmGoodsForm::frmGoodsForm() : OneStepSalesForm(goods()) {}
