// The lines of a certificate return's grid without a window: the month's
// certificates read into lines, one per income line above zero, the marks
// of the shown return's links, and the marks switched.

#include "CoreTestDatabase.h"

#include "core/globals/sysGlobal.h"
#include "core/lines/LineTableView.h"
#include "platform/ado/Connection.h"
#include "withholding/returns/CertificateGridColumns.h"
#include "withholding/returns/CertificateLines.h"
#include "withholding/returns/LineEntryValues.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace certgrid;

namespace {

TestDatabase::Options certificateLinesDatabase()
{
    TestDatabase::Options o;
    o.sqlFiles = {QStringLiteral("db/schema.sql"), QStringLiteral("db/seed.sql")};
    return o;
}

// A PND3 certificate of March 2567, withheld at source, with a salary line
// and a transport line (an amount of "0" lists no line).
void storeCertificateOfLines(const QString& number, const QString& salary, const QString& transport)
{
    // The two taxes are fixed at 1.00 and 2.00 whatever the amounts, so they do not agree with the
    // rates; the tests that use this helper look at numbers, amounts, conditions and marks, not at
    // taxes. NUMBER is bracketed because it is a reserved word in some SQL dialects.
    gConnection->Execute(
        QStringLiteral("INSERT INTO BIHARKNATIJAI (BOOK_NUMBER, [NUMBER], PUTUKHARK_NAME, P3, PASETYPE3, CREATE_DATE, "
                       "TYPE1_AMOUNT, TYPE1_RATE, TYPE1_HARKWI, TYPE5_3_AMOUNT, TYPE5_3_RATE, TYPE5_3_HARKWI) "
                       "VALUES ('B', ?, ?, '1', '1', '15/03/2567', ?, 3, ?, ?, 1, ?)"),
        {vb::Variant(number), vb::Variant(QStringLiteral("ผู้รับ ") + number), vb::Variant(salary),
         vb::Variant(QStringLiteral("1.00")), vb::Variant(transport), vb::Variant(QStringLiteral("2.00"))});
}

// Flag, month and year must match what the INSERTs in this file store (P3 of '1' and a date of
// 15/03/2567); change one side alone and nothing is found.
BoundQuery marchCertificates()
{
    CertificateSelection selection;
    selection.flagColumn = QStringLiteral("P3");
    selection.month = 3;
    selection.year = QStringLiteral("2567");
    return BuildCertificateQuery(selection);
}

// The cells of a column as the grid shows them.
std::vector<QString> columnOf(const CertificateLines& lines, int column)
{
    std::vector<QString> texts;
    for (int line = 0; line < lines.lines().lineCount(); ++line)
        texts.push_back(lines.lines().shownText(line, column));
    return texts;
}

std::vector<TickMark> marksOf(const CertificateLines& lines)
{
    std::vector<TickMark> marks;
    // Lines count from 0, but the marks are kept by grid row, so lineGridRow translates between
    // them.
    for (int line = 0; line < lines.lines().lineCount(); ++line)
        marks.push_back(lines.ticks().mark(lineGridRow(line)));
    return marks;
}

// The database is declared before the lines, so it is built first and outlives them.
struct CertificateLinesTest : ::testing::Test {
    CoreTestDatabase db{certificateLinesDatabase()};
    CertificateLines lines{ConditionRule::WithheldBorneOnceBorneAlways, 500};
};

TEST_F(CertificateLinesTest, ListsEachIncomeLineAboveZeroAndTicksTheLinkedCertificates)
{
    storeCertificateOfLines(QStringLiteral("1"), QStringLiteral("1000"), QStringLiteral("500"));
    storeCertificateOfLines(QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0"));
    storeCertificateOfLines(QStringLiteral("3"), QStringLiteral("200"), QStringLiteral("0"));
    const std::vector<qint32> none;
    // fill gets the linked IDs through a callback and not as a list. The lambda names its return
    // type as a reference because a deduced one would be a copy; the vector is declared outside so
    // that the reference stays good for the whole call.
    const CertificateLines::Filled first = lines.fill(marchCertificates(), [&]() -> const std::vector<qint32>& {
        return none;
    });
    // `found` counts the certificates the query returns and `listed` those that give at least one
    // line: certificate 2 has no amount above zero, so 3 are found and 2 listed.
    EXPECT_EQ(first.found, 3);
    EXPECT_EQ(first.listed, 2);
    EXPECT_EQ(columnOf(lines, ColNumber), (std::vector<QString>{"B/1", "", "B/3"}));
    EXPECT_EQ(columnOf(lines, ColAmount), (std::vector<QString>{"1,000.00", "500.00", "200.00"}));
    EXPECT_EQ(columnOf(lines, ColCondition), (std::vector<QString>{"1", "1", "1"}));
    EXPECT_EQ(marksOf(lines), (std::vector<TickMark>{TickMark::Unticked, TickMark::None, TickMark::Unticked}));

    // The return links the third certificate: its line is ticked, in the
    // mark's symbol.
    const std::optional<int> third = lines.lines().code(2, ColId);
    ASSERT_TRUE(third);
    const std::vector<qint32> linked{qint32(*third)};
    const CertificateLines::Filled again = lines.fill(marchCertificates(), [&]() -> const std::vector<qint32>& {
        return linked;
    });
    EXPECT_EQ(again.listed, 2);
    // A second fill replaces the first one's lines and marks: there are three again, not six.
    EXPECT_EQ(marksOf(lines), (std::vector<TickMark>{TickMark::Unticked, TickMark::None, TickMark::Ticked}));
    EXPECT_EQ(columnOf(lines, ColMark), (std::vector<QString>{Unticked(), QString(), Ticked()}));
}

// The cells are held in their columns' types straight from the stored
// values: each shows, and holds, what the stored value's printed text
// ("#,##0.00" of an amount, halves away from nought) reads as in its
// column, whatever form the value was given in.
TEST_F(CertificateLinesTest, StoredRatesAmountsAndTaxesAreHeldAsTheirShownTextsRead)
{
    // Amount, rate and tax are Variants so that one column can be fed as printed text, plain text,
    // a number or Null. Halves move away from zero: 37.035 shows as 37.04, 10.005 as 10.01 and
    // -0.005 as -0.01. A Null rate or tax shows as an empty cell, not as 0.00.
    struct Case {
        const char* name;
        vb::Variant amount;
        vb::Variant rate;
        vb::Variant tax;
        const char* shownAmount;
        const char* shownRate;
        const char* shownTax;
    };
    const std::vector<Case> cases = {
        {"printed texts", vb::Variant(QStringLiteral("1,000.00")), vb::Variant(QStringLiteral("3.00")),
         vb::Variant(QStringLiteral("30.00")), "1,000.00", "3.00", "30.00"},
        {"plain numbers as text", vb::Variant(QStringLiteral("1234.5")), vb::Variant(QStringLiteral("3")),
         vb::Variant(QStringLiteral("37.035")), "1,234.50", "3.00", "37.04"},
        {"numbers of the engine", vb::Variant(QStringLiteral("200")), vb::Variant(qint32(5)), vb::Variant(10.005),
         "200.00", "5.00", "10.01"},
        {"half a satang", vb::Variant(QStringLiteral("0.005")), vb::Variant(QStringLiteral("1.5")),
         vb::Variant(QStringLiteral("-0.005")), "0.01", "1.50", "-0.01"},
        {"no rate, no tax", vb::Variant(QStringLiteral("50")), vb::Null, vb::Null, "50.00", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored certificates are removed before each case, so the one line expected below is
        // the case's own.
        gConnection->Execute(QStringLiteral("DELETE FROM BIHARKNATIJAI"));
        gConnection->Execute(QStringLiteral("INSERT INTO BIHARKNATIJAI (BOOK_NUMBER, [NUMBER], PUTUKHARK_NAME, P3, "
                                            "PASETYPE3, CREATE_DATE, TYPE1_AMOUNT, TYPE1_RATE, TYPE1_HARKWI) VALUES "
                                            "('B', '1', 'A', '1', '1', '15/03/2567', ?, ?, ?)"),
                             {c.amount, c.rate, c.tax});
        const std::vector<qint32> none;
        lines.fill(marchCertificates(), [&]() -> const std::vector<qint32>& { return none; });
        ASSERT_EQ(lines.lines().lineCount(), 1);
        EXPECT_EQ(lines.lines().shownText(0, ColAmount), QString::fromUtf8(c.shownAmount));
        EXPECT_EQ(lines.lines().shownText(0, ColRate), QString::fromUtf8(c.shownRate));
        EXPECT_EQ(lines.lines().shownText(0, ColTax), QString::fromUtf8(c.shownTax));
        // Held as the shown text is read in its column: a total, a page or
        // an export reads the same amount, or refuses the same text.
        for (const int column : {ColAmount, ColRate, ColTax}) {
            const LineColumn& declared = lines.lines().columns()[size_t(column)];
            // Reading the shown text back through the column's own declaration must give the held
            // value. A tax stored as 37.035 is therefore held as 37.04; if the unrounded figure
            // were kept, a total could differ from the sum of what the grid shows.
            EXPECT_EQ(lines.lines().value(0, column), lineCellValue(declared, lines.lines().shownText(0, column)))
                << "column " << column;
        }
        // The ID and the condition are codes.
        EXPECT_TRUE(lines.lines().value(0, ColId).isCode());
        EXPECT_EQ(lines.lines().value(0, ColCondition), LineValue(LineCode{1}));
    }
}

// The one certificate is found but has no amount above zero, so there is no line to mark and fill
// has no need of the links.
TEST_F(CertificateLinesTest, AsksForTheLinksOnlyWhenACertificateIsListed)
{
    storeCertificateOfLines(QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0"));
    bool asked = false;
    const std::vector<qint32> none;
    const CertificateLines::Filled filled = lines.fill(marchCertificates(), [&]() -> const std::vector<qint32>& {
        // The flag is set inside the callback, so it records whether fill called it, which its
        // result would not tell.
        asked = true;
        return none;
    });
    EXPECT_EQ(filled.found, 1);
    EXPECT_EQ(filled.listed, 0);
    EXPECT_FALSE(asked);
    EXPECT_EQ(lines.lines().lineCount(), 0);
}

TEST_F(CertificateLinesTest, SwitchesACertificatesMarkAndWritesEveryMarkIntoTheLines)
{
    storeCertificateOfLines(QStringLiteral("1"), QStringLiteral("1000"), QStringLiteral("500"));
    storeCertificateOfLines(QStringLiteral("3"), QStringLiteral("200"), QStringLiteral("0"));
    const std::vector<qint32> none;
    lines.fill(marchCertificates(), [&]() -> const std::vector<qint32>& { return none; });
    // The marks are copied by value: the switches below change the lines' own marks, and
    // restoreMarks needs them as they were here.
    const TickSelection before = lines.ticks();

    EXPECT_FALSE(lines.toggleMark(1)) << "a continuation line has no mark";
    EXPECT_FALSE(lines.toggleMark(3)) << "no such line";
    EXPECT_TRUE(lines.toggleMark(0));
    EXPECT_EQ(columnOf(lines, ColMark), (std::vector<QString>{Ticked(), QString(), Unticked()}));

    lines.setAllMarks(true);
    // Ticking all of them still leaves the continuation line at None, so each certificate keeps a
    // single mark however many lines it has.
    EXPECT_EQ(marksOf(lines), (std::vector<TickMark>{TickMark::Ticked, TickMark::None, TickMark::Ticked}));
    EXPECT_EQ(columnOf(lines, ColMark), (std::vector<QString>{Ticked(), QString(), Ticked()}));

    lines.restoreMarks(before);
    EXPECT_EQ(marksOf(lines), (std::vector<TickMark>{TickMark::Unticked, TickMark::None, TickMark::Unticked}));
    // The marks exist twice, in ticks() and as symbols in the mark column. Both are compared after
    // a change to all marks, because a change that reached just one of them would leave the grid
    // showing something other than what is selected.
    EXPECT_EQ(columnOf(lines, ColMark), (std::vector<QString>{Unticked(), QString(), Unticked()}));
}

}  // namespace
