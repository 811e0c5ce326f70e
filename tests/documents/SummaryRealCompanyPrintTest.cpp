// The invoice, receipt and purchase-order summaries of a month of a real
// company's business: forty documents of a customer with a long name, the
// orderer's long surname, amounts that add up to 99,999,999.99. Each list,
// grouped by customer or not, prints whole, keeps rows with its totals and
// breaks names only at their blanks.
#include "DocumentTestSupport.h"
#include "RealCompany.h"
#include "WholePrint.h"

#include "core/globals/sysGlobal.h"
#include "core/printing/PeriodSummaryWindow.h"
#include "documents/printing/frmInvoiceSummary.h"
#include "documents/printing/frmPurchseOrderSummary.h"
#include "documents/printing/frmReceiptSummary.h"
#include "platform/ado/Connection.h"
#include "platform/reports/Report.h"

#include <functional>

using namespace doctest;

namespace {

using realcompany::FortyLines;

const QString kPartnership = QStringLiteral("ห้างหุ้นส่วนจำกัด ศรีสวัสดิ์วงศ์ไพบูลย์การค้าและขนส่ง");

struct Summary {
    const char* what;
    std::function<PeriodSummaryWindow&()> open;
    bool grouped;  // by customer
    const char* insert;  // one document: number, date, name, grand total, VAT, net total (and orderer)
};

const char* const kInvoice =
    "INSERT INTO Invoice (InvoiceNo, InvoiceDate, InvoiceName, InvoiceGrandTotal, InvoiceVAT, InvoiceNetTotal, "
    "InvoiceSale, Type) VALUES (?, ?, ?, ?, ?, ?, '0.00', 'สินค้า')";
const char* const kReceipt =
    "INSERT INTO Receipt (ReceiptNo, ReceiptDate, ReceiptName, ReceiptGrandTotal, ReceiptVAT, ReceiptNetTotal, "
    "ReceiptSale, InvoiceNo, Type) VALUES (?, ?, ?, ?, ?, ?, '0.00', 'IV6712-00001', 'สินค้า')";
const char* const kOrder =
    "INSERT INTO PurchaseOrder (PurchaseOrderNo, PurchaseOrderDate, PurchaseOrderName, PurchaseOrderGrandTotal, "
    "PurchaseOrderVAT, PurchaseOrderNetTotal, PurchaseOrderSale, PurchaseOrderContactName) "
    "VALUES (?, ?, ?, ?, ?, ?, '0.00', ?)";

const Summary kSummaries[] = {
    {"invoices by customer", [] () -> PeriodSummaryWindow& { return forms::New<frmInvoiceSummary>(); }, true, kInvoice},
    {"invoices", [] () -> PeriodSummaryWindow& { return forms::New<frmInvoiceSummary>(); }, false, kInvoice},
    {"receipts by customer", [] () -> PeriodSummaryWindow& { return forms::New<frmReceiptSummary>(); }, true, kReceipt},
    {"receipts", [] () -> PeriodSummaryWindow& { return forms::New<frmReceiptSummary>(); }, false, kReceipt},
    {"purchase orders", [] () -> PeriodSummaryWindow& { return forms::New<frmPurchseOrderSummary>(); }, false, kOrder},
};

class SummaryRealCompanyPrint : public DocumentFixture {
protected:
    void prepare() override
    {
        for (const char* table : {"Invoice", "Receipt", "PurchaseOrder"})
            gConnection->Execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table)));
        // Half of them for the customer, half for a partnership as long.
        for (const char* insert : {kInvoice, kReceipt, kOrder}) {
            for (int i = 0; i < FortyLines::count; ++i) {
                std::vector<vb::Variant> values{QStringLiteral("DC6712-%1").arg(i + 1, 5, 10, QLatin1Char('0')),
                                                QStringLiteral("%1/12/2567").arg(i % 28 + 1, 2, 10, QLatin1Char('0')),
                                                i % 2 ? kPartnership : realcompany::kCustomer,
                                                FortyLines::amountOf(i), FortyLines::vatOf(i), netOf(i)};
                if (insert == kOrder)
                    values.emplace_back(realcompany::kContact);
                gConnection->Execute(QString::fromUtf8(insert), values);
            }
        }
    }

    // An amount and its VAT: 2,500,000.00, the last 2,499,999.99.
    static QString netOf(int i)
    {
        return i == FortyLines::count - 1 ? QStringLiteral("2,499,999.99") : QStringLiteral("2,500,000.00");
    }
};

TEST_F(SummaryRealCompanyPrint, AMonthOfFortyDocumentsPrintsWholeOnPagesThatEachKeepARow)
{
    for (const Summary& s : kSummaries) {
        SCOPED_TRACE(s.what);
        PeriodSummaryWindow& w = s.open();
        show(w);
        w.ChkGrpByCust.setValue(s.grouped ? 1 : 0);
        w.CboMonth.setListIndex(12);
        w.CboYear.setText(QStringLiteral("2567"));
        w.cmdPrint.Click();
        ASSERT_NE(w.currentReport(), nullptr);
        reports::Report& report = *w.currentReport();
        EXPECT_TRUE(report.missingFields().isEmpty()) << report.missingFields().join(u' ').toStdString();
        wholeprint::expectPrintsWhole(report, {realcompany::kCustomer, kPartnership, realcompany::kContact});
        QStringList rows;
        for (int i = 1; i <= FortyLines::count; ++i)
            rows << QStringLiteral("DC6712-%1").arg(i, 5, 10, QLatin1Char('0'));
        wholeprint::expectEveryPageKeepsARow(report, rows);
        wholeprint::expectOnceOnTheLastPage(report, {FortyLines::total(), FortyLines::netTotal()});
        forget();
    }
}

}  // namespace
