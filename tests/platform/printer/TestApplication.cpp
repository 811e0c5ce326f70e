/*
 * Gives the test program one QApplication, which googletest creates before the first test and
 * destroys after the last.
 */
#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Fonts and printing need the application object.
class ApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // QApplication keeps referring to argc and argv, so they must outlive it.
        static int argc = 1;
        static char name[] = "test_platform_printer";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QApplication> m_app;
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

}  // namespace
