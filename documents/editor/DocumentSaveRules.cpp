/*
 * Finds the first reason not to save a document and returns it as data, leaving the message and
 * the focus to the caller. It stops at the first failure, so the order of the checks decides what
 * the user sees.
 */
#include "documents/editor/DocumentSaveRules.h"

#include "core/values/IdentityNumber.h"

namespace docsave {

namespace {

std::optional<Refusal> buyerTaxIdRefusal(const QString& id)
{
    if (id.isEmpty())
        return std::nullopt;
    // Digits are checked before length, so "12A" gives 11006 and "123" gives 11027; an empty id
    // passes.
    if (!IsDigitsOnly(id))
        return Refusal{QStringLiteral("11006"), {}, -1, Focus::None, -1};
    if (id.size() < 13)
        return Refusal{QStringLiteral("11027"), {}, -1, Focus::None, -1};
    return std::nullopt;
}

}  // namespace

std::optional<Refusal> firstRefusal(const DocumentMembers& members, int lineCount,
                                    const std::function<QString(int)>& text)
{
    if (lineCount < 1)
        return Refusal{{}, QStringLiteral("กรุณา ใส่รายการสินค้า/บริการ ก่อนที่บันทึกข้อมูล"), 1, Focus::LineName, -1};
    for (const FilledCheck* check : {&members.nameCheck, &members.addressCheck}) {
        // A negative box number switches the check off for this kind.
        if (check->box >= 0 && text(check->box).isEmpty())
            return Refusal{{}, check->message, 0, Focus::Box, check->box};
    }
    // This returns the tax id's result directly, so a check added below it would be skipped for
    // these kinds.
    if (members.checksBuyerTaxId)
        return buyerTaxIdRefusal(text(members.boxes().buyerTaxId));
    return std::nullopt;
}

}  // namespace docsave
