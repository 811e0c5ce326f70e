#include "platform/forms/Application.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// One application object for the whole test program, as the real program
// has. A dialog or message box that no test scripted fails the test that
// raised it, naming itself, instead of waiting for a click.
class ApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "kestrova_test";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<forms::Application>(argc, argv);
        forms::ScriptedDialogs::setUnscriptedHandler(
            [](const QString& what) { ADD_FAILURE() << "unscripted " << qPrintable(what); });
    }
    void TearDown() override
    {
        forms::FormRegistry::instance().clear();
        forms::ScriptedDialogs::setUnscriptedHandler({});
        m_app.reset();
    }

private:
    std::unique_ptr<forms::Application> m_app;
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

}  // namespace
