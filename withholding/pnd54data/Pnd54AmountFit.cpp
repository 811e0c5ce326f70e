/*
 * Decides whether a typed amount can be printed in full on the return form. OversizedAmountRefusal
 * parses the text, looks up the form's field for the box and, for a section's total, the field for
 * its Thai words, then measures both on the form it is given. ShippedForm supplies the form of the
 * program itself.
 */
#include "withholding/pnd54data/Pnd54AmountFit.h"

#include "core/text/Thai_baht.h"
#include "withholding/pnd54data/Pnd54Boxes.h"

#include <QHash>

namespace pnd54 {

const QString kFormName = QStringLiteral("ภ.ง.ด.54");

QString FormAmountField(int box)
{
    static const QHash<int, QString> fields = {
        {BoxIncome70, QStringLiteral("TextType1Amount")},    {BoxTax70, QStringLiteral("TextType1Harkvi")},
        {BoxSurcharge70, QStringLiteral("TextType1Other")},  {BoxTotal70, QStringLiteral("TextType1Total")},
        {BoxProfit70Bis, QStringLiteral("TextType2Amount")}, {BoxTax70Bis, QStringLiteral("TextType2Harkvi")},
        {BoxSurcharge70Bis, QStringLiteral("TextType2Other")}, {BoxTotal70Bis, QStringLiteral("TextType2Total")},
    };
    return fields.value(box);
}

QString FormTotalWordsField(int totalBox)
{
    if (totalBox == BoxTotal70)
        return QStringLiteral("TextType1TotalThai");
    if (totalBox == BoxTotal70Bis)
        return QStringLiteral("TextType2TotalThai");
    return {};
}

Money LargestAmount()
{
    // The result is dereferenced unchecked, so the literal must stay one that Money::tryParse
    // accepts.
    return *Money::tryParse(QStringLiteral("9,999,999,999.99"));
}

ReturnFormFit ShippedForm()
{
    return ReturnFormFit::shipped(QStringLiteral("reportpnd54.rpt"));
}

QString OversizedAmountRefusal(const ReturnFormFit& form, int box, const QString& typed)
{
    const std::optional<Money> amount = Money::tryParse(typed);
    const QString field = FormAmountField(box);
    if (!amount || field.isEmpty())
        return {};
    const QString words = FormTotalWordsField(box);
    // The cap is tested first, so 10,000,000,000.00 is refused without being measured. The words
    // are measured with three asterisks on either side, since these take room as well.
    const bool fits = *amount <= LargestAmount() && form.printsBahtWhole(field, *amount)
                      && (words.isEmpty()
                          || form.printsWhole(words, QStringLiteral("***") + ThaiBahtText(*amount)
                                                         + QStringLiteral("***")));
    return fits ? QString() : returns::OversizedFormAmountMessage(BoxName(box), typed, kFormName);
}

}  // namespace pnd54
