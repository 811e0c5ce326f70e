// What every test of this program shares: the end of the program is seen,
// not suffered, and the settings store is a test one.
#include "shell/ProgramEnd.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

class ShellEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        SetProgramEndHandler([] { throw ProgramEndRequest{}; });
    }
    void TearDown() override { SetProgramEndHandler({}); }
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new ShellEnvironment);

}  // namespace
