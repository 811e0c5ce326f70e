#pragma once

// Runs one test of this test program again in a process of its own, with
// words of its own on the command line (what a test of the process's own
// arguments needs), and gives back what it printed. The child sees
// `variable`=1 in its environment, so the test can tell it is the child.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace childtest {

struct ChildRun {
    std::string output;
    bool passed = false;  // exited 0 with the one test passed
};

inline ChildRun RunTestAsChild(const std::string& variable, const std::string& test, const std::string& words)
{
    const std::string command = variable + "=1 /proc/" + std::to_string(::getpid()) + "/exe --gtest_filter=" + test
        + " " + words + " 2>&1";
    ChildRun run;
    FILE* child = ::popen(command.c_str(), "r");
    if (!child)
        return run;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, child))
        run.output.append(buffer, n);
    const int status = ::pclose(child);
    run.passed = WIFEXITED(status) && WEXITSTATUS(status) == 0
        && run.output.find("[  PASSED  ] 1 test") != std::string::npos;
    return run;
}

}  // namespace childtest
