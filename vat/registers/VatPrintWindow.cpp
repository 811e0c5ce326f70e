#include "vat/registers/VatPrintWindow.h"

VatPrintWindow::VatPrintWindow(const QString& windowName, const QString& caption, const QString& layoutFile)
    : PrintPreviewWindow({.windowName = windowName,
                          .caption = caption,
                          .layoutFile = layoutFile,
                          .companyNameObjects = {QStringLiteral("TextCompanyName")},
                          .addressObject = QStringLiteral("TextCompanyAddr"),
                          .telephoneObject = QStringLiteral("TextCompanyTel"),
                          .branchObject = QString(),
                          .logoFileObject = QStringLiteral("TextLogo"),
                          .logoPictureObject = QStringLiteral("PicLogo"),
                          .logoSection = QStringLiteral("Section6"),
                          .maximized = true})
{
}
