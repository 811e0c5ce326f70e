/*
 * Owns the windows handed to it and remembers which one is the default instance of each type.
 * adopt takes ownership and raises Initialize; the roster's two callbacks later drop a window from
 * the defaults and release it. A released window passes to a DeadForm, whose deferred deletion
 * raises Terminate and then frees it. collect forces those deletions at once, and clear uses it
 * while emptying the registry.
 */
#include "platform/forms/FormRegistry.h"

#include "platform/forms/MDIForm.h"

#include <QCoreApplication>
#include <QObject>

#include <algorithm>

namespace forms {

namespace {

// Holds an unloaded window until the event loop deletes it, so a handler
// still running in the window (the Exit button's, which unloaded it) is
// never cut short.
class DeadForm : public QObject {
public:
    explicit DeadForm(std::unique_ptr<Form> form) : m_form(std::move(form)) {}
    ~DeadForm() override
    {
        // The window is still whole here: m_form is destroyed only after this body ends.
        if (m_form)
            m_form->Terminate();
    }

private:
    std::unique_ptr<Form> m_form;
};

}  // namespace

FormRegistry& FormRegistry::instance()
{
    static FormRegistry registry;
    return registry;
}

FormRegistry::FormRegistry()
{
    FormRoster::instance().setOwner([this](Form* form) { dropDefault(form); },
                                    [this](Form* form) { release(form); });
}

FormRegistry::~FormRegistry()
{
    // The callbacks capture this, so they must not outlive the registry.
    FormRoster::instance().setOwner({}, {});
}

Form* FormRegistry::findDefault(std::type_index type) const
{
    const auto it = m_defaults.find(type);
    return it == m_defaults.end() ? nullptr : it->second;
}

void FormRegistry::setDefault(std::type_index type, Form* form)
{
    m_defaults[type] = form;
}

void FormRegistry::adopt(std::unique_ptr<Form> form)
{
    Form& ref = *form;
    m_owned.push_back(std::move(form));
    // Owned before the handler runs; ref stays valid if the handler adopts more windows, since
    // growing the vector moves pointers, not forms.
    ref.Initialize();
}

void FormRegistry::dropDefault(Form* form)
{
    std::erase_if(m_defaults, [form](const auto& entry) { return entry.second == form; });
}

void FormRegistry::release(Form* form)
{
    const auto it = std::find_if(m_owned.begin(), m_owned.end(),
                                 [form](const auto& p) { return p.get() == form; });
    if (it == m_owned.end())
        return;
    std::unique_ptr<Form> owned = std::move(*it);
    m_owned.erase(it);
    // Without an application object no event loop would carry out deleteLater, so Terminate runs
    // here and the window dies on return.
    if (QCoreApplication::instance())
        (new DeadForm(std::move(owned)))->deleteLater();
    else
        owned->Terminate();
}

void FormRegistry::collect()
{
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void FormRegistry::clear()
{
    // Children before the main window, last loaded first.
    for (int pass = 0; pass < 2; ++pass) {
        const auto loaded = loadedForms();
        for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) {
            const bool isMain = mdiForm() && static_cast<Form*>(mdiForm()) == *it;
            // Pass 0 takes windows where isMain is false, pass 1 the one where it is true.
            if ((pass == 0) != isMain)
                (*it)->finishUnload();
        }
    }
    collect();
    // Each window leaves the list before its Terminate runs, and one adopted by that handler is
    // still picked up.
    while (!m_owned.empty()) {
        std::unique_ptr<Form> f = std::move(m_owned.back());
        m_owned.pop_back();
        f->Terminate();
    }
    m_defaults.clear();
}

}  // namespace forms
