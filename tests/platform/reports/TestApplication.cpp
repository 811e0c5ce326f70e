#include "platform/forms/Application.h"
#include "platform/forms/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// One application object for the whole test program: fonts, painting and
// the viewer need it. A dialog no test scripted fails the test.
class ApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "test_platform_reports";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<forms::Application>(argc, argv);
        forms::ScriptedDialogs::setUnscriptedHandler(
            [](const QString& what) { ADD_FAILURE() << "unscripted " << qPrintable(what); });
    }
    void TearDown() override
    {
        forms::ScriptedDialogs::setUnscriptedHandler({});
        m_app.reset();
    }

private:
    std::unique_ptr<forms::Application> m_app;
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

}  // namespace
