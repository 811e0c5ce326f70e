#include "platform/ado/Field.h"

#include "platform/ado/ProviderError.h"
#include "platform/ado/Recordset.h"

namespace ado {

QString Field::Name() const
{
    return m_recordset->fieldInfo(m_index).name;
}

int Field::Type() const
{
    return m_recordset->fieldInfo(m_index).type;
}

int Field::DefinedSize() const
{
    return m_recordset->fieldInfo(m_index).definedSize;
}

int Field::Attributes() const
{
    return m_recordset->fieldInfo(m_index).attributes;
}

vb::Variant Field::Value() const
{
    return m_recordset->value(m_index);
}

void Field::setValue(const vb::Variant& value) const
{
    m_recordset->setValue(m_index, value);
}

vb::Variant Field::OriginalValue() const
{
    return m_recordset->originalValue(m_index);
}

FieldProperty Field::Properties(int position) const
{
    const FieldInfo& f = m_recordset->fieldInfo(m_index);
    switch (position) {
    case 0: return {QStringLiteral("BASECOLUMNNAME"), f.baseColumn.isEmpty() ? vb::Variant(vb::Null) : vb::Variant(f.baseColumn)};
    case 1: return {QStringLiteral("BASETABLENAME"), f.baseTable.isEmpty() ? vb::Variant(vb::Null) : vb::Variant(f.baseTable)};
    case 2: return {QStringLiteral("ISAUTOINCREMENT"), vb::Variant(f.autoIncrement)};
    case 3: return {QStringLiteral("KEYCOLUMN"), vb::Variant((f.attributes & adFldKeyColumn) != 0)};
    default: raiseAdo(AdoErr::ItemNotFound);
    }
}

}  // namespace ado
