#include "documents/printing/frmPrintInvoice.h"

frmPrintInvoice::frmPrintInvoice()
    : DocumentPrintWindow({.windowName = QStringLiteral("frmPrintInvoice"),
                           .caption = QStringLiteral("พิมพ์ใบแจ้งหนี้"),
                           .layoutFile = QStringLiteral("ReportInvoice.rpt"),
                           .companyNameObjects = {QStringLiteral("txtCompanyName"), QStringLiteral("txtCompanyName2")}})
{
}
