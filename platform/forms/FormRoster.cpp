/*
 * Tracks windows by bare pointer, which the code here only stores, compares and passes on, never
 * dereferences. Unloading and destruction share one removal step, so the loaded list and both
 * active pointers drop the window before the owner's callbacks hear of it.
 */
#include "platform/forms/FormRoster.h"

#include <algorithm>
#include <utility>

namespace forms {

FormRoster& FormRoster::instance()
{
    static FormRoster roster;
    return roster;
}

void FormRoster::formLoaded(Form* form)
{
    if (std::find(m_loaded.begin(), m_loaded.end(), form) == m_loaded.end())
        m_loaded.push_back(form);
}

void FormRoster::leaveOut(Form* form)
{
    std::erase(m_loaded, form);
    if (m_activeTop == form)
        m_activeTop = nullptr;
    if (m_activeChild == form)
        m_activeChild = nullptr;
    if (m_forgotten)
        m_forgotten(form);
}

void FormRoster::formUnloaded(Form* form)
{
    leaveOut(form);
    if (m_unloaded)
        m_unloaded(form);
}

void FormRoster::formDestroyed(Form* form)
{
    leaveOut(form);
    // Unloading keeps the main window on record; only its destruction clears it, matched through
    // the Form pointer stored beside the MDIForm one.
    if (m_mdiWindow == form) {
        m_mdiForm = nullptr;
        m_mdiWindow = nullptr;
    }
}

void FormRoster::setMdiForm(MDIForm* main, Form* asWindow)
{
    m_mdiForm = main;
    m_mdiWindow = asWindow;
}

std::optional<Form*> FormRoster::topLevelActivated(Form* form)
{
    if (m_activeTop == form)
        return std::nullopt;
    // A first activation returns an optional holding nullptr, which differs from the nullopt of a
    // repeated one.
    return std::exchange(m_activeTop, form);
}

std::optional<Form*> FormRoster::childActivated(Form* form)
{
    if (m_activeChild == form)
        return std::nullopt;
    return std::exchange(m_activeChild, form);
}

void FormRoster::setOwner(std::function<void(Form*)> forgotten, std::function<void(Form*)> unloaded)
{
    m_forgotten = std::move(forgotten);
    m_unloaded = std::move(unloaded);
}

}  // namespace forms
