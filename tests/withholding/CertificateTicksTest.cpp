// The ticked certificates of a return's lines, read from the line table
// and the tick selection without a window: the totals walk, the rows of
// each ticked certificate and the attachment-page entries; and a saved
// return's totals against its ticked certificates now, naming those that
// moved since the save.

#include "core/lines/LineTable.h"
#include "core/lines/TickSelection.h"
#include "withholding/returns/CertificateGridColumns.h"
#include "withholding/returns/CertificateTicks.h"
#include "withholding/returns/ChangedCertificates.h"
#include "withholding/returns/ReturnPageEntries.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One row of the grid: its mark, number, payee, amount, tax and
// certificate ID.
struct TickRow {
    // None marks a continuation line: it belongs to the nearest certificate line above it and
    // shares that certificate's tick. Ticked and Unticked stand on the certificate's own line.
    TickMark mark;
    const char* number;
    const char* payee;
    const char* amount;
    const char* tax;
    // Left out by the tests that link nothing. The comparison with a saved return needs it,
    // because its links find their certificate by this ID.
    const char* id = "";
};

// The grid's table and its tick selection built from the same rows, so that index i means the same
// line in both. The functions under test take the two side by side and rely on that.
struct TickLines {
    LineTable table{certgrid::Columns(500), certgrid::ColAmount};
    TickSelection ticks;

    explicit TickLines(const std::vector<TickRow>& rows)
    {
        // Cells and marks grow together in one loop, one entry of each for a row, which keeps the
        // two lists equally long and in the same order.
        std::vector<LineRow> cells;
        std::vector<TickMark> marks;
        for (const TickRow& r : rows) {
            LineRow row(certgrid::ColumnCount);
            // The mark cell is written as the grid shows it, and the same mark goes to the tick
            // selection below. A continuation line gets an empty mark cell, neither ticked nor
            // unticked.
            row[certgrid::ColMark] = r.mark == TickMark::Ticked     ? certgrid::Ticked()
                                     : r.mark == TickMark::Unticked ? certgrid::Unticked()
                                                                    : QString();
            row[certgrid::ColNumber] = QString::fromUtf8(r.number);
            row[certgrid::ColPayee] = QString::fromUtf8(r.payee);
            row[certgrid::ColAmount] = QString::fromUtf8(r.amount);
            row[certgrid::ColTax] = QString::fromUtf8(r.tax);
            row[certgrid::ColId] = QString::fromUtf8(r.id);
            cells.push_back(row);
            marks.push_back(r.mark);
        }
        table.assign(cells);
        ticks.assign(marks);
    }
};

// One-letter names keep the row tables below narrow enough to read as a grid.
constexpr TickMark N = TickMark::None;
constexpr TickMark U = TickMark::Unticked;
constexpr TickMark T = TickMark::Ticked;

// Totals and certificate lines come from the same ticks by three separate calls, so each case
// compares all three. A change to how continuation lines are followed has to hold in each of them.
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
    // In the second case the ticked 1/1 and its continuation give 1,000 + 500 = 1,500.00 and 30 +
    // 15 = 45.00, while the unticked 1/2 adds nothing. In the last case the 500.00 line has no tax
    // and is left out of the paid sum too: 1,000 + 100 = 1,100.00 and 30 + 3 = 33.00. That line
    // must not end the certificate, or the 100.00 after it would be lost.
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
        // The sums are compared as formatted text, so the separators and the two decimals are
        // checked with the value.
        const certgrid::TickTotals totals = certgrid::WalkTicks(lines.table, lines.ticks);
        EXPECT_EQ(totals.certificates, c.certificates);
        EXPECT_EQ(totals.paid.format(), QString::fromUtf8(c.paid));
        EXPECT_EQ(totals.tax.format(), QString::fromUtf8(c.tax));
        // Lines are table indexes from 0: in the third case the ticked 1/2 stands below two lines
        // of 1/1, hence 2.
        std::vector<int> firstLines;
        for (const certgrid::TickedCertificate& t : certgrid::TickedCertificates(lines.table, lines.ticks))
            firstLines.push_back(t.firstLine);
        EXPECT_EQ(firstLines, c.firstLines);
        // The certificate lines alone, as the links are saved from them.
        EXPECT_EQ(certgrid::TickedCertificateLines(lines.ticks), c.firstLines);
    }
}

// A certificate with more lines than a slot holds is split over several slots, and the page
// entries are built from the same split. The slots are checked first, then the entries with the
// same slot size.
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
        // certificateLine is the table index of the certificate's own line, repeated in each of
        // its slots. firstLineNumber counts from 1 within the certificate, and lines holds table
        // indexes from 0.
        int certificateLine;
        int firstLineNumber;
        std::vector<int> lines;
    };
    const std::vector<Expected> expected = {{0, 1, {0, 1}}, {0, 3, {2}}, {6, 1, {6}}};
    const std::vector<certgrid::CertificateSlot> filled = certgrid::CertificateSlots(lines.table, lines.ticks, 2);
    // An ASSERT, since the loop indexes both lists by the same i and would run past the shorter
    // one.
    ASSERT_EQ(filled.size(), expected.size());
    for (size_t i = 0; i < filled.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(filled[i].certificateLine, expected[i].certificateLine);
        EXPECT_EQ(filled[i].firstLineNumber, expected[i].firstLineNumber);
        EXPECT_EQ(filled[i].lines, expected[i].lines);
    }

    // Adds nothing to the values it is handed, so what the entries hold below comes from the table
    // and the ticks alone.
    const auto noIds = [](returns::ColumnValues&, const QString&, const QString&) {};
    const auto entries = returnpages::Entries(lines.table, lines.ticks, noIds, 2);
    ASSERT_EQ(entries.size(), 3u);
    // Both slots of 1/1 carry the payee, although the second holds only a continuation line whose
    // own payee cell is empty: it is read from the certificate's line.
    EXPECT_EQ(vb::CStr(entries[0].values.at(QStringLiteral("pthname"))), QStringLiteral("A"));
    EXPECT_EQ(vb::CStr(entries[1].values.at(QStringLiteral("pthname"))), QStringLiteral("A"));
    ASSERT_EQ(entries[0].lines.size(), 2u);
    // A tax cell left empty gives no value.
    EXPECT_EQ(entries[0].lines[1].count(QStringLiteral("typepase")), 0u);
    ASSERT_EQ(entries[1].lines.size(), 1u);
    // The second entry starts again at index 0 with the third line of 1/1, so this is the 100.00
    // and not the 500.00.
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
    // The unreadable "abc" sits on a continuation line of the ticked 1/1, at table index 1. The
    // "xyz" belongs to an unticked certificate and must not be the one reported.
    const TickLines lines({{T, "1/1", "A", "1,000.00", "30.00"},
                           {N, "", "", "500.00", "abc"},
                           {U, "1/2", "B", "9.00", "xyz"}});
    EXPECT_TRUE(lines.table.value(1, certgrid::ColTax).isUnreadable());
    EXPECT_EQ(lines.table.shownText(1, certgrid::ColTax), QStringLiteral("abc"));
    // Runs one reading and expects the same refusal from it, so that totals and pages cannot drift
    // apart in what they tell the user. A reading that returns normally is recorded as a failure.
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
    // Had the walk read the tax of the unticked line, it would have thrown here and failed the
    // test before the counts are compared.
    const certgrid::TickTotals totals = certgrid::WalkTicks(unticked.table, unticked.ticks);
    EXPECT_EQ(totals.certificates, 0);
    EXPECT_EQ(totals.tax.format(), QStringLiteral("0.00"));
}

// The stored totals decide whether the return is reported as changed, and the sums kept with each
// link decide which certificates are named. The two can differ: a return may be behind while no
// certificate can be named.
TEST(CertificateTicks, AReturnsStoredTotalsAgainstItsCertificatesNowNameThoseThatMoved)
{
    // 1/1 of two lines and 1/2 ticked, 1/3 not: 1,509.00 and 46.00 now.
    const TickLines lines({{T, "1/1", "A", "1,000.00", "30.00", "11"},
                           {N, "", "", "500.00", "15.00", "11"},
                           {T, "1/2", "B", "9.00", "1.00", "12"},
                           {U, "1/3", "C", "7.00", "0.21", "13"}});
    using Link = ReturnLinks::Link;
    // Wrapped in an optional because a link may have kept no sums, which the case with
    // std::nullopt uses.
    const auto amount = [](const char* text) { return std::optional<Money>(Money::parse(QString::fromLatin1(text))); };
    // ID 11 is shared by both lines of 1/1, so its link holds their sum: 1,000 + 500 and 30 + 15.
    const Link first{11, amount("1500"), amount("45")};
    const Link second{12, amount("9"), amount("1")};
    struct Case {
        const char* name;
        const char* income;
        const char* tax;
        std::vector<Link> links;
        bool behind;  // the stored totals disagree with the certificates
        QStringList named;
    };
    // The stored totals are the sums of the links as saved. With 1/1 saved at tax 39 they are 39 +
    // 1 = 40.00 against 46.00 now. With 1/2 saved at 8 and 0.50 they are 1,508.00 and 45.50. With
    // a vanished link of 100 and 3 they are 1,609.00 and 49.00. The vanished link 15, saved with
    // nought, moved no total and is not named. Blank or unreadable totals count as behind, with
    // nobody named while the links agree.
    const std::vector<Case> cases = {
        {"agreeing", "1,509.00", "46.00", {first, second}, false, {}},
        {"agreeing, stored without separators", "1509", "46", {first, second}, false, {}},
        {"a tax typed over since",
         "1,509.00",
         "40.00",
         {{11, amount("1500"), amount("39")}, second},
         true,
         {QStringLiteral("1/1 A: ภาษี 39.00 เป็น 45.00")}},
        {"an income and a tax moved",
         "1,508.00",
         "45.50",
         {first, {12, amount("8"), amount("0.5")}},
         true,
         {QStringLiteral("1/2 B: เงินได้ 8.00 เป็น 9.00, ภาษี 0.50 เป็น 1.00")}},
        {"a linked certificate the return lists no longer",
         "1,609.00",
         "49.00",
         {first, second, {14, amount("100"), amount("3")}, {15, amount("0"), amount("0")}},
         true,
         {QStringLiteral("1/9 Z: ไม่อยู่ในรายการของแบบนี้แล้ว")}},
        {"links that kept no sums",
         "1,509.00",
         "40.00",
         {{11, std::nullopt, std::nullopt}, second},
         true,
         {QStringLiteral("หนังสือรับรอง 1 ใบเชื่อมกับแบบไว้ก่อนที่โปรแกรมจะเก็บยอดของแต่ละใบ "
                         "จึงบอกไม่ได้ว่าใบใดในนั้นเปลี่ยน")}},
        {"totals stored blank", "", "", {first, second}, true, {}},
        {"a stored total that is no amount", "1,509.00", "x", {first, second}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The callback names a linked certificate that the lines no longer hold, here 14. Names of
        // listed certificates come from the table, so a "?" in the result would show a lookup that
        // should not have been made.
        const std::optional<certreturn::ChangedReturn> changed = certreturn::ChangesSinceSave(
            QString::fromUtf8(c.income), QString::fromUtf8(c.tax), lines.table, lines.ticks, c.links,
            [](qint32 id) { return id == 14 ? QStringLiteral("1/9 Z") : QStringLiteral("?"); });
        // With totals that agree there is no value to look into, so the case ends here once the
        // absence is confirmed.
        ASSERT_EQ(changed.has_value(), c.behind);
        if (!changed)
            continue;
        // The same for every case, as the lines do not change: 1,000 + 500 + 9 and 30 + 15 + 1.
        // The unticked 1/3 stays out.
        EXPECT_EQ(changed->now.income.format(), QStringLiteral("1,509.00"));
        EXPECT_EQ(changed->now.tax.format(), QStringLiteral("46.00"));
        const QString list = certreturn::ChangedList(*changed);
        // Splitting an empty text gives a list of one empty entry, not an empty list, hence the
        // separate branch.
        EXPECT_EQ(list.isEmpty() ? QStringList() : list.split(QLatin1Char('\n')), c.named);
    }
    // Nothing ticked, blank totals: nothing printed on either.
    const TickLines none({{U, "1/1", "A", "1,000.00", "30.00", "11"}});
    // No links means no name to look up, so the callback may be left empty here.
    EXPECT_FALSE(certreturn::ChangesSinceSave(QString(), QString(), none.table, none.ticks, {}, {}));
}

// The message texts are tested on a result put together by hand, without lines or links, so only
// the wording and the cut after ten names are in play.
TEST(CertificateTicks, TheRefusalOfAChangedReturnNamesTenCertificatesAndSaysWhatToDo)
{
    certreturn::ChangedReturn changed;
    // The stored totals stay texts, shown as they were saved, while the totals of now are amounts
    // and get their two decimals when the message is made.
    changed.storedIncome = QStringLiteral("15,000.00");
    changed.storedTax = QStringLiteral("2,127.00");
    changed.now = {Money::parse(QStringLiteral("15,000")), Money::parse(QStringLiteral("2,676"))};
    // Twelve, two more than the ten that are named. The number is padded to three digits and fills
    // both places of the pattern, giving "1/001 นาย 001" for the first.
    for (int n = 1; n <= 12; ++n) {
        const certreturn::Sums saved{Money::parse(QStringLiteral("1000")), Money::parse(QStringLiteral("30"))};
        // Income is left as saved and tax raised by 1, so each certificate is reported with its
        // tax alone: 30.00 to 31.00.
        changed.changed.push_back({QStringLiteral("1/%1 นาย %1").arg(n, 3, 10, QLatin1Char('0')), saved,
                                   certreturn::Sums{saved.income, saved.tax + Money::parse(QStringLiteral("1"))}});
    }
    const QStringList print =
        certreturn::ChangedRefusal(changed, QStringLiteral("ภ.ง.ด.3"), certreturn::Refused::Print).split(QLatin1Char('\n'));
    // One headline, two lines of totals, a heading, ten certificates, the count of the rest and
    // the instruction make 16. The fixed indexes below depend on it.
    ASSERT_EQ(print.size(), 16);
    EXPECT_EQ(print[0], QStringLiteral("พิมพ์แบบไม่ได้: ยอดรวมที่บันทึกไว้ในแบบ ภ.ง.ด.3 ไม่ตรงกับหนังสือรับรองการหักภาษีที่แนบ"));
    EXPECT_EQ(print[1], QStringLiteral("ยอดที่บันทึกไว้: เงินได้ 15,000.00 ภาษี 2,127.00"));
    EXPECT_EQ(print[2], QStringLiteral("ยอดของหนังสือรับรองตอนนี้: เงินได้ 15,000.00 ภาษี 2,676.00"));
    EXPECT_EQ(print[3], QStringLiteral("หนังสือรับรองที่เปลี่ยนไปหลังบันทึกแบบ:"));
    EXPECT_EQ(print[4], QStringLiteral("1/001 นาย 001: ภาษี 30.00 เป็น 31.00"));
    EXPECT_EQ(print[13], QStringLiteral("1/010 นาย 010: ภาษี 30.00 เป็น 31.00"));
    EXPECT_EQ(print[14], QStringLiteral("และอีก 2 ใบ"));
    EXPECT_EQ(print[15], QStringLiteral("ให้กดปุ่มแก้ไขข้อมูล โปรแกรมจะคำนวณยอดรวมใหม่จากหนังสือรับรองทันที "
                                        "ตรวจดูแล้วกดปุ่มจัดเก็บข้อมูล จากนั้นจึงพิมพ์แบบ"));
    // An export shares the body but has its own headline and its own last step, so only the two
    // ends are compared.
    const QStringList exported =
        certreturn::ChangedRefusal(changed, QStringLiteral("ภ.ง.ด.53"), certreturn::Refused::Export).split(QLatin1Char('\n'));
    EXPECT_TRUE(exported.front().startsWith(QStringLiteral("สร้างเอกสารนำส่งภาษี online ไม่ได้: ยอดรวมที่บันทึกไว้ในแบบ ภ.ง.ด.53 ")));
    EXPECT_TRUE(exported.back().endsWith(QStringLiteral(" จากนั้นจึงสร้างเอกสารนำส่ง")));
    // The short notice names the first certificate only and counts the others: 12 - 1 = 11.
    EXPECT_EQ(certreturn::ChangedNotice(changed),
              QStringLiteral("ยอดรวมไม่ตรงกับหนังสือรับรองที่แนบ: ภาษีที่บันทึกไว้ 2,127.00 หนังสือรับรองรวมได้ 2,676.00\n"
                             "เปลี่ยนหลังบันทึกแบบ: 1/001 นาย 001 และอีก 11 ใบ กดแก้ไขข้อมูลแล้วจัดเก็บก่อนพิมพ์"));
}

}  // namespace
