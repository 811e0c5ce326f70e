/*
 * Adapts a recordset to the cursor interface that bound controls read. The constructor subscribes
 * to the recordset's moves and field changes and passes them on as the cursor's own notifications,
 * while field reads and writes go straight through, so no copy of the record is kept here.
 */
#include "platform/forms/RecordsetCursor.h"

#include "platform/ado/AdoConstants.h"
#include "platform/ado/Recordset.h"

namespace forms {

RecordsetCursor::RecordsetCursor(ado::Recordset& recordset) : m_recordset(recordset)
{
    m_moveListener = m_recordset.onMoveComplete([this](ado::EventReasonEnum) { CurrentRecordChanged(); });
    m_fieldListener = m_recordset.onFieldChange([this](int index) { FieldChanged(index); });
}

RecordsetCursor::~RecordsetCursor()
{
    // Both listeners capture this; left subscribed, the next move or field change would call into
    // a destroyed cursor.
    m_recordset.unsubscribe(m_moveListener);
    m_recordset.unsubscribe(m_fieldListener);
}

int RecordsetCursor::FieldCount() const
{
    // A recordset that is not open counts as having no fields, which also makes FieldIndex return
    // -1 and FieldHoldsNumber return false.
    return m_recordset.State() == ado::adStateOpen ? m_recordset.fieldCount() : 0;
}

QString RecordsetCursor::FieldName(int index) const
{
    return m_recordset.fieldInfo(index).name;
}

int RecordsetCursor::FieldIndex(const QString& name) const
{
    return FieldCount() > 0 ? m_recordset.fieldIndex(name.trimmed()) : -1;
}

bool RecordsetCursor::FieldHoldsNumber(int index) const
{
    if (index < 0 || index >= FieldCount())
        return false;
    switch (m_recordset.fieldInfo(index).type) {
    case ado::adSmallInt:
    case ado::adInteger:
    case ado::adSingle:
    case ado::adDouble:
    case ado::adCurrency:
    case ado::adBigInt:
        return true;
    default:
        return false;
    }
}

bool RecordsetCursor::HasCurrentRecord() const
{
    return m_recordset.State() == ado::adStateOpen && !m_recordset.IsBOF() && !m_recordset.IsEOF();
}

vb::Variant RecordsetCursor::FieldValue(int index) const
{
    return m_recordset.value(index);
}

void RecordsetCursor::SetFieldValue(int index, const vb::Variant& value)
{
    m_recordset.setValue(index, value);
}

}  // namespace forms
