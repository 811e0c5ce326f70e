#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The next number of one document table, with the parts it is made of.
struct NextDocumentNumber {
    QString number;      // stem and running part, "IV67008"
    QString stem;        // the kind's prefix and the two year digits, "IV67"
    qint32 running = 0;  // 8
    qint32 width = 3;    // the digits the running part is written with
};

// The numbers of the next one-step sale: an invoice, a receipt and a
// delivery note ending in one common running part, and that common number
// as the screen shows it (year digits and running part, no prefix).
struct OneStepNumberSet {
    QString invoice;
    QString receipt;
    QString deliveryOrder;
    QString docNo;

    bool operator==(const OneStepNumberSet&) const = default;
};

// The common numbering of a one-step sale. Each table's next running
// number is worked out as the document windows work theirs out (numbers
// typed by hand in another shape are passed over; the stem is matched as
// text, never as a pattern), and is written as wide as the largest stored
// running part it follows, leading zeros kept (IV69001000 is followed by
// IV69001001), with at least three digits and more when the number needs
// them (IV69999999 by IV691000000, as 999 by 1000). The common running part
// is the largest of the three, written as wide as its table writes it (the
// widest of the tables that share it), and every number is its own stem
// followed by it. Nothing is reserved: the numbers are read afresh at every
// call.
namespace onestepnumbers {

// The next number of `table` under the company's `prefixColumn` for the
// current year; nothing when it cannot be worked out (no company row, a
// failing query).
std::optional<NextDocumentNumber> NextDocumentNo(const QString& table, const QString& numberColumn,
                                                 const QString& prefixColumn);
// The greatest length of the stored numbers that begin with `stem`; 0 when
// there are none.
qint32 getRunningLength(const QString& numberColumn, const QString& table, const QString& stem);
// The three numbers and the common one; nothing when any of the three
// cannot be worked out.
std::optional<OneStepNumberSet> NewDocumentNumbers();

}  // namespace onestepnumbers
