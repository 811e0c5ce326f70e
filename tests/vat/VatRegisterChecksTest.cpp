/*
 * Drives the sales and purchase VAT register windows through their own buttons and compares what
 * they show with what the tables hold. The tests cover the dates a save refuses, the order in
 * which registers are browsed, the width of the description column and what Cancel puts back.
 * Registers are either typed into the window or stored before it opens, because the window shows
 * what it loaded. Tests that loop end each pass with forget(), so the next pass starts with a
 * fresh window.
 */
#include "VatTestSupport.h"

#include "vat/registers/frmVatBuy.h"
#include "vat/registers/frmVatsale.h"

namespace vattest {
namespace {

using VatRegisterChecks = EngineVatFixture;

// A line date or a filing date that is no day of the calendar stops the
// save with a message naming the row or the box; the typing stays. A line
// dated in another month than the register's is a late tax invoice, kept.
TEST_P(VatRegisterChecks, DatesThatAreNoDatesStopTheSave)
{
    // The two null pointers mean different things: no filingDate leaves the box alone, while no
    // message means that the save must succeed.
    struct Case {
        const char* what;
        const char* lineDate;    // of the second line
        const char* filingDate;  // nullptr: as Add sets it
        const char* message;     // the start of the refusal; nullptr: saved
    };
    // The years are Buddhist, 543 ahead of the common era: 2566 is 2023, which has no 29 February,
    // and 2567 is 2024, which has one. Hence the same day is refused in one case and saved in
    // another.
    const Case cases[] = {
        {"a day February lacks", "31/02/2567", nullptr, "รายการที่ 2 (ใบกำกับภาษีเลขที่ B) มีวันที่ \"31/02/2567\""},
        {"29 February of a common year", "29/02/2566", nullptr, "รายการที่ 2"},
        {"a text", "abc", nullptr, "รายการที่ 2 (ใบกำกับภาษีเลขที่ B) มีวันที่ \"abc\""},
        {"a two-digit year", "15/01/67", nullptr, "รายการที่ 2"},
        {"a filing date February lacks", "01/02/2567", "30/02/2567", "วันที่ยื่นใบภาษี \"30/02/2567\" ไม่ใช่วันที่"},
        {"an empty filing date", "01/02/2567", "", "วันที่ยื่นใบภาษี \"\" ไม่ใช่วันที่"},
        {"a late invoice of another year's month", "15/11/2566", nullptr, nullptr},
        {"29 February of a leap year", "29/02/2567", nullptr, nullptr},
        {"one-digit day and month", "5/1/2567", "1/3/2567", nullptr},
    };
    for (bool sales : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(sales ? "sales: " : "purchase: ") + c.what);
            VatRegisterWindow& w = sales ? static_cast<VatRegisterWindow&>(window<frmVatsale>())
                                         : static_cast<VatRegisterWindow&>(window<frmVatBuy>());
            click(w, QStringLiteral("Add"));
            // The first line is good in every case, so a refusal has to look past it and name row
            // 2.
            addLine(w, {"A", "รายการ", "01/02/2567", "100", "7"});
            addLine(w, {"B", "รายการ", c.lineDate, "200", "14"});
            // This tests the pointer, not the text: an empty string still gets in and clears the
            // box, which is the empty filing date case.
            if (c.filingDate)
                w.txtFieldData(VatRegisterWindow::BoxDate).setText(QString::fromUtf8(c.filingDate));
            // The answer is queued before the click because the message comes up while Save is
            // still running.
            if (c.message)
                msgs.answer(vb::vbOK);
            click(w, QStringLiteral("Save"));
            const QString header = sales ? QStringLiteral("VatSale") : QStringLiteral("VatBuy");
            if (!c.message) {
                // The streamed text is evaluated only when the check fails, so last() is not
                // called on an empty list.
                EXPECT_TRUE(msgs.shown().empty()) << msgs.last().prompt.toStdString();
                EXPECT_EQ(rowCount(header + QStringLiteral("_Detail")), 2);
                EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
            } else {
                ASSERT_EQ(msgs.shown().size(), 1u);
                // Only the start is compared, as some cases give no more than the row's number.
                EXPECT_TRUE(msgs.last().prompt.startsWith(QString::fromUtf8(c.message)))
                    << msgs.last().prompt.toStdString();
                EXPECT_EQ(msgs.last().title, QStringLiteral("พบข้อผิดพลาด"));
                EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
                // Both tables are counted, so a save that stopped halfway, with a header but no
                // lines or the reverse, is caught too.
                EXPECT_EQ(rowCount(header), 0);
                EXPECT_EQ(rowCount(header + QStringLiteral("_Detail")), 0);
                // The grid's lines count from 0, so line(1) is the row the message calls 2.
                EXPECT_EQ(w.lineGrid().line(1).date, QString::fromUtf8(c.lineDate));
                if (c.filingDate) {
                    EXPECT_EQ(w.txtFieldData(VatRegisterWindow::BoxDate).Text(), QString::fromUtf8(c.filingDate));
                }
            }
            // A later case that saves expects exactly two detail rows, so the rows of this one
            // must go. After a refusal these deletes find nothing.
            gConnection->Execute(QStringLiteral("DELETE FROM ") + header + QStringLiteral("_Detail"));
            gConnection->Execute(QStringLiteral("DELETE FROM ") + header);
            msgs.clear();
            forget();
        }
    }
}

// The registers come in the order of their tax months: by year, then by
// the month's number (10 after 2).
TEST_P(VatRegisterChecks, RegistersComeByYearAndMonthNumber)
{
    for (bool sales : {true, false}) {
        SCOPED_TRACE(sales ? "sales" : "purchase");
        // The numbers and months are chosen so that wrong orders show: by number A would come
        // first, and with months compared as text \"10\" would come before \"2\", putting A ahead
        // of B.
        storeRegister(sales, QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("2567"), {"A|1|0.07"});
        storeRegister(sales, QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("2567"), {"B|1|0.07"});
        storeRegister(sales, QStringLiteral("3"), QStringLiteral("12"), QStringLiteral("2566"), {"C|1|0.07"});
        storeRegister(sales, QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("2567"), {"D|1|0.07"});
        VatRegisterWindow& w = sales ? static_cast<VatRegisterWindow&>(window<frmVatsale>())
                                     : static_cast<VatRegisterWindow&>(window<frmVatBuy>());
        QStringList shown;
        // Pairing the number with the first line's invoice shows that the header and the lines
        // moved together.
        shown << w.txtFieldData(VatRegisterWindow::BoxNumber).Text() + QLatin1Char(':') + w.lineGrid().line(0).invoiceNo;
        for (int i = 0; i < 3; ++i) {
            click(w, QStringLiteral("NextRecord"));
            shown << w.txtFieldData(VatRegisterWindow::BoxNumber).Text() + QLatin1Char(':')
                         + w.lineGrid().line(0).invoiceNo;
        }
        EXPECT_EQ(shown, (QStringList{"3:C", "4:D", "2:B", "1:A"}));
        forget();
    }
}

// The description column narrows once the grid holds more than eight
// lines, whether typed or loaded, and widens again when one goes.
TEST_P(VatRegisterChecks, TheDescriptionNarrowsFromTheNinthLine)
{
    constexpr int kWide = 3500;
    constexpr int kNarrow = 3260;
    QStringList nine;
    for (int i = 1; i <= 9; ++i)
        nine << QStringLiteral("L%1|1|0.07").arg(i);
    // The first register sits exactly at the limit of eight lines and the second is one over it,
    // so a single step between them crosses the limit in either direction.
    storeRegister(true, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2567"), nine.mid(0, 8));
    storeRegister(true, QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("2567"), nine);
    frmVatsale& w = window<frmVatsale>();
    const auto width = [&w] { return w.MSHFlexGrid1.ColWidth(VatLineGrid::ColDetail); };
    EXPECT_EQ(width(), kWide) << "eight loaded lines";
    click(w, QStringLiteral("NextRecord"));
    EXPECT_EQ(width(), kNarrow) << "nine loaded lines";
    click(w, QStringLiteral("PreviousRecord"));
    EXPECT_EQ(width(), kWide) << "back to eight";

    click(w, QStringLiteral("Add"));
    for (int i = 1; i <= 8; ++i)
        addLine(w, {"T", "ขาย", "01/02/2567", "100", "7"});
    EXPECT_EQ(width(), kWide) << "eight typed lines";
    addLine(w, {"T9", "ขาย", "01/02/2567", "100", "7"});
    EXPECT_EQ(width(), kNarrow) << "nine typed lines";
    // The row is set before the delete button is pressed; nine lines less one leaves eight, the
    // largest number that keeps the column wide.
    w.MSHFlexGrid1.setRow(9);
    w.CmdDelete.Click();
    EXPECT_EQ(width(), kWide) << "one deleted";
}

// Cancel after Edit puts back the calculate-VAT option the register was
// shown with, whichever way it was changed.
TEST_P(VatRegisterChecks, CancelRestoresTheCalculateVatOption)
{
    // Register 1: its stored VAT is not the lines' sum (the option was on);
    // register 2: it is (the option was off).
    storeRegister(true, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2567"),
                  {"A|100.10|7.01", "B|100.10|7.01", "C|100.10|7.01"}, QStringLiteral("300.30"),
                  QStringLiteral("21.02"));
    // Three lines of 7.01 sum to 21.03, while 7% of 300.30 is 21.021, stored as 21.02, so register
    // 1 shows the option on. Here the single line's 7.01 equals the stored total, so it shows off.
    storeRegister(true, QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("2567"),
                  {"A|100.10|7.01"}, QStringLiteral("100.10"), QStringLiteral("7.01"));
    struct Case {
        const char* what;
        bool next;  // the second register
        int shown;
    };
    const Case cases[] = {
        {"on, turned off and cancelled", false, forms::vbChecked},
        {"off, turned on and cancelled", true, forms::vbUnchecked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmVatsale& w = window<frmVatsale>();
        if (c.next)
            click(w, QStringLiteral("NextRecord"));
        // The change below is the opposite of c.shown, so a window that started in the other state
        // would not be changed at all.
        ASSERT_EQ(w.CheckCalculateVat.Value(), c.shown);
        // Taken before Edit as the value to come back to. In the first case turning the option off
        // moves the total to 21.03, so Cancel has to restore 21.02; in the second both ways give
        // 7.01 and only the option itself can tell.
        const QString storedVat = w.txtFieldData(VatRegisterWindow::BoxVatTotal).Text();
        click(w, QStringLiteral("Edit"));
        w.CheckCalculateVat.setValue(c.shown == forms::vbChecked ? forms::vbUnchecked : forms::vbChecked);
        click(w, QStringLiteral("Cancel"));
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
        EXPECT_EQ(w.CheckCalculateVat.Value(), c.shown);
        EXPECT_EQ(w.txtFieldData(VatRegisterWindow::BoxVatTotal).Text(), storedVat);
        EXPECT_FALSE(w.txtFieldData(VatRegisterWindow::BoxVatTotal).Enabled()) << "no typing while browsing";
        forget();
    }
}

// TEST_P bodies run only through an instantiation, here once for each case bothEngines() yields.
INSTANTIATE_TEST_SUITE_P(Engines, VatRegisterChecks, bothEngines(), engineCaseName);

}  // namespace
}  // namespace vattest
