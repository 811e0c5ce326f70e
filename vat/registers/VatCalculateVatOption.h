#pragma once

#include "core/values/Money.h"
#include "vat/registers/VatRegisterFeature.h"

// The sales register's option "คำนวณภาษีจากยอดรวมมูลค่า": under it the VAT
// total is the value total at the company's VAT rate instead of the sum of
// the lines' VAT, and may be typed by hand. It is not stored: a stored
// register shows it ticked when its VAT total is not the lines' sum.
namespace vatoption {

// The option a stored register is shown with.
bool shownTicked(Money storedVatTotal, Money linesVatSum);
// A key the VAT total box keeps while typed by hand: a digit, Backspace
// or ".", and the box's own Ctrl+A, Ctrl+C, Ctrl+V and Ctrl+X.
bool keepsVatTotalKey(int keyAscii);

}  // namespace vatoption

class VatCalculateVatOption : public VatRegisterFeature {
public:
    explicit VatCalculateVatOption(VatRegisterWindow& window);

    void recordShown() override;
    void editingChanged(bool editing) override;
    void afterAction(RecordAction action) override;
    bool writesVatTotal() override;

private:
    bool ticked() const;
    // The VAT total takes typing while the register is added or edited
    // with the option ticked.
    void showVatTotalBox();
    void calcVatFromTotal();
    void restoreCalculateVatOption();
    void CheckCalculateVat_Click();

    VatRegisterWindow& m_window;
    // The option as it was when Edit was pressed; Cancel puts it back.
    bool m_savedCalculateVat = false;
};
