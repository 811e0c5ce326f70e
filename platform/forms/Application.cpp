#include "platform/forms/Application.h"

#include "platform/forms/MessageBox.h"

#include <QApplication>

namespace forms {

Application::Application(int& argc, char** argv)
    : m_app(std::make_unique<QApplication>(argc, argv))
{
    InstallMessageBoxWindow();
}

Application::~Application() = default;

int Application::exec()
{
    return QApplication::exec();
}

}  // namespace forms
