#pragma once

#include "platform/ado/BlockPool.h"
#include "platform/ado/ColumnTexts.h"
#include "platform/ado/EngineStatement.h"
#include "platform/ado/SqlValue.h"
#include "platform/ado/Statement.h"
#include "platform/ado/Utf8Bytes.h"

#include <QtGlobal>

#include <cstring>
#include <deque>
#include <memory>
#include <vector>

namespace ado {

// The rows of a client-side recordset, with what each row still owes the
// database: its values, its locator (SQLite's rowid), its state, and for a
// changed row the values it had when it was read (the optimistic check of
// its UPDATE) and which fields were changed. Rows are addressed by their
// place in the cache, which never changes while the cache lives; deleted
// rows stay behind as gaps, so bookmarks stay valid.
//
// Values are kept compactly, a byte for each cell's kind and eight bytes for
// its value, text as the engine's UTF-8 bytes, both in blocks that are
// filled and never moved: reading a large table costs no allocation per
// text and no copying as it grows, writes and reads back as few bytes a row
// as it can, and text becomes a QString only when it is asked for. A text
// read again in the same column is kept once and read as one shared QString
// (ColumnTexts).
class RecordCache {
public:
    enum class RowState : quint8 {
        Unchanged,  // as the database holds it (or, in memory, as built)
        Added,      // new, not yet written
        Modified,   // changed, not yet written
        Deleted,    // deleted here, not yet written
        Gone,       // deleted and written, or a new row given up
    };

    // A flag for each field of a row, those of the first 64 fields in
    // place: most rows take no allocation for them.
    class FieldFlags {
    public:
        void assign(size_t count, bool value)
        {
            const quint64 all = value ? ~quint64(0) : 0;
            m_first = all;
            m_rest.assign(count > 64 ? (count - 1) / 64 : 0, all);
        }
        bool operator[](size_t field) const
        {
            return ((field < 64 ? m_first : m_rest[field / 64 - 1]) >> (field % 64)) & 1;
        }
        void set(size_t field) { (field < 64 ? m_first : m_rest[field / 64 - 1]) |= quint64(1) << (field % 64); }
        bool operator==(const FieldFlags& other) const
        {
            return m_first == other.m_first && m_rest == other.m_rest;
        }

    private:

        quint64 m_first = 0;
        std::vector<quint64> m_rest;
    };

    struct Change {
        std::vector<SqlValue> original;  // the row as read from the database (empty when added)
        FieldFlags changed;              // the fields assigned since then
    };

    void reset(int columnCount);

    int columnCount() const { return m_columns; }
    int rowCount() const { return m_rowCount; }

    SqlValue cell(int row, int column) const;
    SqlValue::Kind kind(int row, int column) const
    {
        return SqlValue::Kind(kindsOf(rowStart(row))[column] & kKindMask);
    }
    // The number of a cell that holds an Integer, or a Real.
    qint64 integer(int row, int column) const { return qint64(valueOf(row, column)); }
    double real(int row, int column) const
    {
        const quint64 bits = valueOf(row, column);
        double real;
        std::memcpy(&real, &bits, sizeof real);
        return real;
    }
    // The text of a cell that holds text (inline: a read of every field
    // comes through here).
    Q_ALWAYS_INLINE QString text(int row, int column) const
    {
        const char* start = rowStart(row);
        const quint64 value = valuesOf(start)[column];
        if (kindsOf(start)[column] & kKeptEntry)
            return m_columnTexts[size_t(column)].text(int(value));
        const char* bytes = ownText(value);
        return textOfUtf8(QByteArrayView(bytes, ownSize(bytes)));
    }
    // True when the cell holds text of exactly these UTF-8 bytes.
    bool holdsText(int row, int column, const char* bytes, qsizetype size) const
    {
        if (kind(row, column) != SqlValue::Kind::Text)
            return false;
        const QByteArrayView held = textBytes(row, column);
        return held.size() == size && (size == 0 || std::memcmp(held.data(), bytes, size_t(size)) == 0);
    }
    void setCell(int row, int column, const SqlValue& value);
    // A text for a cell in two steps, so that it is checked on its way in
    // and no copy of it is made: stageText writes it as UTF-8 where the
    // cache keeps its next text, and gives its bytes, or -1, with nothing
    // written, when it holds U+0000 (which no engine stores) or a surrogate
    // (which setCell takes); keepStagedText then makes those bytes the
    // cell's text. Nothing may store or stage another text in between.
    qsizetype stageText(QStringView text)
    {
        const qsizetype written = writeStorableUtf8(text, textRoom(size_t(text.size()) * 3));
#ifndef NDEBUG
        m_stagedAt = written >= 0 ? m_textUsed : kNothingStaged;
#endif
        return written;
    }
    void keepStagedText(int row, int column, qsizetype size)
    {
#ifndef NDEBUG
        Q_ASSERT(m_stagedAt == m_textUsed);
#endif
        char* start = rowStart(row);
        kindsOf(start)[column] = quint8(SqlValue::Kind::Text);
        valuesOf(start)[column] = keepText(size_t(size));
#ifndef NDEBUG
        m_stagedAt = kNothingStaged;
#endif
    }
    // Sets a cell to a text given as its UTF-8 bytes (copied).
    void setText(int row, int column, const char* bytes, qsizetype size);
    // Binds the cell to the statement's placeholder `index`: text as the
    // bytes the cache holds, with no QString in between and no copy (the
    // statement must be bound anew, cleared or gone before the cache goes).
    // Inline: a batch binds every cell it writes through here.
    void bindCell(Statement& statement, int index, int row, int column) const
    {
        switch (kind(row, column)) {
        case SqlValue::Kind::Text: {
            // The cache's bytes stay where they are for as long as the
            // cache lives, and end in a zero byte: bound there, without a
            // copy.
            const QByteArrayView bytes = textBytes(row, column);
            statement.bindKeptUtf8(index, bytes.data(), bytes.size());
            break;
        }
        case SqlValue::Kind::Integer: statement.bindInteger(index, integer(row, column)); break;
        case SqlValue::Kind::Real: statement.bindReal(index, real(row, column)); break;
        case SqlValue::Kind::Null: statement.bind(index, SqlValue()); break;
        }
    }
    std::vector<SqlValue> rowValues(int row) const;
    void setRowValues(int row, const std::vector<SqlValue>& values);

    qint64 rowid(int row) const { return header(row).rowid; }
    void setRowid(int row, qint64 rowid) { header(row).rowid = rowid; }
    RowState state(int row) const { return header(row).state; }
    void setState(int row, RowState state)
    {
        const bool wasLive = isLive(row);
        header(row).state = state;
        m_deadRows += int(wasLive) - int(isLive(row));
    }
    bool isLive(int row) const
    {
        return state(row) != RowState::Deleted && state(row) != RowState::Gone;
    }
    // The rows deleted (written or not) or given up: none after a read, so
    // a view of every row needs no look at each one.
    int deadRows() const { return m_deadRows; }

    // A row read from the statement's current result row: its first
    // columnCount() columns, and the row's locator (an integer) from column
    // `locatorColumn`, one of them or the one after them (none when < 0).
    void appendRead(const Statement& statement, int locatorColumn);
    // A new row of Null values.
    int appendNew();

    // Records that `column` of `row` is about to be assigned; the first
    // change of a row read from the database keeps its values as they were
    // (`current`, when the caller holds them already, else read here).
    void noteChange(int row, int column, const std::vector<SqlValue>* current = nullptr)
    {
        const qint32 index = header(row).change;
        if (index != 0)
            m_changes[size_t(index - 1)].changed.set(size_t(column));
        else
            noteFirstChange(row, column, current);
    }
    // The row's change, if any; valid until a change is next noted, set or
    // made by appendNew.
    const Change* change(int row) const
    {
        const qint32 index = header(row).change;
        return index == 0 ? nullptr : &m_changes[size_t(index - 1)];
    }
    void setChange(int row, const Change* change);
    void dropChange(int row);

    // The rows whose changes (additions, edits, deletions) are not yet
    // written, in the order they were first changed.
    const std::vector<int>& pending() const { return m_pending; }
    void markPending(int row);
    void unmarkPending(int row);
    void clearPending();

private:
    // A row is a header, a kind byte for each column (as many as fill
    // whole words), then eight bytes for each column's value: an Integer's
    // number, a Real's bits, or where its text is.
    struct Header {
        qint64 rowid;
        RowState state;
        bool pending;
        qint32 change;  // 1 + its place in m_changes, or 0 for none
    };
    static_assert(sizeof(Header) == 16);

    // A kind byte is the SqlValue::Kind, with kKeptEntry added for text read
    // from the database that is kept with the column's texts: its value is
    // then its entry in the column's ColumnTexts. Other text's value is its
    // text block in the high half and its place there in the low half; the
    // text's size (32 bits) comes just before its bytes, and a zero byte
    // after them.
    static constexpr quint8 kKindMask = 0x7F;
    static constexpr quint8 kKeptEntry = 0x80;

    static const quint8* kindsOf(const char* start)
    {
        return reinterpret_cast<const quint8*>(start + sizeof(Header));
    }
    static quint8* kindsOf(char* start) { return reinterpret_cast<quint8*>(start + sizeof(Header)); }
    const quint64* valuesOf(const char* start) const
    {
        return reinterpret_cast<const quint64*>(start + m_kindsEnd);
    }
    quint64* valuesOf(char* start) const { return reinterpret_cast<quint64*>(start + m_kindsEnd); }
    char* rowStart(int row) const
    {
        return m_rows[size_t(row) >> m_rowShift] + (size_t(row) & m_rowMask) * m_rowBytes;
    }
    quint64 valueOf(int row, int column) const { return valuesOf(rowStart(row))[column]; }
    Header& header(int row) const { return *reinterpret_cast<Header*>(rowStart(row)); }
    const char* ownText(quint64 value) const
    {
        return m_text[size_t(value >> 32)] + (value & 0xFFFFFFFFu);
    }
    static qsizetype ownSize(const char* bytes)
    {
        quint32 size;
        std::memcpy(&size, bytes - sizeof size, sizeof size);
        return qsizetype(size);
    }
    // The UTF-8 bytes of a cell that holds text, followed by a zero byte.
    QByteArrayView textBytes(int row, int column) const
    {
        const char* start = rowStart(row);
        const quint64 value = valuesOf(start)[column];
        if (kindsOf(start)[column] & kKeptEntry) {
            const ColumnTexts& texts = m_columnTexts[size_t(column)];
            return QByteArrayView(texts.bytes(int(value)), texts.size(int(value)));
        }
        const char* bytes = ownText(value);
        return QByteArrayView(bytes, ownSize(bytes));
    }
    // The cells of a new row; its header set, its kinds and values not.
    char* appendRow(qint64 rowid);
    // Stores a text of its own for the cell; returns its value.
    quint64 storeText(const char* bytes, qsizetype size);
    quint64 storeText(QStringView text);
    // Room for a text of up to `length` bytes, its size before them and
    // its zero byte after them, in the block being filled; keepText then
    // takes the first `length` of them and returns the cell's value.
    // Inline while the block has room: a read stores a text of every row.
    char* textRoom(size_t length)
    {
        if (m_textUsed + sizeof(quint32) + length < m_textCapacity)
            return m_textBlock + m_textUsed + sizeof(quint32);
        return newTextBlock(length);
    }
    char* newTextBlock(size_t length);
#ifndef NDEBUG
    static constexpr size_t kNothingStaged = ~size_t(0);
    size_t m_stagedAt = kNothingStaged;  // where the staged text is, to check its keeping
#endif
    quint64 keepText(size_t length)
    {
        char* at = m_textBlock + m_textUsed;
        const quint32 size = quint32(length);
        std::memcpy(at, &size, sizeof size);
        at[sizeof size + length] = '\0';
        const quint64 value = (quint64(m_text.size() - 1) << 32) | quint64(m_textUsed + sizeof size);
        m_textUsed += sizeof size + length + 1;
        return value;
    }
    // Stores a text read from the database into column `column`: kept once
    // with the column's texts when they repeat, else as storeText does.
    void storeReadText(quint8& kind, quint64& value, int column, const char* bytes, quint32 size);

    int m_columns = 0;
    // Rows in blocks of 2^m_rowShift rows (a row wider than a block gets a
    // block of its own size).
    std::vector<std::unique_ptr<char[], BlockPool::GiveBack>> m_rowBlocks;
    std::vector<std::unique_ptr<char[]>> m_wideRows;
    std::vector<char*> m_rows;
    unsigned m_rowShift = 0;
    size_t m_rowMask = 0;
    size_t m_rowBytes = 0;
    size_t m_kindsEnd = 0;  // where a row's values start
    // Text bytes in blocks; the last one is being filled. Text longer than a
    // block gets a block of its own.
    std::vector<BlockPool::Block> m_textBlocks;
    std::vector<std::unique_ptr<char[]>> m_longTexts;
    std::vector<char*> m_text;
    char* m_textBlock = nullptr;  // m_text.back(), the block being filled
    size_t m_textUsed = 0;
    size_t m_textCapacity = 0;
    std::vector<ColumnTexts> m_columnTexts;  // by column
    int m_rowCount = 0;
    int m_deadRows = 0;
    // noteChange for a row that has no change yet.
    void noteFirstChange(int row, int column, const std::vector<SqlValue>* current);
    // A new change for `row`, which has none; its values empty.
    Change& newChange(int row);

    // The changes of rows, each found from its row's header; the places of
    // changes dropped are taken again first. In small blocks: a batch of
    // many new rows grows it without moving it or asking the system for
    // memory of its own, which a new block of each batch would.
    std::deque<Change> m_changes;
    std::vector<qint32> m_freeChanges;
    std::vector<int> m_pending;
    std::vector<EngineCell> m_read;  // the row being read
    int m_readCells = 0;             // m_read.size(), counted without a division
};

}  // namespace ado
