/*
 * Remembers the declared type of each table and column pair looked up on a SQLite connection.
 * watch() lists the cache by its handle in a process-wide map and installs an authorizer through
 * which later prepares empty it. of() tries a small array indexed by the addresses of the two
 * names, then the map, and only then asks SQLite.
 */
#include "platform/ado/JetColumnTypes.h"

#include <sqlite3.h>

#include <cstring>
#include <mutex>

namespace ado {

namespace {

// The cache of each connection, for forget(): a failing statement knows its
// handle only.
std::mutex gAttachedLock;
std::unordered_map<sqlite3*, JetColumnTypes*>& attached()
{
    static std::unordered_map<sqlite3*, JetColumnTypes*> caches;
    return caches;
}

}  // namespace

JetColumnTypes* JetColumnTypes::create(sqlite3* db)
{
    return new JetColumnTypes(db);
}

void JetColumnTypes::watch()
{
    {
        const std::lock_guard lock(gAttachedLock);
        attached()[m_db] = this;
    }
    // The authorizer is asked at every prepare, SQLite's own again-prepares
    // included; it allows everything and only empties the cache.
    sqlite3_set_authorizer(m_db, &JetColumnTypes::authorize, this);
}

void JetColumnTypes::destroyOnClose(void* cache)
{
    delete static_cast<JetColumnTypes*>(cache);
}

JetColumnTypes::~JetColumnTypes()
{
    const std::lock_guard lock(gAttachedLock);
    auto it = attached().find(m_db);
    // Removes the entry only if it is this cache's own, not one that another cache has put there
    // for the same handle.
    if (it != attached().end() && it->second == this)
        attached().erase(it);
}

void JetColumnTypes::forget(sqlite3* db)
{
    // Held through the clear: the destructor takes the same lock, so the cache cannot be deleted
    // in between.
    const std::lock_guard lock(gAttachedLock);
    auto it = attached().find(db);
    if (it != attached().end())
        it->second->clear();
}

const quint64* JetColumnTypes::generationOf(sqlite3* db)
{
    const std::lock_guard lock(gAttachedLock);
    auto it = attached().find(db);
    return it != attached().end() ? &it->second->m_generation : nullptr;
}

void JetColumnTypes::clear()
{
    // Counted even when the cache is empty, since holders of the count rely on it for what they
    // read themselves.
    ++m_generation;
    if (!m_columns.empty()) {
        m_columns.clear();
        // These entries point into m_columns and would dangle if they outlived it.
        m_recent.fill(Recent{});
    }
}

int JetColumnTypes::authorize(void* cache, int, const char*, const char*, const char*, const char*)
{
    static_cast<JetColumnTypes*>(cache)->clear();
    return SQLITE_OK;
}

const FieldInfo& JetColumnTypes::of(sqlite3_value* table, sqlite3_value* column)
{
    static const FieldInfo untyped = [] {
        FieldInfo field;
        field.type = 0;
        return field;
    }();
    // The text is asked for before its length, so that the length is that of the UTF-8 form.
    const auto* tableName = reinterpret_cast<const char*>(sqlite3_value_text(table));
    const int tableBytes = sqlite3_value_bytes(table);
    const auto* columnName = reinterpret_cast<const char*>(sqlite3_value_text(column));
    const int columnBytes = sqlite3_value_bytes(column);
    if (!tableName || !columnName)
        return untyped;
    Recent& recent =
        m_recent[(reinterpret_cast<quintptr>(tableName) ^ (reinterpret_cast<quintptr>(columnName) >> 3)) % kRecent];
    if (recent.table == tableName && recent.column == columnName) {
        const std::string& key = recent.entry->first;
        if (key.size() == size_t(tableBytes) + 1 + size_t(columnBytes)
            && std::memcmp(key.data(), tableName, size_t(tableBytes)) == 0 && key[size_t(tableBytes)] == '\0'
            && std::memcmp(key.data() + tableBytes + 1, columnName, size_t(columnBytes)) == 0)
            return recent.entry->second;
    }
    m_key.assign(tableName, size_t(tableBytes));
    // Without the zero byte, "ab" with "c" and "a" with "bc" would share one key.
    m_key.push_back('\0');
    m_key.append(columnName, size_t(columnBytes));
    auto found = m_columns.find(m_key);
    if (found == m_columns.end()) {
        FieldInfo field = untyped;
        const char* declared = nullptr;
        if (sqlite3_table_column_metadata(m_db, nullptr, tableName, columnName, &declared, nullptr, nullptr,
                                          nullptr, nullptr)
                == SQLITE_OK
            && declared && *declared) {
            field = FieldInfo::fromDeclaredType(QString(), QString::fromUtf8(declared), false);
        }
        // An unknown column is stored too, with type 0, so it is not looked up at every run.
        found = m_columns.emplace(m_key, std::move(field)).first;
    }
    // Entries of an unordered_map keep their address when it grows, so the pointer holds until
    // clear().
    recent = Recent{tableName, columnName, &*found};
    return found->second;
}

}  // namespace ado
