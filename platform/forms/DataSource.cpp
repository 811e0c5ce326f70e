#include "platform/forms/DataSource.h"

#include "platform/forms/BoundField.h"

#include <QVarLengthArray>

#include <algorithm>

namespace forms {

namespace {

// The controls bound when a notice begins: a handler may bind or unbind, so
// each is told only while it is still bound. A window's boxes fit on the
// stack; a notice goes with every value set and every move.
using BoundNow = QVarLengthArray<BoundField*, 64>;

BoundNow boundNow(const std::vector<BoundField*>& bound)
{
    return BoundNow(bound.begin(), bound.end());
}

}  // namespace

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

bool DataCursor::FieldHoldsNumber(int) const
{
    return false;
}

void DataCursor::CurrentRecordChanged()
{
    const BoundNow bound = boundNow(m_bound);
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
    const BoundNow bound = boundNow(m_bound);
    for (BoundField* b : bound) {
        if (std::find(m_bound.begin(), m_bound.end(), b) != m_bound.end() && b->fieldIndex() == index)
            b->refresh();
    }
}

void DataCursor::WillLeaveRecord()
{
    const BoundNow bound = boundNow(m_bound);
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
