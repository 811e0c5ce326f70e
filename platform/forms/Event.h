#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace forms {

// One event of a control or window: `txtName.Change = [this] { ... };`.
//
// The window that owns the control sets its handler with `=`, as a window
// has one handler per event of each of its controls. Objects that listen
// to another window's events (the record controller listens to its
// window's Unload) add themselves with `listen`, which returns a
// token; the listener is removed when the token is destroyed. The window's
// own handler runs first, then the listeners in the order they were added.
//
// Arguments a handler may change (KeyAscii, Cancel) are passed by reference:
// `Event<int&> KeyPress;`.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Event& operator=(Handler handler)
    {
        m_handler = std::move(handler);
        return *this;
    }

    // True when anything would run.
    explicit operator bool() const { return m_handler || (m_listeners && !m_listeners->empty()); }

    // Raises the event. Handlers may replace themselves or add listeners
    // while running; those changes apply from the next raise.
    void operator()(Args... args) const
    {
        if (m_handler) {
            const Handler h = m_handler;  // a handler may reassign the event
            h(args...);
        }
        if (m_listeners && !m_listeners->empty()) {
            const auto listeners = *m_listeners;
            for (const auto& entry : listeners) {
                if (auto fn = entry.lock())
                    (*fn)(args...);
            }
        }
    }

    // Keeps a listener while the returned token lives.
    [[nodiscard]] std::shared_ptr<void> listen(Handler handler)
    {
        if (!m_listeners)
            m_listeners = std::make_unique<std::vector<std::weak_ptr<Handler>>>();
        auto token = std::make_shared<Handler>(std::move(handler));
        std::erase_if(*m_listeners, [](const auto& w) { return w.expired(); });
        m_listeners->push_back(token);
        return token;
    }

private:
    Handler m_handler;
    std::unique_ptr<std::vector<std::weak_ptr<Handler>>> m_listeners;
};

}  // namespace forms
