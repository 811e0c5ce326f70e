/*
 * Turns an amount that is too wide for a template's amount box into a refusal message, and gives
 * an empty string otherwise. The text is parsed first, then measured with the stars and font the
 * cheque is printed with.
 */
#include "cheques/ChequeAmountFit.h"

#include "cheques/ChequeEntry.h"
#include "cheques/ChequePrinting.h"
#include "core/returns/FormAmountFit.h"
#include "core/values/Money.h"

namespace cheque {

const QString AmountBoxName = QStringLiteral("จำนวนเงิน");

namespace {

// Whether `text` prints within the template's amount box; an amount that
// cannot be measured is taken.
bool printsWithin(const ChequeTemplate& chosen, const QString& text)
{
    // Reads amountWidth without checking it, so the caller must have ruled out a template that has
    // none.
    const std::optional<double> width = printedAmountWidth(chosen.layout.AmtItem, text);
    return !width || *width <= *chosen.amountWidth;
}

}  // namespace

QString OversizedAmountRefusal(const ChequeTemplate& chosen, const QString& typed)
{
    const std::optional<Money> amount = ReadAmount(typed);
    if (!amount || !chosen.amountWidth)
        return {};
    if (printsWithin(chosen, typed.trimmed()) && printsWithin(chosen, amount->format()))
        return {};
    // A template with a blank name is called by its bank key, so the message still identifies it.
    const QString name = chosen.name.trimmed().isEmpty() ? chosen.bankId : chosen.name;
    return returns::OversizedFormAmountMessage(AmountBoxName, typed, QStringLiteral("เช็ค \"%1\"").arg(name));
}

}  // namespace cheque
