#include "documents/printing/frmReceiptSummary.h"

frmReceiptSummary::frmReceiptSummary()
    : PeriodSummaryWindow(
          {.windowName = QStringLiteral("frmReceiptSummary"),
           .caption = QStringLiteral("รายงานสรุปรายการใบเสร็จ"),
           .clientHeight = 8880,
           .frame1Height = 1815,
           .frame2Place = {3720, 960, 5175, 700},
           .printButtonLeft = 0,
           .viewerTop = 1920,
           .selectFrom = QStringLiteral("SELECT ReceiptID, ReceiptName, ReceiptDate, ReceiptNo, ReceiptNetTotal, "
                                        "ReceiptVAT, ReceiptGrandTotal, ReceiptSale, InvoiceNo FROM Receipt"),
           .dateColumn = QStringLiteral("ReceiptDate"),
           .nameColumn = QStringLiteral("ReceiptName"),
           .nameTable = QStringLiteral("Receipt"),
           .orders = {{SummaryOrder::ByDocument, {280, 280, 1335, 300},
                       QStringLiteral("ReceiptNo, right(ReceiptDate, 4), mid(ReceiptDate, 4, 2), "
                                      "left(ReceiptDate, 2)")},
                      {SummaryOrder::ByDate, {1800, 280, 1335, 300},
                       QStringLiteral("right(ReceiptDate, 4), mid(ReceiptDate, 4, 2), left(ReceiptDate, 2), "
                                      "ReceiptNo")},
                      // Kept in its place on the frame, hidden: receipts sort by their own number.
                      {SummaryOrder::ByReceipt, {4680, 280, 400, 300}, QString(), false}},
           .fields = {{QStringLiteral("ReceiptID"), SummaryValue::Text, 50},
                      {QStringLiteral("ReceiptName"), SummaryValue::Text, 150},
                      {QStringLiteral("ReceiptDate"), SummaryValue::Text, 50},
                      {QStringLiteral("ReceiptNo"), SummaryValue::Text, 100},
                      {QStringLiteral("ReceiptNetTotal"), SummaryValue::Money},
                      {QStringLiteral("ReceiptVAT"), SummaryValue::Money},
                      {QStringLiteral("ReceiptGrandTotal"), SummaryValue::Money},
                      {QStringLiteral("ReceiptSale"), SummaryValue::Money},
                      {QStringLiteral("InvoiceNo"), SummaryValue::AsStored, 50}},
           .groupedLayout = QStringLiteral("cRptReceiptSummary.rpt"),
           .listLayout = QStringLiteral("cRptReceiptSummaryList.rpt"),
           .customerObject = QStringLiteral("CustomerText")})
{
}
