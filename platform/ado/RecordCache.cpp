/*
 * Keeps rows and their texts in two separate runs of blocks, so a cell is reached by arithmetic
 * from its row number and column. reset fixes the row layout and has to come before a row is
 * appended. appendRead and appendNew then take their space from appendRow, and new text bytes go
 * through textRoom and keepText. Edits overwrite cells in place, while the row's header links to
 * its Change record and carries a pending flag that must agree with m_pending.
 */
#include "platform/ado/RecordCache.h"

#include "platform/ado/Statement.h"
#include "platform/ado/Utf8Bytes.h"

#include <algorithm>
#include <cstring>

namespace ado {

namespace {

constexpr size_t kBlockBytes = BlockPool::BlockSize;

}  // namespace

void RecordCache::reset(int columnCount)
{
    m_columns = columnCount;
    // The kind bytes are rounded up to whole words so that the values after them stay aligned: 3
    // columns give 16 + 8 = 24, and rows of 24 + 3 * 8 = 48 bytes.
    m_kindsEnd = sizeof(Header) + ((size_t(columnCount) + 7) & ~size_t(7));
    m_rowBytes = m_kindsEnd + sizeof(quint64) * size_t(columnCount);
    // As many rows a block as fill about kBlockBytes, a power of two.
    m_rowShift = 0;
    // Doubles the rows while twice as many still fit: rows of 48 bytes in a block of 4096 would
    // give 64 (3072 bytes), as 128 need 6144. A row wider than a block leaves the shift at 0, one
    // row a block.
    while ((size_t(2) << m_rowShift) * m_rowBytes <= kBlockBytes)
        ++m_rowShift;
    m_rowMask = (size_t(1) << m_rowShift) - 1;
    m_rows.clear();
    m_rowBlocks.clear();
    m_wideRows.clear();
    m_text.clear();
    m_textBlocks.clear();
    m_longTexts.clear();
    // With no capacity, the next textRoom call, even for an empty text, goes to newTextBlock.
    m_textBlock = nullptr;
    m_textUsed = 0;
    m_textCapacity = 0;
    m_columnTexts.assign(size_t(columnCount), ColumnTexts());
    m_rowCount = 0;
    m_deadRows = 0;
    m_changes.clear();
    m_freeChanges.clear();
    m_pending.clear();
}

SqlValue RecordCache::cell(int row, int column) const
{
    switch (kind(row, column)) {
    case SqlValue::Kind::Integer: return SqlValue::integer(integer(row, column));
    case SqlValue::Kind::Real: return SqlValue::real(real(row, column));
    case SqlValue::Kind::Text: return SqlValue::text(text(row, column));
    case SqlValue::Kind::Null: break;
    }
    return SqlValue();
}

char* RecordCache::newTextBlock(size_t length)
{
    // Counts the size before the text and the zero byte after it, so a pooled block takes at most
    // kBlockBytes - 5 bytes of text. What was left of the previous block stays unused.
    const size_t room = sizeof(quint32) + length + 1;
    if (room > kBlockBytes) {
        m_longTexts.emplace_back(new char[room]);
        m_text.push_back(m_longTexts.back().get());
    } else {
        m_textBlocks.push_back(BlockPool::take());
        m_text.push_back(m_textBlocks.back().get());
    }
    m_textBlock = m_text.back();
    // A long block may be filled only in part, as the room asked for can be an upper bound; later
    // texts then use the rest.
    m_textCapacity = std::max(kBlockBytes, room);
    m_textUsed = 0;
    return m_textBlock + sizeof(quint32);
}

Q_ALWAYS_INLINE quint64 RecordCache::storeText(const char* bytes, qsizetype size)
{
    const size_t length = size_t(size);
    std::memcpy(textRoom(length), bytes, length);
    return keepText(length);
}

// Three bytes a UTF-16 unit is enough for any text, and keepText takes only the bytes really
// written.
quint64 RecordCache::storeText(QStringView text)
{
    // Written as UTF-8 straight into the cache's block; a text holding a
    // surrogate takes QString's own conversion.
    const qsizetype written = writeUtf8(text, textRoom(size_t(text.size()) * 3));
    if (written < 0) {
        const QByteArray bytes = text.toUtf8();
        return storeText(bytes.constData(), bytes.size());
    }
    return keepText(size_t(written));
}

// Inline: appendRead calls it for every text it reads.
Q_ALWAYS_INLINE void RecordCache::storeReadText(quint8& kind, quint64& value, int column,
                                                const char* bytes, quint32 size)
{
    ColumnTexts& texts = m_columnTexts[size_t(column)];
    if (!texts.active()) {
        kind = quint8(SqlValue::Kind::Text);
        value = storeText(bytes, size);
        return;
    }
    // Hashed once, for both the search and the adding.
    const size_t hash = ColumnTexts::hashOf(bytes, size);
    int entry = texts.find(bytes, size, hash);
    if (entry < 0) {
        value = storeText(bytes, size);
        // Adds the copy just stored, not the caller's bytes: the cache's blocks stay in place for
        // as long as the entry is used.
        entry = texts.add(ownText(value), size, hash);
        if (entry < 0) {
            // The column keeps no more texts: this one is the cell's own.
            kind = quint8(SqlValue::Kind::Text);
            return;
        }
    }
    kind = quint8(SqlValue::Kind::Text) | kKeptEntry;
    value = quint64(entry);
}

// Does not record the change: noteChange has to come first, or the values it reads as the original
// would already include the new one.
void RecordCache::setCell(int row, int column, const SqlValue& value)
{
    char* start = rowStart(row);
    quint8& kind = kindsOf(start)[column];
    quint64& stored = valuesOf(start)[column];
    // This also clears kKeptEntry, so a cell that shared a kept text now reads its own value; the
    // entry itself stays for other cells.
    kind = quint8(value.kind());
    switch (value.kind()) {
    case SqlValue::Kind::Integer: stored = quint64(value.integer()); break;
    case SqlValue::Kind::Real: {
        const double real = value.real();
        std::memcpy(&stored, &real, sizeof real);
        break;
    }
    case SqlValue::Kind::Text:
        // The old bytes stay behind unused; changed cells are few.
        stored = storeText(QStringView(value.text()));
        break;
    case SqlValue::Kind::Null: stored = 0; break;
    }
}

void RecordCache::setText(int row, int column, const char* bytes, qsizetype size)
{
    const quint64 stored = storeText(bytes, size);
    char* start = rowStart(row);
    kindsOf(start)[column] = quint8(SqlValue::Kind::Text);
    valuesOf(start)[column] = stored;
}

std::vector<SqlValue> RecordCache::rowValues(int row) const
{
    std::vector<SqlValue> values;
    values.reserve(size_t(m_columns));
    for (int c = 0; c < m_columns; ++c)
        values.push_back(cell(row, c));
    return values;
}

// A list shorter than the row leaves the remaining cells as they are, and surplus values are
// ignored.
void RecordCache::setRowValues(int row, const std::vector<SqlValue>& values)
{
    for (int c = 0; c < m_columns && c < int(values.size()); ++c)
        setCell(row, c, values[size_t(c)]);
}

// Inline: a read appends every row through here.
Q_ALWAYS_INLINE char* RecordCache::appendRow(qint64 rowid)
{
    const int row = m_rowCount;
    // The first row of each block allocates it: with 64 rows a block, rows 0, 64, 128 and so on.
    if ((size_t(row) & m_rowMask) == 0) {
        const size_t bytes = (m_rowMask + 1) * m_rowBytes;
        if (bytes > kBlockBytes) {
            m_wideRows.emplace_back(new char[bytes]);
            m_rows.push_back(m_wideRows.back().get());
        } else {
            m_rowBlocks.push_back(BlockPool::take());
            m_rows.push_back(m_rowBlocks.back().get());
        }
    }
    ++m_rowCount;
    char* start = rowStart(row);
    Header& h = *reinterpret_cast<Header*>(start);
    h.rowid = rowid;
    h.state = RowState::Unchanged;
    h.pending = false;
    h.change = 0;
    return start;
}

void RecordCache::appendRead(const Statement& statement, int locatorColumn)
{
    // Includes the locator when it follows the row's own columns: with 3 columns and locatorColumn
    // 3, four cells are read and three stored.
    const int read = std::max(m_columns, locatorColumn + 1);
    if (m_readCells != read) {
        m_read.resize(size_t(read));
        m_readCells = read;
    }
    statement.readCells(m_read.data(), read);
    // Stays 0 when there is no locator column or its cell is not an Integer.
    qint64 locator = 0;
    if (locatorColumn >= 0 && m_read[size_t(locatorColumn)].kind == SqlValue::Kind::Integer)
        locator = m_read[size_t(locatorColumn)].integer;
    char* start = appendRow(locator);
    quint8* kinds = kindsOf(start);
    quint64* values = valuesOf(start);
    const EngineCell* in = m_read.data();
    for (int c = 0; c < m_columns; ++c) {
        const EngineCell& cell = in[c];
        switch (cell.kind) {
        case SqlValue::Kind::Text: storeReadText(kinds[c], values[c], c, cell.text, quint32(cell.size)); break;
        case SqlValue::Kind::Real:
            kinds[c] = quint8(SqlValue::Kind::Real);
            std::memcpy(&values[c], &cell.real, sizeof cell.real);
            break;
        case SqlValue::Kind::Integer:
            kinds[c] = quint8(SqlValue::Kind::Integer);
            values[c] = quint64(cell.integer);
            break;
        case SqlValue::Kind::Null:
            kinds[c] = quint8(SqlValue::Kind::Null);
            values[c] = 0;
            break;
        }
    }
}

int RecordCache::appendNew()
{
    char* start = appendRow(0);
    quint8* kinds = kindsOf(start);
    quint64* values = valuesOf(start);
    for (int c = 0; c < m_columns; ++c) {
        kinds[c] = quint8(SqlValue::Kind::Null);
        values[c] = 0;
    }
    const int row = rowCount() - 1;
    setState(row, RowState::Added);
    // An added row has its change from the start, with no original values, so a later noteChange
    // only sets flags and never takes the Nulls for values read.
    newChange(row).changed.assign(size_t(m_columns), false);
    return row;
}

// The header holds the place plus one, since 0 means no change: free place 4 gives index 5. A
// reused place still has its old flags, so callers must set them all.
RecordCache::Change& RecordCache::newChange(int row)
{
    qint32 index = 0;
    if (m_freeChanges.empty()) {
        m_changes.emplace_back();
        index = qint32(m_changes.size());
    } else {
        index = m_freeChanges.back() + 1;
        m_freeChanges.pop_back();
    }
    header(row).change = index;
    return m_changes[size_t(index - 1)];
}

void RecordCache::noteFirstChange(int row, int column, const std::vector<SqlValue>* current)
{
    Change& change = newChange(row);
    // Without `current` the row is read here, which is why this has to run before the cell is
    // assigned.
    change.original = current ? *current : rowValues(row);
    change.changed.assign(size_t(m_columns), false);
    change.changed.set(size_t(column));
}

void RecordCache::setChange(int row, const Change* change)
{
    if (!change) {
        dropChange(row);
        return;
    }
    const qint32 index = header(row).change;
    (index == 0 ? newChange(row) : m_changes[size_t(index - 1)]) = *change;
}

void RecordCache::dropChange(int row)
{
    // A reference into the header, so setting it to 0 below unlinks the row.
    qint32& index = header(row).change;
    if (index == 0)
        return;
    // Its place is kept for the next change, the values given up now.
    m_changes[size_t(index - 1)].original.clear();
    m_freeChanges.push_back(index - 1);
    index = 0;
    // Once every place is free no header refers to one, so both lists can be emptied and numbering
    // starts again.
    if (m_freeChanges.size() == m_changes.size()) {
        m_changes.clear();
        m_freeChanges.clear();
    }
}

// The flag keeps a row from being listed twice, without a search, and leaves it at its first
// position.
void RecordCache::markPending(int row)
{
    if (header(row).pending)
        return;
    header(row).pending = true;
    m_pending.push_back(row);
}

void RecordCache::unmarkPending(int row)
{
    if (!header(row).pending)
        return;
    header(row).pending = false;
    // Searches the whole list, and keeps the order of the other rows.
    m_pending.erase(std::remove(m_pending.begin(), m_pending.end(), row), m_pending.end());
}

void RecordCache::clearPending()
{
    // The list tells which headers carry the flag, so they are reset before it is emptied.
    for (int row : m_pending)
        header(row).pending = false;
    m_pending.clear();
}

}  // namespace ado
