/*
 * Supplies the ordered checks a PND54 return passes before it is saved. Each helper returns a
 * closure that reads boxes of the entry by number and gives back either a refusal, with the page
 * and box to go to, or nothing. forChosenSection wraps two lists of such closures into one rule
 * and picks between them when the rule runs, not when the list is built. The order of the list
 * matters: the computed tax and total are checked after the typed figures they come from.
 */
#include "withholding/pnd54data/Pnd54SaveRules.h"

#include "core/text/ThaiDate.h"
#include "core/values/Money.h"
#include "core/values/UnsignedAmount.h"
#include "core/values/WholeFigure.h"
#include "withholding/pnd54data/Pnd54AmountFit.h"
#include "withholding/pnd54data/Pnd54Amounts.h"
#include "withholding/pnd54data/Pnd54Boxes.h"

using returns::ReturnEntry;
using returns::SaveRefusal;
using returns::SaveRule;
namespace saverules = returns::saverules;

namespace pnd54 {

namespace {

// The first field, the message code, stays empty because the text is given in full;
// bothSignersEmpty does the reverse and gives a code without a text.
std::optional<SaveRefusal> refuse(const QString& message, int page, int box)
{
    return SaveRefusal{QString(), message, page, box};
}

// The rules of the section chosen: section 70's when its option is
// chosen, else section 70 bis's when that one is; none with neither.
SaveRule forChosenSection(std::vector<SaveRule> section70, std::vector<SaveRule> section70Bis)
{
    // The lists are captured by value because the closure lives on in the static rule list after
    // this call has returned.
    return [=](const ReturnEntry& e) -> std::optional<SaveRefusal> {
        // Section 70 is tested first, so it decides when both options are on.
        if (e.option(BoxSection70))
            return returns::FirstRefusal(section70, e);
        if (e.option(BoxSection70Bis))
            return returns::FirstRefusal(section70Bis, e);
        return std::nullopt;
    };
}

// One name is enough to pass. The refusal points to the first signer's box although either box
// would settle it.
SaveRule bothSignersEmpty()
{
    return [](const ReturnEntry& e) -> std::optional<SaveRefusal> {
        if (e.text(BoxSignerName1).isEmpty() && e.text(BoxSignerName2).isEmpty())
            return SaveRefusal{QStringLiteral("11066"), QString(), PageMain, BoxSignerName1};
        return std::nullopt;
    };
}

// Tests the form of the text before its sign, so text that is not a figure gets the message with
// the example amount and only a real figure is refused as negative.
SaveRule amount(int box, int page)
{
    return [=](const ReturnEntry& e) -> std::optional<SaveRefusal> {
        const QString text = e.text(box);
        if (!WholeFigure(text))
            return refuse(QStringLiteral("%1 \"%2\" ไม่ใช่จำนวนเงิน กรุณาใส่จำนวนเงิน เช่น 1,500.00").arg(BoxName(box), text),
                          page, box);
        if (IsNegativeAmount(text))
            return refuse(NegativeAmountMessage(BoxName(box), text), page, box);
        return std::nullopt;
    };
}

// A required date: blank text, spaces included, asks for the date, while text that cannot be read
// as one is quoted back. The filing date uses DateOrEmpty instead, which lets an empty box
// through.
SaveRule date(int box, int page)
{
    return [=](const ReturnEntry& e) -> std::optional<SaveRefusal> {
        const QString text = e.text(box);
        if (text.trimmed().isEmpty())
            return refuse(QStringLiteral("กรุณาใส่%1").arg(BoxName(box)), page, box);
        if (!StoredThaiDate(text))
            return refuse(NoDateMessage(BoxName(box), text), page, box);
        return std::nullopt;
    };
}

SaveRule rate()
{
    return [](const ReturnEntry& e) -> std::optional<SaveRefusal> {
        const QString text = e.text(BoxRate);
        // The range comes first, so the decimals are counted only on text that is already a rate.
        if (!IsRate(text))
            return refuse(QStringLiteral("%1 \"%2\" ไม่ใช่อัตราร้อยละ กรุณาใส่ตัวเลขตั้งแต่ 0 ถึง 100 เช่น 15")
                              .arg(BoxName(BoxRate), text),
                          Page70, BoxRate);
        // With two decimals kept, 12.5 passes and 12.345 is refused, so that no typed digit is
        // lost. The last arg fills both places marked %3.
        if (HasMoreDecimalsThanKept(text))
            return refuse(QStringLiteral("%1 \"%2\" มีทศนิยมเกิน %3 ตำแหน่ง กรุณาใส่อัตราที่มีทศนิยมไม่เกิน %3 ตำแหน่ง "
                                         "เช่น 12.5")
                              .arg(BoxName(BoxRate), text)
                              .arg(RateDecimals),
                          Page70, BoxRate);
        return std::nullopt;
    };
}

// The section's tax and total within what an amount holds; the refusal
// puts the focus in the first box it names.
SaveRule taxWithinRange(bool section70)
{
    return [=](const ReturnEntry& e) -> std::optional<SaveRefusal> {
        // The text reader itself is handed over, not one box's text, so SectionTaxOf reads the
        // boxes of the section it is told.
        if (!SectionTaxOf(section70, e.text).beyondRange)
            return std::nullopt;
        return section70 ? refuse(BeyondRangeMessage(true), Page70, BoxIncome70)
                         : refuse(BeyondRangeMessage(false), Page70Bis, BoxProfit70Bis);
    };
}

// The section's four amounts as Save writes them (its tax and total from
// its typed boxes and, for section 70, the rate), each refused by the name
// of its box when the form cannot print it; in the order of the form.
SaveRule amountsFit(int page)
{
    return [=](const ReturnEntry& e) -> std::optional<SaveRefusal> {
        // The page stands for the section here: any page other than Page70 is taken as section 70
        // bis.
        const bool is70 = page == Page70;
        const int amountBox = is70 ? BoxIncome70 : BoxProfit70Bis;
        const int surchargeBox = is70 ? BoxSurcharge70 : BoxSurcharge70Bis;
        // Tax and total are computed afresh from the typed boxes instead of being read from their
        // own, so the check covers the values that will be written.
        const SectionTax computed = is70 ? Section70Tax(e.text(amountBox), e.text(BoxRate), e.text(surchargeBox))
                                         : Section70BisTax(e.text(amountBox), e.text(surchargeBox));
        // The order decides which box is named when several amounts are too large: amount, tax,
        // surcharge, then total.
        const std::pair<int, QString> amounts[] = {
            {amountBox, e.text(amountBox)},
            {is70 ? BoxTax70 : BoxTax70Bis, computed.tax},
            {surchargeBox, e.text(surchargeBox)},
            {is70 ? BoxTotal70 : BoxTotal70Bis, computed.total},
        };
        const ReturnFormFit form = ShippedForm();
        for (const auto& [box, text] : amounts) {
            // An empty message means the amount fits; the first one that is not empty ends the
            // check.
            if (const QString message = OversizedAmountRefusal(form, box, text); !message.isEmpty())
                return refuse(message, page, box);
        }
        return std::nullopt;
    };
}

}  // namespace

// The list is built on the first call and shared from then on. forChosenSection appears three
// times so that checks common to both sections can stand between the section checks. With neither
// option chosen those three pass, leaving the withholder, the signers and the filing date.
const std::vector<SaveRule>& Pnd54SaveRules()
{
    // Keep taxWithinRange after the amount and rate checks, and amountsFit last: both compute from
    // those boxes, and an unreadable figure should be refused by its own message first.
    static const std::vector<SaveRule> rules = {
        saverules::Filled(BoxWithholder, QStringLiteral("11065"), PageMain),
        bothSignersEmpty(),
        forChosenSection({saverules::Filled(BoxPayee70, QStringLiteral("11067"), Page70),
                          saverules::Amount(BoxSurcharge70, BoxName(BoxSurcharge70), QStringLiteral("11029"),
                                            QStringLiteral("11030"), Page70)},
                         {saverules::Filled(BoxPayee70Bis, QStringLiteral("11067"), Page70Bis),
                          saverules::Amount(BoxSurcharge70Bis, BoxName(BoxSurcharge70Bis), QStringLiteral("11029"),
                                            QStringLiteral("11030"), Page70Bis)}),
        forChosenSection({amount(BoxIncome70, Page70), rate(), date(BoxPayDate70, Page70), taxWithinRange(true)},
                         {amount(BoxProfit70Bis, Page70Bis), date(BoxPayDate70Bis, Page70Bis), taxWithinRange(false)}),
        // An empty filing date is the controller's: it is a required box.
        saverules::DateOrEmpty(BoxPrintDate, BoxName(BoxPrintDate), PageMain),
        forChosenSection({amountsFit(Page70)}, {amountsFit(Page70Bis)}),
    };
    return rules;
}

}  // namespace pnd54
