/*
 * Describes the cheque summary report to PeriodSummaryWindow: the statement, its join and order,
 * the report fields and the layout. The constructor does nothing beyond passing this description
 * to the base.
 */
#include "cheques/windows/frmPrintChequeSummary.h"

// The date is text, so it is sorted by its pieces: year from the right, month from the middle, day
// from the left. "05/01/2567" gives 2567, 01, 05 and so follows "31/12/2566"; this relies on dates
// padded to two digits. A field's last text is the column it is filled from, and chequeNo, which
// has none, bears the alias used in the statement.
frmPrintChequeSummary::frmPrintChequeSummary()
    : PeriodSummaryWindow(
          {.windowName = QStringLiteral("frmPrintChequeSummary"),
           .caption = QStringLiteral("รายงานสรุปรายการพิมพ์เช็ค"),
           .frame1Height = 1095,
           .viewerTop = 1200,
           .selectFrom = QStringLiteral("SELECT ChequeID, ChequeDate, BankName, ChequePay, ChequeAmount , "
                                        "ChequeNumber as chequeNo  from Cheque p1, Bank p2 "),
           .joinCondition = QStringLiteral("p1.ChequeBank = p2.BankID"),
           .dateColumn = QStringLiteral("chequeDate"),
           .nameColumn = QString(),
           .nameTable = QString(),
           .orders = {{SummaryOrder::ByDate, {0, 0, 0, 0},
                       QStringLiteral("right(chequeDate,4) asc,mid(chequeDate,4,2) asc,left(chequeDate,2)  asc")}},
           .fields = {{QStringLiteral("id"), SummaryValue::Text, 50, QStringLiteral("ChequeID")},
                      {QStringLiteral("chequeDate"), SummaryValue::Text, 50, QStringLiteral("ChequeDate")},
                      {QStringLiteral("Bank"), SummaryValue::Text, 100, QStringLiteral("BankName")},
                      // As long as the payee it is copied from.
                      {QStringLiteral("Name"), SummaryValue::Text, 255, QStringLiteral("ChequePay")},
                      {QStringLiteral("amount"), SummaryValue::Money, 0, QStringLiteral("ChequeAmount")},
                      {QStringLiteral("chequeNo"), SummaryValue::AsStored, 50}},
           .groupedLayout = QString(),
           .listLayout = QStringLiteral("cRptChequeSummary.rpt"),
           .picture1Left = 5400,
           .periodPickOnly = true})
{
}
