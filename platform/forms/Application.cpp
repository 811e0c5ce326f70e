#include "platform/forms/Application.h"

#include "platform/forms/FontSubstitution.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MessageBox.h"

#include <QApplication>

namespace forms {

Application::Application(int& argc, char** argv)
    : m_app(std::make_unique<QApplication>(argc, argv))
{
    // The windows were laid out for "MS Sans Serif" 8.25; every control
    // without a font of its own draws in its Thai-capable substitute.
    QApplication::setFont(FontSubstitution::defaultFont());
    InstallMessageBoxWindow();
}

Application::~Application()
{
    // Windows go before the application object their widgets need.
    FormRegistry::instance().clear();
}

int Application::exec()
{
    return QApplication::exec();
}

}  // namespace forms
