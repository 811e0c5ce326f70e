// The ticked certificates of a return's lines, read from the line table
// and the tick selection without a window: the totals walk, the rows of
// each ticked certificate and the attachment-page entries.

#include "core/lines/LineTable.h"
#include "core/lines/TickSelection.h"
#include "withholding/returns/CertificateGridColumns.h"
#include "withholding/returns/CertificateTicks.h"
#include "withholding/returns/ReturnPageEntries.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One row of the grid: its mark, number, payee, amount and tax.
struct TickRow {
    TickMark mark;
    const char* number;
    const char* payee;
    const char* amount;
    const char* tax;
};

struct TickLines {
    LineTable table{certgrid::Columns(500), certgrid::ColAmount};
    TickSelection ticks;

    explicit TickLines(const std::vector<TickRow>& rows)
    {
        std::vector<LineRow> cells;
        std::vector<TickMark> marks;
        for (const TickRow& r : rows) {
            LineRow row(certgrid::ColumnCount);
            row[certgrid::ColMark] = r.mark == TickMark::Ticked     ? certgrid::Ticked()
                                     : r.mark == TickMark::Unticked ? certgrid::Unticked()
                                                                    : QString();
            row[certgrid::ColNumber] = QString::fromUtf8(r.number);
            row[certgrid::ColPayee] = QString::fromUtf8(r.payee);
            row[certgrid::ColAmount] = QString::fromUtf8(r.amount);
            row[certgrid::ColTax] = QString::fromUtf8(r.tax);
            cells.push_back(row);
            marks.push_back(r.mark);
        }
        table.assign(cells);
        ticks.assign(marks);
    }
};

constexpr TickMark N = TickMark::None;
constexpr TickMark U = TickMark::Unticked;
constexpr TickMark T = TickMark::Ticked;

TEST(CertificateTicks, TheWalkCountsTickedCertificatesAndSumsTheirLines)
{
    struct Case {
        const char* name;
        std::vector<TickRow> rows;
        int certificates;
        const char* paid;
        const char* tax;
        std::vector<int> firstLines;
    };
    const std::vector<Case> cases = {
        {"nothing ticked", {{U, "1/1", "A", "1,000.00", "30.00"}, {N, "", "", "500.00", "15.00"}}, 0, "0.00", "0.00",
         {}},
        {"a ticked certificate with its continuation",
         {{T, "1/1", "A", "1,000.00", "30.00"}, {N, "", "", "500.00", "15.00"}, {U, "1/2", "B", "9.00", "1.00"}},
         1, "1,500.00", "45.00", {0}},
        {"an unticked certificate's continuation stays out",
         {{U, "1/1", "A", "1,000.00", "30.00"}, {N, "", "", "500.00", "15.00"}, {T, "1/2", "B", "9.00", "1.00"}},
         1, "9.00", "1.00", {2}},
        {"a row without tax is passed over but continues the certificate",
         {{T, "1/1", "A", "1,000.00", "30.00"}, {N, "", "", "500.00", ""}, {N, "", "", "100.00", "3.00"}}, 1,
         "1,100.00", "33.00", {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TickLines lines(c.rows);
        const certgrid::TickTotals totals = certgrid::WalkTicks(lines.table, lines.ticks);
        EXPECT_EQ(totals.certificates, c.certificates);
        EXPECT_EQ(totals.paid.format(), QString::fromUtf8(c.paid));
        EXPECT_EQ(totals.tax.format(), QString::fromUtf8(c.tax));
        std::vector<int> firstLines;
        for (const certgrid::TickedCertificate& t : certgrid::TickedCertificates(lines.table, lines.ticks))
            firstLines.push_back(t.firstLine);
        EXPECT_EQ(firstLines, c.firstLines);
        // The certificate lines alone, as the links are saved from them.
        EXPECT_EQ(certgrid::TickedCertificateLines(lines.ticks), c.firstLines);
    }
}

TEST(CertificateTicks, LongCertificatesGoOnInTheNextSlotsAndPageEntriesReadTheModel)
{
    const TickLines lines({{T, "1/1", "A", "1,000.00", "30.00"},
                           {N, "", "", "500.00", ""},
                           {N, "", "", "100.00", "3.00"},
                           {U, "1/2", "C", "7.00", "0.21"},
                           {N, "", "", "8.00", "0.24"},
                           {N, "", "", "9.00", "0.27"},
                           {T, "1/3", "B", "9.00", "1.00"}});
    // Two lines a slot: the third line of 1/1 opens a slot of its own; the
    // unticked 1/2 fills none.
    struct Expected {
        int certificateLine;
        int firstLineNumber;
        std::vector<int> lines;
    };
    const std::vector<Expected> expected = {{0, 1, {0, 1}}, {0, 3, {2}}, {6, 1, {6}}};
    const std::vector<certgrid::CertificateSlot> filled = certgrid::CertificateSlots(lines.table, lines.ticks, 2);
    ASSERT_EQ(filled.size(), expected.size());
    for (size_t i = 0; i < filled.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(filled[i].certificateLine, expected[i].certificateLine);
        EXPECT_EQ(filled[i].firstLineNumber, expected[i].firstLineNumber);
        EXPECT_EQ(filled[i].lines, expected[i].lines);
    }

    const auto noIds = [](returns::ColumnValues&, const QString&, const QString&) {};
    const auto entries = returnpages::Entries(lines.table, lines.ticks, noIds, 2);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(vb::CStr(entries[0].values.at(QStringLiteral("pthname"))), QStringLiteral("A"));
    EXPECT_EQ(vb::CStr(entries[1].values.at(QStringLiteral("pthname"))), QStringLiteral("A"));
    ASSERT_EQ(entries[0].lines.size(), 2u);
    // A tax cell left empty gives no value.
    EXPECT_EQ(entries[0].lines[1].count(QStringLiteral("typepase")), 0u);
    ASSERT_EQ(entries[1].lines.size(), 1u);
    EXPECT_EQ(vb::CStr(entries[1].lines[0].at(QStringLiteral("typeamount"))), QStringLiteral("100.00"));
    EXPECT_EQ(vb::CStr(entries[2].values.at(QStringLiteral("pthname"))), QStringLiteral("B"));
    // Three lines a slot: 1/1 fills one.
    EXPECT_EQ(returnpages::Entries(lines.table, lines.ticks, noIds, 3).size(), 2u);
}

// A stored tax that is no amount is kept as it was read and shown so; a
// total or a page over it is refused with the line, the column and the
// text, never counted as nought. An unticked certificate's lines are not
// read.
TEST(CertificateTicks, AStoredTaxThatIsNoAmountIsKeptAndRefusedByTheTotals)
{
    const TickLines lines({{T, "1/1", "A", "1,000.00", "30.00"},
                           {N, "", "", "500.00", "abc"},
                           {U, "1/2", "B", "9.00", "xyz"}});
    EXPECT_TRUE(lines.table.value(1, certgrid::ColTax).isUnreadable());
    EXPECT_EQ(lines.table.shownText(1, certgrid::ColTax), QStringLiteral("abc"));
    const auto expectRefused = [](const std::function<void()>& read) {
        try {
            read();
            ADD_FAILURE() << "not refused";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), int(vb::ErrNo::TypeMismatch));
            // The line as the grid numbers it, from 1.
            EXPECT_EQ(e.description(), QStringLiteral("บรรทัดที่ 2 ช่อง จำนวนที่หักไว้: \"abc\" ไม่ใช่จำนวนเงิน"));
        }
    };
    {
        SCOPED_TRACE("the totals walk");
        expectRefused([&] { certgrid::WalkTicks(lines.table, lines.ticks); });
    }
    {
        SCOPED_TRACE("the attachment pages' entries");
        expectRefused([&] {
            returnpages::Entries(lines.table, lines.ticks, [](returns::ColumnValues&, const QString&, const QString&) {},
                                 3);
        });
    }
    // The unticked certificate alone: its unreadable tax is never read.
    TickLines unticked({{U, "1/2", "B", "9.00", "xyz"}});
    const certgrid::TickTotals totals = certgrid::WalkTicks(unticked.table, unticked.ticks);
    EXPECT_EQ(totals.certificates, 0);
    EXPECT_EQ(totals.tax.format(), QStringLiteral("0.00"));
}

}  // namespace
