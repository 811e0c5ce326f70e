#pragma once

#include "platform/ado/ServerWait.h"

#include <QObject>

#include <memory>
#include <vector>

namespace forms {

class ServerWaitWindow;

// What the windows do while the program waits on the database server: they
// go on repainting, and no user input or timer tick runs the program's own
// code, and a window's close box is refused (the window may be in the
// middle of the save that waits). A connection shows its wait window at once (the start connects
// before any window is up), a statement after a second; its cancel button,
// Esc or close box give the wait up. A wait that starts while another is
// under way (a grid that reads rows as it repaints) shares its window.
// The application installs it; off the windows' thread, or without a
// widgets application, it does nothing.
class ServerWaitKeeper : public ado::ServerWaitWatch {
public:
    ServerWaitKeeper();
    ~ServerWaitKeeper() override;
    ServerWaitKeeper(const ServerWaitKeeper&) = delete;
    ServerWaitKeeper& operator=(const ServerWaitKeeper&) = delete;

    // How long a statement is waited on before the window shows, in ms.
    static constexpr qint64 kShowStatementWaitAfter = 1000;

    bool waiting(const ado::ServerWaitState& state) override;
    void ended() override;

private:
    void begin();
    void end();
    void passEvents(bool windowShown);
    ServerWaitWindow& window();

    // The waits under way, outermost first: a wait that reports from within
    // the events another's report let through is nested in that one.
    std::vector<qint64> m_waited;
    int m_passing = 0;  // how deep in our own passes of events the call is
    std::unique_ptr<ServerWaitWindow> m_window;
    std::unique_ptr<QObject> m_closeHold;  // refuses closes while waits are under way
};

}  // namespace forms
