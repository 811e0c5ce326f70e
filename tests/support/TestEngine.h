#pragma once

#include <gtest/gtest.h>

#include <string>

// The engine a test database lives on: the embedded SQLite file, or a
// database on the test run's private PostgreSQL instance.
enum class TestEngine { Sqlite, Postgres };

// SQLite always; PostgreSQL when the test runs under CTest as a SERVER test
// (KESTROVA_PG_SOCKET set).
bool testEngineAvailable(TestEngine engine);

// For suites run on both engines: value-parameterised over bothEngines(),
// named by engineCaseName ("Sqlite", "Postgres"), e.g.
//   INSTANTIATE_TEST_SUITE_P(Engines, MySuite, bothEngines(), engineCaseName);
// Every case is instantiated even without the server (CTest lists the cases
// without it); SetUp skips the PostgreSQL ones with
// KESTROVA_SKIP_WITHOUT_ENGINE(GetParam()) before it makes a database.
inline auto bothEngines()
{
    return ::testing::Values(TestEngine::Sqlite, TestEngine::Postgres);
}

inline std::string engineCaseName(const ::testing::TestParamInfo<TestEngine>& info)
{
    return info.param == TestEngine::Sqlite ? "Sqlite" : "Postgres";
}

#define KESTROVA_SKIP_WITHOUT_ENGINE(engine)                                                        \
    if (!testEngineAvailable(engine))                                                               \
    GTEST_SKIP() << "no PostgreSQL test server (KESTROVA_PG_SOCKET is not set)"
