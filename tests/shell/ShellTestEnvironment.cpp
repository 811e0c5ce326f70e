// What every test of this program shares: the end of the program is seen,
// not suffered, the settings store is a test one, and the main window's
// menus open the shell's own windows as the program's do.
#include "shell/passwords/HashCode.h"
#include "shell/session/ProgramEnd.h"
#include "shell/windows/ProgramEndRequest.h"
#include "shell/windows/ShellWindows.h"

#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr int kTestHashIterations = 1000;

class ShellEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Each test runs as a process of its own, many at once: a home of
        // its own keeps one test's settings from another's.
        qputenv("HOME", m_home.path().toLocal8Bit());
        QStandardPaths::setTestModeEnabled(true);
        SetProgramEndHandler([] { throw ProgramEndRequest{}; });
        // Password hashes of a few rounds keep logins and user saves fast.
        SetPasswordHashIterationsForTests(kTestHashIterations);
        registerShellWindows();
    }
    void TearDown() override { SetProgramEndHandler({}); }

private:
    QTemporaryDir m_home;
};

const auto* const shellEnvironmentRegistered = ::testing::AddGlobalTestEnvironment(new ShellEnvironment);

}  // namespace
