// The monthly social-security summary on SQLite and on the server alike:
// its month and year lists, one row a month of the SPS1-10 returns chosen
// in numeric month order with the month's returns summed, Null sums as 0
// and a Null grand total left empty, its period text, and the report it
// shows.

#include "Sps110WindowSupport.h"

#include "core/globals/sysGlobal.h"
#include "core/text/ThaiDate.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/Constants.h"
#include "platform/reports/Report.h"
#include "platform/vb/Convert.h"
#include "socialsecurity/window/frmPrintSPSSummary.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace sstest;

namespace {

struct SpsSummary : windowtest::OnBothEngines<Sps110Fixture> {
    // A stored return: id, month, year and its four totals (nullptr: Null).
    static void storeTotals(const char* id, const char* month, const char* year, const char* wages,
                            const char* insured, const char* employer, const char* grand)
    {
        // All the values are bound as text, the amounts included, and nullptr becomes a Null
        // parameter rather than an empty text.
        const auto value = [](const char* v) {
            return v ? vb::Variant(QString::fromLatin1(v)) : vb::Variant(vb::Null);
        };
        run(QStringLiteral("INSERT INTO SPS110 (ID, SPS_MONTH, SPS_YEAR, SALARY_TOTAL, EMPLOYEE_TOTAL, "
                           "COMPANY_TOTAL, GRAND_TOTAL) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {value(id), value(month), value(year), value(wages), value(insured), value(employer), value(grand)});
    }
    // October is stored first, and its month is the text 10, which would sort before 3 as text.
    // March 2567 has two returns to sum, March 2568 must stay out of 2567, and May 2566 has only
    // Null totals. The expected rows below rest on these figures.
    void storeReturns()
    {
        storeTotals("1", "10", "2567", "30000", "750", "750", "1500");
        storeTotals("2", "1", "2567", "10000", "500", "500", "1000");
        storeTotals("3", "3", "2567", "9870", "493.5", "493.5", "987");
        storeTotals("4", "3", "2567", "20000", "750", "750", "1500");
        storeTotals("5", "3", "2568", "1000", "50", "50", "100");
        storeTotals("6", "5", "2566", nullptr, nullptr, nullptr, nullptr);
    }
    // "id|month|pay|harkvi|somtob|amount" of each row; Null as "<null>".
    static QStringList rows(ado::Recordset& rs)
    {
        QStringList out;
        // An empty recordset has no first row to move to; it gives an empty list, which the case
        // of a month without returns expects.
        if (rs.RecordCount() == 0)
            return out;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            QStringList row;
            for (const char* field : {"id", "month", "pay", "harkvi", "somtob", "amount"}) {
                const vb::Variant value = rs.Fields(QString::fromLatin1(field)).Value();
                row << (value.isNull() ? QStringLiteral("<null>") : vb::CStr(value));
            }
            out << row.join(QLatin1Char('|'));
        }
        return out;
    }
    static void choose(frmPrintSPSSummary& w, int month, const QString& year)
    {
        // The month is a position in the list, where 0 is all months, so 1 to 12 are the month
        // numbers themselves.
        w.CboMonth.setListIndex(month);
        // The year is sought by its text because its position shifts with the current year. A year
        // the list lacks leaves the selection as it was.
        for (int i = 0; i < w.CboYear.ListCount(); ++i) {
            if (w.CboYear.List(i) == year)
                w.CboYear.setListIndex(i);
        }
        // A failure here ends only this helper; the calling test goes on with its next line.
        ASSERT_EQ(w.CboYear.Text(), year) << "the year list lacks " << year.toStdString();
    }
};

QString thisBuddhistYear()
{
    // The Buddhist year runs 543 ahead of the Gregorian one: 2024 gives 2567.
    return QString::number(QDate::currentDate().year() + 543);
}

TEST_P(SpsSummary, TheListsOfferTheMonthsAndTwelveYearsAndTakeNoTyping)
{
    frmPrintSPSSummary& w = shownWindow<frmPrintSPSSummary>();
    QStringList months;
    for (int i = 0; i < w.CboMonth.ListCount(); ++i)
        months << w.CboMonth.List(i);
    QStringList expected = {QStringLiteral("เลือกทุกเดือน")};
    for (int m = 1; m <= 12; ++m)
        expected << GetThaiMonthName(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(months, expected);
    EXPECT_EQ(w.CboMonth.ListIndex(), 0);

    const int y = thisBuddhistYear().toInt();
    QStringList years;
    for (int i = 0; i < w.CboYear.ListCount(); ++i)
        years << w.CboYear.List(i);
    QStringList expectedYears;
    // With 2567 as the current year the list runs from 2563 to 2574, and the current year stands
    // at index 4.
    for (int year = y - 4; year <= y + 7; ++year)
        expectedYears << QString::number(year);
    EXPECT_EQ(years, expectedYears);
    EXPECT_EQ(w.CboYear.ListIndex(), 4);
    EXPECT_EQ(w.CboYear.Text(), thisBuddhistYear());
    EXPECT_EQ(w.CboMonth.Style(), forms::vbComboDropdownList);
    EXPECT_EQ(w.CboYear.Style(), forms::vbComboDropdownList);
    EXPECT_EQ(w.Caption(), QStringLiteral("รายงานสรุปเงินนำส่งประกันสังคมรายเดือน"));
}

TEST_P(SpsSummary, OneRowAMonthInMonthOrderWithItsReturnsSummed)
{
    storeReturns();
    struct Case {
        const char* what;
        int month;
        const char* year;
        QStringList expected;
    };
    // The first column counts the rows of the result and is not the stored ID: January's return
    // has ID 2 but comes out as row 1. March 2567 adds 9870 and 20000 to 29870, 493.5 and 750 to
    // 1243.5, and 987 and 1500 to 2487.
    const Case cases[] = {
        {"all months: January, March and October, in that order", 0, "2567",
         {"1|มกราคม|10000|500|500|1000", "2|มีนาคม|29870|1243.5|1243.5|2487", "3|ตุลาคม|30000|750|750|1500"}},
        {"March: its two returns summed", 3, "2567", {"1|มีนาคม|29870|1243.5|1243.5|2487"}},
        {"October, compared as 10", 10, "2567", {"1|ตุลาคม|30000|750|750|1500"}},
        {"January, not October", 1, "2567", {"1|มกราคม|10000|500|500|1000"}},
        {"a month without returns", 2, "2567", {}},
        {"another year", 0, "2568", {"1|มีนาคม|1000|50|50|100"}},
        {"Null sums: 0, a Null grand total left empty", 0, "2566", {"1|พฤษภาคม|0|0|0|<null>"}},
    };
    frmPrintSPSSummary& w = shownWindow<frmPrintSPSSummary>();
    // One window serves all the cases, so each build must follow the lists as they stand and carry
    // nothing over from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        choose(w, c.month, QString::fromLatin1(c.year));
        EXPECT_EQ(rows(*w.BuildSummaryRecordset()), c.expected);
    }
}

TEST_P(SpsSummary, ThePeriodTextNamesTheMonthOrTheWholeYear)
{
    // No returns are stored here: the period text must come from the two lists alone.
    frmPrintSPSSummary& w = shownWindow<frmPrintSPSSummary>();
    const struct {
        int month;
        const char* year;
        const char* text;
    } cases[] = {
        {3, "2567", "มีนาคม 2567"},
        {0, "2567", "มกราคม 2567 - ธันวาคม 2567"},
        {12, "2568", "ธันวาคม 2568"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        choose(w, c.month, QString::fromLatin1(c.year));
        EXPECT_EQ(w.PeriodCaption(), QString::fromUtf8(c.text));
    }
}

TEST_P(SpsSummary, TheShowSetsThePeriodAndTheTimeAtFullSize)
{
    storeReturns();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // gAppPath is global and outlives the test, so its old value is kept and put back at the end.
    const QString savedAppPath = gAppPath;
    gAppPath = folder.path();
    QDir(gAppPath).mkpath(QStringLiteral("Report"));
    {
        // The inner block ends the file's life, which writes it out and closes it before the
        // window needs the layout.
        QFile layout(QDir(gAppPath).filePath(QStringLiteral("Report/cRptSPSSummary.rpt")));
        ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
        // A small layout is enough: it has the two texts read back below and all six columns of
        // the summary rows.
        QStringList text = {QStringLiteral("layout 1"), QStringLiteral("page A4 portrait"), QStringLiteral("margins 0"),
                            QStringLiteral("section PageHeader height=20"),
                            QStringLiteral("text PeriodText 0 0 100 5 \"-\""),
                            QStringLiteral("text PrintTimeText 0 6 100 5 \"-\""),
                            QStringLiteral("section Details height=6")};
        // The fields start 32 apart and are 30 wide, so the last runs from 160 to 190, inside the
        // 210 of a portrait page.
        int x = 0;
        for (const char* field : {"id", "month", "pay", "harkvi", "somtob", "amount"})
            text << QStringLiteral("field %1 %2 0 30 5").arg(QString::fromLatin1(field)).arg(x++ * 32);
        layout.write((text.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }
    frmPrintSPSSummary& w = shownWindow<frmPrintSPSSummary>();
    choose(w, 0, QStringLiteral("2567"));
    w.cmdPrint.Click();
    reports::Report* first = w.currentReport();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(QStringLiteral("PeriodText")), QStringLiteral("มกราคม 2567 - ธันวาคม 2567"));
    // The time of the show is not known beforehand, so only its shape and its Buddhist year are
    // checked.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/%1 \\d\\d:\\d\\d:\\d\\d$").arg(thisBuddhistYear()))
                    .match(first->text(QStringLiteral("PrintTimeText")))
                    .hasMatch())
        << first->text(QStringLiteral("PrintTimeText")).toStdString();
    EXPECT_EQ(first->missingFields(), QStringList());
    EXPECT_EQ(w.CRViewer1.zoomLevel(), 100);

    choose(w, 3, QStringLiteral("2567"));
    w.cmdPrint.Click();
    // The window is asked for its report again, as first belongs to the earlier show.
    EXPECT_EQ(w.currentReport()->text(QStringLiteral("PeriodText")), QStringLiteral("มีนาคม 2567"));
    // The forms are cleared while the folder and the path still stand; the folder is deleted when
    // the test body ends.
    forms::FormRegistry::instance().clear();
    gAppPath = savedAppPath;
}

INSTANTIATE_TEST_SUITE_P(Engines, SpsSummary, bothEngines(), engineCaseName);

}  // namespace
