#include "platform/ado/FieldCollection.h"

#include "platform/ado/ProviderError.h"
#include "platform/ado/Recordset.h"

namespace ado {

int FieldCollection::Count() const
{
    return m_recordset.fieldCount();
}

Field FieldCollection::Item(int index) const
{
    if (index < 0 || index >= Count())
        raiseAdo(AdoErr::ItemNotFound);
    return Field(m_recordset, index);
}

Field FieldCollection::Item(const QString& name) const
{
    const int index = m_recordset.fieldIndex(name);
    if (index < 0)
        raiseAdo(AdoErr::ItemNotFound,
                 QStringLiteral("Item cannot be found in the collection corresponding to the "
                                "requested name or ordinal: there is no field named %1.")
                     .arg(name));
    return Field(m_recordset, index);
}

void FieldCollection::Append(const QString& name, int type, int definedSize, int attributes)
{
    m_recordset.appendField(FieldInfo::appended(name, type, definedSize, attributes));
}

}  // namespace ado
