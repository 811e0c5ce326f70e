#pragma once

#include <QObject>

#include <utility>
#include <vector>

namespace forms {

class Control;
class Form;

// Watches the widgets of a window's controls and turns their focus, key
// and mouse events into the controls' and the window's events.
class KeyRouter : public QObject {
public:
    explicit KeyRouter(Form& form) : m_form(form) {}

    void watch(QWidget* widget, Control* control);
    Control* controlOf(const QObject* widget) const;
    // The control is going: its widgets are no longer routed.
    void forget(Control* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Watched = std::pair<const QObject*, Control*>;
    std::vector<Watched>::const_iterator find(const QObject* widget) const;
    Control* lookUp(const QObject* widget) const;

    Form& m_form;
    // The watched widgets and their controls, ordered by widget: a window's
    // few dozen entries are found by halving, added and dropped without
    // the allocations and rehashing of a hash table.
    std::vector<Watched> m_controls;
};

}  // namespace forms
