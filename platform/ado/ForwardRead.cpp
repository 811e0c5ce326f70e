/*
 * Prepares a translated query once and hands out its rows one at a time from the engine's own
 * buffers. The constructor describes the columns and binds the parameters; next() steps and fills
 * m_cells, and the value methods read that row without moving it. An empty m_cells is how they
 * know that there is no current row, so next() clears it when the rows run out.
 */
#include "platform/ado/ForwardRead.h"

#include "platform/ado/AdoConstants.h"
#include "platform/ado/Connection.h"
#include "platform/ado/JetDialect.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/SharedDatabase.h"
#include "platform/ado/ValueConversion.h"
#include "platform/vb/Convert.h"

namespace ado {

ForwardRead::ForwardRead(Connection& connection, const QString& sql, const std::vector<vb::Variant>& parameters)
{
    if (connection.State() != adStateOpen)
        raiseAdo(AdoErr::ObjectClosed, QStringLiteral("The connection is not open."));
    m_db = connection.database();
    m_statement = std::make_shared<Statement>(m_db->prepare(jet::translate(sql, m_db.get())));
    const int columns = m_statement->columnCount();
    m_fields.reserve(size_t(columns));
    m_expressions.reserve(size_t(columns));
    for (int i = 0; i < columns; ++i) {
        const ColumnOrigin origin = m_statement->origin(i);
        m_fields.push_back(FieldInfo::fromDeclaredType(m_statement->columnName(i), origin.declaredType, origin.notNull));
        // A column with no table of origin is computed and has no declared type to go by; value()
        // then goes by the kind of the cell.
        m_expressions.push_back(origin.table.isEmpty());
    }
    bind(parameters);
}

void ForwardRead::bind(const std::vector<vb::Variant>& parameters)
{
    std::vector<SqlValue> values;
    values.reserve(parameters.size());
    for (const vb::Variant& p : parameters)
        values.push_back(toBound(p));
    m_statement->bindAll(values);
}

void ForwardRead::streamRows()
{
    // Shared, because the callback may still run after rerun() has let go of the flag; it then
    // sets one that is no longer read.
    auto cutShort = std::make_shared<bool>(false);
    // Held weakly, so that a registered callback does not keep the statement alive.
    const std::weak_ptr<Statement> statement = m_statement;
    // Another use of the connection: the rest of the rows are let go, and
    // next() finds the flag set.
    const bool streamed = m_statement->stream([cutShort, statement] {
        *cutShort = true;
        if (const std::shared_ptr<Statement> held = statement.lock())
            held->reset();
    });
    if (streamed)
        m_cutShort = std::move(cutShort);
}

void ForwardRead::rerun(const std::vector<vb::Variant>& parameters)
{
    // The cells point into the row that the reset gives up. The old flag goes too, so that a late
    // end of the former stream cannot stop the new run.
    m_cells.clear();
    m_statement->reset();
    m_cutShort.reset();
    m_done = false;
    bind(parameters);
}

bool ForwardRead::next()
{
    if (m_done)
        return false;
    // Tested before the step, so a read cut off midway raises instead of looking finished. As
    // m_done is set, the error comes once and later calls return false.
    if (m_cutShort && *m_cutShort) {
        m_done = true;
        m_cells.clear();
        m_statement->reset();
        raiseAdo(AdoErr::IllegalOperation,
                 QStringLiteral("The read was ended by another use of its connection before its last row."));
    }
    if (!m_statement->step()) {
        m_done = true;
        m_cells.clear();  // their texts were the engine's, gone with the row
        m_statement->reset();
        return false;
    }
    m_cells.resize(m_fields.size());
    m_statement->readCells(m_cells.data(), fieldCount());
    return true;
}

int ForwardRead::indexOf(const QString& name) const
{
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    raiseAdo(AdoErr::ItemNotFound, QStringLiteral("There is no field named %1.").arg(name));
}

vb::Variant ForwardRead::value(int index) const
{
    if (index < 0 || index >= int(m_cells.size()))
        raiseAdo(AdoErr::ItemNotFound);
    const EngineCell& cell = m_cells[size_t(index)];
    const FieldInfo& field = m_fields[size_t(index)];
    const bool expression = m_expressions[size_t(index)];
    switch (cell.kind) {
    case SqlValue::Kind::Null:
        return vb::Null;
    case SqlValue::Kind::Text: {
        // Text of a text field, the most common read, goes straight to its value.
        QString text = QString::fromUtf8(cell.text, cell.size);
        if (field.isText() || expression)
            return vb::Variant(text);
        // Text stored in a field of another type, such as a date, is converted by the field's
        // type.
        return toVariant(SqlValue::text(std::move(text)), field.type);
    }
    case SqlValue::Kind::Integer:
        // COUNT(*), for instance, has no declared type, so its whole number is passed as
        // adInteger.
        return toVariant(SqlValue::integer(cell.integer), expression ? adInteger : field.type);
    case SqlValue::Kind::Real:
        return toVariant(SqlValue::real(cell.real), expression ? adDouble : field.type);
    }
    return vb::Null;
}

const EngineCell& ForwardRead::storedCell(int index) const
{
    if (index < 0 || index >= int(m_cells.size()))
        raiseAdo(AdoErr::ItemNotFound);
    return m_cells[size_t(index)];
}

QByteArrayView ForwardRead::textBytes(int index) const
{
    if (index < 0 || index >= int(m_cells.size()))
        return {};
    const EngineCell& cell = m_cells[size_t(index)];
    // Only cells that value() returns as plain text qualify, so a reader of the bytes sees the
    // same text.
    if (cell.kind != SqlValue::Kind::Text || !(m_fields[size_t(index)].isText() || m_expressions[size_t(index)]))
        return {};
    return QByteArrayView(cell.text, cell.size);
}

QString ForwardRead::text(int index) const
{
    // A bad index or a missing row skips this shortcut and reaches value(), which raises.
    if (index >= 0 && index < int(m_cells.size())) {
        const EngineCell& cell = m_cells[size_t(index)];
        if (cell.kind == SqlValue::Kind::Null)
            return QString();
        if (cell.kind == SqlValue::Kind::Text && (m_fields[size_t(index)].isText() || m_expressions[size_t(index)]))
            return QString::fromUtf8(cell.text, cell.size);
    }
    const vb::Variant v = value(index);
    if (v.isString())
        return v.string();
    return v.isNull() ? QString() : vb::CStr(v);
}

}  // namespace ado
