#pragma once

#include "platform/ado/ServerWait.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace forms {

// The small window shown while the program waits on the database server:
// what it waits for and on which server, how long it has waited of how
// long it will, and a cancel button. Application-modal: the other windows
// repaint but take no input while it shows. Cancel, Esc and its close box
// give the wait up. One window serves one wait (and the waits inside it).
class ServerWaitWindow : public QDialog {
public:
    ServerWaitWindow();
    ~ServerWaitWindow() override;

    // Shows what `state` says (shown at once if it is hidden).
    void showWait(const ado::ServerWaitState& state);
    // Whether the user gave the wait up since it was shown.
    bool givenUp() const { return m_givenUp; }

private:
    void place(const QWidget* over);

    QLabel* m_what;
    QLabel* m_waited;
    QPushButton* m_cancel;
    bool m_givenUp = false;
    bool m_arrow = false;  // the arrow pointer it put over the program's own
};

}  // namespace forms
