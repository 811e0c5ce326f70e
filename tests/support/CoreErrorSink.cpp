#include "core/messagewindow/HandlerErrorSink.h"

#include <gtest/gtest.h>

namespace {

// The tests of the program's own windows see a handler's error as the
// program shows it: in a message box, which the test scripts or reads.
class ErrorSinkEnvironment : public ::testing::Environment {
public:
    void SetUp() override { InstallErrorSink(); }
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new ErrorSinkEnvironment);

}  // namespace
