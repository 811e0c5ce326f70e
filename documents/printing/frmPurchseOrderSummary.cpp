#include "documents/printing/frmPurchseOrderSummary.h"

frmPurchseOrderSummary::frmPurchseOrderSummary()
    : PeriodSummaryWindow(
          {.windowName = QStringLiteral("frmPurchseOrderSummary"),
           .caption = QStringLiteral("รายงานสรุปรายการใบสั่งซื้อ"),
           .clientHeight = 7305,
           .frame1Height = 1095,
           .printButtonLeft = 0,
           .viewerTop = 1110,
           .selectFrom = QStringLiteral(
               "SELECT PurchaseOrderID, PurchaseOrderName, PurchaseOrderDate, PurchaseOrderNo, "
               "PurchaseOrderNetTotal, PurchaseOrderVAT, PurchaseOrderGrandTotal, PurchaseOrderSale, "
               "PurchaseOrderContactName FROM PurchaseOrder"),
           .dateColumn = QStringLiteral("PurchaseOrderDate"),
           .nameColumn = QStringLiteral("PurchaseOrderName"),
           .nameTable = QStringLiteral("PurchaseOrder"),
           .orders = {{SummaryOrder::ByDate, {280, 280, 1335, 300},
                       QStringLiteral("right(PurchaseOrderDate, 4), mid(PurchaseOrderDate, 4, 2), "
                                      "left(PurchaseOrderDate, 2), PurchaseOrderNo")}},
           .fields = {{QStringLiteral("PurchaseOrderID"), SummaryValue::Text, 50},
                      {QStringLiteral("PurchaseOrderName"), SummaryValue::Text, 150},
                      {QStringLiteral("PurchaseOrderDate"), SummaryValue::Text, 50},
                      {QStringLiteral("PurchaseOrderNo"), SummaryValue::Text, 100},
                      {QStringLiteral("PurchaseOrderNetTotal"), SummaryValue::Money},
                      {QStringLiteral("PurchaseOrderVAT"), SummaryValue::Money},
                      {QStringLiteral("PurchaseOrderGrandTotal"), SummaryValue::Money},
                      {QStringLiteral("PurchaseOrderSale"), SummaryValue::Money},
                      {QStringLiteral("PurchaseOrderContactName"), SummaryValue::Text, 100}},
           .groupedLayout = QString(),  // one layout: no split by supplier
           .listLayout = QStringLiteral("cRptPurchaseOrderSummary.rpt"),
           .nameLabel = QStringLiteral("ผู้ขาย"),
           .picture1Left = 9840})
{
}
