// The line table: lines held as values under declared columns, the blank
// row of an empty table, and the shown form of its amount columns.

#include "core/lines/LineTable.h"
#include "core/values/Money.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace {

enum { TableColNo, TableColName, TableColAmount };

std::vector<LineColumn> threeColumns()
{
    LineColumn no{QStringLiteral("ลำดับ"), 500};
    LineColumn name{QStringLiteral("รายการ"), 3000};
    name.narrowWidth = 2800;
    LineColumn amount{QStringLiteral("จำนวนเงิน"), 1300};
    amount.format = LineFormat::Amount;
    amount.editor = LineEditorKind::Amount;
    return {no, name, amount};
}

LineTable table(std::vector<LineRow> rows)
{
    LineTable t(threeColumns(), TableColName);
    t.assign(std::move(rows));
    return t;
}

QStringList names(const LineTable& t)
{
    QStringList out;
    for (const LineRow& row : t.rows())
        out << row[TableColName];
    return out;
}

TEST(LineTable, NeverFewerThanOneRowAndARowWithoutKeyIsNoLine)
{
    LineTable t(threeColumns(), TableColName);
    EXPECT_EQ(t.rowCount(), 1);
    EXPECT_TRUE(t.isEmptyRow(1));
    EXPECT_EQ(t.filledCount(), 0);
    EXPECT_TRUE(t.filledRows().empty());

    // A number and an amount without a name are still no line.
    t.setRow(1, {QStringLiteral("1"), QString(), QStringLiteral("5.00")});
    EXPECT_TRUE(t.isEmptyRow(1));
    EXPECT_EQ(t.filledCount(), 0);

    // Cells are fitted to the columns, a row out of range reads blank.
    t.setRow(1, {QStringLiteral("1"), QStringLiteral("pen")});
    EXPECT_EQ(t.row(1).size(), 3u);
    EXPECT_EQ(t.cell(1, TableColAmount), QString());
    EXPECT_EQ(t.cell(7, TableColName), QString());
    EXPECT_FALSE(t.hasRow(0));
    EXPECT_FALSE(t.hasRow(2));
}

TEST(LineTable, AddAndRemoveKeepTheBlankRowRule)
{
    struct Case {
        const char* name;
        std::vector<LineRow> start;
        std::function<void(LineTable&)> change;
        QStringList names;
        int filled;
    };
    const LineRow pen{QString(), QStringLiteral("pen"), QStringLiteral("10.00")};
    const LineRow ink{QString(), QStringLiteral("ink"), QStringLiteral("2.00")};
    const LineRow pad{QString(), QStringLiteral("pad"), QStringLiteral("3.00")};
    const std::vector<Case> cases = {
        {"the first line takes the blank row", {}, [&](LineTable& t) { EXPECT_EQ(t.addLine(pen), 1); },
         {QStringLiteral("pen")}, 1},
        {"a line after the last", {pen}, [&](LineTable& t) { EXPECT_EQ(t.addLine(ink), 2); },
         {QStringLiteral("pen"), QStringLiteral("ink")}, 2},
        {"a blank last row is taken", {pen, LineRow(3)}, [&](LineTable& t) { EXPECT_EQ(t.addLine(ink), 2); },
         {QStringLiteral("pen"), QStringLiteral("ink")}, 2},
        {"the only line stays as the blank row", {pen}, [](LineTable& t) { t.removeLine(1); }, {QString()}, 0},
        {"a middle row goes, the rows below move up", {pen, ink, pad}, [](LineTable& t) { t.removeLine(2); },
         {QStringLiteral("pen"), QStringLiteral("pad")}, 2},
        {"a row out of range changes nothing", {pen, ink}, [](LineTable& t) { t.removeLine(3); },
         {QStringLiteral("pen"), QStringLiteral("ink")}, 2},
        {"clear leaves one blank row", {pen, ink}, [](LineTable& t) { t.clear(); }, {QString()}, 0},
        {"assigning nothing leaves one blank row", {pen}, [](LineTable& t) { t.assign({}); }, {QString()}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineTable t = table(c.start);
        c.change(t);
        EXPECT_EQ(names(t), c.names);
        EXPECT_EQ(t.filledCount(), c.filled);
        EXPECT_GE(t.rowCount(), 1);
    }
}

TEST(LineTable, RenumberWritesEveryRowTheBlankOneToo)
{
    LineTable t = table({{QStringLiteral("9"), QStringLiteral("pen"), QString()}, LineRow(3)});
    t.renumber(TableColNo);
    EXPECT_EQ(t.cell(1, TableColNo), QStringLiteral("1"));
    EXPECT_EQ(t.cell(2, TableColNo), QStringLiteral("2"));
}

TEST(LineTable, AssignShownFormatsOnlyAmountColumns)
{
    struct Case {
        const char* name;
        const char* stored;
        const char* shownAmount;
    };
    const Case cases[] = {
        {"plain number", "1234.5", "1,234.50"},
        {"separators kept", "1,234.50", "1,234.50"},
        {"negative", "-3", "-3.00"},
        {"empty stays empty", "", ""},
        {"no number stays", "abc", "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineTable t(threeColumns(), TableColName);
        // The name column is text: the same digits stay as they are.
        t.assignShown({{QStringLiteral("1"), QString::fromUtf8(c.stored), QString::fromUtf8(c.stored)}});
        EXPECT_EQ(t.cell(1, TableColAmount), QString::fromUtf8(c.shownAmount));
        EXPECT_EQ(t.cell(1, TableColName), QString::fromUtf8(c.stored));
        EXPECT_EQ(lineCellText(LineFormat::Amount, QString::fromUtf8(c.stored)), QString::fromUtf8(c.shownAmount));
        EXPECT_EQ(lineCellText(LineFormat::Text, QString::fromUtf8(c.stored)), QString::fromUtf8(c.stored));
    }
}

TEST(LineTable, AnAmountAlreadyInItsShownFormShowsAsParsingAndFormattingItWould)
{
    // Texts at the edges of the shown form: each shows as the amount read
    // and written again gives it, or as it stands when it is no amount.
    const char* const texts[] = {
        "0.00",         "-0.00",        "00.00",      "01.00",        "1234.00",       "1,234.00",
        "12,34.00",     "1,2345.00",    ",123.00",    "1,,234.00",    "1,234,.00",     "1,234.5",
        "1,234.500",    "-1,234.56",    "-12.30",     "--1.00",       "+1.00",         "1.0",
        ".50",          "-.50",         "1,000,000.00", "999,999,999,999.99", "9,223,372,036,854,775.80",
        "99,999,999,999,999,999.00", " 1.00", "1.00 ", "1.0a", "๑,๒๓๔.๐๐", "1,234.๕๐", "",
        "-",            ".",            "1.",         "1,234",        "123.45",        "0.05",
    };
    for (const char* raw : texts) {
        const QString text = QString::fromUtf8(raw);
        SCOPED_TRACE(raw);
        const std::optional<Money> amount = Money::tryParse(text);
        EXPECT_EQ(lineCellText(LineFormat::Amount, text), amount ? amount->format() : text);
    }
}

TEST(LineTable, ColumnsKeepWhatTheyDeclare)
{
    // The in-cell editors of the line-entry returns are declared per column:
    // a list for the income type and the condition, amount boxes for the
    // income and the tax, the calendar for the pay date, nothing for the
    // payee's name and the keys.
    std::vector<LineColumn> columns(6);
    columns[0] = {QStringLiteral("เลือก"), 23, 0, LineFormat::Text, LineEditorKind::Tick};
    columns[1] = {QStringLiteral("ประเภทเงินได้"), 1200, 0, LineFormat::Text, LineEditorKind::List};
    columns[2] = {QStringLiteral("ชื่อพนักงาน"), 2950, 0, LineFormat::Text, LineEditorKind::None, false, 2720};
    columns[3] = {QStringLiteral("วันที่จ่าย"), 1180, 0, LineFormat::Text, LineEditorKind::Calendar};
    columns[4] = {QStringLiteral("เงินได้"), 1400, 0, LineFormat::Amount, LineEditorKind::Amount};
    columns[5] = {QStringLiteral("ID"), 1200, 0, LineFormat::Text, LineEditorKind::None, true};
    const LineTable t(columns, 2);
    ASSERT_EQ(t.columnCount(), 6);
    EXPECT_EQ(t.keyColumn(), 2);
    const LineEditorKind kinds[] = {LineEditorKind::Tick,     LineEditorKind::List,   LineEditorKind::None,
                                    LineEditorKind::Calendar, LineEditorKind::Amount, LineEditorKind::None};
    for (int c = 0; c < t.columnCount(); ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(t.columns()[size_t(c)].editor, kinds[c]);
        EXPECT_EQ(t.columns()[size_t(c)].hidden, c == 5);
        EXPECT_EQ(t.columns()[size_t(c)].narrowWidth, c == 2 ? 2720 : -1);
    }
}

}  // namespace
