#pragma once

#include "core/lines/LineValue.h"
#include "core/values/Money.h"

#include <QString>

#include <optional>
#include <vector>

namespace vb {
class Variant;
}

namespace lineentry {

// A stored value as a line's cell shows it: Null as empty, the rest as text.
QString CellText(const vb::Variant& value);
// A stored amount: a currency value, or a number or "#,##0.00" text read
// exactly; nothing for Null and for a text that is no amount.
std::optional<Money> AmountOf(const vb::Variant& value);
// A stored amount as "#,##0.00"; Null as empty, a text that is no amount as
// it stands.
QString AmountCellText(const vb::Variant& value);

// A stored amount as a line holds it: Null empty; an amount as the grid
// shows it, to the satang ("#,##0.00" of AmountCellText); any other text
// held as it was read (unreadable), so that the save writes it back.
LineValue AmountCellValue(const vb::Variant& value);
// A stored code of a coded column whose entries are `texts` (code n at
// position n - 1): Null and an empty text empty; a whole number whose entry
// the list has, or whose text is the number as it stands (a code the list
// lacks: it keeps its code through the next save), as the code; any other
// text held as it was read.
LineValue CodeCellValue(const std::vector<QString>& texts, const vb::Variant& value);
// A line's value as a text field stores it: a text as it stands, an amount
// "#,##0.00", a code its number, an unreadable one as it was read.
QString StoredText(const LineValue& value);
// The amount a line holds, or that a text of it reads as (a rate kept as
// text); nothing for an empty or unreadable value.
std::optional<Money> HeldAmount(const LineValue& value);

// The income types of the line-entry returns, "ประเภท 1" to "ประเภท 5":
// code n at position n - 1.
const std::vector<QString>& IncomeTypeTexts();
// Their withholding conditions, "หักภาษี ณ ที่จ่าย", "ออกให้ตลอดไป" and
// "ออกให้ครั้งเดียว": code n at position n - 1.
const std::vector<QString>& ConditionTexts();

}  // namespace lineentry
