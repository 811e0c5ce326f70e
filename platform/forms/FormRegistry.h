#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/FormRoster.h"

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace forms {

class MDIForm;

// The windows of the run: the one instance each menu window has, the
// windows made here, and the deletion of those unloaded; which are loaded
// and which is active, as FormRoster keeps it.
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
    const std::vector<Form*>& loadedForms() const { return FormRoster::instance().loadedForms(); }
    MDIForm* mdiForm() const { return FormRoster::instance().mdiForm(); }
    // The active window among the top-level ones, and the main window's
    // active child.
    Form* activeWindow() const { return FormRoster::instance().activeWindow(); }
    Form* activeChild() const { return FormRoster::instance().activeChild(); }

    // Deletes the unloaded windows now; otherwise that happens when the
    // event loop next runs at the level they were unloaded from.
    void collect();
    // Unloads every window and deletes what the run time owns (end of run).
    void clear();
    ~FormRegistry();

private:
    FormRegistry();
    Form* findDefault(std::type_index type) const;
    void setDefault(std::type_index type, Form* form);
    void adopt(std::unique_ptr<Form> form);

    // A window forgotten is no default instance any more; one unloaded that
    // was made here is deleted.
    void dropDefault(Form* form);
    void release(Form* form);

    std::unordered_map<std::type_index, Form*> m_defaults;
    std::vector<std::unique_ptr<Form>> m_owned;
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
