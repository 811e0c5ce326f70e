/*
 * Builds the save checks of a return as closures and runs them in list order. Each factory copies
 * its box, texts and page into the lambda it returns, so a rule outlives the call that made it and
 * reads the return through the ReturnEntry it is handed. A rule answers with a refusal or with
 * nullopt, and FirstRefusal stops at the first refusal, so the order of the list decides which
 * problem the user is told.
 */
#include "core/returns/ReturnSaveRules.h"

#include "core/text/ThaiDate.h"
#include "core/values/Money.h"
#include "core/values/UnsignedAmount.h"

namespace returns {

std::optional<SaveRefusal> FirstRefusal(const std::vector<SaveRule>& rules, const ReturnEntry& entry)
{
    // Later rules do not run after a refusal. An empty list passes, and an empty std::function in
    // it would throw when called.
    for (const SaveRule& rule : rules) {
        if (std::optional<SaveRefusal> refusal = rule(entry))
            return refusal;
    }
    return std::nullopt;
}

namespace saverules {

namespace {

// A refusal told by catalogue code leaves its message empty; one with its own text leaves the code
// empty, and ReturnWindow::passesSaveRules chooses by that.
SaveRefusal code(const QString& code, int page, int box)
{
    return {code, QString(), page, box};
}

}  // namespace

SaveRule Filled(int box, const QString& refusal, int page)
{
    return [=](const ReturnEntry& e) -> std::optional<SaveRefusal> {
        if (e.text(box).isEmpty())
            return code(refusal, page, box);
        return std::nullopt;
    };
}

SaveRule Amount(int box, const QString& name, const QString& empty, const QString& notAmount, int page)
{
    return [=](const ReturnEntry& e) -> std::optional<SaveRefusal> {
        const QString text = e.text(box);
        if (text.isEmpty())
            return code(empty, page, box);
        // The sign can be tested once the text parses: "abc" ends at notAmount, while "-5" parses
        // and gets the message that names the box.
        const std::optional<Money> amount = Money::tryParse(text);
        if (!amount)
            return code(notAmount, page, box);
        if (amount->isNegative())
            return SaveRefusal{QString(), NegativeAmountMessage(name, text), page, box};
        return std::nullopt;
    };
}

SaveRule NotNegative(int box, const QString& name, int page)
{
    return [=](const ReturnEntry& e) -> std::optional<SaveRefusal> {
        const QString text = e.text(box);
        if (!IsNegativeAmount(text))
            return std::nullopt;
        return SaveRefusal{QString(), NegativeAmountMessage(name, text), page, box};
    };
}

SaveRule FilingNumber(int box, int option, const QString& missing, const QString& notNumber, int page)
{
    return [=](const ReturnEntry& e) -> std::optional<SaveRefusal> {
        const QString number = e.text(box);
        if (number.isEmpty()) {
            // The option matters just for an empty box. A number that was typed is checked even
            // when the option is off.
            if (e.option(option))
                return code(missing, page, box);
        } else if (!Money::tryParseFactor(number)) {
            return code(notNumber, page, box);
        }
        return std::nullopt;
    };
}

SaveRule DateOrEmpty(int box, const QString& name, int page)
{
    return [=](const ReturnEntry& e) -> std::optional<SaveRefusal> {
        const QString text = e.text(box);
        if (!text.isEmpty() && !StoredThaiDate(text))
            return SaveRefusal{QString(), NoDateMessage(name, text), page, box};
        return std::nullopt;
    };
}

SaveRule Ticked(const QString& message, int page)
{
    return [=](const ReturnEntry& e) -> std::optional<SaveRefusal> {
        // The refusal's box is -1 because ticked lines belong to no single box, so no box is
        // brought into view.
        if (e.ticked < 1)
            return SaveRefusal{QString(), message, page, -1};
        return std::nullopt;
    };
}

}  // namespace saverules

}  // namespace returns
