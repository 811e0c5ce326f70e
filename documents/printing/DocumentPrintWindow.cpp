#include "documents/printing/DocumentPrintWindow.h"

#include "documents/printdata/CopyCaption.h"
#include "documents/printdata/ItemRows.h"
#include "platform/reports/Report.h"
#include "platform/vb/Convert.h"

DocumentPrintWindow::DocumentPrintWindow(PrintPreviewMembers members) : PrintPreviewWindow(std::move(members)) {}

void DocumentPrintWindow::setOwnTexts(reports::Report& report, const std::optional<CompanyPrintTexts>&)
{
    ShowItemRows(report);
}

void DocumentPrintWindow::formatLogoSection(reports::Report& report)
{
    const QString title = vb::TextOf(report.fieldValue(QStringLiteral("Header")));
    const qsizetype parts = title.indexOf(QStringLiteral("::"));
    report.SetText(QStringLiteral("txtTitleEnglish"), parts < 0 ? title : title.left(parts).trimmed());
    report.SetText(QStringLiteral("txtTitleThai"), parts < 0 ? QString() : title.mid(parts + 2).trimmed());
    report.SetText(QStringLiteral("txtCopyCaption"),
                   CopyCaption(vb::TextOf(report.fieldValue(QStringLiteral("copy")))));
}
