#include "core/data/LinesAsRead.h"

#include "platform/ado/Connection.h"
#include "platform/ado/ForwardRead.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/SharedDatabase.h"
#include "platform/vb/Error.h"

#include <QHash>
#include <QRandomGenerator>
#include <QtEndian>

#include <algorithm>
#include <string>
#include <utility>

namespace {

// The digest's keys, drawn once a run: rows that differ cannot be made to
// come out alike by one who knows the program.
struct DigestKeys {
    size_t first;
    size_t second;
};

const DigestKeys& digestKeys()
{
    static const DigestKeys keys = [] {
        QRandomGenerator* random = QRandomGenerator::system();
        return DigestKeys{size_t(random->generate64()), size_t(random->generate64())};
    }();
    return keys;
}

// Appends a cell as its kind and its stored bytes, a text's length first,
// so that no two different rows come out alike.
void appendBytes(std::string& row, const void* data, size_t size)
{
    row.append(static_cast<const char*>(data), size);
}

template <typename T>
void appendNumber(std::string& row, T number)
{
    appendBytes(row, &number, sizeof number);
}

void appendCell(std::string& row, const ado::EngineCell& cell)
{
    row.push_back(char(cell.kind));
    switch (cell.kind) {
    case ado::SqlValue::Kind::Null: break;
    case ado::SqlValue::Kind::Integer: appendNumber(row, cell.integer); break;
    case ado::SqlValue::Kind::Real: appendNumber(row, cell.real); break;
    case ado::SqlValue::Kind::Text:
        appendNumber(row, qToLittleEndian(quint32(cell.size)));
        appendBytes(row, cell.text, size_t(cell.size));
        break;
    }
}

}  // namespace

LinesAsRead::LinesAsRead(Source source)
    : m_source(std::move(source)),
      m_holdHeader(QStringLiteral("UPDATE %1 SET %2 = %2 WHERE %2 = ?").arg(m_source.headerTable, m_source.headerKey))
{
}

LinesAsRead::~LinesAsRead() = default;
LinesAsRead::LinesAsRead(LinesAsRead&&) noexcept = default;
LinesAsRead& LinesAsRead::operator=(LinesAsRead&&) noexcept = default;

LinesAsRead::RowDigest LinesAsRead::digestOf(const ado::ForwardRead& read) const
{
    // Each cell as the engine stores it: its kind and its number, or a
    // text's bytes, with no value made on the way. Two rows come out alike
    // only where every stored value is alike.
    m_row.clear();
    for (int i = 0; i < read.fieldCount(); ++i)
        appendCell(m_row, read.storedCell(i));
    const DigestKeys& keys = digestKeys();
    return RowDigest{quint64(qHashBits(m_row.data(), m_row.size(), keys.first)),
                     quint64(qHashBits(m_row.data(), m_row.size(), keys.second))};
}

LinesAsRead::Kept LinesAsRead::keptOf(const vb::Variant& key, std::vector<vb::Variant> lines)
{
    if (lines.empty())
        lines.push_back(key);
    return Kept{key, std::move(lines), {}};
}

std::vector<LinesAsRead::RowDigest> LinesAsRead::readRows(ado::Connection& connection, const Kept& kept) const
{
    std::vector<RowDigest> rows;
    const auto readAll = [&] {
        while (m_read->next())
            rows.push_back(digestOf(*m_read));
        std::sort(rows.begin(), rows.end());
    };
    const std::shared_ptr<ado::SharedDatabase> database = connection.database();
    if (m_read && database && m_read->database() == database.get()) {
        try {
            m_read->rerun(kept.lines);
            readAll();
            return rows;
        } catch (const vb::Error&) {
            // A statement kept past a change of the table's structure may
            // fail where one prepared now does not: the rows are read
            // afresh, and a failure of that read is raised.
            rows.clear();
        }
    }
    // Dropped first: a connection moved to another database lets go of the
    // old one here.
    m_read.reset();
    m_read = std::make_unique<ado::ForwardRead>(connection, m_source.linesSql, kept.lines);
    readAll();
    return rows;
}

void LinesAsRead::take(ado::Connection& connection, const vb::Variant& key, std::vector<vb::Variant> lines)
{
    // Taking until the read is done: a read that fails leaves a state that
    // check() refuses.
    begin(key, std::move(lines));
    m_taking->rows = readRows(connection, *m_taking);
    m_kept = std::move(m_taking);
    m_taking.reset();
}

void LinesAsRead::begin(const vb::Variant& key, std::vector<vb::Variant> lines)
{
    m_kept.reset();
    m_written.reset();
    m_taking = keptOf(key, std::move(lines));
}

void LinesAsRead::add(const ado::ForwardRead& row)
{
    if (m_taking)
        m_taking->rows.push_back(digestOf(row));
}

void LinesAsRead::end()
{
    if (!m_taking)
        return;
    std::sort(m_taking->rows.begin(), m_taking->rows.end());
    m_kept = std::move(m_taking);
    m_taking.reset();
}

void LinesAsRead::forget()
{
    m_read.reset();
    m_kept.reset();
    m_taking.reset();
    m_written.reset();
}

void LinesAsRead::readWritten(ado::Connection& connection, const vb::Variant& key, std::vector<vb::Variant> lines)
{
    Kept written = keptOf(key, std::move(lines));
    written.rows = readRows(connection, written);
    m_written = std::move(written);
}

void LinesAsRead::keepWritten()
{
    if (!m_written)
        return;
    m_kept = std::move(m_written);
    m_taking.reset();
    m_written.reset();
}

void LinesAsRead::check(ado::Connection& connection, bool deleting) const
{
    if (m_taking)
        vb::Raise(vb::ErrNo::InvalidProcedureCall,
                  QStringLiteral("อ่านรายการของเอกสารนี้จากฐานข้อมูลไม่สำเร็จ ระบบจึงยังไม่ได้%1รายการนี้ "
                                 "กรุณากดยกเลิกแล้วเปิดหน้าจอนี้ใหม่")
                      .arg(deleting ? QStringLiteral("ลบ") : QStringLiteral("บันทึก")));
    if (!m_kept)
        return;
    // The header is held first: a save or delete of this record on another
    // machine waits here until this transaction ends, and then finds what
    // this one wrote.
    if (connection.Execute(m_holdHeader, {m_kept->key}) == 0)
        ado::raiseChangedByAnother(m_source.headerTable, deleting,
                                   QStringLiteral("another user or program deleted it after it was read. Nothing "
                                                  "was written; read the records again to see them."));
    if (readRows(connection, *m_kept) != m_kept->rows)
        ado::raiseChangedByAnother(m_source.headerTable, deleting,
                                   QStringLiteral("another user or program changed its lines after they were read. "
                                                  "Nothing was written; read the records again to see them."));
}
