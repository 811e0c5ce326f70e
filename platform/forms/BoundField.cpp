/*
 * Ties a control to a field through three pieces of state: the source, the cursor it gave and the
 * field's index there. Each setter ends in bind(), which looks the cursor and index up afresh and
 * shows the value. An index of -1 means not bound to a field, and refresh() and commit() then do
 * nothing.
 */
#include "platform/forms/BoundField.h"

#include "platform/forms/DataSource.h"
#include "platform/vb/Error.h"

#include <algorithm>

namespace forms {

BoundField::BoundField(Show show, TakeChange takeChange)
    : m_show(std::move(show)), m_takeChange(std::move(takeChange))
{
}

// Source and cursor list this link by plain pointer, so it leaves both lists before it goes.
BoundField::~BoundField()
{
    detachCursor();
    if (m_source)
        std::erase(m_source->m_bound, this);
}

void BoundField::setDataField(const QString& field)
{
    m_field = field;
    if (m_source)
        bind();
}

void BoundField::setDataMember(const QString& member)
{
    m_member = member;
    if (m_source)
        bind();
}

void BoundField::setDataSource(DataSource* source)
{
    if (m_source == source) {
        if (source)
            bind();
        return;
    }
    detachCursor();
    if (m_source)
        std::erase(m_source->m_bound, this);
    m_source = source;
    if (m_source) {
        m_source->m_bound.push_back(this);
        bind();
    }
}

void BoundField::detachCursor()
{
    if (m_cursor)
        std::erase(m_cursor->m_bound, this);
    m_cursor = nullptr;
    m_index = -1;
}

void BoundField::bind()
{
    detachCursor();
    if (!m_source)
        return;
    m_cursor = m_source->GetDataMember(m_member);
    if (!m_cursor)
        return;
    m_cursor->m_bound.push_back(this);
    // A cursor without fields is not open yet (a data control before its
    // refresh): the binding waits for the records.
    if (!m_field.isEmpty() && m_cursor->FieldCount() > 0) {
        // If the field is missing, the raise leaves the link on the cursor's list with index -1,
        // idle until a later bind finds the field.
        m_index = m_cursor->FieldIndex(m_field);
        if (m_index < 0)
            vb::Raise(545, QStringLiteral("Unable to bind to field or DataMember: '%1'").arg(m_field));
    }
    refresh();
}

void BoundField::refresh()
{
    if (!m_cursor || m_index < 0)
        return;
    vb::Variant value;
    if (m_cursor->HasCurrentRecord()) {
        // A record the cursor cannot read (deleted, not yet fetched) shows empty.
        try {
            value = m_cursor->FieldValue(m_index);
        } catch (const vb::Error&) {
        }
    }
    // With no current record, or an unreadable one, this passes on the default Variant, so no old
    // value stays in sight.
    m_show(value);
}

void BoundField::commit()
{
    if (!m_cursor || m_index < 0 || !m_cursor->HasCurrentRecord())
        return;
    if (const std::optional<vb::Variant> value = m_takeChange())
        m_cursor->SetFieldValue(m_index, *value);
}

bool BoundField::holdsNumber() const
{
    return m_cursor && m_index >= 0 && m_cursor->FieldHoldsNumber(m_index);
}

}  // namespace forms
