#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace forms {

class Form;
class MDIForm;

// The windows of the run as the windows tell of themselves: which are
// loaded (in the order they were loaded), the main window, the active
// top-level window and the main window's active child. The roster keeps
// the list and calls no window; FormRegistry, which owns the windows it
// made, is told here when one is forgotten and when one is unloaded.
class FormRoster {
public:
    static FormRoster& instance();

    const std::vector<Form*>& loadedForms() const { return m_loaded; }
    MDIForm* mdiForm() const { return m_mdiForm; }
    Form* activeWindow() const { return m_activeTop; }
    Form* activeChild() const { return m_activeChild; }

private:
    friend class Form;
    friend class FormRegistry;
    friend class MDIForm;

    FormRoster() = default;

    void formLoaded(Form* form);
    void formUnloaded(Form* form);
    void formDestroyed(Form* form);
    void setMdiForm(MDIForm* main, Form* asWindow);
    // `form` becomes the active top-level window (the main window's active
    // child): the window that was, none when none was; nothing when `form`
    // already was.
    std::optional<Form*> topLevelActivated(Form* form);
    std::optional<Form*> childActivated(Form* form);
    // The owner of windows: `forgotten` hears of every window unloaded or
    // destroyed, `unloaded` then of every window unloaded.
    void setOwner(std::function<void(Form*)> forgotten, std::function<void(Form*)> unloaded);
    void leaveOut(Form* form);

    std::vector<Form*> m_loaded;
    MDIForm* m_mdiForm = nullptr;
    Form* m_mdiWindow = nullptr;
    Form* m_activeTop = nullptr;
    Form* m_activeChild = nullptr;
    std::function<void(Form*)> m_forgotten;
    std::function<void(Form*)> m_unloaded;
};

}  // namespace forms
