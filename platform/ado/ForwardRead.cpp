#include "platform/ado/ForwardRead.h"

#include "platform/ado/AdoConstants.h"
#include "platform/ado/Connection.h"
#include "platform/ado/JetDialect.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/SharedDatabase.h"
#include "platform/ado/ValueConversion.h"

namespace ado {

ForwardRead::ForwardRead(Connection& connection, const QString& sql, const std::vector<vb::Variant>& parameters)
{
    if (connection.State() != adStateOpen)
        raiseAdo(AdoErr::ObjectClosed, QStringLiteral("The connection is not open."));
    SharedDatabase* db = connection.database().get();
    m_statement = db->prepare(jet::translate(sql, db));
    const int columns = m_statement.columnCount();
    m_fields.reserve(size_t(columns));
    m_expressions.reserve(size_t(columns));
    for (int i = 0; i < columns; ++i) {
        const ColumnOrigin origin = m_statement.origin(i);
        m_fields.push_back(FieldInfo::fromDeclaredType(m_statement.columnName(i), origin.declaredType, origin.notNull));
        m_expressions.push_back(origin.table.isEmpty());
    }
    std::vector<SqlValue> values;
    values.reserve(parameters.size());
    for (const vb::Variant& p : parameters)
        values.push_back(toBound(p));
    m_statement.bindAll(values);
}

bool ForwardRead::next()
{
    return m_statement.step();
}

vb::Variant ForwardRead::value(int index) const
{
    if (index < 0 || index >= fieldCount())
        raiseAdo(AdoErr::ItemNotFound);
    const SqlValue cell = m_statement.value(index);
    const FieldInfo& field = m_fields[size_t(index)];
    if (cell.kind() == SqlValue::Kind::Text && (field.isText() || m_expressions[size_t(index)]))
        return vb::Variant(cell.text());
    if (m_expressions[size_t(index)]) {
        switch (cell.kind()) {
        case SqlValue::Kind::Integer: return toVariant(cell, adInteger);
        case SqlValue::Kind::Real: return toVariant(cell, adDouble);
        default: break;
        }
    }
    return toVariant(cell, field.type);
}

}  // namespace ado
