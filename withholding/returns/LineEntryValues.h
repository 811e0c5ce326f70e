#pragma once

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

// The income types of the line-entry returns, "ประเภท 1" to "ประเภท 5":
// code n at position n - 1.
const std::vector<QString>& IncomeTypeTexts();
// Their withholding conditions, "หักภาษี ณ ที่จ่าย", "ออกให้ตลอดไป" and
// "ออกให้ครั้งเดียว": code n at position n - 1.
const std::vector<QString>& ConditionTexts();

}  // namespace lineentry
