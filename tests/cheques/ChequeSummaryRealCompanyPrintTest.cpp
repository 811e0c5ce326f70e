// The cheque summary of a month of a real company's payments: forty
// cheques to payees with long names, drawn on a bank named with its
// branch, amounts up to the largest. Every page prints whole, keeps rows
// with the total and breaks names only at their blanks.
#include "ChequeWindowTestSupport.h"
#include "RealCompany.h"
#include "WholePrint.h"

#include "cheques/windows/frmPrintChequeSummary.h"
#include "platform/reports/Report.h"

namespace {

using realcompany::FortyLines;

const QString kBank = QStringLiteral("ธนาคารกรุงศรีอยุธยา จำกัด (มหาชน) สาขานิคมอุตสาหกรรมนวนคร");

struct ChequeSummaryRealCompanyPrint : chequewindows::ChequeWindowFixture {
    void setUpOn(TestEngine engine) override
    {
        ChequeWindowFixture::setUpOn(engine);
        storeTemplate(QStringLiteral("0001"), kBank);
        for (int i = 0; i < FortyLines::count; ++i)
            storeCheque(QStringLiteral("%1").arg(i + 1, 4, 10, QLatin1Char('0')),
                        QStringLiteral("%1/12/2567").arg(i % 28 + 1, 2, 10, QLatin1Char('0')),
                        i % 2 ? realcompany::kContact : realcompany::kCustomer, FortyLines::amountOf(i),
                        QStringLiteral("0001"), QStringLiteral("CH%1").arg(i + 1, 6, 10, QLatin1Char('0')));
    }
};

TEST_F(ChequeSummaryRealCompanyPrint, AMonthOfFortyChequesPrintsWhole)
{
    frmPrintChequeSummary& w = window<frmPrintChequeSummary>();
    w.CboMonth.setListIndex(12);
    w.CboYear.setText(QStringLiteral("2567"));
    w.cmdPrint.Click();
    ASSERT_NE(w.currentReport(), nullptr);
    reports::Report& report = *w.currentReport();
    wholeprint::expectPrintsWhole(report, {kBank, realcompany::kCustomer, realcompany::kContact});
    QStringList numbers;
    for (int i = 1; i <= FortyLines::count; ++i)
        numbers << QStringLiteral("CH%1").arg(i, 6, 10, QLatin1Char('0'));
    wholeprint::expectEveryPageKeepsARow(report, numbers);
    wholeprint::expectOnceOnTheLastPage(report, {FortyLines::total()});
}

}  // namespace
