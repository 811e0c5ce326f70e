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
    // As many rows a block as fill about kBlockBytes, a power of two.
    const size_t rowBytes = sizeof(Slot) * (size_t(columnCount) + 1);
    m_rowShift = 0;
    while ((size_t(2) << m_rowShift) * rowBytes <= kBlockBytes)
        ++m_rowShift;
    m_rowMask = (size_t(1) << m_rowShift) - 1;
    m_rows.clear();
    m_rowBlocks.clear();
    m_wideRows.clear();
    m_text.clear();
    m_textBlocks.clear();
    m_longTexts.clear();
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
    const Slot& s = slot(row, column);
    switch (s.kind) {
    case SqlValue::Kind::Integer: return SqlValue::integer(s.integer);
    case SqlValue::Kind::Real: return SqlValue::real(s.real);
    case SqlValue::Kind::Text: return SqlValue::text(text(row, column));
    case SqlValue::Kind::Null: break;
    }
    return SqlValue();
}

void RecordCache::bindCell(Statement& statement, int index, int row, int column) const
{
    const Slot& s = slot(row, column);
    // The cache's bytes stay where they are for as long as the cache
    // lives, and end in a zero byte: bound there, without a copy.
    if (s.kind == SqlValue::Kind::Text)
        statement.bindKeptUtf8(index, textOf(s), s.size);
    else
        statement.bind(index, cell(row, column));
}

char* RecordCache::textRoom(size_t length)
{
    // Each text is followed by a zero byte, so that a statement can take
    // it where it is (bindKeptUtf8).
    const size_t room = length + 1;
    if (m_text.empty() || m_textUsed + room > m_textCapacity) {
        if (room > kBlockBytes) {
            m_longTexts.emplace_back(new char[room]);
            m_text.push_back(m_longTexts.back().get());
        } else {
            m_textBlocks.push_back(BlockPool::take());
            m_text.push_back(m_textBlocks.back().get());
        }
        m_textCapacity = std::max(kBlockBytes, room);
        m_textUsed = 0;
    }
    return m_text.back() + m_textUsed;
}

void RecordCache::keepText(Slot& slot, size_t length)
{
    m_text.back()[m_textUsed + length] = '\0';
    slot.kind = SqlValue::Kind::Text;
    slot.text = (quint64(m_text.size() - 1) << 32) | quint64(m_textUsed);
    slot.size = quint32(length);
    slot.entry = 0;
    m_textUsed += length + 1;
}

void RecordCache::storeText(Slot& slot, const char* bytes, qsizetype size)
{
    const size_t length = size_t(size);
    std::memcpy(textRoom(length), bytes, length);
    keepText(slot, length);
}

void RecordCache::storeText(Slot& slot, QStringView text)
{
    // Written as UTF-8 straight into the cache's block; a text holding a
    // surrogate takes QString's own conversion.
    const qsizetype written = writeUtf8(text, textRoom(size_t(text.size()) * 3));
    if (written < 0) {
        const QByteArray bytes = text.toUtf8();
        storeText(slot, bytes.constData(), bytes.size());
        return;
    }
    keepText(slot, size_t(written));
}

// Inline: appendRead calls it for every text it reads.
Q_ALWAYS_INLINE void RecordCache::storeReadText(Slot& slot, int column, const char* bytes, quint32 size)
{
    ColumnTexts& texts = m_columnTexts[size_t(column)];
    if (!texts.active()) {
        storeText(slot, bytes, size);
        return;
    }
    const size_t hash = ColumnTexts::hashOf(bytes, size);
    int entry = texts.find(bytes, size, hash);
    if (entry >= 0) {
        slot.kind = SqlValue::Kind::Text;
        slot.text = texts.place(entry);
        slot.size = size;
    } else {
        storeText(slot, bytes, size);
        entry = texts.add(textOf(slot), size, hash, slot.text);
    }
    slot.entry = quint16(entry + 1);
}

void RecordCache::setCell(int row, int column, const SqlValue& value)
{
    Slot& slot = this->slot(row, column);
    slot.kind = value.kind();
    slot.entry = 0;
    switch (value.kind()) {
    case SqlValue::Kind::Integer: slot.integer = value.integer(); break;
    case SqlValue::Kind::Real: slot.real = value.real(); break;
    case SqlValue::Kind::Text:
        // The old bytes stay behind unused; changed cells are few.
        storeText(slot, QStringView(value.text()));
        break;
    case SqlValue::Kind::Null: break;
    }
}

void RecordCache::setText(int row, int column, const char* bytes, qsizetype size)
{
    Slot& slot = this->slot(row, column);
    slot.kind = SqlValue::Kind::Text;
    slot.entry = 0;
    storeText(slot, bytes, size);
}

std::vector<SqlValue> RecordCache::rowValues(int row) const
{
    std::vector<SqlValue> values;
    values.reserve(size_t(m_columns));
    for (int c = 0; c < m_columns; ++c)
        values.push_back(cell(row, c));
    return values;
}

void RecordCache::setRowValues(int row, const std::vector<SqlValue>& values)
{
    for (int c = 0; c < m_columns && c < int(values.size()); ++c)
        setCell(row, c, values[size_t(c)]);
}

RecordCache::Slot* RecordCache::appendSlots(qint64 rowid)
{
    const int row = m_rowCount;
    if ((size_t(row) & m_rowMask) == 0) {
        const size_t bytes = (m_rowMask + 1) * (size_t(m_columns) + 1) * sizeof(Slot);
        if (bytes > kBlockBytes) {
            m_wideRows.emplace_back(new char[bytes]);
            m_rows.push_back(m_wideRows.back().get());
        } else {
            m_rowBlocks.push_back(BlockPool::take());
            m_rows.push_back(m_rowBlocks.back().get());
        }
    }
    ++m_rowCount;
    Header& h = header(row);
    h.rowid = rowid;
    h.state = RowState::Unchanged;
    h.pending = false;
    h.change = 0;
    return &slot(row, 0);
}

void RecordCache::appendRead(const Statement& statement, int locatorColumn)
{
    const int read = std::max(m_columns, locatorColumn + 1);
    m_read.resize(size_t(read));
    statement.readCells(m_read.data(), read);
    qint64 locator = 0;
    if (locatorColumn >= 0 && m_read[size_t(locatorColumn)].kind == SqlValue::Kind::Integer)
        locator = m_read[size_t(locatorColumn)].integer;
    Slot* cells = appendSlots(locator);
    const EngineCell* in = m_read.data();
    for (int c = 0; c < m_columns; ++c) {
        Slot& slot = cells[c];
        const EngineCell& cell = in[c];
        slot.kind = cell.kind;
        slot.entry = 0;
        switch (cell.kind) {
        case SqlValue::Kind::Text: storeReadText(slot, c, cell.text, quint32(cell.size)); break;
        case SqlValue::Kind::Real: slot.real = cell.real; break;
        case SqlValue::Kind::Integer: slot.integer = cell.integer; break;
        case SqlValue::Kind::Null: break;
        }
    }
}

int RecordCache::appendNew()
{
    Slot* cells = appendSlots(0);
    for (int c = 0; c < m_columns; ++c) {
        cells[c].kind = SqlValue::Kind::Null;
        cells[c].entry = 0;
    }
    const int row = rowCount() - 1;
    setState(row, RowState::Added);
    newChange(row).changed.assign(size_t(m_columns), false);
    return row;
}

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

void RecordCache::noteChange(int row, int column, const std::vector<SqlValue>* current)
{
    const qint32 index = header(row).change;
    Change* change = index == 0 ? nullptr : &m_changes[size_t(index - 1)];
    if (!change) {
        change = &newChange(row);
        change->original = current ? *current : rowValues(row);
        change->changed.assign(size_t(m_columns), false);
    }
    change->changed.set(size_t(column));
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
    qint32& index = header(row).change;
    if (index == 0)
        return;
    // Its place is kept for the next change, the values given up now.
    m_changes[size_t(index - 1)].original.clear();
    m_freeChanges.push_back(index - 1);
    index = 0;
    if (m_freeChanges.size() == m_changes.size()) {
        m_changes.clear();
        m_freeChanges.clear();
    }
}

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
    m_pending.erase(std::remove(m_pending.begin(), m_pending.end(), row), m_pending.end());
}

void RecordCache::clearPending()
{
    for (int row : m_pending)
        header(row).pending = false;
    m_pending.clear();
}

}  // namespace ado
