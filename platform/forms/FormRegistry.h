#pragma once

#include "platform/forms/Form.h"

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace forms {

class MDIForm;

// The windows of the run: which are loaded, which is active, the one
// instance each menu window has, and the deletion of unloaded windows.
class FormRegistry {
public:
    static FormRegistry& instance();

    // The window's default instance (`frmInvoice.Show`): the loaded one,
    // or a new one when it was never made or has been unloaded.
    template <class T>
    T& defaultInstance()
    {
        if (Form* f = findDefault(typeid(T)))
            return static_cast<T&>(*f);
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        setDefault(typeid(T), &ref);
        adopt(std::move(owned));
        return ref;
    }

    // A new instance each time (`Set f = New frmViewer`).
    template <class T, class... Args>
    T& newInstance(Args&&... args)
    {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        adopt(std::move(owned));
        return ref;
    }

    // Loaded windows in the order they were loaded (the Forms collection).
    const std::vector<Form*>& loadedForms() const { return m_loaded; }
    MDIForm* mdiForm() const { return m_mdiForm; }
    // The active window among the top-level ones, and the main window's
    // active child.
    Form* activeWindow() const { return m_activeTop; }
    Form* activeChild() const { return m_activeChild; }

    // Deletes the unloaded windows now; otherwise that happens when the
    // event loop next runs at the level they were unloaded from.
    void collect();
    // Unloads every window and deletes what the run time owns (end of run).
    void clear();

private:
    friend class Form;
    friend class FormWidget;
    friend class MDIForm;

    FormRegistry() = default;
    Form* findDefault(std::type_index type) const;
    void setDefault(std::type_index type, Form* form);
    void adopt(std::unique_ptr<Form> form);

    void forget(Form* form);
    void formLoaded(Form* form);
    void formUnloaded(Form* form);
    void formDestroyed(Form* form);
    void topLevelActivated(Form* form);
    void childActivated(Form* form);
    void setMdiForm(MDIForm* form) { m_mdiForm = form; }

    std::unordered_map<std::type_index, Form*> m_defaults;
    std::vector<std::unique_ptr<Form>> m_owned;
    std::vector<Form*> m_loaded;
    MDIForm* m_mdiForm = nullptr;
    Form* m_activeTop = nullptr;
    Form* m_activeChild = nullptr;
};

// `frmInvoice.Show` is `forms::Default<frmInvoice>().Show();`
template <class T>
T& Default()
{
    return FormRegistry::instance().defaultInstance<T>();
}

// `Set f = New frmViewer` is `auto& f = forms::New<frmViewer>();`
template <class T, class... Args>
T& New(Args&&... args)
{
    return FormRegistry::instance().newInstance<T>(std::forward<Args>(args)...);
}

}  // namespace forms
