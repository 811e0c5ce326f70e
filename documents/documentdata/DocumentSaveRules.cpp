/*
 * Decides whether a document may be saved and, if not, what the user is told and where the window
 * takes them. checksOf picks the checks that apply to the kind; run goes through them in that
 * order and stops at the first refusal, while refusalOf asks a single one. Both end in the same
 * switch, so a check has one implementation for either use. The checks read the boxes through
 * Input::text and change nothing in the window. The date check alone yields something besides a
 * refusal: the date in its stored form, which run hands back in the Verdict.
 */
#include "documents/documentdata/DocumentSaveRules.h"

#include "core/text/ThaiDate.h"
#include "core/values/IdentityNumber.h"
#include "documents/documentdata/DiscountLimit.h"
#include "documents/documentdata/DocumentEntryChecks.h"

#include <algorithm>

namespace docsave {

namespace {

// Letters are looked for before the length: "12A" is refused with 11006, "12345" with 11027. Both
// carry a code instead of a message, and neither moves the tab or the focus.
std::optional<Refusal> buyerTaxIdRefusal(const QString& id)
{
    if (id.isEmpty())
        return std::nullopt;
    if (!IsDigitsOnly(id))
        return Refusal{QStringLiteral("11006"), {}, -1, Focus::None, -1};
    if (id.size() < 13)
        return Refusal{QStringLiteral("11027"), {}, -1, Focus::None, -1};
    return std::nullopt;
}

// The column of `part` where the window itself refuses it empty.
const DocumentColumn* checkedFilled(const DocumentMembers& members, DocumentPart part)
{
    const DocumentColumn* c = doccolumns::column(members.columns, part);
    // Null both for a kind without this column and for a column without a refusal text. checksOf
    // leaves the check out on null, and filledRefusal passes on it, so refusalOf may be asked for
    // a check the kind does not have.
    return c && !c->emptyRefusal.isEmpty() ? c : nullptr;
}

std::optional<Refusal> filledRefusal(const DocumentMembers& members, DocumentPart part, const Input& input)
{
    const DocumentColumn* c = checkedFilled(members, part);
    if (c && input.text(c->box).isEmpty())
        return Refusal{{}, c->emptyRefusal, 0, Focus::Box, c->box};
    return std::nullopt;
}

// The date as stored ("dd/mm/yyyy" in the Buddhist era, what the summaries
// count by); nothing to store for an empty one the controller asks for.
// Refused: a text that is no date of the calendar.
std::optional<Refusal> dateRefusal(const DocumentMembers& members, const Input& input,
                                   std::optional<QString>* stored)
{
    const int box = members.boxes().date;
    if (box < 0)
        return std::nullopt;
    const QString date = input.text(box);
    if (date.isEmpty()) {
        const std::vector<int> required = members.requiredBoxes();
        // Passes with `stored` untouched, so a Verdict without a refusal may still lack a stored
        // date. An empty date that is not required goes on to StoredThaiDate like any other text.
        if (std::count(required.begin(), required.end(), box))
            return std::nullopt;
    }
    const std::optional<QString> form = StoredThaiDate(date);
    if (!form)
        return Refusal{{}, docentry::notADate(members.caption(DocumentPart::Date)), 0, Focus::Box, box};
    // Null when the check is asked through refusalOf, which has no use for the stored form.
    if (stored)
        *stored = form;
    return std::nullopt;
}

std::optional<Refusal> totalWidthRefusal(const DocumentMembers& members, const Input& input)
{
    const DocumentBoxes b = members.boxes();
    // The order has to match Input::totalCaptions, since the loop pairs the two by index: a box
    // moved here alone would be refused under another total's caption.
    const int boxes[] = {b.grandTotal, b.discountAmount, b.vat, b.netTotal};
    std::vector<std::pair<QString, QString>> totals;
    for (size_t i = 0; i < 4; ++i)
        totals.emplace_back(input.totalCaptions[i], input.text(boxes[i]));
    if (const std::optional<QString> refused = docentry::totalsRefusal(totals))
        return Refusal{{}, *refused, 1, Focus::None, -1};
    return std::nullopt;
}

// A discount the document cannot take, or a net total below zero: shown on
// the lines' page, the discount box named focused.
std::optional<Refusal> belowZeroRefusal(const DocumentMembers& members, const Input& input)
{
    const DocumentBoxes b = members.boxes();
    // Captions 1 and 3 are those of the discount and the net total.
    const std::optional<discountlimit::Refusal> found = discountlimit::refusal(
        input.totalCaptions[1], input.totalCaptions[3],
        {input.text(b.grandTotal), input.text(b.discountPercent), input.text(b.discountAmount),
         input.text(b.netTotal)});
    if (!found)
        return std::nullopt;
    switch (found->box) {
    case discountlimit::Box::Percent: return Refusal{{}, found->message, 1, Focus::Box, b.discountPercent};
    case discountlimit::Box::Amount: return Refusal{{}, found->message, 1, Focus::Box, b.discountAmount};
    // No box is focused for the net total: it follows from the other figures, so the user is only
    // taken to the lines' page.
    case discountlimit::Box::NetTotal: break;
    }
    return Refusal{{}, found->message, 1, Focus::None, -1};
}

std::optional<Refusal> refusal(Check check, const DocumentMembers& members, const Input& input,
                               std::optional<QString>* storedDate)
{
    switch (check) {
    case Check::Lines:
        if (input.lineCount < 1)
            return Refusal{
                {}, QStringLiteral("กรุณา ใส่รายการสินค้า/บริการ ก่อนที่บันทึกข้อมูล"), 1, Focus::LineName, -1};
        return std::nullopt;
    case Check::Name: return filledRefusal(members, DocumentPart::Name, input);
    case Check::Address: return filledRefusal(members, DocumentPart::Address, input);
    // Whether the kind wants this check is settled in checksOf by checksBuyerTaxId; asked directly
    // through refusalOf, it runs regardless.
    case Check::BuyerTaxId: return buyerTaxIdRefusal(input.text(members.boxes().buyerTaxId));
    case Check::Date: return dateRefusal(members, input, storedDate);
    case Check::VatRate: {
        const int box = members.boxes().vatRate;
        // A kind without a rate box passes. vatCharged goes along because an empty rate is
        // acceptable only while no VAT is charged.
        if (box < 0 || docentry::isVatRate(input.text(box), input.vatCharged))
            return std::nullopt;
        return Refusal{{}, docentry::notAVatRate(), 1, Focus::Box, box};
    }
    case Check::BelowZero: return belowZeroRefusal(members, input);
    case Check::TotalWidths: return totalWidthRefusal(members, input);
    }
    return std::nullopt;
}

}  // namespace

std::vector<Check> checksOf(const DocumentMembers& members)
{
    // The order here is the order in which the user hears of problems, as run reports only the
    // first one found.
    std::vector<Check> checks = {Check::Lines};
    if (checkedFilled(members, DocumentPart::Name))
        checks.push_back(Check::Name);
    if (checkedFilled(members, DocumentPart::Address))
        checks.push_back(Check::Address);
    if (members.checksBuyerTaxId)
        checks.push_back(Check::BuyerTaxId);
    checks.insert(checks.end(), {Check::Date, Check::VatRate, Check::BelowZero, Check::TotalWidths});
    return checks;
}

std::optional<Refusal> refusalOf(Check check, const DocumentMembers& members, const Input& input)
{
    return refusal(check, members, input, nullptr);
}

Verdict run(const DocumentMembers& members, const Input& input)
{
    Verdict verdict;
    for (const Check check : checksOf(members)) {
        // The stored date outlives a later refusal: with a good date and a bad VAT rate the
        // Verdict holds both.
        verdict.refusal = refusal(check, members, input, &verdict.storedDate);
        if (verdict.refusal)
            break;
    }
    return verdict;
}

}  // namespace docsave
