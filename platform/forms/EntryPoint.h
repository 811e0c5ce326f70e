#pragma once

#include <QString>

namespace forms {

class Control;
class Form;

// Where Qt called into our code: a control's or window's event
// ("frmCompany[Command1_Click]") or a part of the platform itself
// ("ReportView[nextPage]"). It keeps the names, not the control, so the
// text can still be built after the handler unloaded its window.
class EntryPoint {
public:
    EntryPoint(const char* where) : m_event(where) {}  // NOLINT: plain texts convert
    EntryPoint(const Control& control, const char* event);
    EntryPoint(const Form& form, const char* event);

    // "window[control(index)_event]", "window[Form_event]", or the plain text.
    QString text() const;

private:
    QString m_form;
    QString m_control;
    int m_index = -1;
    const char* m_event = "";
};

}  // namespace forms
