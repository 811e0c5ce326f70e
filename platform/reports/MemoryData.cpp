/*
 * Holds a table in memory and reads it through a cursor: moveTo() picks the row, and value() takes
 * a column of it by the index fieldIndex() finds. The constructor fixes the columns, addRow() fits
 * rows to them, and fromFile() builds both from separated text.
 */
#include "platform/reports/MemoryData.h"

#include "platform/vb/Error.h"

#include <QFile>

namespace reports {

MemoryData::MemoryData(QStringList fields) : m_fields(std::move(fields))
{
    // Of two names with the same key the later column wins the lookup; the earlier is reached by
    // index alone.
    for (int i = 0; i < m_fields.size(); ++i)
        m_index.insert(matchKey(m_fields.at(i)), i);
}

void MemoryData::addRow(std::vector<vb::Variant> values)
{
    // Short rows gain Nulls and long ones lose their tail, so value() need only check the index
    // against the fields.
    values.resize(m_fields.size(), vb::Variant(vb::Null));
    m_rows.push_back(std::move(values));
}

void MemoryData::moveTo(int row)
{
    if (row < 0 || row >= rowCount())
        vb::Raise(vb::ErrNo::InvalidProcedureCall, QStringLiteral("There is no row %1").arg(row + 1));
    m_current = row;
}

int MemoryData::fieldIndex(const QString& name) const
{
    return m_index.value(matchKey(name), -1);
}

vb::Variant MemoryData::value(int index) const
{
    // With no rows m_current is still 0, an index to nothing.
    if (m_rows.empty() || index < 0 || index >= m_fields.size())
        return vb::Variant(vb::Null);
    return m_rows[m_current][index];
}

MemoryData MemoryData::fromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        vb::Raise(vb::ErrNo::FileNotFound, QStringLiteral("Data file not found: %1").arg(path));
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (QString& l : lines) {
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    }
    // Only trailing empty lines go; one between rows becomes a row of Nulls.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return MemoryData();
    const QChar separator = lines.first().contains(QLatin1Char('\t')) ? QLatin1Char('\t') : QLatin1Char(',');
    MemoryData data(lines.first().split(separator));
    for (int i = 1; i < lines.size(); ++i) {
        std::vector<vb::Variant> row;
        for (const QString& v : lines.at(i).split(separator))
            row.push_back(v.isEmpty() ? vb::Variant(vb::Null) : vb::Variant(v));
        data.addRow(std::move(row));
    }
    return data;
}

}  // namespace reports
