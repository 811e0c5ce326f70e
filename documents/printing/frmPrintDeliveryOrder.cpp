#include "documents/printing/frmPrintDeliveryOrder.h"

frmPrintDeliveryOrder::frmPrintDeliveryOrder()
    : DocumentPrintWindow({.windowName = QStringLiteral("frmPrintDeliveryOrder"),
                           .caption = QStringLiteral("พิมพ์ใบส่งของ"),
                           .layoutFile = QStringLiteral("ReportDeliveryOrder.rpt"),
                           .companyNameObjects = {QStringLiteral("txtCompanyName")}})
{
}
