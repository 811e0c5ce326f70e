#include "vat/registers/VatCalculateVatOption.h"

#include "core/data/CompanyRow.h"
#include "core/text/EditKeys.h"
#include "platform/forms/Constants.h"
#include "platform/vb/Error.h"
#include "platform/vb/MsgBox.h"
#include "vat/registerdata/VatAmounts.h"
#include "vat/registers/VatRegisterWindow.h"
#include "vat/registerdata/VatTotals.h"

namespace vatoption {

bool shownTicked(Money storedVatTotal, Money linesVatSum)
{
    return storedVatTotal != linesVatSum;
}

bool keepsVatTotalKey(int keyAscii)
{
    return (keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8 || keyAscii == '.'
           || editkeys::isEditCommand(keyAscii);
}

}  // namespace vatoption

VatCalculateVatOption::VatCalculateVatOption(VatRegisterWindow& window) : m_window(window)
{
    m_window.CheckCalculateVat.setVisible(true);
    m_window.CheckCalculateVat.Click = [this] { CheckCalculateVat_Click(); };
    m_window.txtFieldData.handle(&forms::TextBox::KeyPress, [](int Index, int& KeyAscii) {
        if (Index == VatRegisterWindow::BoxVatTotal && !vatoption::keepsVatTotalKey(KeyAscii))
            KeyAscii = 0;
    });
}

bool VatCalculateVatOption::ticked() const
{
    return m_window.CheckCalculateVat.Value() == forms::vbChecked;
}

void VatCalculateVatOption::showVatTotalBox()
{
    m_window.txtFieldData(VatRegisterWindow::BoxVatTotal).setEnabled(ticked() && m_window.isChanging());
}

void VatCalculateVatOption::recordShown()
{
    restoreCalculateVatOption();
}

void VatCalculateVatOption::editingChanged(bool editing)
{
    if (!editing)
        return;
    // A new register starts without the option; an edited one keeps it,
    // and Cancel puts back what it was.
    if (!m_window.isEditing()) {
        m_window.CheckCalculateVat.setValue(forms::vbUnchecked);
        return;
    }
    m_savedCalculateVat = ticked();
    showVatTotalBox();
}

void VatCalculateVatOption::afterAction(RecordAction action)
{
    if (action == RecordAction::Cancel)
        m_window.CheckCalculateVat.setValue(m_savedCalculateVat ? forms::vbChecked : forms::vbUnchecked);
}

bool VatCalculateVatOption::writesVatTotal()
{
    if (!ticked())
        return false;
    calcVatFromTotal();
    return true;
}

void VatCalculateVatOption::calcVatFromTotal()
{
    // Only a register being added or edited takes a computed total.
    if (!m_window.isChanging())
        return;
    const vattotals::Sums sums = vattotals::sum(m_window.lineGrid().table());
    QString rate;
    try {
        rate = GetCompanyField(QStringLiteral("VAT_AMOUNT"));
    } catch (const vb::Error&) {
        rate.clear();
    }
    const std::optional<Money> vat = vattotals::vatFromValue(sums.value, rate);
    if (!vat) {
        vb::MsgBox(QStringLiteral("อัตราภาษีมูลค่าเพิ่มในข้อมูลบริษัทไม่ใช่ตัวเลข กรุณาแก้ไขข้อมูลบริษัทก่อน"),
                   vb::vbExclamation | vb::vbOKOnly, QStringLiteral("พบข้อผิดพลาด"));
        return;
    }
    m_window.txtFieldData(VatRegisterWindow::BoxVatTotal).setText(vatamounts::format(*vat));
}

void VatCalculateVatOption::CheckCalculateVat_Click()
{
    if (ticked())
        calcVatFromTotal();
    else
        m_window.sumTotals();
    // Typed into only while the register is added or edited: the option
    // shown again by Cancel or a move leaves it closed.
    showVatTotalBox();
}

void VatCalculateVatOption::restoreCalculateVatOption()
{
    if (!m_window.PrimaryCLS || m_window.PrimaryCLS->RecordCount() == 0)
        return;
    vattotals::Sums sums;
    try {
        sums = vattotals::sum(m_window.lineGrid().table());
    } catch (const vb::Error& e) {
        // A stored line that is no number: no sum to compare the stored
        // total with, and the register still shows. The option stays
        // closed; a total worked out later names the line.
        if (e.number() != vb::ErrNo::TypeMismatch)
            throw;
        m_window.CheckCalculateVat.setValue(forms::vbUnchecked);
        return;
    }
    const Money stored =
        vatamounts::read(m_window.txtFieldData(VatRegisterWindow::BoxVatTotal).Text()).value_or(Money());
    m_window.CheckCalculateVat.setValue(vatoption::shownTicked(stored, sums.vat) ? forms::vbChecked
                                                                                   : forms::vbUnchecked);
}
