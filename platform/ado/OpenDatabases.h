#pragma once

#include <QString>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace ado {

// The databases of one engine open in this process, by what names them
// (a file's canonical path, a server's parameters), so that every
// Connection naming one shares it. The map and its mutex are never
// destroyed: a database held by a static object closes after the statics
// of the program are gone.
template <class Engine>
class OpenDatabases {
public:
    // Held while a database is looked up and opened, so that it is opened once.
    static std::unique_lock<std::recursive_mutex> lock() { return std::unique_lock(mutex()); }
    // The open database of `key`, or nothing; call with lock() held.
    static std::shared_ptr<Engine> find(const QString& key)
    {
        const auto it = map().find(key);
        return it == map().end() ? nullptr : it->second.lock();
    }
    // Call with lock() held.
    static void add(const QString& key, const std::shared_ptr<Engine>& database) { map()[key] = database; }
    // Every database open now.
    static std::vector<std::shared_ptr<Engine>> all()
    {
        const auto held = lock();
        std::vector<std::shared_ptr<Engine>> open;
        for (const auto& entry : map()) {
            if (auto database = entry.second.lock())
                open.push_back(std::move(database));
        }
        return open;
    }
    // Drops the entry of a database that has gone (from its destructor).
    static void forget(const QString& key)
    {
        const auto held = lock();
        const auto it = map().find(key);
        if (it != map().end() && it->second.expired())
            map().erase(it);
    }

private:
    static std::recursive_mutex& mutex()
    {
        static auto* m = new std::recursive_mutex;
        return *m;
    }
    static std::map<QString, std::weak_ptr<Engine>>& map()
    {
        static auto* m = new std::map<QString, std::weak_ptr<Engine>>;
        return *m;
    }
};

}  // namespace ado
