// What the tests of the shell's engine share: a home of their own (the
// set-up script and the programs it runs see it too) and password hashes
// of a few rounds, so that hashing stays fast.
#include "shell/passwords/HashCode.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ShellEngineEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        qputenv("HOME", m_home.path().toLocal8Bit());
        SetPasswordHashIterationsForTests(1000);
    }
    void TearDown() override { SetPasswordHashIterationsForTests(0); }

private:
    QTemporaryDir m_home;
};

const auto* const shellEngineEnvironmentRegistered =
    ::testing::AddGlobalTestEnvironment(new ShellEngineEnvironment);

}  // namespace
