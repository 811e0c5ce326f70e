#pragma once

#include <QString>

// One line of a document as the grid shows it and the line table stores
// it: every value is text, the quantity, unit price and amount in the form
// "#,##0.00". A Null read from the database is the empty text.
struct DocumentLine {
    QString itemNo;       // "1", "2", ... (grid column 0)
    QString name;         // column 1; a line without a name counts as none
    QString description;  // column 2 (hidden in the grid, printed)
    QString quantity;     // column 3
    QString uom;          // column 4
    QString unitPrice;    // column 5
    QString amount;       // column 6

    bool operator==(const DocumentLine&) const = default;
};
