/*
 * Gives the feature hooks empty bodies or a false answer, so a feature overrides only what it
 * needs.
 */
#include "vat/registers/VatRegisterFeature.h"

void VatRegisterFeature::enableControls(bool) {}
void VatRegisterFeature::recordShown() {}
void VatRegisterFeature::editingChanged(bool) {}
void VatRegisterFeature::afterAction(RecordAction) {}

bool VatRegisterFeature::writesVatTotal()
{
    return false;
}

bool VatRegisterFeature::partnerOptional() const
{
    return false;
}
