#pragma once

#include <QHash>
#include <QObject>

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
    Form& m_form;
    QHash<const QObject*, Control*> m_controls;
};

}  // namespace forms
