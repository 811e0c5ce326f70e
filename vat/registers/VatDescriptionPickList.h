#pragma once

#include "vat/registers/VatRegisterFeature.h"

// The purchase register's pick list of the descriptions already stored
// (the button at the right end of the description box, open while a
// register is added or edited), and its supplier's tax id and branch,
// which a line may leave empty and which stay in their boxes from one
// line to the next.
class VatDescriptionPickList : public VatRegisterFeature {
public:
    explicit VatDescriptionPickList(VatRegisterWindow& window);

    void editingChanged(bool editing) override;
    bool partnerOptional() const override;

private:
    void CmdVatBuy_Click();

    VatRegisterWindow& m_window;
};
