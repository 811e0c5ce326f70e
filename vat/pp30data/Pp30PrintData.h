#pragma once

#include <QString>

#include <array>
#include <memory>

namespace ado {
class Recordset;
}
namespace reports {
class Report;
}

// The data of a PP30 return's print on the official form: the one-row
// print recordset of its 54 header texts, and the form's ticks, month
// picture, amounts in words and surcharge lines set from those texts.
namespace pp30print {

constexpr int FieldCount = 54;
// The texts of the return's bound boxes, box i at i (record-source order;
// the flags are the flag columns' texts, "1" or "0").
using Pp30Texts = std::array<QString, FieldCount>;

// The object of the form that prints item n's amount (1 to 16): its
// field ("TotalS_OfMonth" for item 1), or the surcharge item's object
// ("C13" to "C16").
QString formBox(int item);

// The print recordset: one row, the 54 fields in print order, texts as
// they stand (cut to their field's size), amounts as currency rounded to
// the satang halves away from zero ("1,234.5" gives 1234.50). An amount
// text that is empty or no number raises vb::Error naming its item.
std::shared_ptr<ado::Recordset> createRecordset(const Pp30Texts& texts);

// Ticks, amounts in words, the surcharge lines and the month picture of
// the form in `report`. An amount that is empty or no number, or a flag or
// month that is no number, raises vb::Error naming its box.
void fillForm(reports::Report& report, const Pp30Texts& texts);

}  // namespace pp30print
