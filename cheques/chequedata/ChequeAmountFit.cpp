/*
 * Decides whether a typed amount can go on a cheque, first by a fixed ceiling and then by measured
 * print width. The measuring function comes from the caller, so no printer or font is touched
 * here.
 */
#include "cheques/chequedata/ChequeAmountFit.h"

#include "cheques/chequedata/ChequeEntry.h"
#include "cheques/chequedata/ChequePrintData.h"
#include "core/returns/FormAmountFit.h"
#include "core/values/Money.h"

namespace cheque {

const QString AmountBoxName = QStringLiteral("จำนวนเงิน");

namespace {

// Whether `text` prints within the template's amount box; an amount that
// cannot be measured is taken.
bool printsWithin(const ChequeTemplate& chosen, const QString& text, const AmountWidth& measure)
{
    const std::optional<double> width = measure(chosen.layout.AmtItem, text);
    // amountWidth is dereferenced unchecked, so callers must test it first, as
    // OversizedAmountRefusal does through its short circuit.
    return !width || *width <= *chosen.amountWidth;
}

}  // namespace

Money LargestAmount()
{
    return *Money::tryParse(QStringLiteral("9,999,999,999.99"));
}

QString OversizedAmountRefusal(const ChequeTemplate& chosen, const QString& typed, const AmountWidth& width)
{
    const std::optional<Money> amount = ReadAmount(typed);
    if (!amount)
        return {};
    // A typed 1500 is measured as 1500 and as 1,500.00; both forms must fit.
    const bool fits = *amount <= LargestAmount()
        && (!chosen.amountWidth
            || (printsWithin(chosen, typed.trimmed(), width) && printsWithin(chosen, amount->format(), width)));
    if (fits)
        return {};
    const QString name = chosen.name.trimmed().isEmpty() ? chosen.bankId : chosen.name;
    return returns::OversizedFormAmountMessage(AmountBoxName, typed, QStringLiteral("เช็ค \"%1\"").arg(name));
}

}  // namespace cheque
