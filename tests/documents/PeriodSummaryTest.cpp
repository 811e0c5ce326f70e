// The invoice and receipt summaries: their queries (period, buyer, order,
// grouping), the lists they offer, the period captions, the reports they
// show, how they look and how the menu opens them.
#include "DocumentTestSupport.h"

#include "PictureCheck.h"
#include "core/startup/MenuRegistry.h"
#include "core/globals/sysGlobal.h"
#include "core/text/ThaiDate.h"
#include "documents/DocumentWindows.h"
#include "documents/printing/frmInvoiceSummary.h"
#include "documents/printing/frmReceiptSummary.h"
#include "platform/ado/Connection.h"
#include "platform/ado/JetDialect.h"
#include "platform/ado/Recordset.h"
#include "platform/reports/Report.h"
#include "platform/vb/Convert.h"
#include "MenuOpenerCheck.h"

#include <QApplication>
#include <QDate>
#include <QRegularExpression>

namespace {

using doctest::EngineDocumentFixture;

// Fixture whose tests all lean on one small set of invoices and receipts. Dates are dd/MM/yyyy
// text in Buddhist years, and the expected lists below name these rows directly, so adding or
// changing a row here shifts several tests at once.
struct PeriodSummary : EngineDocumentFixture {
    void prepare() override
    {
        // Both tables are emptied first, because the expected lists hold only the rows inserted
        // below.
        gConnection->Execute(QStringLiteral("DELETE FROM Receipt"));
        gConnection->Execute(QStringLiteral("DELETE FROM Invoice"));
        // No, date, name (Null where absent), net total, VAT, grand total, discount.
        invoice("IV001", "05/03/2566", "บริษัท ก", "1,070.00", "70.00", "1,000.00", "");
        // The apostrophe reaches the buyer filter later, where it would end an SQL text literal
        // early if it were pasted in unescaped.
        invoice("IV002", "01/03/2566", "O'Neil Co", "535.00", "35.00", "500.00", "0.00");
        invoice("IV003", "20/04/2566", nullptr, "107.00", "7.00", "100.00", "0.00");
        invoice("IV004", "10/03/2567", "บริษัท ก", "214.00", "14.00", "200.00", "0.00");
        // Stored fifth but lowest in number, so a list in stored order cannot pass for one sorted
        // by invoice number. Its date is also the latest of March 2566, which puts it last when
        // sorted by date.
        invoice("IV000", "15/03/2566", "บริษัท ข", "10.70", "0.70", "10.00", "0.00");
        invoice("IV005", "05/03/2566", " ", "1.07", "0.07", "1.00", "0.00");
        // An empty name in 2565: it folds into the blank buyer, yet must stay out of the 2566
        // results for that buyer.
        invoice("IV006", "05/03/2565", "", "1.07", "0.07", "1.00", "0.00");
        // Two receipts for IV001, one for IV000, one without an invoice.
        receipt("RC002", "06/03/2566", "บริษัท ก", "IV001", "535.00");
        // Stored after RC002, so the two receipts of IV001 come out in number order only if the
        // query sorts them.
        receipt("RC001", "06/03/2566", "บริษัท ก", "IV001", "535.00");
        receipt("RC003", "02/03/2566", "บริษัท ข", "IV000", "10.70");
        receipt("RC004", "02/03/2566", "O'Neil Co", nullptr, "");
        // Lowest number but latest date, with neither name nor invoice: first by number, and
        // outside the March cases.
        receipt("RC000", "09/04/2566", nullptr, nullptr, "5.00");
    }

    // Stores one goods invoice through bound parameters, so names with apostrophes need no
    // escaping. A nullptr name becomes Null, while "" is stored as an empty text; the tests need
    // both. Amounts go in as text, thousands separator included. The net total is the one with
    // VAT: for IV001, 1,000.00 grand total plus 70.00 VAT gives 1,070.00 net.
    static void invoice(const char* no, const char* date, const char* name, const char* net, const char* vat,
                        const char* grand, const char* sale)
    {
        auto rs = std::make_shared<ado::Recordset>();
        rs->Open(QStringLiteral("INSERT INTO Invoice (InvoiceNo, InvoiceDate, InvoiceName, InvoiceNetTotal, InvoiceVAT, "
                                "InvoiceGrandTotal, InvoiceSale, Type) VALUES (?, ?, ?, ?, ?, ?, ?, 'สินค้า')"),
                 *gConnection, ado::adOpenUnspecified, ado::adLockUnspecified, ado::adCmdText,
                 {QString::fromUtf8(no), QString::fromUtf8(date),
                  name ? vb::Variant(QString::fromUtf8(name)) : vb::Variant(vb::Null), QString::fromUtf8(net),
                  QString::fromUtf8(vat), QString::fromUtf8(grand), QString::fromUtf8(sale)});
    }
    // As for invoices, nullptr becomes Null, here for the name and for the invoice number. VAT,
    // grand total and discount are stored as empty texts.
    static void receipt(const char* no, const char* date, const char* name, const char* invoiceNo, const char* net)
    {
        auto rs = std::make_shared<ado::Recordset>();
        rs->Open(QStringLiteral("INSERT INTO Receipt (ReceiptNo, ReceiptDate, ReceiptName, InvoiceNo, ReceiptNetTotal, "
                                "ReceiptVAT, ReceiptGrandTotal, ReceiptSale, Type) VALUES (?, ?, ?, ?, ?, '', '', '', 'สินค้า')"),
                 *gConnection, ado::adOpenUnspecified, ado::adLockUnspecified, ado::adCmdText,
                 {QString::fromUtf8(no), QString::fromUtf8(date),
                  name ? vb::Variant(QString::fromUtf8(name)) : vb::Variant(vb::Null),
                  invoiceNo ? vb::Variant(QString::fromUtf8(invoiceNo)) : vb::Variant(vb::Null), QString::fromUtf8(net)});
    }

    // "first|second|third" of each row.
    static QStringList rows(ado::Recordset& rs, const QStringList& fields)
    {
        QStringList out;
        // Starts from the first row wherever the cursor stood and leaves it past the last one, so
        // a caller that reads fields afterwards must move back first. The case of year 2570 brings
        // an empty recordset through here and expects an empty list.
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            QStringList row;
            for (const QString& field : fields) {
                const vb::Variant value = rs.Fields(field).Value();
                // Null gets a marker of its own, so that an expected row can tell it from an empty
                // text and from the "0" that the queries put in place of some Nulls.
                row << (value.isNull() ? QStringLiteral("<null>") : vb::CStr(value));
            }
            out << row.join(QLatin1Char('|'));
        }
        return out;
    }
    static void pickCustomer(PeriodSummaryWindow& w, const QString& name)
    {
        // Starts at 1 because item 0 stands for all buyers and is no name.
        for (int i = 1; i < w.CboCustomers.ListCount(); ++i)
            if (w.CboCustomers.List(i) == name) {
                w.CboCustomers.setListIndex(i);
                return;
            }
        // Records a failure but does not end the test: the former selection stays, so later checks
        // in the same test may fail as a consequence.
        ADD_FAILURE() << "no customer " << name.toStdString();
    }
    // Sets the year as text instead of selecting an item. The list starts four years before the
    // current one, so 2566 would no longer be offered from 2571 on, and 2570 or 2567 would drop
    // out later in the same way.
    static void pickYear(PeriodSummaryWindow& w, const QString& year)
    {
        // Typed: the year list holds the years around today.
        w.CboYear.setText(year);
    }
};

// One setting of the window's controls and the rows its query must then give, in order.
struct QueryCase {
    const char* what;
    // 0 is the item for all months, so 1 to 12 are the months themselves.
    int month;            // index of CboMonth
    const char* year;
    const char* customer; // nullptr: all
    SummaryOrder order;
    bool grouped;
    QStringList expected; // InvoiceNo|ReceiptNo
};

TEST_P(PeriodSummary, TheInvoiceQueryTakesPeriodBuyerAndOrder)
{
    // An invoice gives one row per receipt, and "0" as receipt number when it has none. Sorted by
    // receipt, "0" comes before "RC001", so IV002 and IV005 lead. Sorted by date, IV002 (1 March)
    // comes first, IV001 and IV005 share 5 March and fall back to their numbers, and IV000 (15
    // March) ends the list. Split by customer, the name sorts before the number: blank (IV005),
    // the two Thai names (IV001, IV000), then O'Neil Co (IV002).
    const QueryCase cases[] = {
        {"March, by number; two receipts give two rows, none gives 0", 3, "2566", nullptr, SummaryOrder::ByDocument,
         false, {"IV000|RC003", "IV001|RC001", "IV001|RC002", "IV002|0", "IV005|0"}},
        {"the whole year", 0, "2566", nullptr, SummaryOrder::ByDocument, false,
         {"IV000|RC003", "IV001|RC001", "IV001|RC002", "IV002|0", "IV003|0", "IV005|0"}},
        {"another year typed", 0, "2567", nullptr, SummaryOrder::ByDocument, false, {"IV004|0"}},
        {"a year without invoices", 0, "2570", nullptr, SummaryOrder::ByDocument, false, {}},
        {"a name with an apostrophe", 3, "2566", "O'Neil Co", SummaryOrder::ByDocument, false, {"IV002|0"}},
        {"the blank item: Null and one blank, not another year's empty", 0, "2566", " ", SummaryOrder::ByDocument,
         false, {"IV003|0", "IV005|0"}},
        {"by receipt number", 3, "2566", nullptr, SummaryOrder::ByReceipt, false,
         {"IV002|0", "IV005|0", "IV001|RC001", "IV001|RC002", "IV000|RC003"}},
        {"by date, one day by number, then receipt", 3, "2566", nullptr, SummaryOrder::ByDate, false,
         {"IV002|0", "IV001|RC001", "IV001|RC002", "IV005|0", "IV000|RC003"}},
        {"split by customer: a customer's rows together", 3, "2566", nullptr, SummaryOrder::ByDocument, true,
         {"IV005|0", "IV001|RC001", "IV001|RC002", "IV000|RC003", "IV002|0"}},
    };
    for (const QueryCase& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        frmInvoiceSummary& w = window<frmInvoiceSummary>();
        w.CboMonth.setListIndex(c.month);
        pickYear(w, QString::fromUtf8(c.year));
        // A case without a buyer leaves the list untouched and so relies on a window that still
        // has item 0 selected. A choice carried over from the O'Neil Co case would narrow the
        // later ones.
        if (c.customer)
            pickCustomer(w, QString::fromUtf8(c.customer));
        // All three buttons are written, not just the wanted one, so exactly one of the values set
        // is true in any case.
        w.RdoOrderByInv.setValue(c.order == SummaryOrder::ByDocument);
        w.RdoOrderByRec.setValue(c.order == SummaryOrder::ByReceipt);
        w.RdoOrderByDate.setValue(c.order == SummaryOrder::ByDate);
        w.ChkGrpByCust.setValue(c.grouped ? 1 : 0);
        // Asks for the recordset directly, without printing, so a failure here points at the query
        // and not at a report.
        const std::shared_ptr<ado::Recordset> rs = w.BuildSummaryRecordset();
        EXPECT_EQ(rows(*rs, {QStringLiteral("InvoiceNo"), QStringLiteral("ReceiptNo")}), c.expected);
    }
}

TEST_P(PeriodSummary, TheInvoiceSummaryCarriesNamesAndAmounts)
{
    frmInvoiceSummary& w = window<frmInvoiceSummary>();
    pickYear(w, QStringLiteral("2566"));
    // With the split on, rows would be ordered by customer first; off, they follow the invoice
    // number as expected below.
    w.ChkGrpByCust.setValue(0);
    const std::shared_ptr<ado::Recordset> rs = w.BuildSummaryRecordset();
    // A Null name comes out as "0" (IV003), whereas a stored blank stays a blank (IV005).
    EXPECT_EQ(rows(*rs, {QStringLiteral("InvoiceNo"), QStringLiteral("InvoiceName"), QStringLiteral("InvoiceDate")}),
              (QStringList{"IV000|บริษัท ข|15/03/2566", "IV001|บริษัท ก|05/03/2566", "IV001|บริษัท ก|05/03/2566",
                           "IV002|O'Neil Co|01/03/2566", "IV003|0|20/04/2566", "IV005| |05/03/2566"}));
    // Reading the rows left the cursor at the end. The second row is the first of the two for
    // IV001, since IV000 sorts before it.
    rs->MoveFirst();
    rs->MoveNext();
    // Compares as Money rather than text, so the stored "1,070.00" equals a parsed "1070".
    const auto money = [&](const char* field) { return Money(rs->Fields(QString::fromLatin1(field)).Value().currency()); };
    EXPECT_EQ(money("InvoiceNetTotal"), Money::parse(QStringLiteral("1070")));
    EXPECT_EQ(money("InvoiceVAT"), Money::parse(QStringLiteral("70")));
    EXPECT_EQ(money("InvoiceGrandTotal"), Money::parse(QStringLiteral("1000")));
    EXPECT_EQ(money("InvoiceSale"), Money()) << "an empty amount counts as 0";
}

TEST_P(PeriodSummary, TheListsOfferMonthsYearsAroundTodayAndBuyersInNameOrder)
{
    frmInvoiceSummary& w = window<frmInvoiceSummary>();
    // Twelve months after the item for all of them, which makes the list index equal to the month
    // number.
    ASSERT_EQ(w.CboMonth.ListCount(), 13);
    EXPECT_EQ(w.CboMonth.List(0), QStringLiteral("เลือกทุกเดือน"));
    EXPECT_EQ(w.CboMonth.List(3), QStringLiteral("มีนาคม"));
    EXPECT_EQ(w.CboMonth.ListIndex(), 0);
    QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // The expected years follow the clock: from 4 before the current year to 7 after it is 4 + 1 +
    // 7 = 12 items. In 2569 the list would run from 2565 to 2576.
    const int year = GetBuddhistYear(today).toInt();
    ASSERT_EQ(w.CboYear.ListCount(), 12);
    EXPECT_EQ(w.CboYear.List(0), QString::number(year - 4));
    EXPECT_EQ(w.CboYear.List(11), QString::number(year + 7));
    EXPECT_EQ(w.CboYear.Text(), QString::number(year));
    QStringList customers;
    for (int i = 0; i < w.CboCustomers.ListCount(); ++i)
        customers << w.CboCustomers.List(i);
    // Seven invoices give only four names: the Null, the blank and the empty one fold into " ",
    // and one Thai name occurs twice.
    EXPECT_EQ(customers, (QStringList{"เลือกทั้งหมด", " ", "บริษัท ก", "บริษัท ข", "O'Neil Co"}))
        << "Thai names sort before Latin ones";
    EXPECT_EQ(w.CboCustomers.ListIndex(), 0);
}

// The buyer list is the one the engine's SELECT DISTINCT ... ORDER BY gives:
// names alike but for letter case once (on SQLite the first stored, where
// only ASCII letters count as cased), Thai order with leading vowels and
// tone marks, names told apart by a number or a blank, and Null, empty and
// blank names as one blank (on the server, a name of control characters
// too, which its collation holds equal to an empty one).
TEST_P(PeriodSummary, TheBuyerListIsTheEnginesDistinctListInItsOrder)
{
    // On SQLite the three ACME spellings fold into the first stored. "Café Co" and "café Co" fold
    // too, since they differ only in an ASCII letter, but "CAFÉ Co" stays apart because É and é do
    // not match there. The names made of digits check that they are compared as text and not as
    // numbers, so "0001" and "1" are two buyers.
    const char* names[] = {"ACME Trading", "Acme trading", "acme TRADING", "Café Co", "CAFÉ Co", "café Co",
                           "บริษัท ลูกค้าที่ 10 จำกัด", "บริษัท ลูกค้าที่ 9 จำกัด", "บริษัท ลูกค้าที่ 1 จำกัด",
                           "บริษัท ลูกค้าที่ 100 จำกัด", "บริษัท ลูกค้าที่ 1", "เก่ง การค้า", "เกง การค้า", "ก่า", "กา",
                           "ไก่ทอง", "  ", "IV66-001", "iv66001", "O'Neil Co", "ONeil Co", "0001", "1", "10", "9",
                           "", " ", "\t", "\t\t"};
    // The 29 names take IV100 to IV128, clear of IV000 to IV006 from the fixture and of IV900
    // below.
    int n = 100;
    for (const char* name : names)
        invoice(QStringLiteral("IV%1").arg(n++).toUtf8().constData(), "01/05/2566", name, "1.07", "0.07", "1.00", "");
    invoice("IV900", "01/05/2566", nullptr, "1.07", "0.07", "1.00", "");

    ado::Recordset rs;
    // Null and empty names turn into a blank before DISTINCT looks at them, so they merge. The
    // sort repeats the whole expression because a SELECT DISTINCT may be ordered only by what it
    // selects.
    rs.Open(QStringLiteral("SELECT DISTINCT IIf(IsNull(InvoiceName) Or InvoiceName = '', ' ', InvoiceName) AS "
                           "InvoiceName FROM Invoice ORDER BY IIf(IsNull(InvoiceName) Or InvoiceName = '', ' ', "
                           "InvoiceName)"),
            *gConnection, ado::adOpenStatic, ado::adLockReadOnly);
    // Begins with the item for all buyers, so both lists can be compared index by index. The
    // fixture's own buyers are still stored and appear in both.
    QStringList distinct{QStringLiteral("เลือกทั้งหมด")};
    for (; !rs.IsEOF(); rs.MoveNext())
        distinct << vb::CStr(rs.Fields(QStringLiteral("InvoiceName")).Value());

    // Opened only after the inserts, so that its buyer list can hold the new names.
    frmInvoiceSummary& w = window<frmInvoiceSummary>();
    QStringList shown;
    for (int i = 0; i < w.CboCustomers.ListCount(); ++i)
        shown << w.CboCustomers.List(i);
    if (engine() == TestEngine::Sqlite) {
        EXPECT_EQ(shown, distinct);
    } else {
        // The server keeps any one of the names its collation holds equal.
        ASSERT_EQ(shown.size(), distinct.size()) << shown.join(QLatin1Char('|')).toStdString();
        // The size check above must stop the test on a mismatch, since this loop indexes both
        // lists by the length of one. A result of 0 accepts another spelling of the same name,
        // which the exact comparison for SQLite would reject.
        for (qsizetype i = 0; i < shown.size(); ++i)
            EXPECT_EQ(ado::jet::compareText(shown[i], distinct[i]), 0)
                << "at " << i << ": " << shown[i].toStdString() << ", the server " << distinct[i].toStdString();
    }
    EXPECT_EQ(shown.count(QStringLiteral(" ")), 1) << "Null, empty and blank names are one blank";
}

// The caption is the selected month, a blank and the year. With all months selected it spans
// January to December of that year; with no item selected the month part is empty and only the
// blank and the year remain.
TEST_P(PeriodSummary, ThePeriodCaptionNamesTheMonthOrTheYear)
{
    struct Case {
        int month;
        const char* expected;
    };
    const Case cases[] = {
        {3, "มีนาคม 2566"},
        {12, "ธันวาคม 2566"},
        {0, "มกราคม 2566 - ธันวาคม 2566"},
        {-1, " 2566"},  // a month typed: no item selected
    };
    frmInvoiceSummary& w = window<frmInvoiceSummary>();
    pickYear(w, QStringLiteral("2566"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month);
        // The typed text is only the start of a month's name and matches no item, so the selection
        // left by the case before must be gone as well.
        if (c.month < 0)
            w.CboMonth.setText(QStringLiteral("มีนา"));
        else
            w.CboMonth.setListIndex(c.month);
        EXPECT_EQ(w.PeriodCaption(), QString::fromUtf8(c.expected));
    }
}

TEST_P(PeriodSummary, AShowFillsTheReportOfTheChosenKindAndReplacesTheLast)
{
    frmInvoiceSummary& w = shownWindow<frmInvoiceSummary>();
    EXPECT_EQ(w.currentReport(), nullptr);
    w.CboMonth.setListIndex(3);
    pickYear(w, QStringLiteral("2566"));
    w.cmdPrint.Click();
    // Kept to compare addresses with the next report. It is not read after the second print, which
    // replaces it as the window's current report.
    reports::Report* grouped = w.currentReport();
    ASSERT_NE(grouped, nullptr);
    EXPECT_EQ(grouped->text(QStringLiteral("PeriodText")), QStringLiteral("มีนาคม 2566"));
    // The year must start with 25, so a Gregorian year in the print time fails the match.
    EXPECT_TRUE(grouped->text(QStringLiteral("PrintTimeText"))
                    .contains(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/25\\d\\d \\d\\d:\\d\\d:\\d\\d$"))))
        << grouped->text(QStringLiteral("PrintTimeText")).toStdString();
    EXPECT_TRUE(grouped->warnings().isEmpty()) << grouped->warnings().join(QLatin1Char('\n')).toStdString();

    w.ChkGrpByCust.setValue(0);
    w.CboMonth.setListIndex(0);
    w.cmdPrint.Click();
    ASSERT_NE(w.currentReport(), nullptr);
    EXPECT_NE(w.currentReport(), grouped);
    EXPECT_EQ(w.currentReport()->text(QStringLiteral("PeriodText")), QStringLiteral("มกราคม 2566 - ธันวาคม 2566"));

    // The split is still off and all months are still selected, so this prints the plain list with
    // no rows at all.
    pickYear(w, QStringLiteral("2570"));
    w.cmdPrint.Click();
    EXPECT_EQ(w.currentReport()->pageCount(), 1) << "a period without invoices still shows its page";
}

TEST_P(PeriodSummary, AnInvoiceWithoutAReceiptPrintsNoReceiptNumber)
{
    // March 2566: IV002 and IV005 have no receipt; their rows keep the
    // "0" of the query, and their receipt cell prints empty.
    frmInvoiceSummary& w = shownWindow<frmInvoiceSummary>();
    w.CboMonth.setListIndex(3);
    pickYear(w, QStringLiteral("2566"));
    // The split and the plain list are different reports, so the empty receipt cell has to be
    // checked in both.
    for (int grouped : {1, 0}) {
        SCOPED_TRACE(grouped ? "split by customer" : "list");
        w.ChkGrpByCust.setValue(grouped);
        w.cmdPrint.Click();
        reports::Report* report = w.currentReport();
        ASSERT_NE(report, nullptr);
        // Only page 0 is searched below, so a second page would let a stray "0" go unseen.
        ASSERT_EQ(report->pageCount(), 1);
        QStringList texts;
        for (const reports::DrawItem& item : report->page(0).items)
            texts << item.text;
        // Shows first that the rows of IV002 and IV005 are printed; otherwise the check for no "0"
        // would also pass on an empty report.
        for (const char* printed : {"IV001", "IV002", "IV005", "RC001", "RC002", "RC003"})
            EXPECT_TRUE(texts.contains(QString::fromUtf8(printed))) << printed;
        // Looks for an item whose whole text is "0", so amounts such as 10.00 and numbers such as
        // RC002 do not count.
        EXPECT_FALSE(texts.contains(QStringLiteral("0"))) << texts.join(QLatin1Char('|')).toStdString();
    }
}

TEST_P(PeriodSummary, TheReceiptSummaryKeepsTheInvoiceNumberAndNamesTheCustomerOnItsList)
{
    frmReceiptSummary& w = shownWindow<frmReceiptSummary>();
    // A receipt is itself the document here, so sorting by document already sorts by receipt
    // number.
    EXPECT_FALSE(w.RdoOrderByRec.Visible());
    pickYear(w, QStringLiteral("2566"));
    w.ChkGrpByCust.setValue(0);
    const QStringList fields{QStringLiteral("ReceiptNo"), QStringLiteral("InvoiceNo"), QStringLiteral("ReceiptName"),
                             QStringLiteral("ReceiptNetTotal")};
    // The invoice number stays Null here, unlike the receipt number in the invoice summary, while
    // a Null name still becomes "0". Amounts arrive as numbers, so 10.70 reads 10.7 and the empty
    // total of RC004 reads 0.
    EXPECT_EQ(rows(*w.BuildSummaryRecordset(), fields),
              (QStringList{"RC000|<null>|0|5", "RC001|IV001|บริษัท ก|535", "RC002|IV001|บริษัท ก|535",
                           "RC003|IV000|บริษัท ข|10.7", "RC004|<null>|O'Neil Co|0"}));
    // In March, RC003 and RC004 share 2 March and RC001 and RC002 share 6 March, each pair in
    // number order. RC000 falls in April and drops out.
    w.RdoOrderByDate.setValue(true);
    w.CboMonth.setListIndex(3);
    EXPECT_EQ(rows(*w.BuildSummaryRecordset(), {QStringLiteral("ReceiptNo")}),
              (QStringList{"RC003", "RC004", "RC001", "RC002"}));

    // Month and order keep their settings from above, so the buyer filter works together with
    // March.
    pickCustomer(w, QStringLiteral("O'Neil Co"));
    EXPECT_EQ(rows(*w.BuildSummaryRecordset(), {QStringLiteral("ReceiptNo")}), QStringList{"RC004"});
    w.cmdPrint.Click();
    ASSERT_NE(w.currentReport(), nullptr);
    EXPECT_EQ(w.currentReport()->text(QStringLiteral("CustomerText")), QStringLiteral("O'Neil Co"));
    // Back to all buyers: the caption must become empty and not keep the name from the print
    // before.
    w.CboCustomers.setListIndex(0);
    w.cmdPrint.Click();
    EXPECT_EQ(w.currentReport()->text(QStringLiteral("CustomerText")), QString());
    w.ChkGrpByCust.setValue(1);
    w.cmdPrint.Click();
    EXPECT_EQ(w.currentReport()->text(QStringLiteral("PeriodText")), QStringLiteral("มีนาคม 2566"));
}

TEST_P(PeriodSummary, TheViewerStaysInsideTheWindowWhenItIsResized)
{
    frmInvoiceSummary& w = shownWindow<frmInvoiceSummary>();
    w.Move(0, 0, 9000, 7000);
    // Lets the pending resize reach the window, so the sizes read next are those after the layout
    // has followed.
    QApplication::processEvents();
    EXPECT_LE(w.CRViewer1.Top() + w.CRViewer1.Height(), w.ScaleHeight());
    EXPECT_EQ(w.CRViewer1.Width(), w.ScaleWidth() - 50);
    EXPECT_EQ(w.Frame1.Width(), w.ScaleWidth() - 50);
}

TEST_P(PeriodSummary, BothWindowsLookRight)
{
    picturecheck::CheckPicture(shownWindow<frmInvoiceSummary>(), QStringLiteral("frmInvoiceSummary"));
    picturecheck::CheckPicture(shownWindow<frmReceiptSummary>(), QStringLiteral("frmReceiptSummary"));
}

TEST_P(PeriodSummary, TheMenuOpensEachSummaryOnce)
{
    // The check below opens the windows by name, so their names have to be registered before it
    // runs.
    registerDocumentWindows();
    menutest::ExpectEachOpensOneInstance({"frmInvoiceSummary", "frmReceiptSummary"});
}

}  // namespace

// Runs each test above once for each engine that bothEngines() gives. TEST_P bodies do not run
// without such a line.
INSTANTIATE_TEST_SUITE_P(Engines, PeriodSummary, bothEngines(), engineCaseName);
