#pragma once

// The document engine's tests on a database of each engine, without a
// window: the shipped schema alone, or the shipped database with its rows
// and the company's prefixes.

#include "CoreTestDatabase.h"
#include "TestEngine.h"

#include <gtest/gtest.h>

#include <memory>

namespace doctest {

// The company row's prefixes, running-number era, VAT rate and tax id the
// document tests work with.
void setCompanyPrefixes();

// The shipped schema alone, without rows, on each engine: a suite of it is
// value-parameterised over bothEngines().
struct EngineSchemaFixture : ::testing::TestWithParam<TestEngine> {
    void SetUp() override
    {
        KESTROVA_SKIP_WITHOUT_ENGINE(GetParam());
        TestDatabase::Options options;
        options.engine = GetParam();
        db = std::make_unique<CoreTestDatabase>(options);
    }
    void TearDown() override { db.reset(); }

    std::unique_ptr<CoreTestDatabase> db;
};

// The shipped database with its rows in a program folder, the company's
// prefixes set, on each engine; value-parameterised over bothEngines().
struct EngineCompanyFixture : ::testing::TestWithParam<TestEngine> {
    void SetUp() override
    {
        KESTROVA_SKIP_WITHOUT_ENGINE(GetParam());
        TestDatabase::Options options = TestDatabase::programFolderWithRows();
        options.engine = GetParam();
        db = std::make_unique<CoreTestDatabase>(options);
        setCompanyPrefixes();
    }
    void TearDown() override { db.reset(); }

    std::unique_ptr<CoreTestDatabase> db;
};

}  // namespace doctest
