#pragma once

#include "platform/ado/FieldInfo.h"

#include <QtGlobal>

#include <array>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_value;

namespace ado {

// The declared types of the columns jet_store writes into, kept for one
// SQLite connection by table and column name as the statement names them.
// A column's type is looked up in the schema once, not at every run of a
// statement that stores into it. Whatever may follow a change of the
// schema empties the cache: every statement the connection prepares or
// SQLite prepares again (a schema changed by this or another program makes
// every older statement prepared again before it runs), and every failed
// statement. Each connection has its own cache, so another database never
// sees this one's types.
class JetColumnTypes {
public:
    JetColumnTypes(const JetColumnTypes&) = delete;
    JetColumnTypes& operator=(const JetColumnTypes&) = delete;

    // A cache for `db`, to be given as the user data of a function
    // registered with destroyOnClose: the connection owns it from there and
    // deletes it when the handle closes (or the registration fails). It
    // watches the connection's prepares once watch() is called.
    static JetColumnTypes* create(sqlite3* db);
    static void destroyOnClose(void* cache);
    void watch();
    // Empties the cache of `db`, if it has one (a statement failed).
    static void forget(sqlite3* db);
    // A count that moves on at every prepare and failure on `db`: what was
    // read of a statement's columns at one count holds while it stays.
    // Null when `db` has no cache; lives as long as the handle.
    static const quint64* generationOf(sqlite3* db);

    // The column's declared type; a field of type 0 when the table or the
    // column is unknown or has no declared type. Valid until the next
    // prepare or failure on the connection.
    const FieldInfo& of(sqlite3_value* table, sqlite3_value* column);

private:
    explicit JetColumnTypes(sqlite3* db) : m_db(db) {}
    ~JetColumnTypes();
    void clear();
    static int authorize(void* cache, int action, const char*, const char*, const char*, const char*);

    // The entry of a name pair asked for lately, found again by where the
    // statement holds the names: a statement's table and column are
    // constants of its program, at the same place at every run. The names
    // are compared too, as another statement's may come to stand there.
    struct Recent {
        const char* table = nullptr;
        const char* column = nullptr;
        const std::pair<const std::string, FieldInfo>* entry = nullptr;
    };
    static constexpr size_t kRecent = 64;

    sqlite3* m_db;
    std::unordered_map<std::string, FieldInfo> m_columns;  // "table\0column"
    std::array<Recent, kRecent> m_recent{};  // emptied with m_columns
    std::string m_key;  // the key being looked up, its room kept
    quint64 m_generation = 0;
};

}  // namespace ado
