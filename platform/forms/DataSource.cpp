#include "platform/forms/DataSource.h"

#include "platform/forms/BoundField.h"

#include <algorithm>

namespace forms {

DataCursor::~DataCursor()
{
    for (BoundField* b : m_bound)
        b->cursorGone();
}

int DataCursor::FieldIndex(const QString& name) const
{
    const QString wanted = name.trimmed();
    const int count = FieldCount();
    for (int i = 0; i < count; ++i) {
        if (FieldName(i).compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void DataCursor::CurrentRecordChanged()
{
    const auto bound = m_bound;  // a handler may bind or unbind
    for (BoundField* b : bound) {
        if (std::find(m_bound.begin(), m_bound.end(), b) != m_bound.end())
            b->refresh();
    }
}

void DataCursor::FieldChanged(int index)
{
    if (index < 0) {
        CurrentRecordChanged();
        return;
    }
    const auto bound = m_bound;
    for (BoundField* b : bound) {
        if (std::find(m_bound.begin(), m_bound.end(), b) != m_bound.end() && b->fieldIndex() == index)
            b->refresh();
    }
}

void DataCursor::WillLeaveRecord()
{
    const auto bound = m_bound;
    for (BoundField* b : bound) {
        if (std::find(m_bound.begin(), m_bound.end(), b) != m_bound.end())
            b->commit();
    }
}

DataSource::~DataSource()
{
    for (BoundField* b : m_bound)
        b->sourceGone();
}

void DataSource::DataMemberChanged(const QString& dataMember)
{
    const auto bound = m_bound;
    for (BoundField* b : bound) {
        if (std::find(m_bound.begin(), m_bound.end(), b) != m_bound.end()
            && b->DataMember().compare(dataMember, Qt::CaseInsensitive) == 0)
            b->bind();
    }
}

void DataSource::DataMembersChanged()
{
    const auto bound = m_bound;
    for (BoundField* b : bound) {
        if (std::find(m_bound.begin(), m_bound.end(), b) != m_bound.end())
            b->bind();
    }
}

}  // namespace forms
