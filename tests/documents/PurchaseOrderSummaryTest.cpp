// The purchase-order summary: its query (period, supplier, order), the
// supplier list, the amounts and names it carries, the report it shows,
// how it looks and how the menu opens it.
#include "DocumentTestSupport.h"

#include "MenuOpenerCheck.h"
#include "PictureCheck.h"
#include "core/globals/sysGlobal.h"
#include "documents/DocumentWindows.h"
#include "documents/printing/frmPurchseOrderSummary.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/reports/Report.h"
#include "platform/vb/Convert.h"

#include <QRegularExpression>

using namespace doctest;

namespace {

// The letter sorts before the บ of the other Thai suppliers, and the length shows whether a name
// is cut on its way from the table to the list or the rows.
const QString kLongSupplier = QString(150, QChar(0x0E01));  // a name of 150 Thai letters

// Ten orders spread over the years 2565 to 2567 serve the tests here, which compare whole result
// lists. A changed or added order therefore shifts the expected values in several tests at once.
struct PurchaseOrderSummary : EngineDocumentFixture {
    void prepare() override
    {
        gConnection->Execute(QStringLiteral("DELETE FROM PurchaseOrder"));
        // No, date, supplier (nullptr: Null), net total, VAT, grand total, discount, orderer.
        order("PO002", "05/03/2566", "บริษัท ก", "1,070.00", "70.00", "1,000.00", "", "สมหญิง");
        // Stored after PO002 though of the same day, so number order can be told from the order of
        // storing.
        order("PO001", "05/03/2566", "O'Neil Co", "535.00", "35.00", "500.00", "0.00", nullptr);
        order("PO003", "01/03/2566", nullptr, "107.00", "7.00", "100.00", nullptr, "สมชาย");
        order("PO004", "20/04/2566", "บริษัท ก", "214.00", "14.00", "200.00", "10.00", "สมหญิง");
        order("PO005", "10/03/2567", "บริษัท ข", "10.70", "0.70", "10.00", "0.00", "สมหญิง");
        order("PO006", "15/03/2566", " ", "1.07", "0.07", "1.00", "0.00", "สมหญิง");
        order("PO007", "16/03/2566", "", "2.14", "0.14", "2.00", "0.00", "สมหญิง");
        order("PO008", "17/03/2565", "", "3.21", "0.21", "3.00", "0.00", "สมหญิง");
        order("PO010", "18/03/2565", "   ", "4.28", "0.28", "4.00", "0.00", "สมหญิง");
        order("PO009", "18/05/2566", qPrintable(kLongSupplier), "", nullptr, "0.00", "0.00", "สมหญิง");
    }

    static void order(const char* no, const char* date, const char* name, const char* net, const char* vat,
                      const char* grand, const char* sale, const char* orderer)
    {
        // nullptr becomes a database Null and "" an empty text. The query has to deal with both,
        // so they must stay apart here.
        const auto text = [](const char* value) {
            return value ? vb::Variant(QString::fromUtf8(value)) : vb::Variant(vb::Null);
        };
        // The values are bound, not pasted into the statement, so the apostrophe of O'Neil Co
        // needs no doubling.
        gConnection->Execute(
            QStringLiteral("INSERT INTO PurchaseOrder (PurchaseOrderNo, PurchaseOrderDate, PurchaseOrderName, "
                           "PurchaseOrderNetTotal, PurchaseOrderVAT, PurchaseOrderGrandTotal, PurchaseOrderSale, "
                           "PurchaseOrderContactName) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {text(no), text(date), text(name), text(net), text(vat), text(grand), text(sale), text(orderer)});
    }

    // "first|second|..." of each row; Null as "<null>".
    static QStringList rows(ado::Recordset& rs, const QStringList& fields)
    {
        QStringList out;
        // In ADO a MoveFirst on an empty recordset is an error; the year without orders comes this
        // way.
        if (rs.RecordCount() == 0)
            return out;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            QStringList row;
            for (const QString& field : fields) {
                const vb::Variant value = rs.Fields(field).Value();
                // Keeps a Null apart from "" and "0", so a Null that the query lets through shows
                // up in a comparison.
                row << (value.isNull() ? QStringLiteral("<null>") : vb::CStr(value));
            }
            out << row.join(QLatin1Char('|'));
        }
        return out;
    }
    static void pickSupplier(PeriodSummaryWindow& w, const QString& name)
    {
        // Item 0 stands for all suppliers and is skipped. Names are compared whole, so " " and "
        // " find different items. When none fits, the failure is recorded but the test goes on
        // with the choice as it was.
        for (int i = 1; i < w.CboCustomers.ListCount(); ++i)
            if (w.CboCustomers.List(i) == name) {
                w.CboCustomers.setListIndex(i);
                return;
            }
        ADD_FAILURE() << "no supplier " << name.toStdString();
    }
};

}  // namespace

TEST_P(PurchaseOrderSummary, TheQueryTakesMonthYearAndSupplierInDateAndNumberOrder)
{
    struct Case {
        const char* what;
        int month;             // index of CboMonth; -1 for a month typed
        const char* year;      // typed into CboYear
        const char* supplier;  // nullptr: all
        QStringList expected;  // PurchaseOrderNo
    };
    // Real dates decide the order: PO004 of 20/04 comes before PO009 of 18/05, while sorted as
    // text "18/05" would stand first. PO001 and PO002 share 05/03 and follow their numbers. Index
    // 3 is March, 4 April and 0 the whole year.
    const Case cases[] = {
        {"March: by day, one day by number", 3, "2566", nullptr, {"PO003", "PO001", "PO002", "PO006", "PO007"}},
        {"the whole year", 0, "2566", nullptr,
         {"PO003", "PO001", "PO002", "PO006", "PO007", "PO004", "PO009"}},
        {"a month typed: no month condition", -1, "2566", nullptr,
         {"PO003", "PO001", "PO002", "PO006", "PO007", "PO004", "PO009"}},
        {"another year typed", 0, "2567", nullptr, {"PO005"}},
        {"a year without orders", 0, "2570", nullptr, {}},
        {"one supplier of the year", 0, "2566", "บริษัท ก", {"PO002", "PO004"}},
        {"one supplier of a month", 4, "2566", "บริษัท ก", {"PO004"}},
        {"a name with an apostrophe", 0, "2566", "O'Neil Co", {"PO001"}},
        {"the blank item: Null, empty and one blank, of that year only", 0, "2566", " ",
         {"PO003", "PO006", "PO007"}},
        {"a name of blanks, listed as it is: its own rows and the names left out", 0, "2565", "   ",
         {"PO008", "PO010"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        frmPurchseOrderSummary& w = window<frmPurchseOrderSummary>();
        // The text typed is not a whole month name, and the window must then filter by the year
        // alone.
        if (c.month < 0)
            w.CboMonth.setText(QStringLiteral("มีนา"));
        else
            w.CboMonth.setListIndex(c.month);
        w.CboYear.setText(QString::fromUtf8(c.year));
        // Without a supplier the list is left alone, so such a case relies on a window that still
        // stands on the first item.
        if (c.supplier)
            pickSupplier(w, QString::fromUtf8(c.supplier));
        EXPECT_EQ(rows(*w.BuildSummaryRecordset(), {QStringLiteral("PurchaseOrderNo")}), c.expected);
    }
}

TEST_P(PurchaseOrderSummary, TheRowsCarryNamesAndAmountsWithNullAndEmptyAsZero)
{
    frmPurchseOrderSummary& w = window<frmPurchseOrderSummary>();
    // Month and supplier stay as the window opens with them; the seven rows expected are those of
    // the whole year, so neither may narrow the query.
    w.CboYear.setText(QStringLiteral("2566"));
    const std::shared_ptr<ado::Recordset> rs = w.BuildSummaryRecordset();
    // "1,070.00" reads 1070, while 0.07 keeps its decimals. PO009 has an empty net total and a
    // Null VAT, and both read 0. The empty name of PO007 stays empty; among the texts it is Null
    // that gives 0.
    EXPECT_EQ(rows(*rs, {QStringLiteral("PurchaseOrderNo"), QStringLiteral("PurchaseOrderName"),
                         QStringLiteral("PurchaseOrderDate"), QStringLiteral("PurchaseOrderContactName"),
                         QStringLiteral("PurchaseOrderGrandTotal"), QStringLiteral("PurchaseOrderSale"),
                         QStringLiteral("PurchaseOrderVAT"), QStringLiteral("PurchaseOrderNetTotal")}),
              (QStringList{"PO003|0|01/03/2566|สมชาย|100|0|7|107", "PO001|O'Neil Co|05/03/2566|0|500|0|35|535",
                           "PO002|บริษัท ก|05/03/2566|สมหญิง|1000|0|70|1070", "PO006| |15/03/2566|สมหญิง|1|0|0.07|1.07",
                           "PO007||16/03/2566|สมหญิง|2|0|0.14|2.14", "PO004|บริษัท ก|20/04/2566|สมหญิง|200|10|14|214",
                           QStringLiteral("PO009|%1|18/05/2566|สมหญิง|0|0|0|0").arg(kLongSupplier)}))
        << "a Null text reads 0, a Null or empty amount 0, the name whole";
}

TEST_P(PurchaseOrderSummary, TheSupplierListNamesEachOnceSortedWithNullAsOneBlank)
{
    frmPurchseOrderSummary& w = window<frmPurchseOrderSummary>();
    QStringList suppliers;
    for (int i = 0; i < w.CboCustomers.ListCount(); ++i)
        suppliers << w.CboCustomers.List(i);
    // Ten orders give six names: PO002 and PO004 share one, and PO003, PO006, PO007 and PO008 fall
    // into the single blank.
    EXPECT_EQ(suppliers, (QStringList{"เลือกทั้งหมด", " ", "   ", kLongSupplier, "บริษัท ก", "บริษัท ข", "O'Neil Co"}))
        << "in Thai order, Thai names before Latin ones";
    EXPECT_EQ(w.CboCustomers.ListIndex(), 0);

    // Without orders: the one item.
    gConnection->Execute(QStringLiteral("DELETE FROM PurchaseOrder"));
    // The first window filled its list before the rows were deleted, so a fresh one is needed.
    forget();
    frmPurchseOrderSummary& empty = window<frmPurchseOrderSummary>();
    EXPECT_EQ(empty.CboCustomers.ListCount(), 1);
}

TEST_P(PurchaseOrderSummary, AShowFillsTheOneReportWithPeriodAndPrintTime)
{
    frmPurchseOrderSummary& w = shownWindow<frmPurchseOrderSummary>();
    EXPECT_EQ(w.Caption(), QStringLiteral("รายงานสรุปรายการใบสั่งซื้อ"));
    EXPECT_EQ(w.Label3.Caption(), QStringLiteral("ผู้ขาย"));
    EXPECT_FALSE(w.ChkGrpByCust.Visible()) << "one layout: no split by supplier";
    EXPECT_FALSE(w.Frame2.Visible()) << "one order: no choice";
    EXPECT_EQ(w.currentReport(), nullptr);

    w.CboMonth.setListIndex(3);
    w.CboYear.setText(QStringLiteral("2566"));
    w.cmdPrint.Click();
    reports::Report* first = w.currentReport();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(QStringLiteral("PeriodText")), QStringLiteral("มีนาคม 2566"));
    // The year has to be of the Buddhist era, 25 and two digits; a year such as 2024 would fail.
    EXPECT_TRUE(first->text(QStringLiteral("PrintTimeText"))
                    .contains(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/25\\d\\d \\d\\d:\\d\\d:\\d\\d$"))))
        << first->text(QStringLiteral("PrintTimeText")).toStdString();
    EXPECT_EQ(first->pageCount(), 1);
    EXPECT_TRUE(first->missingFields().isEmpty()) << first->missingFields().join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(first->warnings().isEmpty()) << first->warnings().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(w.CRViewer1.zoomLevel(), 100);

    // The whole of a year without orders: a new report, its one page.
    w.CboMonth.setListIndex(0);
    w.CboYear.setText(QStringLiteral("2570"));
    w.cmdPrint.Click();
    // Asked anew, because the second print puts a new report in place; the pointer in first is not
    // used again.
    ASSERT_NE(w.currentReport(), nullptr);
    EXPECT_EQ(w.currentReport()->text(QStringLiteral("PeriodText")), QStringLiteral("มกราคม 2570 - ธันวาคม 2570"));
    EXPECT_EQ(w.currentReport()->pageCount(), 1);
}

TEST_P(PurchaseOrderSummary, ItLooksRightAndTheMenuOpensItOnce)
{
    frmPurchseOrderSummary& w = shownWindow<frmPurchseOrderSummary>();
    w.CboYear.setText(QStringLiteral("2566"));
    // Printed before the picture is taken, so that it includes the filled report.
    w.cmdPrint.Click();
    picturecheck::CheckPicture(w, QStringLiteral("frmPurchseOrderSummary"));
    forget();
    // The menu check opens windows through what is registered here, so this has to come before it.
    registerDocumentWindows();
    menutest::ExpectEachOpensOneInstance({"frmPurchseOrderSummary"});
}

// Without this line the TEST_P bodies above would not run; each runs once for every value of
// bothEngines().
INSTANTIATE_TEST_SUITE_P(Engines, PurchaseOrderSummary, bothEngines(), engineCaseName);
