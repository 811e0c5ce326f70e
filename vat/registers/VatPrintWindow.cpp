#include "vat/registers/VatPrintWindow.h"

#include "platform/reports/Report.h"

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

void VatPrintWindow::setOwnTexts(reports::Report& report, const std::optional<CompanyPrintTexts>&)
{
    report.setFormatHook(QStringLiteral("PageTotals"), [](reports::Report& r) {
        // The last page with none before it: the register's totals say it all.
        const bool onePage = r.isLastPage() && r.pagesReady() == 0;
        for (const char* object : {"PageTotalLine", "PageTotalCaption", "PageValueTotal", "PageVatTotal"})
            r.setSuppress(QString::fromLatin1(object), onePage);
    });
}
