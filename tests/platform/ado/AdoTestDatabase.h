#pragma once

#include "TestDatabase.h"

#include <functional>

// The test database of the data-access tests: the schema given (or the
// shipped one), and a data link that names a share mode and a password,
// on either engine.
class AdoTestDatabase : public TestDatabase {
public:
    explicit AdoTestDatabase(const QString& schemaSql = {}, TestEngine engine = TestEngine::Sqlite);

    // A table with a column of every type the schema uses, and three rows:
    // A-001 (all filled), a-002 (Nulls), B-003.
    static QString invoiceSchema();
};

// The number of the vb::Error a step raises (0 when it raises none), and
// its description.
int errorNumberOf(const std::function<void()>& step, QString* description = nullptr);
