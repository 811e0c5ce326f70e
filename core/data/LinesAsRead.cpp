#include "core/data/LinesAsRead.h"

#include "platform/ado/Connection.h"
#include "platform/ado/ForwardRead.h"
#include "platform/ado/ProviderError.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <QtEndian>

#include <algorithm>
#include <utility>

LinesAsRead::LinesAsRead(Source source)
    : m_source(std::move(source)),
      m_holdHeader(QStringLiteral("UPDATE %1 SET %2 = %2 WHERE %2 = ?").arg(m_source.headerTable, m_source.headerKey))
{
}

QByteArray LinesAsRead::rowOf(const ado::ForwardRead& read)
{
    // Each value as its kind and its text, the text's length first, so that
    // no two different rows come out alike; a text cell as the engine's
    // bytes, with no value made on the way.
    QByteArray row;
    const auto append = [&row](char kind, QByteArrayView text) {
        row.append(kind);
        const quint32 length = qToLittleEndian(quint32(text.size()));
        row.append(reinterpret_cast<const char*>(&length), sizeof length);
        row.append(text);
    };
    for (int i = 0; i < read.fieldCount(); ++i) {
        const QByteArrayView bytes = read.textBytes(i);
        if (!bytes.isNull()) {
            append(char(vb::VarType::String), bytes);
            continue;
        }
        const vb::Variant value = read.value(i);
        if (value.isNull())
            row.append(char(vb::VarType::Null));
        else
            append(char(value.type()), vb::CStr(value).toUtf8());
    }
    return row;
}

LinesAsRead::Kept LinesAsRead::keptOf(const vb::Variant& key, std::vector<vb::Variant> lines)
{
    if (lines.empty())
        lines.push_back(key);
    return Kept{key, std::move(lines), {}};
}

std::vector<QByteArray> LinesAsRead::readRows(ado::Connection& connection, const Kept& kept) const
{
    std::vector<QByteArray> rows;
    ado::ForwardRead read(connection, m_source.linesSql, kept.lines);
    while (read.next())
        rows.push_back(rowOf(read));
    std::sort(rows.begin(), rows.end());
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
        m_taking->rows.push_back(rowOf(row));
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
