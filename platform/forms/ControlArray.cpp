/*
 * Owns a control array's elements in a map sorted by index, which yields the bounds and the
 * ascending list directly and allows gaps. The typed template builds elements and hands them to
 * store(); its call operator finds them through item().
 */
#include "platform/forms/ControlArray.h"

#include "platform/forms/Form.h"

namespace forms {

ControlArrayBase::ControlArrayBase(Container& container, const QString& name)
    : m_container(&container), m_form(&container.form()), m_name(name)
{
    m_form->registerArray(this);
}

ControlArrayBase::~ControlArrayBase()
{
    m_form->unregisterArray(this);
    // Elements go last first, so a container element outlives what is in it.
    while (!m_items.empty())
        m_items.erase(std::prev(m_items.end()));
}

int ControlArrayBase::LBound() const
{
    if (m_items.empty())
        vb::Raise(9, {}, m_name);
    return m_items.begin()->first;
}

int ControlArrayBase::UBound() const
{
    if (m_items.empty())
        vb::Raise(9, {}, m_name);
    return m_items.rbegin()->first;
}

std::vector<int> ControlArrayBase::Indexes() const
{
    std::vector<int> out;
    out.reserve(m_items.size());
    for (const auto& entry : m_items)
        out.push_back(entry.first);
    return out;
}

Control& ControlArrayBase::item(int index) const
{
    const auto it = m_items.find(index);
    if (it == m_items.end())
        vb::Raise(340, QStringLiteral("Control array element '%1' doesn't exist").arg(index), m_name);
    return *it->second;
}

void ControlArrayBase::store(int index, std::unique_ptr<Control> control)
{
    // Checked first because emplace() would quietly keep the old element. The refused control is
    // destroyed with the parameter.
    if (m_items.count(index))
        vb::Raise(360, QStringLiteral("Object already loaded"), m_name);
    m_items.emplace(index, std::move(control));
}

void ControlArrayBase::erase(int index)
{
    // Destroys the element, whose destructor unregisters it from the form; an index not present is
    // ignored.
    m_items.erase(index);
}

}  // namespace forms
