#include "platform/forms/QtThaiTexts.h"

#include <QCoreApplication>
#include <QTranslator>

namespace forms {

bool InstallQtThaiTexts()
{
    auto* app = QCoreApplication::instance();
    if (!app)
        return false;
    // The application owns the translator; it lives as long as the windows.
    auto* texts = new QTranslator(app);
    if (!texts->load(QStringLiteral(":/forms/translations/qt_th.qm"))) {
        delete texts;
        return false;
    }
    return QCoreApplication::installTranslator(texts);
}

}  // namespace forms
