#include "withholding/returns/LineBatch.h"

#include "platform/ado/Quoting.h"
#include "platform/ado/Savepoint.h"
#include "platform/ado/SharedDatabase.h"
#include "platform/ado/Statement.h"
#include "platform/ado/Utf8Bytes.h"
#include "platform/ado/ValueConversion.h"

#include <QStringList>

#include <algorithm>
#include <cstring>

namespace lineentrysave {

bool LineBatch::takes(const std::vector<ado::FieldInfo>& fields)
{
    // Columns of one table, none the database numbers itself: those a
    // recordset writes with every value it was given, Null included.
    if (fields.empty() || fields.front().baseTable.isEmpty())
        return false;
    return std::all_of(fields.begin(), fields.end(), [&](const ado::FieldInfo& field) {
        return field.baseTable == fields.front().baseTable && !field.baseColumn.isEmpty() && !field.autoIncrement
               && !field.isRowid;
    });
}

LineBatch::LineBatch(std::vector<ado::FieldInfo> fields, int lineCount) : m_fields(std::move(fields))
{
    m_cells.reserve(m_fields.size() * size_t(std::max(lineCount, 0)));
    // Room for a line of a few short texts; more is made as it comes.
    m_bytes.reserve(qsizetype(std::max(lineCount, 0)) * 256);
}

void LineBatch::beginLine()
{
    m_lineStart = m_cells.size();
    m_cells.resize(m_lineStart + m_fields.size());
}

void LineBatch::setValue(int column, const vb::Variant& value)
{
    const ado::FieldInfo& field = m_fields[size_t(column)];
    // The line's number is the same text on every line: its bytes are
    // written once and bound from there.
    if (column == 0 && m_number && value.isString() && value.string() == m_numberText) {
        m_cells[m_lineStart] = *m_number;
        return;
    }
    ado::SqlValue stored = ado::toStored(value, field);
    Cell cell;
    if (stored.kind() == ado::SqlValue::Kind::Text) {
        const QString& text = stored.text();
        cell.at = size_t(m_bytes.size());
        // Written straight into the buffer (a QByteArray's new room is not
        // filled first); a text holding a surrogate takes QString's own
        // conversion.
        m_bytes.resize(qsizetype(cell.at) + text.size() * 3 + 1);
        qsizetype written = ado::writeUtf8(text, m_bytes.data() + cell.at);
        if (written < 0) {
            const QByteArray utf8 = text.toUtf8();
            m_bytes.resize(qsizetype(cell.at) + utf8.size() + 1);
            std::memcpy(m_bytes.data() + cell.at, utf8.constData(), size_t(utf8.size()));
            written = utf8.size();
        }
        cell.size = size_t(written);
        // Each text ends in a zero byte, so that the statement takes it
        // where it is.
        m_bytes.resize(qsizetype(cell.at) + written + 1);
        m_bytes[qsizetype(cell.at) + written] = '\0';
    } else {
        cell.value = std::move(stored);
    }
    if (column == 0 && value.isString()) {
        m_number = cell;
        m_numberText = value.string();
    }
    m_cells[m_lineStart + size_t(column)] = std::move(cell);
}

void LineBatch::write(ado::SharedDatabase& db) const
{
    if (m_cells.empty())
        return;
    QStringList columns;
    QStringList marks;
    for (const ado::FieldInfo& field : m_fields) {
        columns << ado::QuoteName(field.baseColumn);
        marks << QStringLiteral("?");
    }
    const QString sql = QStringLiteral("INSERT INTO ") + ado::QuoteName(m_fields.front().baseTable)
                        + QStringLiteral(" (") + columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
                        + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    // The lines take effect together or not at all, inside the caller's
    // transaction.
    ado::Savepoint group(db);
    ado::Statement insert = db.prepare(sql);
    const size_t width = m_fields.size();
    for (size_t start = 0; start < m_cells.size(); start += width) {
        insert.reset();
        for (size_t c = 0; c < width; ++c) {
            const Cell& cell = m_cells[start + c];
            if (cell.at != kNoText)
                insert.bindKeptUtf8(int(c) + 1, m_bytes.constData() + cell.at, qsizetype(cell.size));
            else
                insert.bind(int(c) + 1, cell.value);
        }
        insert.stepInGroup();
        insert.reset();
    }
    group.release();
}

}  // namespace lineentrysave
