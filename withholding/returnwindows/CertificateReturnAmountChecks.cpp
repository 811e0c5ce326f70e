// The amounts of a certificate return against the forms it prints and the
// window's boxes: the surcharge where it is typed, and everything printed
// at Save and at Print.
#include "withholding/returnwindows/CertificateReturnEditor.h"

#include "core/values/Money.h"
#include "platform/vb/MsgBox.h"
#include "withholding/returns/CertificateReturnAmountFit.h"

QString CertificateReturnEditor::coverAmountRefusal(const ReturnFormFit& cover,
                                                    const std::function<std::optional<QString>(int box)>& textOf) const
{
    const auto boxOf = [this](const QString& source) { return PrimaryCLS->adoPrimaryRS().fieldIndex(source); };
    return certreturn::CoverRefusal(
        cover, m_members.coverTable(),
        [&](const QString& source) { return textOf(boxOf(source)); },
        [&](const QString& source) { return CertificateReturnTotalName(boxOf(source)); }, m_members.formName);
}

QString CertificateReturnEditor::printedAmountRefusal() const
{
    const certreturn::ReturnForms forms = certreturn::ShippedForms(m_members.printPlan);
    const QString pages =
        certreturn::PagesRefusal(forms.pages, m_grid.lines(), m_grid.ticks(), m_members.pageShape(), m_members.formName);
    if (!pages.isEmpty())
        return pages;
    return coverAmountRefusal(forms.cover, [this](int box) -> std::optional<QString> {
        if (box < 0 || !txtFieldData.Exists(box))
            return std::nullopt;
        return text(box);
    });
}

void CertificateReturnEditor::refuseOversizedSurcharge()
{
    // A toolbar action moving the focus is no user leaving the box: Save
    // checks the amounts itself.
    if (!isEditing() || actionUnderWay())
        return;
    const ReturnFormFit cover = certreturn::ShippedForms(m_members.printPlan).cover;
    const auto surchargeRefusal = [&](const QString& surcharge) {
        return coverAmountRefusal(cover, [&](int box) -> std::optional<QString> {
            if (box != BoxSurcharge)
                return std::nullopt;
            return surcharge;
        });
    };
    const QString refusal = surchargeRefusal(text(BoxSurcharge));
    if (refusal.isEmpty())
        return;
    vb::MsgBox(refusal, vb::vbOKOnly + vb::vbExclamation, QStringLiteral("พบข้อผิดพลาด"));
    // The amount held when the box was entered, none when that would not
    // print either (a return stored before this check).
    const bool entered = m_enteredSurcharge && Money::tryParse(*m_enteredSurcharge)
                         && surchargeRefusal(*m_enteredSurcharge).isEmpty();
    setText(BoxSurcharge, entered ? *m_enteredSurcharge : QStringLiteral("0.00"));
}
