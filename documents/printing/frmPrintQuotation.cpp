#include "documents/printing/frmPrintQuotation.h"

frmPrintQuotation::frmPrintQuotation()
    : PrintPreviewWindow({.windowName = QStringLiteral("frmPrintQuotation"),
                          .caption = QStringLiteral("พิมพ์ใบเสนอราคา"),
                          .layoutFile = QStringLiteral("ReportQuotation.rpt"),
                          .companyNameObjects = {QStringLiteral("TextCompanyName")},
                          .addressObject = QStringLiteral("TextCompanyAddress"),
                          .telephoneObject = QStringLiteral("TextCompanyPhone"),
                          .branchObject = QStringLiteral("TextCompanyBranch"),
                          .logoFileObject = QStringLiteral("TextLogoFile"),
                          .logoPictureObject = QStringLiteral("PictureLogo"),
                          .maximized = true})
{
}
