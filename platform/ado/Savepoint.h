#pragma once

#include "platform/ado/SavepointWords.h"

namespace ado {

class SharedDatabase;

// Makes a group of statements take effect whole or not at all: a batch of
// rows, the several statements of one translated command. Outside any
// transaction it begins one that holds the write lock from the start (so
// the busy timeout applies); inside one it is a savepoint. Whatever has not
// been released when the object goes is rolled back.
class Savepoint {
public:
    explicit Savepoint(SharedDatabase& db);
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;
    ~Savepoint();

    void release();

private:
    SharedDatabase& m_db;
    const SavepointWords::Words* m_words = nullptr;  // none for a transaction of its own
    bool m_open = true;
};

}  // namespace ado
