#pragma once

#include "core/values/Money.h"

#include <QString>

#include <optional>
#include <vector>

// The totals block of a document as the boxes show it.
struct TotalsTexts {
    QString grandTotal, discountAmount, vat, netTotal;

    bool operator==(const TotalsTexts&) const = default;
};

// The totals of a document worked out from the amounts of its lines and the
// texts of its boxes. Every step reads back the "#,##0.00" text the step
// before it wrote (halves rounded away from zero), so the stored figures
// are exactly those shown. A box's text that is no number (a lone ".", an
// empty rate) counts as 0; none of these raises for it.
namespace doctotals {

// The four totals: g the sum of the lines' amounts; d g x percent /
// 100 when the percent text is not empty, else the amount text written
// "#,##0.00" when it is not empty, else "0.00"; v rate / 100 x (g - d) when
// VAT is charged and g - d is not below zero, else "0.00"; n (g - d) + v.
TotalsTexts compute(const std::vector<Money>& lineAmounts, const QString& discountPercent,
                    const QString& discountAmount, bool vatCharged, const QString& vatRate);
// The widest amount text a document's columns store (totals, quantity,
// unit price, line amount: "9,999,999,999,999.99").
inline constexpr int kAmountWidth = 20;
// The totals of compute, or nothing when one of them overflows or its text
// is wider than kAmountWidth.
std::optional<TotalsTexts> computeWithin(const std::vector<Money>& lineAmounts, const QString& discountPercent,
                                         const QString& discountAmount, bool vatCharged, const QString& vatRate);
// The net total g - d + v from the three texts, the VAT as the user typed it.
QString netTotal(const QString& grandTotal, const QString& discountAmount, const QString& vat);
// Whether the VAT box holds something else than the rate gives: rate / 100
// x (g - d) written "#,##0.00" compared as text ("70" differs from "70.00").
bool isVatHandEdited(const QString& vatRate, const QString& grandTotal, const QString& discountAmount,
                     const QString& vatText);
// The percent box as it loses the focus: above 100 it becomes "100";
// anything else (exactly 100 too, a text that is no number) stays as typed.
QString cappedPercent(const QString& percentText);
// The key filter of the VAT amount, discount amount and discount percent
// boxes: digits, backspace (8) and "." (46) pass, and the box's own
// Ctrl+A, Ctrl+C, Ctrl+V and Ctrl+X.
bool keepsAmountKey(int keyAscii);

}  // namespace doctotals
