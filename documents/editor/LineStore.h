#pragma once

#include "documents/editor/DocumentLine.h"

#include <QString>

#include <vector>

// The lines of documents of one kind in their line table ("ItemInvoice",
// "ItemReceipt", ...): read in the order the window shows them, and written
// back whole. The document number is always a bound value, matched by the
// column's own comparison (letter case ignored) and never as a pattern.
class LineStore {
public:
    // ("ItemInvoice", "InvoiceNo"). The names come from code and must be
    // plain names (raises 5 otherwise).
    LineStore(QString lineTable, QString numberColumn);

    // The lines of a document in the numeric order of ItemNo. Null, empty,
    // and anything else that is not a 16-bit whole number (blanks around and
    // a sign allowed) count as 0; lines of equal number keep the order they
    // were stored in.
    std::vector<DocumentLine> load(const QString& number) const;
    // The same lines in the text order of ItemNo ("1", "10", "2"), as the
    // database sorts text; Null first; equal numbers in stored order.
    std::vector<DocumentLine> loadInTextOrder(const QString& number) const;
    // Afterwards the stored lines of `number` are exactly `lines`, stored in
    // this order with their texts as given (an empty text is stored empty,
    // not Null). The old lines are deleted and the new ones inserted, so a
    // line saved again gets a new ItemId. Runs on gConnection inside a
    // transaction level of its own, so a failure leaves the stored lines as
    // they were; raises what the database raises (a text longer than its
    // column, a lock).
    void save(const QString& number, const std::vector<DocumentLine>& lines) const;
    // Deletes every line of `number`; raises on failure.
    void remove(const QString& number) const;

    // The sort key of a line number: its 16-bit value, or 0.
    static qint16 lineNumberKey(const QString& itemNo);

private:
    std::vector<DocumentLine> read(const QString& sql, const QString& number) const;

    QString m_table;
    QString m_numberColumn;
    QString m_selectStored;     // in the order the lines were stored
    QString m_selectTextOrder;  // in the text order of ItemNo
    QString m_delete;
    QString m_newRows;
};
