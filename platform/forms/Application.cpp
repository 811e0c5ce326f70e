#include "platform/forms/Application.h"

#include "platform/forms/Constants.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/QtThaiTexts.h"
#include "platform/forms/ServerWaitKeeper.h"
#include "platform/os/FontSubstitution.h"

#include <QApplication>
#include <QPalette>

namespace forms {

namespace {

// Disabled controls as Windows draws them: grey text (#6D6D6D) on the
// button face (#F0F0F0), readable at 4.5:1. The style's own disabled text
// is a pale grey that a browsed record's boxes cannot be read in.
void useReadableDisabledColours()
{
    QPalette p = QApplication::palette();
    const QColor greyText = toQColor(vbGrayText);
    const QColor face = toQColor(vbButtonFace);
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, greyText);
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
        p.setColor(QPalette::Disabled, role, face);
    QApplication::setPalette(p);
}

}  // namespace

Application::Application(int& argc, char** argv)
    : m_app(std::make_unique<QApplication>(argc, argv))
{
    // The windows were laid out for "MS Sans Serif" 8.25; every control
    // without a font of its own draws in its Thai-capable substitute.
    QApplication::setFont(os::FontSubstitution::defaultFont());
    useReadableDisabledColours();
    InstallQtThaiTexts();
    InstallMessageBoxWindow();
    m_serverWait = std::make_unique<ServerWaitKeeper>();
    ado::setServerWaitWatch(m_serverWait.get());
}

Application::~Application()
{
    if (ado::serverWaitWatch() == m_serverWait.get())
        ado::setServerWaitWatch(nullptr);
    // Windows go before the application object their widgets need.
    FormRegistry::instance().clear();
}

int Application::exec()
{
    return QApplication::exec();
}

}  // namespace forms
