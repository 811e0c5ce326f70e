#pragma once

#include <QString>

class QDate;

namespace forms {

// Years as a Thai desktop shows them: in the Buddhist era, the Christian
// year plus 543. Only what is shown changes; dates keep their Christian years.
inline constexpr int kBuddhistEraOffset = 543;

// "dd/mm/yyyy" with the Buddhist year: 15/12/2026 as "15/12/2569".
QString buddhistDateText(const QDate& date);

}  // namespace forms
