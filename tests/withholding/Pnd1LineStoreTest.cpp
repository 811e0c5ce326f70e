// A PND1 return's lines saved into PND1_DETAIL and read back, on either
// engine: codes and money amounts stored, lines back in type order and in
// their saved order within a type, a removed line gone, a save that fails
// part-way leaves the stored lines as they were, and a load shows its lines
// in the grid (a failed one empties it).

#include "Pnd1LineTestSupport.h"
#include "Pnd1ShownGrid.h"
#include "WindowFixture.h"

#include "core/data/Transaction.h"
#include "core/globals/sysGlobal.h"
#include "core/values/Money.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Error.h"
#include "withholding/returns/LineBatch.h"
#include "withholding/returns/LineEntryLines.h"

#include <gtest/gtest.h>


using namespace pnd1test;
using namespace pnd1lines;

namespace {

// Round-trips the lines of a return through the real tables. A test builds rows with line(),
// save() writes them under a return number, and the result is checked either with stored(), which
// reads the raw columns by SQL, or by loading a second LineEntryLines and rendering its cells with
// shown(). Saving and loading go through gConnection while stored() asks db, so the two agree only
// as long as gConnection is open on the fixture's own database.
struct Pnd1LineStore : windowtest::OnBothEngines<windowtest::WindowFixture> {
    // Saves `lines` as return `number` in one transaction, as Save does.
    void save(LineEntryLines& lines, const QString& number)
    {
        // An error thrown by SaveDetail has to leave through InTransaction: the failure tests
        // below expect both the vb::Error here and the old lines still in the table afterwards.
        InTransaction(*gConnection, [&] { lines.SaveDetail(number); });
    }
    // The stored lines of a return, one "type|name|income|tax|date|case" each, by id.
    QStringList stored(const QString& number) const
    {
        QStringList out;
        const int n =
            db->scalar(QStringLiteral("SELECT COUNT(*) FROM PND1_DETAIL WHERE PND_ID = '%1'").arg(number)).toInt();
        // Each cell is fetched by its own query, so n lines cost 6n queries after the count.
        // Ordering by id is what makes the six queries of one k land on the same row; without it
        // the cells of different lines could be mixed.
        for (int k = 0; k < n; ++k) {
            const QString row = QStringLiteral(" FROM PND1_DETAIL WHERE PND_ID = '%1' ORDER BY id LIMIT 1 OFFSET %2")
                                    .arg(number)
                                    .arg(k);
            QStringList cells;
            // The order here fixes the positions the tests pick out after splitting at the bar: 0
            // type, 1 name, 2 income, 3 tax, 4 pay date, 5 condition. A new column belongs at the
            // end, or those indexes shift.
            for (const char* column :
                 {"PND_TYPE", "employee_name", "salary_total", "employee_total", "pnd_date", "PND_Case"})
                cells << db->scalar(QStringLiteral("SELECT ") + QString::fromLatin1(column) + row);
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    // The table's lines as "type|name|income|tax|condition" each.
    static QStringList shown(const LineEntryLines& lines)
    {
        // Takes the cells as displayed, not as held: an income of 1234.5 appears as 1,234.50 and a
        // type code 1 as its caption. This is the counterpart to stored(), where the same type is
        // just "1".
        QStringList out;
        const LineTable& t = lines.table();
        for (int line = 0; line < t.lineCount(); ++line)
            out << QStringList{t.shownText(line, ColType), t.shownText(line, ColName), t.shownText(line, ColIncome),
                               t.shownText(line, ColTax), t.shownText(line, ColCondition)}
                       .join(QLatin1Char('|'));
        return out;
    }
};

double amount(const QString& text)
{
    // Comparing as numbers keeps the tests independent of how many decimals an engine prints:
    // 1234.5 and 1234.5000 are equal here. Text that is not a number, empty text included, also
    // gives 0.0.
    return text.toDouble();
}

}  // namespace

TEST_P(Pnd1LineStore, LinesComeBackInTypeOrderAndTheirSavedOrderWithinAType)
{
    LineEntryLines lines(Data());
    // The types are deliberately out of order (3, 1, 3), and the two lines of type 3 have names in
    // reverse alphabetical order, so neither an unsorted load nor one that breaks ties by name
    // would pass.
    lines.table().assign({line(3, "ค", "3,000.00", "90.00", 2), line(1, "ก", "1,234.50", "", 1),
                          line(3, "ข", "2,000.25", "60.75", 3)});
    save(lines, QStringLiteral("7"));

    const QStringList rows = stored(QStringLiteral("7"));
    ASSERT_EQ(rows.size(), 3);
    // Saving does not sort: the rows lie in the table as 3, 1, 3, so the line of type 1 is the
    // second one stored. The type order appears only when the lines are loaded.
    const QStringList first = rows[1].split(QLatin1Char('|'));
    EXPECT_EQ(first[0], QStringLiteral("1")) << "the type's last character";
    EXPECT_DOUBLE_EQ(amount(first[2]), 1234.5) << "a money amount, not its text";
    EXPECT_DOUBLE_EQ(amount(first[3]), 0.0) << "an empty tax cell stores 0.00";
    EXPECT_EQ(first[4], QStringLiteral("05/03/67")) << "the pay date as shown";
    EXPECT_EQ(first[5], QStringLiteral("1"));
    EXPECT_EQ(rows[0].section(QLatin1Char('|'), 5, 5), QStringLiteral("2"));

    LineEntryLines back(Data());
    back.LoadDetail(QStringLiteral("7"));
    // The line of type 1 moves to the front and the other two keep their saved order. The tax cell
    // that was empty before the save comes back as 0.00, because that is what was stored for it.
    EXPECT_EQ(shown(back), (QStringList{QStringLiteral("ประเภท 1|ก|1,234.50|0.00|หักภาษี ณ ที่จ่าย"),
                                        QStringLiteral("ประเภท 3|ค|3,000.00|90.00|ออกให้ตลอดไป"),
                                        QStringLiteral("ประเภท 3|ข|2,000.25|60.75|ออกให้ครั้งเดียว")}));
    EXPECT_EQ(back.table().shownText(0, ColReturnId), QStringLiteral("7"));
    EXPECT_FALSE(back.table().shownText(0, ColLineId).isEmpty()) << "the line's own record number";
    EXPECT_EQ(back.table().shownText(0, ColPayDate), QStringLiteral("05/03/67"));
}

TEST_P(Pnd1LineStore, ASaveReplacesTheReturnsLinesAndOnlyThem)
{
    // The number 70 starts with 7, so a delete or read that matched return numbers by prefix would
    // touch this line too.
    LineEntryLines other(Data());
    other.table().assign({line(1, "อื่น", "10.00", "1.00")});
    save(other, QStringLiteral("70"));

    LineEntryLines lines(Data());
    lines.table().assign(
        {line(1, "ก", "100.00", "1.00"), line(2, "ข", "200.00", "2.00"), line(4, "ค", "300.00", "3.00")});
    save(lines, QStringLiteral("7"));
    // The index counts from 0, so this removes the middle line, the one of type 2. Types 1 and 4
    // are what the next save must leave behind.
    lines.CmdDelete(1);
    EXPECT_EQ(stored(QStringLiteral("7")).size(), 3) << "a removed line stays stored until the next save";
    save(lines, QStringLiteral("7"));

    const QStringList rows = stored(QStringLiteral("7"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("1|ก|")));
    EXPECT_TRUE(rows[1].startsWith(QStringLiteral("4|ค|")));
    EXPECT_EQ(stored(QStringLiteral("70")).size(), 1) << "return 70 is not 7";
}

TEST_P(Pnd1LineStore, AFailedLineWriteLeavesTheStoredLinesAsTheyWere)
{
    LineEntryLines lines(Data());
    lines.table().assign({line(1, "ก", "100.00", "1.00")});
    save(lines, QStringLiteral("7"));

    // One failure comes from the database and one from a cell that cannot be turned into an
    // amount. In the second case the bad cell is on the second line, behind a good one, so a save
    // that kept what it had written so far would show up as an extra or changed row.
    struct Case {
        const char* name;
        bool refused;  // the database refuses every new line
        std::vector<LineRow> lines;
    } cases[] = {
        {"the database refuses a line", true, {line(1, "ข", "5.00", "0.05"), line(2, "ค", "6.00", "0.06")}},
        {"an amount cell that is no amount", false, {line(1, "ข", "5.00", "0.05"), line(2, "ค", "หก", "0.06")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.refused)
            refuse(QStringLiteral("INSERT"), QStringLiteral("PND1_DETAIL"), QStringLiteral("disk full"));
        lines.table().assign(c.lines);
        EXPECT_THROW(save(lines, QStringLiteral("7")), vb::Error);
        // The refusal has to be lifted before the next case, which must fail because of its own
        // cell and not because inserts are still blocked.
        if (c.refused)
            allow(QStringLiteral("INSERT"), QStringLiteral("PND1_DETAIL"));
        const QStringList rows = stored(QStringLiteral("7"));
        ASSERT_EQ(rows.size(), 1);
        // The surviving row must be the one saved before the loop; both cases try to replace it
        // with lines of other names.
        EXPECT_TRUE(rows[0].startsWith(QStringLiteral("1|ก|")));
    }
}

// Every line's values are checked before the first line is written: a
// refused cell on a later line is told (naming that line), never a failure
// the database gives for an earlier one, and nothing is stored.
TEST_P(Pnd1LineStore, EveryLineIsCheckedBeforeAnyIsWritten)
{
    LineEntryLines lines(Data());
    lines.table().assign({line(1, "ก", "100.00", "1.00")});
    save(lines, QStringLiteral("7"));

    // The long name has 101 characters, one more than the 100 that fill the column. That line is
    // given its own employee number, since line() otherwise copies the name into the number cell
    // and two columns would be too long at once.
    const struct Case {
        const char* name;
        LineRow refused;
        QString told;  // in the refusal
    } cases[] = {
        {"an amount cell that is no amount", line(2, "ค", "หก", "0.06"), QStringLiteral("หก")},
        {"a name longer than its column", line(2, QString(101, QChar(u'ข')), "6.00", "0.06", 1, QStringLiteral("E2")),
         Columns()[size_t(ColName)].caption},
    };
    // Inserts stay refused for the whole loop. A save that wrote the good first line before
    // looking at the second would therefore report "disk full", which is how the test tells
    // checking first from checking along the way.
    refuse(QStringLiteral("INSERT"), QStringLiteral("PND1_DETAIL"), QStringLiteral("disk full"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lines.table().assign({line(1, "ข", "5.00", "0.05"), c.refused});
        try {
            save(lines, QStringLiteral("7"));
            ADD_FAILURE() << "the save went through";
        } catch (const vb::Error& e) {
            const QString told = e.description();
            EXPECT_FALSE(told.contains(QStringLiteral("disk full"))) << told.toStdString();
            // The refused line is the second, and the message counts lines from 1, so it must
            // contain a 2 besides the offending text or the column's caption.
            EXPECT_TRUE(told.contains(QStringLiteral("2")) && told.contains(c.told)) << told.toStdString();
        }
        const QStringList rows = stored(QStringLiteral("7"));
        ASSERT_EQ(rows.size(), 1);
        EXPECT_TRUE(rows[0].startsWith(QStringLiteral("1|ก|")));
    }
    allow(QStringLiteral("INSERT"), QStringLiteral("PND1_DETAIL"));
}

// Texts go in as typed whatever their length and characters: names that
// fill their column on many lines, a character beyond the basic plane,
// and the return's number on every line.
TEST_P(Pnd1LineStore, EveryLinesTextsAreStoredAsTyped)
{
    std::vector<LineRow> rows;
    QStringList names;
    for (int l = 0; l < 40; ++l) {
        const QString name = l == 1 ? QStringLiteral("นาย ก \U0001F600 O'Neil \"ข\"")
                                    : QString(100, QChar(char16_t(u'ก' + l % 40)));
        names << name;
        // Types cycle through 1 to 4 and incomes run from 0.25 to 39.25. The short employee number
        // is passed explicitly so that the name does not end up in that column as well.
        rows.push_back(line(1 + l % 4, name, QStringLiteral("%1.25").arg(l), "1.00", 1, QStringLiteral("E%1").arg(l)));
    }
    LineEntryLines lines(Data());
    lines.table().assign(rows);
    save(lines, QStringLiteral("7"));

    ASSERT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM PND1_DETAIL WHERE PND_ID = '7'")),
              QStringLiteral("40"));
    QStringList storedNames;
    // Reads by id without filtering on the return, so it relies on return 7 holding the only rows
    // in the table. Comparing the whole list also checks that 40 lines are written in the order
    // they were held.
    for (int l = 0; l < 40; ++l)
        storedNames << db->scalar(
            QStringLiteral("SELECT employee_name FROM PND1_DETAIL ORDER BY id LIMIT 1 OFFSET %1").arg(l));
    EXPECT_EQ(storedNames, names);
}

// The columns a return's lines are written to with one plain INSERT, each
// value as its field takes it: those of one table that take what they are
// given. Any other description goes through the recordset.
TEST_P(Pnd1LineStore, OnlyPlainColumnsOfOneTableAreWrittenWithoutTheRecordset)
{
    // The refused descriptions each break one condition: a list containing the record number id,
    // columns from two tables, and a computed column. The condition 1 = 0 fetches no rows, as only
    // the field descriptions matter.
    const struct Case {
        const char* sql;
        bool plain;
    } cases[] = {
        {"SELECT PND_ID, PND_TYPE, employee_name, salary_total, PND_Case FROM PND1_DETAIL WHERE 1 = 0", true},
        {"SELECT PND_ID, id FROM PND1_DETAIL WHERE 1 = 0", false},
        {"SELECT P.PND_ID, E.NAME FROM PND1_DETAIL P, EMPLOYEE E WHERE 1 = 0", false},
        {"SELECT PND_ID, employee_name & 'x' AS shown FROM PND1_DETAIL WHERE 1 = 0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        ado::Recordset rs;
        rs.Open(QString::fromLatin1(c.sql), *gConnection, ado::adOpenStatic, ado::adLockBatchOptimistic,
                ado::adCmdText);
        std::vector<ado::FieldInfo> fields;
        for (int i = 0; i < rs.fieldCount(); ++i)
            fields.push_back(rs.fieldInfo(i));
        EXPECT_EQ(lineentrysave::LineBatch::takes(fields), c.plain);
    }
}

TEST_P(Pnd1LineStore, AReturnWithoutStoredLinesLoadsAsOneBlankRow)
{
    LineEntryLines lines(Data());
    // A line is put in the table first, so that a load finding nothing has to clear it; starting
    // from an empty table would prove nothing for the first number.
    lines.table().assign({line(1, "ก", "100.00", "1.00")});
    for (const char* number : {"99", ""}) {
        SCOPED_TRACE(number);
        lines.LoadDetail(QString::fromLatin1(number));
        EXPECT_EQ(lines.table().lineCount(), 0);
        EXPECT_EQ(lines.countDetail(), 0);
    }
}

// One set of lines loading again and again (its read kept between loads)
// follows gConnection to another database and back.
TEST_P(Pnd1LineStore, LoadsFollowTheConnectionToAnotherDatabase)
{
    LineEntryLines first(Data());
    first.table().assign({line(1, "first", "100.00", "1.00")});
    save(first, QStringLiteral("7"));

    LineEntryLines lines(Data());
    // This first load is the one whose read may be kept. The same object is used for all three
    // loads below, whereas a new one would have no earlier read to hold on to.
    lines.LoadDetail(QStringLiteral("7"));
    ASSERT_EQ(shown(lines), QStringList{QStringLiteral("ประเภท 1|first|100.00|1.00|หักภาษี ณ ที่จ่าย")});

    TestDatabase::Options options = TestDatabase::programFolderWithRows();
    options.engine = GetParam();
    // Has to outlive the loads made from it, so it is held until the end of the test. Both
    // databases store a return 7 with different lines, and a load still tied to the old database
    // would show "first".
    const TestDatabase other(options);
    gConnection->Close();
    gConnection->Open(other.connectionString());
    LineEntryLines second(Data());
    second.table().assign({line(2, "second", "200.00", "2.00"), line(3, "third", "300.00", "3.00")});
    save(second, QStringLiteral("7"));
    lines.LoadDetail(QStringLiteral("7"));
    EXPECT_EQ(shown(lines), (QStringList{QStringLiteral("ประเภท 2|second|200.00|2.00|หักภาษี ณ ที่จ่าย"),
                                         QStringLiteral("ประเภท 3|third|300.00|3.00|หักภาษี ณ ที่จ่าย")}));

    // The fixture's database was never changed while the connection was away, so its return 7 must
    // again give the single line saved at the start.
    gConnection->Close();
    db->openConnection();
    lines.LoadDetail(QStringLiteral("7"));
    EXPECT_EQ(shown(lines), QStringList{QStringLiteral("ประเภท 1|first|100.00|1.00|หักภาษี ณ ที่จ่าย")});
}

TEST_P(Pnd1LineStore, ALoadShowsTheReturnsLinesInTheGridAndAFailedReadEmptiesBoth)
{
    LineEntryLines stored7(Data());
    stored7.table().assign({line(1, "ก", "100.00", "1.00"), line(2, "ข", "200.00", "2.00"), line(4, "ค", "300.00", "3.00")});
    save(stored7, QStringLiteral("7"));
    LineEntryLines stored8(Data());
    stored8.table().assign({line(3, "ง", "400.00", "4.00")});
    save(stored8, QStringLiteral("8"));

    LineEntryLines lines(Data());
    // Attached before any load, so what the grid holds below is the work of LoadDetail itself.
    ShownGrid shown(lines);
    const forms::FlexGrid& grid = shown.grid;
    // The sequence goes from three lines to one and back to three, so the grid has to shrink and
    // grow. The failing read comes last, when there are lines on show that must disappear.
    struct Case {
        const char* number;
        bool readFails;
        QStringList names;  // the grid's name cells, row by row
    } cases[] = {
        {"7", false, {QStringLiteral("ก"), QStringLiteral("ข"), QStringLiteral("ค")}},
        {"8", false, {QStringLiteral("ง")}},
        {"7", false, {QStringLiteral("ก"), QStringLiteral("ข"), QStringLiteral("ค")}},
        {"7", true, {QString()}},  // not the lines of the return shown before
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << (c.readFails ? ", the read fails" : ""));
        if (c.readFails) {
            // Renaming the table away makes the read fail on either engine. It is renamed back
            // before the checks, whose ASSERTs may leave the test early.
            db->run(QStringLiteral("ALTER TABLE PND1_DETAIL RENAME TO PND1_DETAIL_AWAY"));
            EXPECT_THROW(lines.LoadDetail(QString::fromLatin1(c.number)), vb::Error);
            db->run(QStringLiteral("ALTER TABLE PND1_DETAIL_AWAY RENAME TO PND1_DETAIL"));
        } else {
            lines.LoadDetail(QString::fromLatin1(c.number));
        }
        // Row 0 is the header. After a failed read the grid still has one blank row below it, so
        // it counts 2 rows while the table counts 0 lines.
        ASSERT_EQ(grid.Rows(), int(c.names.size()) + 1);
        ASSERT_EQ(lines.table().lineCount(), c.readFails ? 0 : int(c.names.size()));
        for (int r = 1; r < grid.Rows(); ++r) {
            EXPECT_EQ(grid.TextMatrix(r, ColName), c.names[r - 1]);
            for (int col = 0; col < lines.table().columnCount(); ++col)
                EXPECT_EQ(grid.TextMatrix(r, col), lines.table().shownText(r - 1, col)) << "row " << r << " col " << col;
        }
        if (!c.readFails) {
            EXPECT_EQ(grid.Row(), int(c.names.size())) << "the last line is current";
        }
    }
}

// A load writes the lines it reads over the rows the load before left:
// a cell stored empty shows empty, never what the line before it held.
TEST_P(Pnd1LineStore, ALoadKeepsNoCellOfTheLinesShownBefore)
{
    LineEntryLines full(Data());
    full.table().assign({line(1, "ก", "100.00", "1.00", 2), line(2, "ข", "200.00", "2.00", 3),
                         line(4, "ค", "300.00", "3.00", 1)});
    save(full, QStringLiteral("7"));
    LineEntryLines sparse(Data());
    sparse.table().assign({line(1, "ง", "400.00", "4.00"), line(2, "จ", "500.00", "5.00")});
    save(sparse, QStringLiteral("8"));
    // Nulls are set directly by SQL, because a save would store an empty tax cell as 0.00. Income
    // and type are left filled.
    db->run(QStringLiteral("UPDATE PND1_DETAIL SET employee_name = NULL, pnd_date = NULL, PND_Case = NULL, "
                           "employee_total = NULL, Employee_CARDID = NULL WHERE PND_ID = '8'"));

    LineEntryLines lines(Data());
    ShownGrid shown(lines);
    LineEntryLines fresh(Data());
    fresh.LoadDetail(QStringLiteral("8"));
    // Going from 7 to 8 puts two sparse lines over three full ones, the case where old cells could
    // show through. Repeating the pair checks the same once the rows have already been reused.
    for (const char* number : {"7", "8", "7", "8"}) {
        SCOPED_TRACE(number);
        lines.LoadDetail(QString::fromLatin1(number));
        // A fresh object per round gives the expected cells with nothing loaded before it. Held
        // values are compared instead of shown texts, which also catches differences that display
        // alike.
        LineEntryLines alone(Data());
        alone.LoadDetail(QString::fromLatin1(number));
        ASSERT_EQ(lines.table().lineCount(), alone.table().lineCount());
        for (int l = 0; l < alone.table().lineCount(); ++l)
            for (int c = 0; c < alone.table().columnCount(); ++c)
                EXPECT_EQ(lines.table().value(l, c), alone.table().value(l, c)) << "line " << l << " col " << c;
    }
    ASSERT_EQ(fresh.table().lineCount(), 2);
    EXPECT_TRUE(fresh.table().value(0, ColName).isEmpty());
    EXPECT_TRUE(fresh.table().value(0, ColCondition).isEmpty());
    // The loop ends with return 8, so grid row 1 is that return's first line, whose name was set
    // to null.
    EXPECT_EQ(shown.grid.TextMatrix(1, ColName), QString());
}

// A stored type, as this program or another one wrote it: a plain number
// is its code, listed or not; other texts read as the code they write, or
// are kept as read. The server's column holds one character.
TEST_P(Pnd1LineStore, AStoredTypeReadsAsTheCodeItWrites)
{
    // Leading zeros and blanks are tolerated, and 0 and 9 stay codes. Of the two long numbers,
    // 123456789 fits a 32-bit integer and 12345678901 does not; the latter is kept as text. An
    // empty type is an empty value, not code 0.
    const struct Case {
        const char* stored;
        LineValue held;
    } cases[] = {
        {"3", LineCode{3}},
        {"03", LineCode{3}},
        {" 3", LineCode{3}},
        {"9", LineCode{9}},
        {"0", LineCode{0}},
        {"123456789", LineCode{123456789}},
        {"12345678901", LineValue::unreadable(QStringLiteral("12345678901"))},
        {"ประเภท", LineValue::unreadable(QStringLiteral("ประเภท"))},
        {"ก", LineValue::unreadable(QStringLiteral("ก"))},
        {"", LineValue()},
    };
    LineEntryLines lines(Data());
    lines.table().assign({line(1, "ก", "100.00", "1.00")});
    save(lines, QStringLiteral("7"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The length is counted after decoding the UTF-8, so the single Thai letter and the empty
        // text are still tried on the server.
        if (engine() != TestEngine::Sqlite && QString::fromUtf8(c.stored).size() > 1)
            continue;
        db->run(QStringLiteral("UPDATE PND1_DETAIL SET PND_TYPE = '%1' WHERE PND_ID = '7'")
                    .arg(QString::fromUtf8(c.stored)));
        lines.LoadDetail(QStringLiteral("7"));
        ASSERT_EQ(lines.table().lineCount(), 1);
        EXPECT_EQ(lines.table().value(0, ColType), c.held);
    }
}

// A stored amount that is no amount (a text in the money column, as a file
// another program wrote may hold) shows as it was read, and the totals
// refuse it naming the line, the column and the text: it never counts as
// 0.00, and no total box is written.
TEST_P(Pnd1LineStore, AStoredAmountThatIsNoAmountIsKeptAsReadAndRefusedByTheTotals)
{
    if (engine() != TestEngine::Sqlite)
        GTEST_SKIP() << "the server's money columns hold no text";
    const struct Case {
        const char* field;
        int column;
    } cases[] = {{"salary_total", ColIncome}, {"employee_total", ColTax}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        LineEntryLines lines(Data());
        lines.table().assign({line(1, "ก", "100.00", "1.00"), line(1, "ข", "200.00", "2.00")});
        // Each round saves return 7 anew, which replaces the line spoiled by the round before;
        // only one column is bad at a time.
        save(lines, QStringLiteral("7"));
        db->run(QStringLiteral("UPDATE PND1_DETAIL SET %1 = 'สองร้อย' WHERE employee_name = 'ข'")
                    .arg(QString::fromLatin1(c.field)));

        LineEntryLines back(Data());
        back.LoadDetail(QStringLiteral("7"));
        ASSERT_EQ(back.table().lineCount(), 2);
        EXPECT_EQ(back.table().value(1, c.column), LineValue::unreadable(QStringLiteral("สองร้อย")));
        EXPECT_EQ(back.table().shownText(1, c.column), QStringLiteral("สองร้อย"));
        MapBoxes boxes;
        boxes.setBoxText(lineentry::BoxSurcharge, QStringLiteral("0.00"));
        try {
            back.ComputeTotals(boxes);
            ADD_FAILURE() << "the totals counted the text";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), vb::ErrNo::TypeMismatch);
            const QString told = e.description();
            EXPECT_TRUE(told.contains(QStringLiteral("2")) && told.contains(Columns()[size_t(c.column)].caption)
                        && told.contains(QStringLiteral("สองร้อย")))
                << told.toStdString();
        }
        // MapBoxes gives empty text for a box never set, so an empty result here shows that the
        // error came before any total was put in.
        EXPECT_EQ(boxes.boxText(lineentry::BoxAllCount + 1), QString()) << "no total is written";
        EXPECT_EQ(boxes.boxText(lineentry::BoxFirstTypeTotal), QString());
    }
}

// An amount held with more places than the satang (as an amount box takes
// what is typed) shows rounded, and is summed and stored as it shows.
TEST_P(Pnd1LineStore, AnAmountPastTheSatangIsSummedAndStoredAsItShows)
{
    LineEntryLines lines(Data());
    lines.table().assign({line(1, "ก", "0", "0"), line(1, "ข", "0", "0")});
    // Rounding each line first gives 2 x 1,000.01 = 2,000.02, where summing the raw 1000.005 would
    // give 2,000.01. For the tax, 2 x 10.00 = 20.00, while the raw sum 20.0098 would round to
    // 20.01. Both totals thus tell the two orders apart.
    for (int l = 0; l < 2; ++l) {
        lines.table().setValue(l, ColIncome, Money::parse(QStringLiteral("1000.005")));
        lines.table().setValue(l, ColTax, Money::parse(QStringLiteral("10.0049")));
    }
    EXPECT_EQ(lines.table().shownText(0, ColIncome), QStringLiteral("1,000.01"));
    MapBoxes boxes;
    boxes.setBoxText(lineentry::BoxSurcharge, QStringLiteral("0.00"));
    lines.ComputeTotals(boxes);
    EXPECT_EQ(boxes.boxText(lineentry::BoxAllCount + 1), QStringLiteral("2,000.02"));
    EXPECT_EQ(boxes.boxText(lineentry::BoxAllCount + 2), QStringLiteral("20.00"));
    save(lines, QStringLiteral("7"));
    for (const QString& row : stored(QStringLiteral("7"))) {
        EXPECT_DOUBLE_EQ(amount(row.section(QLatin1Char('|'), 2, 2)), 1000.01) << row.toStdString();
        EXPECT_DOUBLE_EQ(amount(row.section(QLatin1Char('|'), 3, 3)), 10.0) << row.toStdString();
    }
}

// The annual return's lines differ by data only: a thirteenth column with
// the employee's address, no pay date stored, another table.
TEST_P(Pnd1LineStore, AnotherReturnsColumnsAndTableAreDataOnly)
{
    // The index equals the old column count, so it is right only because the address column is
    // appended straight after the twelve others.
    constexpr int ColAddress = ColumnCount;
    lineentry::LineEntryLineData annual = Data();
    LineColumn address;
    address.caption = QStringLiteral("ที่อยู่");
    annual.columns.push_back(address);
    annual.columns[ColPayDate].width = 0;
    annual.storage.table = QStringLiteral("PND1K_DETAIL");
    annual.storage.lineIdField = QStringLiteral("Id");
    // Only the stored field is dropped. The pay date column stays in the table with width 0, so
    // the indexes of the columns after it do not move.
    std::erase_if(annual.storage.fields, [](const lineentry::StoredField& f) { return f.column == ColPayDate; });
    annual.storage.fields.push_back({QStringLiteral("Employee_address"), ColAddress, lineentry::StoredKind::Text});
    annual.payees.cells.push_back({ColAddress, lineentry::NewCellSource::Field, QStringLiteral("ADDRESS")});
    db->run(QStringLiteral("INSERT INTO EMPLOYEE (EMPLOYEE_NO, NAME, SALARY, HARKPASE, ADDRESS) VALUES "
                           "('E1', 'นาย ก', 120000, 3600, '1 ถนนสุขุมวิท'), ('E2', 'นาง ข', 90000, NULL, NULL)"));

    LineEntryLines lines(annual);
    // Returns the index of the last line added: two employees into an empty table give 1.
    ASSERT_EQ(lines.AddGrid(0, QString(), QStringLiteral("3"), QDate(2024, 12, 31)), 1);
    ASSERT_EQ(lines.table().columnCount(), 13);
    EXPECT_EQ(lines.table().shownText(0, ColAddress), QStringLiteral("1 ถนนสุขุมวิท"));
    save(lines, QStringLiteral("3"));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM PND1K_DETAIL WHERE PND_ID = '3'")), QStringLiteral("2"));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM PND1_DETAIL")), QStringLiteral("0"));

    LineEntryLines back(annual);
    back.LoadDetail(QStringLiteral("3"));
    ASSERT_EQ(back.table().lineCount(), 2);
    EXPECT_EQ(back.table().shownText(0, ColAddress), QStringLiteral("1 ถนนสุขุมวิท"));
    EXPECT_EQ(back.table().shownText(0, ColPayDate), QString()) << "no pay date is stored";
    EXPECT_EQ(back.table().shownText(1, ColTax), QString::fromLatin1("0.00"));
    MapBoxes boxes;
    boxes.setBoxText(lineentry::BoxSurcharge, QStringLiteral("0.00"));
    back.ComputeTotals(boxes);
    // The totals are 120,000 + 90,000 = 210,000 and 3,600 + 0 = 3,600; the employee without a tax
    // amount was stored as 0.00, and the surcharge adds nothing.
    EXPECT_EQ(boxes.boxText(lineentry::BoxAllCount + 1), QStringLiteral("210,000.00"));
    EXPECT_EQ(boxes.boxText(lineentry::BoxGrandTotal), QStringLiteral("3,600.00"));
}

// Payees read on either engine: all of them (one without a name too) by
// number, then one by its name, each set after the lines the grid holds,
// the grid showing the table and its last added line current.
TEST_P(Pnd1LineStore, PayeesAddAfterTheShownLinesOnEitherEngine)
{
    // The employees are inserted as E2, E1, E0, so reading them in insertion order would not give
    // the order by number expected below.
    db->run(QStringLiteral("INSERT INTO EMPLOYEE (EMPLOYEE_NO, NAME, SALARY, HARKPASE, CARDID) VALUES "
                           "('E2', 'นาย ข', 20000, 500.5, '3100500123456'), ('E1', 'นาง ก', 15000.25, NULL, NULL)"));
    db->run(QStringLiteral("INSERT INTO EMPLOYEE (EMPLOYEE_NO, SALARY) VALUES ('E0', 100)"));
    LineEntryLines lines(Data());
    ShownGrid onScreen(lines);
    lines.table().assign({line(3, "ค", "3,000.00", "90.00", 2), line(1, "ก", "1,234.50", "", 1)});
    onScreen.view.showAll();
    const QStringList entries = lines.FillPayeeCombo();
    ASSERT_EQ(entries.size(), 3) << "the nameless one has no entry of its own";
    EXPECT_EQ(entries[0], Data().payees.allEntry);
    EXPECT_TRUE(entries.contains(QStringLiteral("นาย ข")) && entries.contains(QStringLiteral("นาง ก")));

    const QDate today(2024, 3, 5);
    // Two lines are already there and three employees follow, so the last index is 4. Adding one
    // by name gives 5, and a name nobody has gives -1 and adds no line, as the six numbers below
    // confirm.
    EXPECT_EQ(lines.AddGrid(0, entries[0], QStringLiteral("4"), today), 4);
    EXPECT_EQ(lines.AddGrid(1, QStringLiteral("นาย ข"), QStringLiteral("4"), today), 5);
    EXPECT_EQ(lines.AddGrid(1, QStringLiteral("nobody"), QStringLiteral("4"), today), -1);
    QStringList numbers;
    for (const LineRow& row : lines.table().lines())
        numbers << row[ColEmployeeNo].text();
    EXPECT_EQ(numbers, (QStringList{QStringLiteral("ค"), QStringLiteral("ก"), QStringLiteral("E0"), QStringLiteral("E1"),
                                    QStringLiteral("E2"), QStringLiteral("E2")}));
    // The first two lines are skipped because they were there before. Adding does not sort, and a
    // missing tax stays empty here; it becomes 0.00 only through a save.
    EXPECT_EQ(shown(lines).mid(2), (QStringList{QStringLiteral("ประเภท 1||100.00||หักภาษี ณ ที่จ่าย"),
                                                QStringLiteral("ประเภท 1|นาง ก|15,000.25||หักภาษี ณ ที่จ่าย"),
                                                QStringLiteral("ประเภท 1|นาย ข|20,000.00|500.50|หักภาษี ณ ที่จ่าย"),
                                                QStringLiteral("ประเภท 1|นาย ข|20,000.00|500.50|หักภาษี ณ ที่จ่าย")}));
    EXPECT_EQ(lines.table().shownText(5, ColCardId), QStringLiteral("3100500123456"));
    // The date is shown with the Buddhist year in two digits: 2024 + 543 = 2567, hence 67.
    EXPECT_EQ(lines.table().shownText(5, ColPayDate), QStringLiteral("05/03/67"));

    forms::FlexGrid& grid = onScreen.grid;
    ASSERT_EQ(grid.Rows(), 7);
    for (int r = 1; r <= 6; ++r)
        for (int c = 0; c < ColumnCount; ++c)
            EXPECT_EQ(grid.TextMatrix(r, c), lines.table().shownText(r - 1, c)) << "row " << r << " col " << c;
    EXPECT_EQ(grid.Row(), 6);
    EXPECT_EQ(grid.Col(), ColumnCount - 1);
}

// Runs each TEST_P above once for every engine bothEngines() lists; without an instantiation
// GoogleTest has no parameters to run them with.
INSTANTIATE_TEST_SUITE_P(Engines, Pnd1LineStore, bothEngines(), engineCaseName);
