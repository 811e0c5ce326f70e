#pragma once

#include "core/lines/LineTable.h"
#include "core/lines/TickSelection.h"
#include "core/returns/AttachmentPageRecordset.h"
#include "core/returns/CoverFiller.h"
#include "withholding/returns/ReturnFormFit.h"
#include "core/returns/ReturnPrintPlan.h"
#include "core/values/Money.h"

#include <QString>

#include <functional>
#include <optional>

// The amounts a certificate return prints against the forms that print
// them: the cover's totals (each one's whole baht in its box, the satang
// apart, and a total the cover spells out in Thai words) and the
// attachment pages' amount and tax columns (one line of a ticked
// certificate each) and each page's sums.
namespace certreturn {

// The return's cover and attachment pages as its print plan opens them
// from the program folder (one layout for both when the plan has one).
struct ReturnForms {
    ReturnFormFit cover;
    ReturnFormFit pages;
};
ReturnForms ShippedForms(const returns::PrintPlan& plan);

// The largest amount a total box of the window, and a line of its grid,
// shows whole (the certificates take no larger amount); the forms' boxes
// print far more.
Money LargestAmount();

// The refusal of the first amount of the cover that its box cannot hold,
// or larger than LargestAmount(): each entry of `table` that prints an
// amount's whole baht or its Thai words, with the text of its source
// (`textOf`; a source without one, or whose text is no amount, is passed
// over), named `nameOf(source)`; empty when all fit. `formName` is the form's title
// ("ภ.ง.ด.3").
QString CoverRefusal(const ReturnFormFit& cover, const returns::CoverTable& table,
                     const std::function<std::optional<QString>(const QString& source)>& textOf,
                     const std::function<QString(const QString& source)>& nameOf, const QString& formName);

// The refusal of the first amount of the attachment pages that its column
// cannot hold (a line's, too, when larger than LargestAmount()): the lines
// of the ticked certificates of `grid` in the slots `shape` gives them
// (certgrid::CertificateSlots, slot after slot), each line's amount and
// tax named by its certificate and its number there, then each page's sums
// named by the page; empty when all fit. An amount held as it was read (no amount)
// raises a type mismatch naming its line.
QString PagesRefusal(const ReturnFormFit& pages, const LineTable& grid, const TickSelection& ticks,
                     const returns::AttachmentPageShape& shape, const QString& formName);

}  // namespace certreturn
