#pragma once

#include "PostgresTestDatabase.h"

#include <gtest/gtest.h>

#include <memory>

// The base of a suite of tests on the PostgreSQL test server: one fresh
// database for the whole suite, made before its first test and dropped
// after its last. Outside CTest (KESTROVA_PG_SOCKET unset) every test of
// the suite is skipped, so the test program still runs on its own; a
// server that is set but cannot be reached fails them.
class PostgresTestSuite : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        if (PostgresTestServer::available())
            s_database = std::make_unique<PostgresTestDatabase>();
    }
    static void TearDownTestSuite() { s_database.reset(); }

protected:
    void SetUp() override
    {
        if (!PostgresTestServer::available())
            GTEST_SKIP() << "no PostgreSQL test server (KESTROVA_PG_SOCKET is not set)";
        ASSERT_TRUE(s_database) << "the suite's database could not be made";
    }

    static const PostgresTestDatabase& database() { return *s_database; }

private:
    static inline std::unique_ptr<PostgresTestDatabase> s_database;
};
