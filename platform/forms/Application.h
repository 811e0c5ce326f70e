#pragma once

#include <memory>

class QApplication;

namespace forms {

class ServerWaitKeeper;

// The windowing run time of the process: created once at start, before any
// window; installs the message-box window and the watch that keeps the
// windows alive while the program waits on the database server. Tests and
// the program both use it.
class Application {
public:
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the event loop until the last window closes.
    int exec();

private:
    std::unique_ptr<QApplication> m_app;
    // Declared after the application: it goes first, its window with it.
    std::unique_ptr<ServerWaitKeeper> m_serverWait;
};

}  // namespace forms
