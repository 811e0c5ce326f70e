#pragma once

#include <QString>

#include <array>
#include <memory>

namespace ado {
class Recordset;
}

// Printing a PP30 return on the official form: the one-row print
// recordset of its 54 header texts, and the print start that opens a new
// "พิมพ์ใบรายงานภาษีขาย" viewer (ReportViewerMember::frmPrintPP30) with
// the form's ticks, month picture, amounts in words and surcharge lines
// set from those texts.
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

// Opens a new print viewer on the return and shows it; earlier viewers
// stay open. A flag shows its tick when it reads as the whole number 1 and
// the month its picture when it reads as 1 to 12; an empty flag or month
// shows nothing. When the form cannot be filled (its layout or one of its
// objects missing, an amount that is empty or no number, a flag or month
// that is no number) the reason is shown in a message, no viewer opens and
// gReportRecordset keeps what it held.
void printPP30(const Pp30Texts& texts);

}  // namespace pp30print
