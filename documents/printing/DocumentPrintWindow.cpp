#include "documents/printing/DocumentPrintWindow.h"

#include "platform/reports/Report.h"
#include "platform/vb/Convert.h"

DocumentPrintWindow::DocumentPrintWindow(PrintPreviewMembers members) : PrintPreviewWindow(std::move(members)) {}

void DocumentPrintWindow::formatLogoSection(reports::Report& report)
{
    const QString title = vb::TextOf(report.fieldValue(QStringLiteral("Header")));
    const qsizetype parts = title.indexOf(QStringLiteral("::"));
    report.SetText(QStringLiteral("txtTitleEnglish"), parts < 0 ? title : title.left(parts).trimmed());
    report.SetText(QStringLiteral("txtTitleThai"), parts < 0 ? QString() : title.mid(parts + 2).trimmed());
    const QString copy = vb::TextOf(report.fieldValue(QStringLiteral("copy")));
    QString caption;
    if (copy == QLatin1String("1"))
        caption = QStringLiteral("ต้นฉบับ / ORIGINAL");
    else if (copy == QLatin1String("2") || copy == QLatin1String("3"))
        caption = QStringLiteral("สำเนา / COPY");
    report.SetText(QStringLiteral("txtCopyCaption"), caption);
}
