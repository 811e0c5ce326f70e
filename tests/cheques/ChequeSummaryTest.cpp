// The cheque summary: the cheques of a month or a year with their
// template's bank, in date order; a cheque whose template is gone is left
// out; the amounts and the two texts of the report.
#include "ChequeWindowTestSupport.h"

#include "cheques/windows/frmPrintChequeSummary.h"
#include "core/text/ThaiDate.h"
#include "platform/forms/Constants.h"
#include "platform/forms/QtBridge.h"
#include "platform/reports/Report.h"
#include "platform/vb/Error.h"

#include <QApplication>
#include <QDate>
#include <QRegularExpression>
#include <QTest>

namespace {

using chequewindows::ChequeWindowFixture;

// The cheques are stored out of date order and each tests a different rule, so a wrong row points
// at the rule that failed. The expected rows in the tests below are built from these values, so a
// change to one of them has to be carried into those rows.
struct ChequeSummary : chequewindows::EngineChequeWindowFixture {
    void setUpOn(TestEngine engine) override
    {
        ChequeWindowFixture::setUpOn(engine);
        storeTemplate(QStringLiteral("0001"), QStringLiteral("ธนาคาร ก"));
        // The apostrophe in the bank name would end a quoted SQL text early, so the rows expected
        // from this template also show that the name passes through whole.
        storeTemplate(QStringLiteral("0002"), QStringLiteral("O'Bank"), QStringLiteral("1"));
        storeCheque(QStringLiteral("0001"), QStringLiteral("15/03/2567"), QStringLiteral("บริษัท ก"),
                    QStringLiteral("1500"), QStringLiteral("0001"), QStringLiteral("CH-1"));
        // The amount has a thousands separator while cheque 0001 has none. Both are expected back
        // as 1500.
        storeCheque(QStringLiteral("0002"), QStringLiteral("05/03/2567"), QStringLiteral("นาย ข"),
                    QStringLiteral("1,500.00"), QStringLiteral("0002"), QStringLiteral("CH-2"));
        // No cheque number is passed here, nor for 0005 and 0006, and their expected rows end in
        // an empty field. The date is the first of April, so sorting by the date's text would put
        // this cheque first in 2567, where date order puts it last.
        storeCheque(QStringLiteral("0003"), QStringLiteral("01/04/2567"), QStringLiteral("บริษัท ค"),
                    QStringLiteral("20.5"), QStringLiteral("0001"));
        storeCheque(QStringLiteral("0004"), QStringLiteral("10/03/2567"), QStringLiteral("เทมเพลตถูกลบ"),
                    QStringLiteral("99"), QStringLiteral("0009"));  // its template is gone
        // Same month as the March cheques but a year earlier, so a filter on the month alone would
        // wrongly bring it into March 2567.
        storeCheque(QStringLiteral("0005"), QStringLiteral("10/03/2566"), QStringLiteral("ปีก่อน"),
                    QStringLiteral("7"), QStringLiteral("0001"));
        storeCheque(QStringLiteral("0006"), QStringLiteral("02/01/2567"), QStringLiteral("มกรา"),
                    QStringLiteral("1"), QStringLiteral("0002"));
    }

    // "id|date|bank|name|amount|chequeNo" of each row.
    static QStringList summaryRows(ado::Recordset& rs)
    {
        QStringList out;
        // In ADO, MoveFirst on an empty recordset is an error, so an empty period returns here
        // with an empty list.
        if (rs.RecordCount() == 0)
            return out;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            QStringList row;
            for (const char* field : {"id", "chequeDate", "Bank", "Name"})
                row << vb::TextOf(rs.Fields(QString::fromLatin1(field)).Value());
            // Going through Money drops the form in which the amount was typed: 1,500.00 gives
            // 1500 and 20.5 stays 20.5.
            row << Money(rs.Fields(QStringLiteral("amount")).Value().currency()).toPlainString();
            const vb::Variant number = rs.Fields(QStringLiteral("chequeNo")).Value();
            // A null is spelled out so that it can't pass for an empty text. A cheque without a
            // number is expected as "20.5|", and a null there would give "20.5|<null>" and fail.
            row << (number.isNull() ? QStringLiteral("<null>") : vb::TextOf(number));
            out << row.join(QLatin1Char('|'));
        }
        return out;
    }
};

TEST_P(ChequeSummary, TheChequesOfAMonthOrAYearInDateOrder)
{
    struct Case {
        const char* what;
        // A position in the month list, not a free number: 0 stands for all months and 3 for
        // March.
        int month;
        const char* year;
        QStringList expected;
    };
    // The whole-year case separates date order from text order. As text, 01/04 comes before 02/01,
    // 05/03 and 15/03, but the expected order is 02/01, 05/03, 15/03, 01/04.
    const Case cases[] = {
        {"March: by day, the cheque of a deleted template left out", 3, "2567",
         {"0002|05/03/2567|O'Bank|นาย ข|1500|CH-2", "0001|15/03/2567|ธนาคาร ก|บริษัท ก|1500|CH-1"}},
        {"the whole year: by month and day", 0, "2567",
         {"0006|02/01/2567|O'Bank|มกรา|1|", "0002|05/03/2567|O'Bank|นาย ข|1500|CH-2",
          "0001|15/03/2567|ธนาคาร ก|บริษัท ก|1500|CH-1", "0003|01/04/2567|ธนาคาร ก|บริษัท ค|20.5|"}},
        {"another year", 3, "2566", {"0005|10/03/2566|ธนาคาร ก|ปีก่อน|7|"}},
        {"a month without cheques", 5, "2567", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        frmPrintChequeSummary& w = window<frmPrintChequeSummary>();
        w.CboMonth.setListIndex(c.month);
        w.CboYear.setText(QString::fromLatin1(c.year));
        // The recordset is built from the two lists without a click on print, so the report plays
        // no part in this comparison.
        EXPECT_EQ(summaryRows(*w.BuildSummaryRecordset()), c.expected);
    }
}

// The month and year are picked, never typed: a key in either list leaves
// the period picked, and the summary shows that period under its name.
TEST_P(ChequeSummary, TheMonthAndYearListsTakeNoTyping)
{
    frmPrintChequeSummary& w = window<frmPrintChequeSummary>();
    EXPECT_EQ(w.CboMonth.Style(), forms::vbComboDropdownList);
    EXPECT_EQ(w.CboYear.Style(), forms::vbComboDropdownList);
    w.CboMonth.setListIndex(3);
    w.CboYear.setText(QStringLiteral("2567"));
    for (forms::ComboBox* list : {&w.CboMonth, &w.CboYear}) {
        SCOPED_TRACE(list->Name().toStdString());
        QTest::keyClicks(forms::qtWidget(*list), QStringLiteral("3"));
        // Lets Qt handle whatever the key press queued, so that the checks below see its final
        // effect.
        QApplication::processEvents();
        // Setting a text that is not in the list must raise an error, whereas 2567 was accepted
        // above because the list holds it.
        EXPECT_THROW(list->setText(QStringLiteral("3")), vb::Error);
    }
    EXPECT_EQ(w.CboMonth.ListIndex(), 3);
    EXPECT_EQ(w.CboYear.Text(), QStringLiteral("2567"));
    EXPECT_EQ(summaryRows(*w.BuildSummaryRecordset()),
              (QStringList{"0002|05/03/2567|O'Bank|นาย ข|1500|CH-2", "0001|15/03/2567|ธนาคาร ก|บริษัท ก|1500|CH-1"}));
    w.cmdPrint.Click();
    ASSERT_NE(w.currentReport(), nullptr);
    EXPECT_EQ(w.currentReport()->text(QStringLiteral("PeriodText")), QStringLiteral("มีนาคม 2567"));
}

TEST_P(ChequeSummary, ThePayeeKeepsAll255Characters)
{
    // 250 Thai letters and five digits make 255 characters. The digits come last so that a cut
    // shows at once, and since a Thai letter takes three bytes in UTF-8, a limit counted in bytes
    // would cut the name as well.
    const QString payee = QString(250, QChar(0x0E01)) + QStringLiteral("12345");
    storeCheque(QStringLiteral("0010"), QStringLiteral("20/06/2567"), payee, QStringLiteral("3"),
                QStringLiteral("0001"));
    frmPrintChequeSummary& w = window<frmPrintChequeSummary>();
    w.CboMonth.setListIndex(6);
    w.CboYear.setText(QStringLiteral("2567"));
    const std::shared_ptr<ado::Recordset> rs = w.BuildSummaryRecordset();
    // No cheque of the fixture falls in June, so the one stored above is the only row.
    ASSERT_EQ(rs->RecordCount(), 1);
    rs->MoveFirst();
    EXPECT_EQ(vb::TextOf(rs->Fields(QStringLiteral("Name")).Value()), payee);
}

TEST_P(ChequeSummary, TheListsOfferMonthsAndYearsAndNoThirdChoice)
{
    frmPrintChequeSummary& w = window<frmPrintChequeSummary>();
    EXPECT_EQ(w.Caption(), QStringLiteral("รายงานสรุปรายการพิมพ์เช็ค"));
    // One entry for all months, followed by the twelve months.
    ASSERT_EQ(w.CboMonth.ListCount(), 13);
    EXPECT_EQ(w.CboMonth.List(0), QStringLiteral("เลือกทุกเดือน"));
    EXPECT_EQ(w.CboMonth.ListIndex(), 0);
    QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // The Buddhist year is 543 ahead of the Gregorian one, so a day in 2024 gives 2567. The list
    // then runs from 2563 to 2574, twelve entries with the current year at position 4.
    const int year = GetBuddhistYear(today).toInt();
    ASSERT_EQ(w.CboYear.ListCount(), 12);
    EXPECT_EQ(w.CboYear.List(0), QString::number(year - 4));
    EXPECT_EQ(w.CboYear.List(11), QString::number(year + 7));
    EXPECT_EQ(w.CboYear.ListIndex(), 4);
    EXPECT_FALSE(w.CboCustomers.Visible());
    EXPECT_FALSE(w.Label3.Visible());
    EXPECT_FALSE(w.ChkGrpByCust.Visible());
    EXPECT_FALSE(w.Frame2.Visible());
}

TEST_P(ChequeSummary, AShowSetsThePeriodAndPrintTimeAndReplacesTheReport)
{
    frmPrintChequeSummary& w = window<frmPrintChequeSummary>();
    w.CboMonth.setListIndex(3);
    w.CboYear.setText(QStringLiteral("2567"));
    w.cmdPrint.Click();
    reports::Report* first = w.currentReport();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(QStringLiteral("PeriodText")), QStringLiteral("มีนาคม 2567"));
    // The year must start with 25, so a print time in the Gregorian calendar, such as 2024, fails
    // here.
    EXPECT_TRUE(first->text(QStringLiteral("PrintTimeText"))
                    .contains(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/25\\d\\d \\d\\d:\\d\\d:\\d\\d$"))))
        << first->text(QStringLiteral("PrintTimeText")).toStdString();
    EXPECT_TRUE(first->warnings().isEmpty()) << first->warnings().join(QLatin1Char('\n')).toStdString();

    w.CboMonth.setListIndex(0);
    w.cmdPrint.Click();
    // The report is fetched anew after each click, and first is not used again, because a new
    // print replaces the report it points to.
    ASSERT_NE(w.currentReport(), nullptr);
    EXPECT_EQ(w.currentReport()->text(QStringLiteral("PeriodText")), QStringLiteral("มกราคม 2567 - ธันวาคม 2567"));

    // The month list still stands at all months from the step before, so the period covers the
    // whole of 2570, a year in which the fixture has no cheques.
    w.CboYear.setText(QStringLiteral("2570"));
    w.cmdPrint.Click();
    EXPECT_EQ(w.currentReport()->pageCount(), 1) << "a period without cheques still shows its page";
    EXPECT_EQ(w.currentReport()->text(QStringLiteral("PeriodText")), QStringLiteral("มกราคม 2570 - ธันวาคม 2570"));
}

}  // namespace

// Runs each TEST_P above once for every engine that bothEngines() lists. Without this line the
// suite would have no parameters and its tests would not run.
INSTANTIATE_TEST_SUITE_P(Engines, ChequeSummary, bothEngines(), engineCaseName);
