#include "documents/printing/frmPrintReceipt.h"

frmPrintReceipt::frmPrintReceipt()
    : DocumentPrintWindow({.windowName = QStringLiteral("frmPrintReceipt"),
                           .caption = QStringLiteral("พิมพ์ใบเสร็จรับเงิน"),
                           .layoutFile = QStringLiteral("ReportReceipt.rpt"),
                           .companyNameObjects = {QStringLiteral("txtCompanyName")}})
{
}
