#include "platform/os/FontSubstitution.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The application object of a test program of engine code: a
// QGuiApplication (fonts are measured, pages drawn), no widgets, on the
// offscreen platform, with the program's default font as the forms run
// time sets it.
class GuiApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "kestrova_engine_test";
        static char* argv[] = {name, nullptr};
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        m_app = std::make_unique<QGuiApplication>(argc, argv);
        QGuiApplication::setFont(os::FontSubstitution::defaultFont());
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QGuiApplication> m_app;
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new GuiApplicationEnvironment);

}  // namespace
