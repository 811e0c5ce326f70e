// The monthly withholding summary on SQLite and on the server alike: its
// lists, one line a chosen form with saved returns in the month, the
// amounts stored as "#,##0.00" texts summed exactly, the report's month,
// year and print time, and a stored amount that is no number stopping the
// show with a message.

#include "WindowFixture.h"

#include "core/globals/sysGlobal.h"
#include "core/text/ThaiDate.h"
#include "core/values/Money.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/Constants.h"
#include "platform/forms/QtBridge.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportData.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "withholding/summary/frmPrintPaseSummary.h"

#include <QTest>

#include <vector>

namespace {

// A saved return: its form (1, 2, 3 or 53), month and year, and its four
// amounts as stored (nullptr: Null).
struct Saved {
    int form;
    const char* month;
    const char* year;
    const char* income;
    const char* tax;
    const char* surcharge;
    const char* total;
    // The number of rows to insert that are alike but for their ID, so that one entry can stand
    // for a thousand returns.
    int copies = 1;
};

// Every test here runs once on each engine. Returns go straight into the PND tables through
// gConnection, choose sets the window's three lists, and lines turns a summary recordset into
// texts that can be compared whole.
struct PaseSummary : windowtest::OnBothEngines<windowtest::WindowFixture> {
    void TearDown() override
    {
        // The registry is one instance for the whole process, so a window left loaded would still
        // be there in the next test. It is emptied before the base fixture takes down its own
        // part.
        forms::FormRegistry::instance().clear();
        windowtest::WindowFixture::TearDown();
    }

    // Inserts the returns with IDs counted from 1 across all four tables. The count starts again
    // at each call, so a second call without forgetReturns between them repeats IDs.
    static void save(const std::vector<Saved>& returns)
    {
        // Null and the empty text are stored as different values here, because the summary has to
        // cope with both.
        const auto value = [](const char* v) {
            return v ? vb::Variant(QString::fromUtf8(v)) : vb::Variant(vb::Null);
        };
        // One transaction holds all the rows, so the case of a thousand copies does not commit
        // them one by one.
        gConnection->BeginTrans();
        int id = 0;
        for (const Saved& r : returns) {
            // PND1 and PND2 name their amount columns differently from PND3 and PND53. Both lists
            // below must keep the order income, tax, surcharge, total, since the values are bound
            // by position.
            const bool lineEntry = r.form == 1 || r.form == 2;
            // Table and column names cannot be bound as parameters, so they are put into the text:
            // form 53 gives INSERT INTO PND53 with the second column list. The seven values are
            // bound.
            const QString sql =
                QStringLiteral("INSERT INTO PND%1 (ID, PND_MONTH, PND_YEAR, %2) VALUES (?, ?, ?, ?, ?, ?, ?)")
                    .arg(r.form)
                    .arg(lineEntry ? QStringLiteral("GAMOUNT2, GAMOUNT3, OTHER_MONEY, GRAND_TOTAL")
                                   : QStringLiteral("INCOME_TOTAL, VAT_TOTAL, MONEY_OTHER, VAT_OTHER_TOTAL"));
            for (int copy = 0; copy < r.copies; ++copy) {
                gConnection->Execute(sql, {vb::Variant(QString::number(++id)), value(r.month), value(r.year),
                                           value(r.income), value(r.tax), value(r.surcharge), value(r.total)});
            }
        }
        gConnection->CommitTrans();
    }
    // Empties the four tables, so that the next save can start its IDs at 1 again and no earlier
    // return is counted.
    static void forgetReturns()
    {
        for (const char* table : {"PND1", "PND2", "PND3", "PND53"})
            gConnection->Execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    }
    // "id|paseType|pay|harkvi|other|amount" of each line; amounts exact,
    // Null as "<null>".
    static QStringList lines(ado::Recordset& rs)
    {
        // An empty recordset gives an empty list before MoveFirst is reached, since in ADO moving
        // in a recordset without rows is an error.
        QStringList out;
        if (rs.RecordCount() == 0)
            return out;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            QStringList line = {vb::CStr(rs.Fields(QStringLiteral("id")).Value()),
                                vb::TextOf(rs.Fields(QStringLiteral("paseType")).Value())};
            for (const char* field : {"pay", "harkvi", "other", "amount"}) {
                const vb::Variant v = rs.Fields(QString::fromLatin1(field)).Value();
                // The plain text carries no separators and no trailing zeros, so 70,000.50 reads
                // 70000.5 and 1,000.00 reads 1000. Null is told apart first, because a missing
                // total must not pass for 0.
                line << (v.isNull() ? QStringLiteral("<null>") : Money(v.currency()).toPlainString());
            }
            out << line.join(QLatin1Char('|'));
        }
        return out;
    }
    // Here `form` is a position in the list, not the form's number as in Saved: 0 is every form, 3
    // is PND3 and 4 is PND53. The month is 1 to 12 and is shifted to the list's count from 0.
    static void choose(frmPrintPaseSummary& w, int form, int month, const QString& year)
    {
        w.CboPaseType.setListIndex(form);
        w.CboMonth.setListIndex(month - 1);
        // The year is looked up by its text. If the list lacks it, the selection stays as it was,
        // and the assertion below reports that instead of letting a test go on unnoticed with the
        // wrong year.
        for (int i = 0; i < w.CboYear.ListCount(); ++i) {
            if (w.CboYear.List(i) == year)
                w.CboYear.setListIndex(i);
        }
        ASSERT_EQ(w.CboYear.Text(), year) << "the year list lacks " << year.toStdString();
    }
    // The window with its lists filled as on 20 November 2024.
    static frmPrintPaseSummary& windowOn20November2024()
    {
        frmPrintPaseSummary& w = forms::New<frmPrintPaseSummary>();
        // The clock is replaced before Load, because the lists are filled and their first choices
        // made from it then. The year 2024 is 2567 in the Buddhist era, the era the lists use.
        w.clock = [] { return QDateTime(QDate(2024, 11, 20), QTime(21, 7, 9)); };
        forms::Load(w);
        show(w);
        return w;
    }
};

// Checks the lists as they stand after loading, then that neither keys nor code can put a text of
// its own into them.
TEST_P(PaseSummary, TheListsOfferTheFormsTheMonthsAndTwelveYearsAndTakeNoTyping)
{
    frmPrintPaseSummary& w = windowOn20November2024();
    EXPECT_EQ(w.Caption(), QStringLiteral("รายงานสรุปเงินนำส่งภาษีรายเดือน"));
    EXPECT_EQ(w.Frame1.Caption(), QStringLiteral("ค้นหาข้อมูลตาม"));
    EXPECT_EQ(w.cmdPrint.Caption(), QStringLiteral("แสดงข้อมูล"));
    const auto entries = [](const forms::ComboBox& list) {
        QStringList out;
        for (int i = 0; i < list.ListCount(); ++i)
            out << list.List(i);
        return out;
    };
    EXPECT_EQ(entries(w.CboPaseType), (QStringList{"เลือกทั้งหมด", "ภ.ง.ด.1", "ภ.ง.ด.2", "ภ.ง.ด.3", "ภ.ง.ด.53"}));
    EXPECT_EQ(w.CboPaseType.ListIndex(), 0);
    QStringList months;
    // The month goes in as two digits, "01" to "12", and the names that come back must be the
    // list's twelve entries in order.
    for (int m = 1; m <= 12; ++m)
        months << GetThaiMonthName(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(entries(w.CboMonth), months) << "no entry for the whole year";
    EXPECT_EQ(w.CboMonth.Text(), QStringLiteral("พฤศจิกายน"));
    QStringList years;
    // With the clock in 2567, the list runs from four years before to seven years after it.
    for (int year = 2563; year <= 2574; ++year)
        years << QString::number(year);
    EXPECT_EQ(entries(w.CboYear), years);
    EXPECT_EQ(w.CboYear.Text(), QStringLiteral("2567"));
    for (forms::ComboBox* list : {&w.CboPaseType, &w.CboMonth, &w.CboYear}) {
        SCOPED_TRACE(list->Name().toStdString());
        EXPECT_EQ(list->Style(), forms::vbComboDropdownList);
        // No month or year in the lists begins with "3", so the key cannot pick an entry by its
        // first character either. Setting the text from code must raise an error.
        QTest::keyClicks(forms::qtWidget(*list), QStringLiteral("3"));
        EXPECT_THROW(list->setText(QStringLiteral("3")), vb::Error);
    }
    EXPECT_EQ(w.CboMonth.Text(), QStringLiteral("พฤศจิกายน"));
    EXPECT_EQ(w.CboYear.Text(), QStringLiteral("2567"));
}

// Runs a table of cases through one window, calling BuildSummaryRecordset directly, so that
// neither the report nor a message box is involved.
TEST_P(PaseSummary, ALineAChosenFormWithReturnsInTheMonthWithTheirSums)
{
    struct Case {
        const char* what;
        std::vector<Saved> saved;
        int form;  // 0: every form
        int month;
        const char* year;
        QStringList expected;
    };
    // Sums follow the stored texts. The two PND1 returns give 50,000.00 + 20,000.50 = 70000.5 and
    // 2,500.00 + 510.25 = 3010.25. The last column adds the stored totals and is not worked out
    // from tax and surcharge: in the separators case it is 11234.5, although those two add up to
    // 22469. Missing incomes, taxes and surcharges count as 0, but a total missing everywhere
    // stays Null. The thousand returns of 0.10 would miss 100 if added as binary floating point.
    const Case cases[] = {
        {"every form, returns of PND2 and PND53 only: numbered 1 and 2",
         {{2, "3", "2567", "1,000.00", "100.00", "", "100.00"}, {53, "3", "2567", "2,000.00", "60.00", "", "60.00"}},
         0, 3, "2567", {"1|ภ.ง.ด.2|1000|100|0|100", "2|ภ.ง.ด.53|2000|60|0|60"}},
        {"PND3 alone among returns of every form: one line, number 1",
         {{1, "3", "2567", "10.00", "1.00", "", "1.00"}, {2, "3", "2567", "20.00", "2.00", "", "2.00"},
          {3, "3", "2567", "30.00", "3.00", "", "3.00"}, {53, "3", "2567", "40.00", "4.00", "", "4.00"}},
         3, 3, "2567", {"1|ภ.ง.ด.3|30|3|0|3"}},
        {"PND3 alone without a PND3 return: no line",
         {{1, "3", "2567", "10.00", "1.00", "", "1.00"}}, 3, 3, "2567", {}},
        {"no return in the month", {{1, "4", "2567", "10.00", "1.00", "", "1.00"}}, 0, 3, "2567", {}},
        {"two PND1 returns of one month summed",
         {{1, "3", "2567", "50,000.00", "2,500.00", "", "2,500.00"},
          {1, "3", "2567", "20,000.50", "500.25", "10.00", "510.25"}},
         0, 3, "2567", {"1|ภ.ง.ด.1|70000.5|3000.25|10|3010.25"}},
        {"thousands separators", {{53, "3", "2567", "1,234.50", "1,234.50", "1,234.50", "1,234.50"},
                                  {53, "3", "2567", "10,000.00", "10,000.00", "10,000.00", "10,000.00"}},
         0, 3, "2567", {"1|ภ.ง.ด.53|11234.5|11234.5|11234.5|11234.5"}},
        {"a surcharge typed 5", {{3, "3", "2567", "1,000.00", "30.00", "5", "35.00"}}, 0, 3, "2567",
         {"1|ภ.ง.ด.3|1000|30|5|35"}},
        {"every surcharge empty or Null: 0",
         {{2, "3", "2567", "1,000.00", "150.00", "", "150.00"}, {2, "3", "2567", "1,000.00", "150.00", nullptr, "150.00"}},
         0, 3, "2567", {"1|ภ.ง.ด.2|2000|300|0|300"}},
        {"the total remitted missing everywhere: left empty",
         {{1, "3", "2567", nullptr, nullptr, nullptr, nullptr}, {1, "3", "2567", "", "", "", ""}}, 0, 3, "2567",
         {"1|ภ.ง.ด.1|0|0|0|<null>"}},
        {"month 1 is not 10, 11 or 12",
         {{1, "1", "2567", "1.00", "0.10", "", "0.10"}, {1, "10", "2567", "10.00", "1.00", "", "1.00"},
          {1, "11", "2567", "11.00", "1.10", "", "1.10"}, {1, "12", "2567", "12.00", "1.20", "", "1.20"}},
         0, 1, "2567", {"1|ภ.ง.ด.1|1|0.1|0|0.1"}},
        {"month 10 is not 1",
         {{1, "1", "2567", "1.00", "0.10", "", "0.10"}, {1, "10", "2567", "10.00", "1.00", "", "1.00"}}, 0, 10,
         "2567", {"1|ภ.ง.ด.1|10|1|0|1"}},
        {"another year not counted",
         {{53, "3", "2566", "9.00", "9.00", "", "9.00"}, {53, "3", "2567", "1.00", "1.00", "", "1.00"},
          {53, "3", "2568", "7.00", "7.00", "", "7.00"}},
         0, 3, "2567", {"1|ภ.ง.ด.53|1|1|0|1"}},
        {"a thousand returns of 0.10: exactly 100.00",
         {{3, "3", "2567", "0.10", "0.10", "0.10", "0.10", 1000}}, 0, 3, "2567", {"1|ภ.ง.ด.3|100|100|100|100"}},
    };
    frmPrintPaseSummary& w = shownWindow<frmPrintPaseSummary>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The tables are emptied first: returns of the case before would be counted too, and save
        // would repeat their IDs.
        forgetReturns();
        save(c.saved);
        choose(w, c.form, c.month, QString::fromLatin1(c.year));
        EXPECT_EQ(lines(*w.BuildSummaryRecordset()), c.expected);
    }
}

// Shows two months in turn in the same window, March with two lines and April with none. The month
// without returns must still give a one-page report with its three texts, and no message.
TEST_P(PaseSummary, TheReportShowsTheMonthTheYearAndThePrintTimeEvenWithoutLines)
{
    save({{1, "3", "2567", "1,000.00", "50.00", "", "50.00"}, {53, "3", "2567", "2,000.00", "60.00", "", "60.00"}});
    frmPrintPaseSummary& w = windowOn20November2024();
    const struct {
        int month;
        const char* monthName;
        int lines;
    } shows[] = {{3, "มีนาคม", 2}, {4, "เมษายน", 0}};
    for (const auto& show : shows) {
        SCOPED_TRACE(show.monthName);
        choose(w, 0, show.month, QStringLiteral("2567"));
        QTest::mouseClick(forms::qtWidget(w.cmdPrint), Qt::LeftButton);
        // Fetched again after each click, since the report of the month before is not the one to
        // check.
        reports::Report* report = w.currentReport();
        // Without a report, the failure quotes the last message shown, if there was one, as that
        // is where the window gives its reason.
        ASSERT_NE(report, nullptr) << (msgs.shown().empty() ? std::string() : msgs.last().prompt.toStdString());
        EXPECT_EQ(report->text(QStringLiteral("MonthText")), QString::fromUtf8(show.monthName));
        EXPECT_EQ(report->text(QStringLiteral("YearText")), QStringLiteral("2567"));
        // The time comes from the window's clock, with the year written in the Buddhist era: 2024
        // + 543 = 2567.
        EXPECT_EQ(report->text(QStringLiteral("PrintTimeText")), QStringLiteral("20/11/2567 21:07:09"));
        EXPECT_EQ(report->dataSource()->rowCount(), show.lines);
        EXPECT_EQ(report->pageCount(), 1);
        EXPECT_EQ(report->missingFields(), QStringList());
        EXPECT_EQ(w.CRViewer1.zoomLevel(), 100);
    }
    EXPECT_TRUE(msgs.shown().empty());
}

TEST_P(PaseSummary, AStoredAmountThatIsNoNumberStopsTheShowWithAMessage)
{
    // The PND1 return is sound and the PND53 one holds 'abc', so the same month can be shown for
    // PND1 alone and fails once every form is chosen.
    save({{1, "3", "2567", "1,000.00", "50.00", "", "50.00"}, {53, "3", "2567", "abc", "60.00", "", "60.00"}});
    frmPrintPaseSummary& w = shownWindow<frmPrintPaseSummary>();
    choose(w, 0, 3, QStringLiteral("2567"));
    // Called directly, the failure comes out as an exception; through the button further down it
    // has to become a message.
    EXPECT_THROW(w.BuildSummaryRecordset(), vb::Error);

    // A report of the month shown before goes too: nothing in view could
    // pass for the month chosen now.
    w.CboPaseType.setListIndex(1);
    QTest::mouseClick(forms::qtWidget(w.cmdPrint), Qt::LeftButton);
    ASSERT_NE(w.currentReport(), nullptr);
    w.CboPaseType.setListIndex(0);
    QTest::mouseClick(forms::qtWidget(w.cmdPrint), Qt::LeftButton);
    // Exactly one message: the show of PND1 alone gave none.
    ASSERT_EQ(msgs.shown().size(), 1u);
    const QString message = msgs.last().prompt;
    // The end of the message must name the form, the month, the year and the stored text, which a
    // user needs to find the return. What stands before it is left open.
    EXPECT_TRUE(message.endsWith(QStringLiteral("รวมยอดของ ภ.ง.ด.53 เดือนมีนาคม ปี 2567 ไม่ได้: "
                                                "มียอดเงินที่บันทึกไว้เป็น 'abc' ซึ่งไม่ใช่ตัวเลข")))
        << message.toStdString();
    EXPECT_EQ(w.currentReport(), nullptr);
    EXPECT_EQ(w.CRViewer1.ReportSource(), nullptr);

    // The window stays usable: the amount mended, the show goes through.
    gConnection->Execute(QStringLiteral("UPDATE PND53 SET INCOME_TOTAL = '2,000.00'"));
    // Nothing is chosen anew, so this click has to read the tables again to see the mended amount.
    QTest::mouseClick(forms::qtWidget(w.cmdPrint), Qt::LeftButton);
    ASSERT_NE(w.currentReport(), nullptr);
    EXPECT_EQ(w.currentReport()->dataSource()->rowCount(), 2);
    // The count runs from the start of the test, so 1 means that this show added no message.
    EXPECT_EQ(msgs.shown().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Engines, PaseSummary, bothEngines(), engineCaseName);

}  // namespace
