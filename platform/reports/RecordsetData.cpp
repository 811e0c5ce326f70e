/*
 * Adapts a recordset to the zero-based rows and fields a report asks for, finding field numbers
 * through a hash of match keys that is rebuilt when the field count changes.
 */
#include "platform/reports/RecordsetData.h"

#include "platform/ado/Recordset.h"

namespace reports {

RecordsetData::RecordsetData(std::shared_ptr<ado::Recordset> recordset)
    : m_recordset(std::move(recordset))
{
}

int RecordsetData::rowCount() const
{
    if (!m_recordset || m_recordset->State() != ado::adStateOpen)
        return 0;
    return m_recordset->RecordCount();
}

void RecordsetData::moveTo(int row)
{
    // Absolute positions count from 1, so row 0 is position 1.
    m_recordset->setAbsolutePosition(row + 1);
}

int RecordsetData::fieldIndex(const QString& name) const
{
    if (!m_recordset)
        return -1;
    // The recordset ignores letter case but not a trailing blank
    // ("SalePercen "), so the names are matched here.
    if (m_indexedFields != m_recordset->fieldCount()) {
        m_index.clear();
        // Runs from last to first because a later insert replaces an earlier one: of two names
        // with the same key, the first field is found.
        for (int i = m_recordset->fieldCount() - 1; i >= 0; --i)
            m_index.insert(matchKey(m_recordset->fieldInfo(i).name), i);
        m_indexedFields = m_recordset->fieldCount();
    }
    return m_index.value(matchKey(name), -1);
}

vb::Variant RecordsetData::value(int index) const
{
    return m_recordset->value(index);
}

}  // namespace reports
