#pragma once

#include <QPointer>
#include <QWidget>

namespace forms {

// Held around a modal dialog (a message box, a modal window, a file, font
// or print dialog): when the dialog has closed, the window that was active
// when it opened is active again and takes the keys, as a dialog's owner
// does on Windows. A window manager may hand the keyboard back by itself;
// with none (a bare X display, the offscreen platform) nothing else would,
// and the next key would reach no window.
class ActivationReturn {
public:
    ActivationReturn();
    ~ActivationReturn();
    ActivationReturn(const ActivationReturn&) = delete;
    ActivationReturn& operator=(const ActivationReturn&) = delete;

private:
    QPointer<QWidget> m_owner;
};

}  // namespace forms
