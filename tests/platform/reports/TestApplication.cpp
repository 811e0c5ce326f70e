#include "platform/forms/Application.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// One application object for the whole test program: fonts, painting and
// the viewer need it.
class ApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "test_platform_reports";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<forms::Application>(argc, argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<forms::Application> m_app;
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

}  // namespace
