#include "documents/printing/frmInvoiceSummary.h"

frmInvoiceSummary::frmInvoiceSummary()
    : PeriodSummaryWindow(
          {.windowName = QStringLiteral("frmInvoiceSummary"),
           .caption = QStringLiteral("รายงานสรุปรายการใบแจ้งหนี้"),
           .selectFrom = QStringLiteral(
               "SELECT Invoice.InvoiceID, Invoice.InvoiceName, Invoice.InvoiceDate, Invoice.InvoiceNo, "
               "Invoice.InvoiceNetTotal, Invoice.InvoiceVAT, Invoice.InvoiceGrandTotal, Invoice.InvoiceSale, "
               "Receipt.ReceiptNo FROM Invoice LEFT OUTER JOIN Receipt ON Invoice.InvoiceNo = Receipt.InvoiceNo"),
           .dateColumn = QStringLiteral("InvoiceDate"),
           .nameColumn = QStringLiteral("InvoiceName"),
           .nameTable = QStringLiteral("Invoice"),
           .orders = {{SummaryOrder::ByDocument, {280, 280, 1335, 300},
                       QStringLiteral("Invoice.InvoiceNo, right(InvoiceDate, 4), mid(InvoiceDate, 4, 2), "
                                      "left(InvoiceDate, 2), Receipt.ReceiptNo")},
                      {SummaryOrder::ByReceipt, {1700, 280, 1395, 300},
                       QStringLiteral("Receipt.ReceiptNo, right(InvoiceDate, 4), mid(InvoiceDate, 4, 2), "
                                      "left(InvoiceDate, 2), Invoice.InvoiceNo")},
                      {SummaryOrder::ByDate, {3200, 280, 1335, 300},
                       QStringLiteral("right(InvoiceDate, 4), mid(InvoiceDate, 4, 2), left(InvoiceDate, 2), "
                                      "Invoice.InvoiceNo, Receipt.ReceiptNo")}},
           .fields = {{QStringLiteral("InvoiceID"), SummaryValue::Text, 50},
                      {QStringLiteral("InvoiceName"), SummaryValue::Text, 150},
                      {QStringLiteral("InvoiceDate"), SummaryValue::Text, 50},
                      {QStringLiteral("InvoiceNo"), SummaryValue::Text, 100},
                      {QStringLiteral("InvoiceNetTotal"), SummaryValue::Money},
                      {QStringLiteral("InvoiceVAT"), SummaryValue::Money},
                      {QStringLiteral("InvoiceGrandTotal"), SummaryValue::Money},
                      {QStringLiteral("InvoiceSale"), SummaryValue::Money},
                      {QStringLiteral("ReceiptNo"), SummaryValue::Text, 100}},
           .groupedLayout = QStringLiteral("cRptInvoiceSummary.rpt"),
           .listLayout = QStringLiteral("cRptInvoiceSummaryList.rpt"),
           .blankWhenZero = {QStringLiteral("ReceiptNo")}})
{
}
