#include "documents/documentdata/DiscountRules.h"

#include "documents/documentdata/DocumentAmounts.h"
#include "documents/documentdata/DocumentTotals.h"

namespace discountrules {

Step changed(Box box, const Texts& texts, bool typingAmount)
{
    Step step;
    if (box == Box::Amount && texts.amount.isEmpty())
        step.percent = QString();
    else if (box == Box::Percent && texts.percent.isEmpty() && !typingAmount)
        step.amount = QStringLiteral("0.00");
    return step;
}

Step keyTyped(Box box)
{
    Step step;
    if (box == Box::Amount)
        step.percent = QString();
    return step;
}

Step left(Box box, const Texts& texts)
{
    Step step;
    switch (box) {
    case Box::Vat:
        step.recompute = Recompute::NetTotal;
        break;
    case Box::Amount: {
        const std::optional<Money> amount = docamounts::read(texts.amount);
        if (!amount) {
            step.amount = QStringLiteral("0");
            step.percent = QString();
        } else if (amount->isZero()) {
            step.percent = QString();
        }
        step.recompute = Recompute::Totals;
        break;
    }
    case Box::Percent:
        step.percent = doctotals::cappedPercent(texts.percent);
        if (!step.percent->isEmpty())
            step.recompute = Recompute::Totals;
        break;
    }
    return step;
}

}  // namespace discountrules
