/*
 * Describes the monthly SPS110 contribution summary as data for PeriodSummaryWindow: the query
 * pieces, the fields of the report and the layout to print. The code here has no steps of its own
 * beyond passing this description to the base constructor.
 */
#include "socialsecurity/window/frmPrintSPSSummary.h"

// Field sources must match the select's aliases: somtob reads the column named other. Grouping is
// on sps_month alone, so rows of two years would add up in one month unless sps_year is filtered.
// The int() in the order puts month 2 before 10 even where months are stored as text.
frmPrintSPSSummary::frmPrintSPSSummary()
    : PeriodSummaryWindow(
          {.windowName = QStringLiteral("frmPrintSPSSummary"),
           .caption = QStringLiteral("รายงานสรุปเงินนำส่งประกันสังคมรายเดือน"),
           .clientHeight = 7965,
           .frame1Height = 855,
           .viewerTop = 960,
           .selectFrom = QStringLiteral("SELECT sps_month , count(*) as total  , Sum(salary_total) as pay,"
                                        "Sum(employee_total) as harkvi,sum(company_total) as other,"
                                        "sum(Grand_total) as amount  from SPS110 "),
           .dateColumn = QString(),
           .nameColumn = QString(),
           .nameTable = QString(),
           .orders = {},
           .fields = {{QStringLiteral("id"), SummaryValue::RowNumber},
                      {QStringLiteral("month"), SummaryValue::MonthName, 50, QStringLiteral("sps_month")},
                      {QStringLiteral("pay"), SummaryValue::Money},
                      {QStringLiteral("harkvi"), SummaryValue::Money},
                      {QStringLiteral("somtob"), SummaryValue::Money, 0, QStringLiteral("other")},
                      {QStringLiteral("amount"), SummaryValue::AmountOrNull}},
           .groupedLayout = QString(),
           .listLayout = QStringLiteral("cRptSPSSummary.rpt"),
           .picture1Left = 9600,
           .periodPickOnly = true,
           .monthColumn = QStringLiteral("sps_month"),
           .yearColumn = QStringLiteral("sps_year"),
           .groupAndOrder = QStringLiteral("Group by sps_month order by int(sps_month)"),
           .monthLabel = QStringLiteral("ข้อมูลสุรปของเดือน ")})
{
}
