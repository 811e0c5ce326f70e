/*
 * Describes a monthly report over four tax-form tables as data: the constructor hands one settings
 * object to PeriodSummaryWindow and has no body of its own. Each source pairs a form's display
 * name with an aggregate query from sumsOf, which gives differently named table columns the same
 * aliases. Those aliases are what the field list names, so a query and the fields have to change
 * together.
 */
#include "withholding/summary/frmPrintPaseSummary.h"

namespace {

// The sums of a form's returns; the month and year follow as parameters.
QString sumsOf(const char* income, const char* tax, const char* surcharge, const char* total, const char* table)
{
    // The names become SQL text, not bound values, so pass only fixed identifiers. For PND3 this
    // gives Sum(INcome_total) as pay and Sum(vat_total) as harkvi. With no GROUP BY, the query
    // yields one row even when nothing matches: total is then 0 and the sums are NULL.
    return QStringLiteral("SELECT count(*) as total , Sum(%1) as pay,Sum(%2) as harkvi,sum(%3) as other,"
                          "sum(%4) as amount  from %5")
        .arg(QLatin1String(income), QLatin1String(tax), QLatin1String(surcharge), QLatin1String(total),
             QLatin1String(table));
}

}  // namespace

// Designated initializers must keep the order in which the settings type declares its members.
// Some sizes appear twice and must agree: 855 is both frame1Height and Frame1's height, and
// CRViewer1 starts at viewerTop, 960, and is 7005 high, which ends it at clientHeight, 7965.
frmPrintPaseSummary::frmPrintPaseSummary()
    : PeriodSummaryWindow(
          {.windowName = QStringLiteral("frmPrintPaseSummary"),
           .caption = QStringLiteral("รายงานสรุปเงินนำส่งภาษีรายเดือน"),
           .clientHeight = 7965,
           .frame1Height = 855,
           .viewerTop = 960,
           .selectFrom = QString(),
           .dateColumn = QString(),
           .nameColumn = QString(),
           .nameTable = QString(),
           .orders = {},
           .fields = {{QStringLiteral("id"), SummaryValue::RowNumber},
                      {QStringLiteral("paseType"), SummaryValue::SourceName, 50},
                      {QStringLiteral("pay"), SummaryValue::Money},
                      {QStringLiteral("harkvi"), SummaryValue::Money},
                      {QStringLiteral("other"), SummaryValue::Money},
                      {QStringLiteral("amount"), SummaryValue::AmountOrNull}},
           .groupedLayout = QString(),
           .listLayout = QStringLiteral("cRptPaseSummary.rpt"),
           .periodObject = QString(),
           .periodPickOnly = true,
           .monthColumn = QStringLiteral("pnd_month"),
           .yearColumn = QStringLiteral("pnd_year"),
           .monthLabel = QStringLiteral("ข้อมูลสุรปของเดือน "),
           .sources = {{QStringLiteral("ภ.ง.ด.1"), sumsOf("gamount2", "gamount3", "other_money", "Grand_total", "PND1")},
                       {QStringLiteral("ภ.ง.ด.2"), sumsOf("gamount2", "gamount3", "other_money", "Grand_total", "PND2")},
                       {QStringLiteral("ภ.ง.ด.3"),
                        sumsOf("INcome_total", "vat_total", "money_other", "vat_other_total", "PND3")},
                       {QStringLiteral("ภ.ง.ด.53"),
                        sumsOf("INcome_total", "vat_total", "money_other", "vat_other_total", "PND53")}},
           .sourceLabel = QStringLiteral("แบบภาษี"),
           .allMonthsEntry = false,
           .monthObject = QStringLiteral("MonthText"),
           .yearObject = QStringLiteral("YearText"),
           .clientWidth = 11790,
           // The labels end where their lists begin.
           .places = {{QStringLiteral("Frame1"), {120, 0, 11575, 855}},
                      {QStringLiteral("Label4"), {360, 360, 825, 225}},
                      {QStringLiteral("CboPaseType"), {1200, 315, 1455, 315}},
                      {QStringLiteral("Label1"), {2880, 360, 1425, 225}},
                      {QStringLiteral("CboMonth"), {4320, 320, 1500, 315}},
                      {QStringLiteral("Label2"), {6000, 360, 225, 225}},
                      {QStringLiteral("CboYear"), {6240, 320, 1020, 315}},
                      {QStringLiteral("Picture1"), {9720, 240, 1575, 375}},
                      {QStringLiteral("cmdPrint"), {0, 0, 1455, 375}},
                      {QStringLiteral("CRViewer1"), {120, 960, 11565, 7005}}}})
{
}
