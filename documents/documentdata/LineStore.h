#pragma once

#include "documents/documentdata/DocumentLine.h"
#include "platform/ado/PreparedCommand.h"
#include "platform/vb/Variant.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <map>
#include <memory>
#include <span>
#include <vector>

class LinesAsRead;
namespace ado {
class ForwardRead;
}

// The lines of documents of one kind in their line table ("ItemInvoice",
// "ItemReceipt", ...): read in the order the window shows them, and written
// back whole. The document number is always a bound value, matched by the
// column's own comparison (letter case ignored) and never as a pattern.
class LineStore {
public:
    // ItemNo, ItemName, ItemDescription, ItemQuantity, ItemUOM,
    // ItemUnitPrice, ItemAmount: the texts of a DocumentLine.
    static constexpr int kLineColumnCount = 7;

    // ("ItemInvoice", "InvoiceNo"). The names come from code and must be
    // plain names (raises 5 otherwise); the table numbers its rows in its
    // auto-number ItemId.
    LineStore(QString lineTable, QString numberColumn);
    ~LineStore();

    // The lines of a document in the numeric order of ItemNo. Null, empty,
    // and anything else that is not a 16-bit whole number (blanks around and
    // a sign allowed) count as 0; lines of equal number keep the order they
    // were stored in.
    // With `asRead`, the rows read are kept there as the document's lines
    // as read (see storedLinesSql).
    std::vector<DocumentLine> load(const QString& number, LinesAsRead* asRead = nullptr) const;
    // The query load() reads a document's lines with, its number bound.
    const QString& storedLinesSql() const { return m_selectStored; }
    // The same lines in the text order of ItemNo ("1", "10", "2"), as the
    // database sorts text; Null first; equal numbers in stored order.
    std::vector<DocumentLine> loadInTextOrder(const QString& number) const;
    // Afterwards the stored lines of `number` are exactly `lines`, with
    // their texts as given (an empty text is stored empty, not Null), and
    // load() gives them back in this order when it is the numeric order of
    // their numbers. Each line keeps the stored row of its number (the
    // first unused one, in stored order): that row is updated in place and
    // keeps its ItemId, so a document saved again changes no line's
    // identity; lines without such a row are added after, stored rows no
    // line took are deleted; a line whose row holds its texts already is
    // not written. Runs on gConnection inside a transaction level of its
    // own, so a failure leaves the stored lines as they were; raises what
    // the database raises (a text longer than its column, a lock), and
    // -2147467259 when a row read for the save was deleted meanwhile by
    // another program.
    void save(const QString& number, const std::vector<DocumentLine>& lines) const;
    // Deletes every line of `number`; raises on failure.
    void remove(const QString& number) const;

    // The sort key of a line number: its 16-bit value, or 0.
    static qint16 lineNumberKey(const QString& itemNo);
    // The same of a line number given as its UTF-8 bytes.
    static qint16 utf8LineNumberKey(QByteArrayView itemNo);

private:
    // A stored row of a document's lines: its line columns as read, and
    // its ItemId. A text cell is kept as the engine's UTF-8 bytes, in one
    // buffer all the rows read share (a row's cells one after another in
    // column order, cell i ending at m_ends[i]), and made a QString only
    // where a text is asked for; any other cell (Null, a number) as its
    // value.
    class StoredLine {
    public:
        vb::Variant itemId;

        // Takes the row's cells into `texts` in column order, the first at
        // its end.
        void takeText(QByteArray& texts, int column, QByteArrayView bytes);
        void takeValue(const QByteArray& texts, int column, vb::Variant value);
        // Once every row is read: where `texts` holds the cells now.
        void readFrom(const QByteArray& texts) { m_texts = texts.constData(); }

        bool isNull(int column) const { return !isText(column) && m_values[size_t(column)].isNull(); }
        // True when the cell is a text equal to `text`.
        bool holds(int column, const QString& text) const;
        // The cell as read, to bind (a text as its bytes).
        ado::PreparedCommand::Value read(int column) const;
        // The sort key of the cell's line number (lineNumberKey).
        qint16 lineNumberKey(int column) const;

    private:
        bool isText(int column) const { return m_textColumns & (1u << column); }
        QByteArrayView bytesOf(int column) const;

        const char* m_texts = nullptr;
        int m_start = -1;  // where the first cell begins in the buffer
        std::array<int, kLineColumnCount> m_ends{};
        unsigned m_textColumns = 0;
        std::array<vb::Variant, kLineColumnCount> m_values;
    };
    // The stored rows of a document, and the buffer of their texts.
    struct StoredRows {
        QByteArray texts;
        std::vector<StoredLine> lines;
    };

    std::vector<DocumentLine> read(const QString& sql, const QString& number) const;
    // Reruns `kept` on `number`, or prepares `sql` afresh into it when
    // there is none or gConnection moved to another database; `take`
    // reads its rows.
    template <class Take>
    auto rerunKept(std::unique_ptr<ado::ForwardRead>& kept, const QString& sql, const QString& number,
                   Take take) const;
    std::vector<DocumentLine> readStored(const QString& number, LinesAsRead* asRead = nullptr) const;
    // The stored rows of `number`, in stored order; room is made for
    // `expected` of them.
    StoredRows storedRows(const QString& number, size_t expected) const;
    // Writes the texts of `line` that `row` does not hold yet into it.
    void rewrite(const StoredLine& row, const DocumentLine& line) const;
    // Deletes a row read before; raises when it is gone or changed.
    void deleteOne(const StoredLine& row) const;
    // Appends the row's ItemId and the read values of `columns` that were
    // not Null to `values` from `count` on, which it moves on; gives the bit
    // set of those that were.
    static unsigned bindRead(const StoredLine& row, unsigned columns, ado::PreparedCommand::Value* values, int& count);
    // The UPDATE of the line columns in the bit set `columns` (bit i for
    // the i-th line column), or the DELETE, of the row with the ItemId
    // bound first that still holds what was read of those columns (`nulls`
    // the ones read as Null): set values first, then the read ones.
    ado::PreparedCommand& statementOf(bool deleting, unsigned columns, unsigned nulls) const;
    // Runs an UPDATE or DELETE of one row read before; raises when the row
    // is no longer there.
    void changeOne(ado::PreparedCommand& command, std::span<const ado::PreparedCommand::Value> values,
                   bool deleting) const;

    QString m_table;
    QString m_numberColumn;
    QString m_selectStored;     // in the order the lines were stored
    QString m_selectTextOrder;  // in the text order of ItemNo
    QString m_delete;
    QString m_storedRows;  // the line columns and ItemId, in stored order
    // The writes, each kept prepared from one save to the next: the
    // INSERT of the number and the line columns, and the UPDATEs and
    // DELETEs by kind, Null columns read and columns written.
    std::unique_ptr<ado::PreparedCommand> m_insert;
    mutable std::map<unsigned, ado::PreparedCommand> m_statements;
    // load()'s read, kept from one load to the next while gConnection
    // stays on the database it was prepared on.
    mutable std::unique_ptr<ado::ForwardRead> m_storedRead;
    // save()'s read of the stored rows, kept the same way.
    mutable std::unique_ptr<ado::ForwardRead> m_rowsRead;
};
