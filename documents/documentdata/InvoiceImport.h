#pragma once

#include "documents/documentdata/DocumentLine.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

// The lines a receipt or delivery note takes from the invoice it is filled
// from, worked out before anything is put into the window: each line with
// its quantity and unit price in their grid form and its amount worked out
// again from them (the stored amount is not trusted). A quantity or unit
// price that is no number refuses the whole import, so that a document
// never totals otherwise than its invoice.
namespace invoiceimport {

struct Lines {
    std::vector<DocumentLine> lines;  // in the invoice's order; numbers as stored
    // Empty, or the refusal naming the first line whose quantity or unit
    // price is no number (by its stored number, else its place).
    QString refusal;
};

// `stored`: the invoice's lines as LineStore::load gives them.
Lines prepare(const QString& invoiceNumber, const std::vector<DocumentLine>& stored);

// A receipt or delivery note filled from an invoice: the texts its header
// boxes take, and the invoice's lines numbered 1, 2, ... in order.
struct Filled {
    std::vector<std::pair<int, QString>> headerTexts;  // (box, text), in the kind's column order
    std::vector<DocumentLine> lines;
    QString refusal;  // as Lines::refusal; nothing else is given then
};

// `column`: the invoice header's column as text (empty for Null);
// `importedColumns`: the kind's (column, box) pairs, where the date box
// takes `today` instead of the invoice's date.
Filled fill(const QString& invoiceNumber, const std::function<QString(const QString&)>& column,
            const std::vector<std::pair<QString, int>>& importedColumns, int dateBox, const QString& today,
            const std::vector<DocumentLine>& stored);

}  // namespace invoiceimport
