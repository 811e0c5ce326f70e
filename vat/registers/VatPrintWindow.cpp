/*
 * Adapts the shared print preview to a register's report. The constructor tells the base class
 * which layout objects to use, setOwnTexts() registers a hook that hides the page totals on a
 * one-page report, and formatLogoSection() writes the tax month's name.
 */
#include "vat/registers/VatPrintWindow.h"

#include "core/text/ThaiDate.h"
#include "platform/reports/Report.h"
#include "platform/vb/Convert.h"

VatPrintWindow::VatPrintWindow(const QString& windowName, const QString& caption, const QString& layoutFile,
                               const QString& monthField)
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
                          .maximized = true}),
      m_monthField(monthField)
{
}

void VatPrintWindow::setOwnTexts(reports::Report& report, const std::optional<CompanyPrintTexts>&)
{
    report.setFormatHook(QStringLiteral("PageTotals"), [](reports::Report& r) {
        // The last page with none before it: the register's totals say it all.
        const bool onePage = r.isLastPage() && r.pagesReady() == 0;
        // Setting false as well as true lets objects hidden on one run come back on a longer one.
        for (const char* object : {"PageTotalLine", "PageTotalCaption", "PageValueTotal", "PageVatTotal"})
            r.setSuppress(QString::fromLatin1(object), onePage);
    });
}

void VatPrintWindow::formatLogoSection(reports::Report& report)
{
    // "1" to "12"; anything else prints as it stands.
    const QString month = vb::TextOf(report.fieldValue(m_monthField)).trimmed();
    bool number = false;
    const int m = month.toInt(&number);
    // The month is padded to two digits for the lookup, "3" becoming "03". Text that is no number,
    // or a number without a name, leaves the name empty, and the field's own text prints.
    const QString name = number ? GetThaiMonthName(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'))) : QString();
    report.SetText(QStringLiteral("TextTaxMonth"), name.isEmpty() ? month : name);
}
