// The totals of the ticked rows: wages and contributions added up, the
// employer's share taken from the contributions, the four boxes written
// only once all are computed; a recomputation that fails writes nothing.
#include "socialsecurity/sps110/Sps110Grid.h"
#include "socialsecurity/sps110/Sps110Totals.h"

#include "core/globals/sysGlobal.h"
#include "core/lines/LineTable.h"
#include "core/returns/FormAmountFit.h"
#include "platform/vb/Error.h"
#include "socialsecurity/sps110/Sps110AmountFit.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "Sps110TestGrid.h"

namespace {

using sps110::Box::CompanyTotal;
using sps110::Box::EmployeeTotal;
using sps110::Box::GrandTotal;
using sps110::Box::SalaryTotal;

// Header boxes as a map, the rates given.
struct Boxes {
    // Box texts by box number; a box that was never set reads as an empty text.
    QMap<int, QString> texts;
    // Counts each write, so even a write that leaves a text unchanged is noticed.
    int writes = 0;

    // Reader and writer capture this object by its address, so the Boxes must stay in place for as
    // long as either is in use.
    sps110::BoxReader reader() const
    {
        return [this](int box) { return texts.value(box); };
    }
    sps110::BoxWriter writer()
    {
        return [this](int box, const QString& text) {
            texts[box] = text;
            ++writes;
        };
    }
    QStringList totals() const
    {
        return {texts.value(SalaryTotal), texts.value(EmployeeTotal), texts.value(CompanyTotal),
                texts.value(GrandTotal)};
    }
};

// The totals start at 9.99, which none of the tests computes, so a box still holding it was not
// written.
Boxes withRates(const QString& insured, const QString& employer)
{
    Boxes boxes;
    boxes.texts[sps110::Box::InsuredRate] = insured;
    boxes.texts[sps110::Box::EmployerRate] = employer;
    for (int box : {SalaryTotal, EmployeeTotal, CompanyTotal, GrandTotal})
        boxes.texts[box] = QStringLiteral("9.99");
    return boxes;
}

TEST(Sps110TotalsTest, AddsTheTickedRowsAndTakesTheShareFromTheContributions)
{
    // Each case needs exactly one tick per employee, three in all, because the loop below indexes
    // them by line.
    struct Case {
        const char* name;
        const char* insured;
        const char* employer;
        std::vector<bool> ticks;
        QStringList totals;
    };
    // The company's share is the contributions times employer rate over insured rate, in whole
    // baht: 1,327 x 4.5 / 5 = 1,194.3 is written as 1,194.00, and the grand total is 1,327 + 1,194
    // = 2,521. With E02 unticked the contributions are 83 + 750 = 833. An employer rate of 0 is
    // accepted and gives a share of 0.00, whereas an insured rate of 0, the divisor, is refused in
    // a test further down.
    const std::vector<Case> cases = {
        // 83 + 494 + 750 = 1,327: the base is 26,540, not 26,520 of the clamped wages.
        {"rates 5 and 5", "5", "5", {true, true, true},
         {"30,870.00", "1,327.00", "1,327.00", "2,654.00"}},
        {"employer 4.5", "5", "4.5", {true, true, true},
         {"30,870.00", "1,327.00", "1,194.00", "2,521.00"}},
        {"employer 0", "5", "0", {true, true, true}, {"30,870.00", "1,327.00", "0.00", "1,327.00"}},
        {"rates as stored", "5.0000", "5.0000", {true, false, true},
         {"21,000.00", "833.00", "833.00", "1,666.00"}},
        {"one half up", "3", "4.5", {false, true, false},
         // 494 x 4.5 / 3 = 741
         {"9,870.00", "494.00", "741.00", "1,235.00"}},
        {"nothing ticked", "5", "5", {false, false, false}, {"0.00", "0.00", "0.00", "0.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineTable grid = sps110test::threeEmployees();
        for (int line = 0; line < 3; ++line)
            sps110test::tick(grid, line, c.ticks[size_t(line)]);
        Boxes boxes = withRates(QString::fromLatin1(c.insured), QString::fromLatin1(c.employer));
        sps110::CalcContributionTotals(grid, boxes.reader(), boxes.writer());
        EXPECT_EQ(boxes.totals(), c.totals);
    }
}

TEST(Sps110TotalsTest, ASavedLinesContributionCountsAsShown)
{
    LineTable grid = sps110test::threeEmployees();
    // The same amount written with decimals, as a saved line shows it, must add up with the plain
    // "494" of a line not yet saved: 494 + 750 = 1,244.
    grid.setValue(2, sps110::Grid.contribution, QStringLiteral("750.00"));
    // Satang in a wage are kept in the sum: 9,870.50 + 20,000.00 = 29,870.50. The first row stays
    // unticked and adds nothing.
    grid.setValue(1, sps110::Grid.wage, QStringLiteral("9,870.50"));
    sps110test::tick(grid, 1, true);
    sps110test::tick(grid, 2, true);
    // Computes and returns the totals without touching any box, so no reader or writer is needed.
    const sps110::ContributionTotals totals =
        sps110::computeContributionTotals(grid, QStringLiteral("5"), QStringLiteral("5"));
    EXPECT_EQ(totals.wages.format(), QStringLiteral("29,870.50"));
    EXPECT_EQ(totals.contributions.format(), QStringLiteral("1,244.00"));
}

TEST(Sps110TotalsTest, OnlyTheExactTickedMarkCounts)
{
    LineTable grid = sps110test::threeEmployees();
    // A different letter, and on the next row the right mark with a blank after it: neither counts
    // as ticked. The count and the sum must follow the same rule, so only the third row's 750
    // remains.
    grid.setValue(0, sps110::Grid.tick, QStringLiteral("Q"));
    grid.setValue(1, sps110::Grid.tick, sps110::TickedMark + QLatin1Char(' '));
    sps110test::tick(grid, 2, true);
    EXPECT_EQ(sps110::CountTickedRows(grid), 1);
    EXPECT_EQ(sps110::computeContributionTotals(grid, QStringLiteral("5"), QStringLiteral("5")).contributions,
              Money::fromWhole(750));
}

TEST(Sps110TotalsTest, AFailingRecomputationWritesNothing)
{
    struct Case {
        const char* name;
        const char* insured;
        const char* employer;
        bool tickNoSalary;
        // Part of the expected text; the first case spells out more of it, including that the rate
        // must be greater than 0.
        const char* message;
    };
    const Case cases[] = {
        {"insured rate 0", "0", "5", false, "อัตราเงินสมทบของผู้ประกันตน (ร้อยละ) ต้องเป็นตัวเลขที่มากกว่า 0"},
        {"insured rate empty", "", "5", false, "อัตราเงินสมทบของผู้ประกันตน (ร้อยละ)"},
        {"insured rate no number", "ห้า", "5", false, "อัตราเงินสมทบของผู้ประกันตน (ร้อยละ)"},
        {"employer rate empty", "5", "", false, "อัตราเงินสมทบของนายจ้าง (ร้อยละ)"},
        {"employer rate negative", "5", "-1", false, "อัตราเงินสมทบของนายจ้าง (ร้อยละ)"},
        {"ticked row without a wage", "5", "5", true, "รายการที่ 4 (นายไม่มี เงินเดือน) ไม่มีเงินเดือน"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineTable grid = sps110test::threeEmployees();
        // One good row is ticked in every case, so there is something to add and the failure comes
        // from the rate or from the fourth row.
        sps110test::tick(grid, 0, true);
        // The wage and contribution are null texts, meaning no amount at all. The row has index 3,
        // which the message counts from one as 4.
        grid.addLine({sps110::UntickedMark, QStringLiteral("3100100000004"), QStringLiteral("นายไม่มี เงินเดือน"),
                      QString(), QString(), QStringLiteral("1"), QStringLiteral("E04")});
        sps110test::tick(grid, 3, c.tickNoSalary);
        Boxes boxes = withRates(QString::fromUtf8(c.insured), QString::fromUtf8(c.employer));
        try {
            sps110::CalcContributionTotals(grid, boxes.reader(), boxes.writer());
            ADD_FAILURE() << "no error";
        } catch (const vb::Error& e) {
            EXPECT_TRUE(e.description().contains(QString::fromUtf8(c.message))) << e.description().toStdString();
        }
        // Both checks are needed: the count shows that nothing was written on the way to the
        // error, and the 9.99 texts show that the old totals still stand.
        EXPECT_EQ(boxes.writes, 0);
        EXPECT_EQ(boxes.totals(), QStringList(4, QStringLiteral("9.99")));
    }
}

// A wage or contribution stored as a text that is no amount is held as it
// was read; ticked, its line stops the totals naming the line, the column
// and the text, never counted as nought.
TEST(Sps110TotalsTest, AStoredAmountThatIsNoAmountIsNeverCountedAsNought)
{
    struct Case {
        const char* name;
        int column;
        const char* message;
    };
    const Case cases[] = {
        {"wage", sps110::Grid.wage, "รายการที่ 2 (นางสอง รักงาน): เงินเดือน \"ไม่ระบุ\" ไม่ใช่ตัวเลข"},
        {"contribution", sps110::Grid.contribution, "รายการที่ 2 (นางสอง รักงาน): เงินสมทบ \"ไม่ระบุ\" ไม่ใช่ตัวเลข"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineTable grid = sps110test::threeEmployees();
        // Holds the text itself in a column of amounts, so the grid can still show what was
        // stored.
        grid.setValue(1, c.column, LineValue::unreadable(QStringLiteral("ไม่ระบุ")));
        EXPECT_EQ(grid.shownText(1, c.column), QStringLiteral("ไม่ระบุ"));
        // The unreadable row is not ticked yet, so it does no harm: the totals go through with the
        // first row's 1,000 alone.
        sps110test::tick(grid, 0, true);
        EXPECT_EQ(sps110::computeContributionTotals(grid, QStringLiteral("5"), QStringLiteral("5")).wages,
                  Money::fromWhole(1000));
        sps110test::tick(grid, 1, true);
        // The refusal the totals raise for it.
        EXPECT_EQ(sps110::tickRefusal(grid, 1), QString::fromUtf8(c.message));
        EXPECT_THROW(sps110::computeContributionTotals(grid, QStringLiteral("5"), QStringLiteral("5")), vb::Error);
    }
}

TEST(Sps110TotalsTest, ClearTotalsZeroesTheFourBoxes)
{
    Boxes boxes = withRates(QStringLiteral("5"), QStringLiteral("5"));
    sps110::ClearTotals(boxes.writer());
    EXPECT_EQ(boxes.totals(), QStringList(4, QStringLiteral("0.00")));
    // Four writes for four zeroed boxes, so the two rates were left alone.
    EXPECT_EQ(boxes.writes, 4);
}

// The wages are measured against part 2 of the form in the program folder,
// which is kept parsed from one recomputation to the next: a layout file
// changed in between, even to one of the same size, is measured as it now
// reads, and a layout taken away takes every wage again.
TEST(Sps110TotalsTest, TheWagesAreMeasuredAgainstTheFormAsItsFileNowReads)
{
    QFile shipped(QStringLiteral(KESTROVA_SOURCE_DIR "/appdir/Report/reportsps110detail.rpt"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray wide = shipped.readAll();
    // The wage's baht box 1.2 mm wide in place of 31.2: the same number of bytes.
    QByteArray narrow = wide;
    // The leading zero in 01.2 keeps the byte count, so a change of layout cannot be told from the
    // file's size.
    narrow.replace("field salary{j} 202.5 67.45 31.2 ", "field salary{j} 202.5 67.45 01.2 ");
    // If the shipped layout's wage line is ever reworded, the replacement finds nothing; this
    // stops the test before it measures two equal layouts.
    ASSERT_NE(narrow, wide);
    ASSERT_EQ(narrow.size(), wide.size());

    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Report")));
    const QString path = folder.filePath(QStringLiteral("Report/reportsps110detail.rpt"));
    // The program folder is a global shared with other code, so it is kept here and put back at
    // the end.
    const QString keptAppPath = gAppPath;
    gAppPath = folder.path();
    const auto layoutReads = [&path](const QByteArray& bytes) {
        // The file is local to the lambda, so it is closed, and its bytes written out, before the
        // next measurement reads it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    // 1,234,567 baht is wide enough to fit the 31.2 mm box but not the 1.2 mm one.
    const Money wage = Money::fromWhole(1234567);
    // The order matters, as each step starts from what the one before left parsed. Repeated steps
    // measure the kept form again, changed ones must replace it, and the last shows that a layout
    // is picked up after the file was absent. With no file there is nothing to measure against, so
    // the wage fits.
    const struct Step {
        const char* what;
        const QByteArray* layout;  // none: the file taken away
        bool fits;
    } steps[] = {
        {"the shipped form", &wide, true},
        {"measured again", &wide, true},
        {"its wage box narrowed", &narrow, false},
        {"measured again", &narrow, false},
        {"widened again", &wide, true},
        {"taken away", nullptr, true},
        {"narrow once more", &narrow, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.layout)
            layoutReads(*step.layout);
        else
            ASSERT_TRUE(QFile::remove(path));
        // The form is asked for anew at each step; holding on to an earlier result would bypass
        // the check being tested.
        EXPECT_EQ(sps110::WageFits(sps110::shippedLinesForm(), wage), step.fits);
    }
    gAppPath = keptAppPath;
}

}  // namespace
