#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace ado {

// A list of callbacks for one event. Each callback gets an id by which it is
// removed again; a callback may add or remove callbacks while the event is
// being delivered (it is delivered to the list as it stood when it fired).
template <typename... Args>
class Listeners {
public:
    using Callback = std::function<void(Args...)>;

    void add(int id, Callback callback) { m_entries.emplace_back(id, std::move(callback)); }

    bool remove(int id)
    {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->first == id) {
                m_entries.erase(it);
                return true;
            }
        }
        return false;
    }

    void notify(Args... args) const
    {
        if (m_entries.empty())
            return;
        const auto entries = m_entries;
        for (const auto& entry : entries)
            entry.second(args...);
    }

private:
    std::vector<std::pair<int, Callback>> m_entries;
};

}  // namespace ado
