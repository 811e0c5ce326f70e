#include "documents/printing/frmPrintPurchaseOrder.h"

#include "documents/printdata/CopyCaption.h"
#include "documents/printdata/ItemRows.h"
#include "platform/reports/Report.h"
#include "platform/vb/Convert.h"

frmPrintPurchaseOrder::frmPrintPurchaseOrder()
    : PrintPreviewWindow({.windowName = QStringLiteral("frmPrintPurchaseOrder"),
                          .caption = QStringLiteral("พิมพ์ใบสั่งซื้อสินค้า"),
                          .layoutFile = QStringLiteral("ReportPurchaseOrder.rpt"),
                          .companyNameObjects = {QStringLiteral("TextCompanyName")},
                          .addressObject = QStringLiteral("TextCompanyAddress"),
                          .telephoneObject = QStringLiteral("TextCompanyPhone"),
                          .branchObject = QStringLiteral("TextCompanyBranch"),
                          .logoFileObject = QStringLiteral("TextLogoFile"),
                          .logoPictureObject = QStringLiteral("PictureLogo"),
                          .maximized = true})
{
}

void frmPrintPurchaseOrder::setOwnTexts(reports::Report& report, const std::optional<CompanyPrintTexts>&)
{
    ShowItemRows(report);
}

void frmPrintPurchaseOrder::formatLogoSection(reports::Report& report)
{
    report.SetText(QStringLiteral("TextCopyCaption"),
                   CopyCaption(vb::TextOf(report.fieldValue(QStringLiteral("Copy")))));
}
