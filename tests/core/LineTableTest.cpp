// The line table: lines held as typed values under declared columns, their
// shown form, and stored texts that read as no value of their column.

#include "core/lines/LineTable.h"
#include "core/values/Money.h"
#include "platform/vb/Error.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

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

LineTable table(std::vector<LineRow> lines)
{
    LineTable t(threeColumns(), TableColName);
    t.assign(std::move(lines));
    return t;
}

QStringList names(const LineTable& t)
{
    QStringList out;
    for (int l = 0; l < t.lineCount(); ++l)
        out << t.shownText(l, TableColName);
    return out;
}

// The error `read` raises (none: an empty description).
QString lineTableRefusal(const std::function<void()>& read)
{
    try {
        read();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), vb::ErrNo::TypeMismatch);
        return e.description();
    }
    return QString();
}

TEST(LineTable, HoldsOnlyItsLinesAndALineWithoutKeyIsNoLine)
{
    LineTable t(threeColumns(), TableColName);
    EXPECT_EQ(t.lineCount(), 0);
    EXPECT_TRUE(t.isEmpty());
    EXPECT_FALSE(t.hasLine(0));
    EXPECT_EQ(t.filledCount(), 0);
    EXPECT_TRUE(t.filledLines().empty());

    // A number and an amount without a name are still no line.
    EXPECT_EQ(t.addLine({QStringLiteral("1"), QString(), QStringLiteral("5.00")}), 0);
    EXPECT_TRUE(t.isBlank(0));
    EXPECT_EQ(t.filledCount(), 0);

    // Cells are fitted to the columns, a line out of range reads empty.
    t.setLine(0, {QStringLiteral("1"), QStringLiteral("pen")});
    EXPECT_EQ(t.line(0).size(), 3u);
    EXPECT_TRUE(t.value(0, TableColAmount).isEmpty());
    EXPECT_EQ(t.shownText(7, TableColName), QString());
    EXPECT_TRUE(t.value(0, 9).isEmpty());
    EXPECT_TRUE(t.hasLine(0));
    EXPECT_FALSE(t.hasLine(1));
    EXPECT_FALSE(t.hasLine(-1));
    EXPECT_EQ(t.filledCount(), 1);
}

TEST(LineTable, AddAndRemoveLines)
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
        {"the first line is line 0", {}, [&](LineTable& t) { EXPECT_EQ(t.addLine(pen), 0); },
         {QStringLiteral("pen")}, 1},
        {"a line after the last", {pen}, [&](LineTable& t) { EXPECT_EQ(t.addLine(ink), 1); },
         {QStringLiteral("pen"), QStringLiteral("ink")}, 2},
        {"a line without key is a line all the same", {pen, LineRow(3)},
         [&](LineTable& t) { EXPECT_EQ(t.addLine(ink), 2); },
         {QStringLiteral("pen"), QString(), QStringLiteral("ink")}, 2},
        {"the only line goes", {pen}, [](LineTable& t) { t.removeLine(0); }, {}, 0},
        {"a middle line goes, the lines below move up", {pen, ink, pad}, [](LineTable& t) { t.removeLine(1); },
         {QStringLiteral("pen"), QStringLiteral("pad")}, 2},
        {"a line out of range changes nothing", {pen, ink}, [](LineTable& t) { t.removeLine(2); },
         {QStringLiteral("pen"), QStringLiteral("ink")}, 2},
        {"nor does one below 0", {pen, ink}, [](LineTable& t) { t.removeLine(-1); },
         {QStringLiteral("pen"), QStringLiteral("ink")}, 2},
        {"a placed line takes a last line without key", {pen, LineRow(3)},
         [&](LineTable& t) {
             EXPECT_EQ(t.nextLine(), 1);
             EXPECT_EQ(t.placeLine(ink), 1);
         },
         {QStringLiteral("pen"), QStringLiteral("ink")}, 2},
        {"else it goes after the last", {pen}, [&](LineTable& t) { EXPECT_EQ(t.placeLine(ink), 1); },
         {QStringLiteral("pen"), QStringLiteral("ink")}, 2},
        {"the first placed line is line 0", {}, [&](LineTable& t) { EXPECT_EQ(t.placeLine(ink), 0); },
         {QStringLiteral("ink")}, 1},
        {"clear leaves no line", {pen, ink}, [](LineTable& t) { t.clear(); }, {}, 0},
        {"assigning nothing leaves no line", {pen}, [](LineTable& t) { t.assign({}); }, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineTable t = table(c.start);
        c.change(t);
        EXPECT_EQ(names(t), c.names);
        EXPECT_EQ(t.filledCount(), c.filled);
        EXPECT_EQ(t.lineCount(), c.names.size());
    }
}

TEST(LineTable, RenumberWritesEveryLineFromOne)
{
    LineTable t = table({{QStringLiteral("9"), QStringLiteral("pen"), QString()}, LineRow(3)});
    t.renumber(TableColNo);
    EXPECT_EQ(t.value(0, TableColNo), LineValue(QStringLiteral("1")));
    EXPECT_EQ(t.value(1, TableColNo), LineValue(QStringLiteral("2")));
}

TEST(LineTable, AStoredTextIsHeldAsItsColumnsValueAndShownFormatted)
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
        const QString stored = QString::fromUtf8(c.stored);
        LineTable t(threeColumns(), TableColName);
        // The name column is text: the same digits stay as they are.
        t.assign({{QStringLiteral("1"), stored, stored}});
        EXPECT_EQ(t.shownText(0, TableColAmount), QString::fromUtf8(c.shownAmount));
        EXPECT_EQ(t.shownText(0, TableColName), stored);
        EXPECT_EQ(t.value(0, TableColName), LineValue(stored));
        const std::optional<Money> amount = Money::tryParse(stored);
        EXPECT_EQ(t.value(0, TableColAmount).amount(), amount);
        EXPECT_EQ(t.value(0, TableColAmount).isUnreadable(), !stored.isEmpty() && !amount);
        EXPECT_EQ(t.shownLine(0), (std::vector<QString>{QStringLiteral("1"), stored,
                                                         QString::fromUtf8(c.shownAmount)}));
    }
}

TEST(LineTable, AnAmountShowsAsParsingAndFormattingItWould)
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
    const LineColumn amountColumn = threeColumns()[TableColAmount];
    const LineColumn textColumn = threeColumns()[TableColName];
    for (const char* raw : texts) {
        const QString text = QString::fromUtf8(raw);
        SCOPED_TRACE(raw);
        const std::optional<Money> amount = Money::tryParse(text);
        EXPECT_EQ(lineCellText(amountColumn, lineCellValue(amountColumn, text)), amount ? amount->format() : text);
        EXPECT_EQ(lineCellText(textColumn, lineCellValue(textColumn, text)), text);
    }
}

TEST(LineTable, AStoredAmountInItsShownFormKeepsItsTextAndOnlyThen)
{
    // A stored text that is exactly what the cell shows is kept to be shown
    // (the amount is not written again); the same amounts written any other
    // way are read and formatted. Either way the cell shows, and the table
    // holds, what parsing and formatting give.
    const LineColumn amountColumn = threeColumns()[TableColAmount];
    std::vector<Money> amounts = {Money(), Money::fromScaled(500), Money::fromScaled(-500), Money::fromWhole(999),
                                  Money::fromWhole(1000), Money::fromWhole(-1000),
                                  Money::fromScaled(999999999999999900), Money::fromScaled(-999999999999999900)};
    // Every width of whole part, each with a sign, and cents of each kind.
    for (qint64 whole = 1, digits = 1; digits <= 15; whole = whole * 10 + (digits % 10), ++digits) {
        for (const qint64 cents : {0, 7, 10, 99}) {
            amounts.push_back(Money::fromScaled((whole * 100 + cents) * 100));
            amounts.push_back(Money::fromScaled(-(whole * 100 + cents) * 100));
        }
    }
    for (const Money& amount : amounts) {
        const QString shown = amount.format();
        SCOPED_TRACE(shown.toStdString());
        const LineValue read = lineCellValue(amountColumn, shown);
        EXPECT_EQ(read.amount(), amount);
        EXPECT_EQ(read, LineValue(amount));
        EXPECT_EQ(lineCellText(amountColumn, read), shown);
        // Whole parts of up to 14 digits keep their text.
        const bool kept = read.keptAmountText() != nullptr;
        EXPECT_EQ(kept, amount.scaled() > -1000000000000000000 && amount.scaled() < 1000000000000000000);
        // Written another way: read, not kept, shown formatted.
        for (const QString& other : {QStringLiteral(" ") + shown, shown + QStringLiteral(" "),
                                     shown + QStringLiteral("0")}) {
            SCOPED_TRACE(other.toStdString());
            const LineValue otherValue = lineCellValue(amountColumn, other);
            EXPECT_EQ(otherValue.keptAmountText(), nullptr);
            EXPECT_EQ(otherValue, read);
            EXPECT_EQ(lineCellText(amountColumn, otherValue), shown);
        }
    }
    // Texts one step from the shown form: never kept, each shown as it reads.
    const char* const nearly[] = {"-0.00", "00.00", "01.00", "0,123.00", "1234.00", "12,34.00", "1,2345.00",
                                  "1,234,56.00", "+1.00", "1.0", "1.000", ".50", "1,234.5๐", "1,234.-5"};
    for (const char* raw : nearly) {
        const QString text = QString::fromUtf8(raw);
        SCOPED_TRACE(raw);
        const LineValue value = lineCellValue(amountColumn, text);
        EXPECT_EQ(value.keptAmountText(), nullptr);
        const std::optional<Money> amount = Money::tryParse(text);
        EXPECT_EQ(lineCellText(amountColumn, value), amount ? amount->format() : text);
    }
}

TEST(LineTable, AKeptAmountTextIsNoPartOfTheValue)
{
    // Lines read from stored texts equal the same lines made of amounts:
    // a line compared with what was read is unchanged, whatever text the
    // read one keeps; another amount is a change.
    LineTable read(threeColumns(), TableColName);
    read.assign({{QStringLiteral("1"), QStringLiteral("ก"), QStringLiteral("1,234.50")},
                 {QStringLiteral("2"), QStringLiteral("ข"), QStringLiteral("1234.5")}});
    ASSERT_NE(read.value(0, TableColAmount).keptAmountText(), nullptr);
    ASSERT_EQ(read.value(1, TableColAmount).keptAmountText(), nullptr);
    const Money amount = Money::parse(QStringLiteral("1234.50"));
    EXPECT_EQ(read.value(0, TableColAmount), read.value(1, TableColAmount));
    EXPECT_EQ(read.value(0, TableColAmount), LineValue(amount));
    EXPECT_EQ(read.line(0), (LineRow{QStringLiteral("1"), QStringLiteral("ก"), amount}));
    EXPECT_NE(read.value(0, TableColAmount), LineValue(amount + Money::fromScaled(100)));
    EXPECT_NE(read.value(0, TableColAmount), LineValue(amount, LineAmountForm::WholeBaht));
    EXPECT_NE(read.value(0, TableColAmount), LineValue(QStringLiteral("1,234.50")));
    // Taken into another table, the value keeps its text and shows it.
    LineTable copy(threeColumns(), TableColName);
    copy.assign(read.lines());
    EXPECT_EQ(copy.lines(), read.lines());
    EXPECT_NE(copy.value(0, TableColAmount).keptAmountText(), nullptr);
    EXPECT_EQ(copy.shownText(0, TableColAmount), QStringLiteral("1,234.50"));
}

TEST(LineTable, ALineEditedToAnotherAmountShowsTheNewAmount)
{
    // Each edit of a cell read with its text: the cell shows the new amount
    // formatted, never the text it was read with.
    struct Case {
        const char* name;
        std::function<void(LineTable&)> edit;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"an amount set", [](LineTable& t) { t.setValue(0, TableColAmount, Money::fromWhole(99)); }, "99.00"},
        {"a text typed", [](LineTable& t) { t.setValue(0, TableColAmount, QStringLiteral("5")); }, "5.00"},
        {"a text typed as shown", [](LineTable& t) { t.setValue(0, TableColAmount, QStringLiteral("2,000.00")); },
         "2,000.00"},
        {"an amount rounded", [](LineTable& t) { t.setValue(0, TableColAmount, Money::fromScaled(12345)); }, "1.23"},
        {"in whole baht",
         [](LineTable& t) { t.setValue(0, TableColAmount, LineValue(Money::fromWhole(1234), LineAmountForm::WholeBaht)); },
         "1,234"},
        {"the line written again",
         [](LineTable& t) { t.setLine(0, {QStringLiteral("1"), QStringLiteral("ก"), QStringLiteral("-7.10")}); },
         "-7.10"},
        {"the amount emptied", [](LineTable& t) { t.setValue(0, TableColAmount, LineValue()); }, ""},
        {"a text that is no amount", [](LineTable& t) { t.setValue(0, TableColAmount, QStringLiteral("x")); }, "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineTable t(threeColumns(), TableColName);
        t.assign({{QStringLiteral("1"), QStringLiteral("ก"), QStringLiteral("1,234.50")}});
        ASSERT_NE(t.value(0, TableColAmount).keptAmountText(), nullptr);
        const LineRow before = t.line(0);
        c.edit(t);
        EXPECT_EQ(t.shownText(0, TableColAmount), QString::fromUtf8(c.shown));
        EXPECT_EQ(t.shownLine(0)[TableColAmount], QString::fromUtf8(c.shown));
        // The edit is a change of the line.
        EXPECT_NE(t.line(0), before);
    }
}

std::vector<LineColumn> typedColumns()
{
    LineColumn name{QStringLiteral("ชื่อ"), 2000};
    LineColumn type{QStringLiteral("ประเภทเงินได้"), 1200};
    type.format = LineFormat::Code;
    type.editor = LineEditorKind::List;
    type.entries = {{QStringLiteral("ประเภท 1"), 1}, {QStringLiteral("ประเภท 2"), 2}};
    LineColumn paid{QStringLiteral("วันที่จ่าย"), 1180};
    paid.format = LineFormat::Date;
    paid.editor = LineEditorKind::Calendar;
    LineColumn paidLong{QStringLiteral("วันที่"), 1180};
    paidLong.format = LineFormat::Date;
    paidLong.dateMode = 4;
    LineColumn income{QStringLiteral("เงินได้"), 1400};
    income.format = LineFormat::Amount;
    return {name, type, paid, paidLong, income};
}
enum { TypedName, TypedType, TypedPaid, TypedPaidLong, TypedIncome };

TEST(LineTable, TypedValuesAreHeldAndShownByTheirColumn)
{
    LineTable t(typedColumns(), TypedName);
    t.addLine({QStringLiteral("นาย ก"), LineCode{2}, QDate(2024, 3, 5), QDate(2024, 3, 5), Money::fromWhole(1234)});
    EXPECT_EQ(t.shownLine(0), (std::vector<QString>{QStringLiteral("นาย ก"), QStringLiteral("ประเภท 2"),
                                                     QStringLiteral("05/03/67"), QStringLiteral("05/03/2567"),
                                                     QStringLiteral("1,234.00")}));
    EXPECT_EQ(t.code(0, TypedType), 2);
    EXPECT_EQ(t.date(0, TypedPaid), QDate(2024, 3, 5));
    EXPECT_EQ(t.amount(0, TypedIncome), Money::fromWhole(1234));

    // The stored texts read into the same values.
    t.addLine({QStringLiteral("นาง ข"), QStringLiteral("ประเภท 2"), QStringLiteral("05/03/67"),
               QStringLiteral("05/03/2567"), QStringLiteral("1,234.00")});
    EXPECT_EQ(t.line(1), (LineRow{QStringLiteral("นาง ข"), LineCode{2}, QDate(2024, 3, 5), QDate(2024, 3, 5),
                                  Money::fromWhole(1234)}));

    // A code by its number; one with no entry shows as its number.
    t.setValue(1, TypedType, QStringLiteral("1"));
    EXPECT_EQ(t.value(1, TypedType), LineValue(LineCode{1}));
    t.setValue(1, TypedType, LineCode{7});
    EXPECT_EQ(t.shownText(1, TypedType), QStringLiteral("7"));
    EXPECT_EQ(t.code(1, TypedType), 7);

    // An amount is held as shown, to the satang: a sum adds what shows.
    t.setValue(1, TypedIncome, Money::parse(QStringLiteral("1.005")));
    EXPECT_EQ(t.amount(1, TypedIncome), Money::parse(QStringLiteral("1.01")));
    t.setValue(1, TypedIncome, QStringLiteral("-2.345"));
    EXPECT_EQ(t.value(1, TypedIncome), LineValue(Money::parse(QStringLiteral("-2.35"))));
    EXPECT_EQ(t.shownText(1, TypedIncome), QStringLiteral("-2.35"));

    // Empty cells: nought, no code, no date.
    t.addLine({QStringLiteral("นาย ค")});
    EXPECT_EQ(t.amount(2, TypedIncome), Money());
    EXPECT_EQ(t.code(2, TypedType), std::nullopt);
    EXPECT_EQ(t.date(2, TypedPaid), std::nullopt);
    EXPECT_EQ(t.shownLine(2), (std::vector<QString>{QStringLiteral("นาย ค"), {}, {}, {}, {}}));
    // A line the table has not shows a blank for each column.
    for (const int missing : {-1, 3})
        EXPECT_EQ(t.shownLine(missing), std::vector<QString>(5)) << missing;
}

TEST(LineTable, AnAmountIsHeldAndShownInTheFormItWasMadeWith)
{
    // Each amount set in the one Amount column, in either form: what the
    // table holds (as shown, halves away from zero) and what the cell shows.
    struct Case {
        const char* given;
        LineAmountForm form;
        const char* held;
        const char* shown;
    };
    const Case cases[] = {
        {"1234.5", LineAmountForm::Satang, "1234.50", "1,234.50"},
        {"1234.5", LineAmountForm::WholeBaht, "1235", "1,235"},
        {"1326.49", LineAmountForm::WholeBaht, "1326", "1,326"},
        {"-2.5", LineAmountForm::WholeBaht, "-3", "-3"},
        {"-0.4", LineAmountForm::WholeBaht, "0", "0"},
        {"0", LineAmountForm::WholeBaht, "0", "0"},
        {"1234567", LineAmountForm::WholeBaht, "1234567", "1,234,567"},
        {"750", LineAmountForm::Satang, "750", "750.00"},
    };
    LineTable t(typedColumns(), TypedName);
    t.addLine({QStringLiteral("นาย ก")});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.given) + (c.form == LineAmountForm::WholeBaht ? " whole" : " satang"));
        t.setValue(0, TypedIncome, LineValue(Money::parse(QString::fromLatin1(c.given)), c.form));
        EXPECT_EQ(t.amount(0, TypedIncome), Money::parse(QString::fromLatin1(c.held)));
        EXPECT_EQ(t.value(0, TypedIncome).amountForm(), c.form);
        EXPECT_EQ(t.shownText(0, TypedIncome), QString::fromLatin1(c.shown));
        EXPECT_EQ(lineAmountText(t.amount(0, TypedIncome), c.form), QString::fromLatin1(c.shown));
    }

    // Lines of both forms side by side in one column, each kept through
    // assign; a text typed or stored for the column reads to the satang.
    t.assign({{QStringLiteral("นาย ก"), {}, {}, {}, LineValue(Money::fromWhole(494), LineAmountForm::WholeBaht)},
              {QStringLiteral("นาง ข"), {}, {}, {}, Money::fromWhole(494)},
              {QStringLiteral("นาย ค"), {}, {}, {}, QStringLiteral("494")}});
    EXPECT_EQ(t.shownText(0, TypedIncome), QStringLiteral("494"));
    EXPECT_EQ(t.shownText(1, TypedIncome), QStringLiteral("494.00"));
    EXPECT_EQ(t.shownText(2, TypedIncome), QStringLiteral("494.00"));
    // The same amount in another form is another value; the sum reads the
    // amounts alone.
    EXPECT_NE(t.value(0, TypedIncome), t.value(1, TypedIncome));
    EXPECT_EQ(t.value(1, TypedIncome), t.value(2, TypedIncome));
    EXPECT_EQ(t.amount(0, TypedIncome) + t.amount(1, TypedIncome), Money::fromWhole(988));
    // Any value other than an amount has the default form.
    EXPECT_EQ(t.value(0, TypedName).amountForm(), LineAmountForm::Satang);
    EXPECT_EQ(LineValue().amountForm(), LineAmountForm::Satang);
}

TEST(LineTable, AStoredTextThatIsNoValueIsKeptAsReadAndRefusedByItsReader)
{
    struct Case {
        const char* name;
        int column;
        const char* stored;
        std::function<void(const LineTable&)> read;
        const char* refusal;
    };
    const std::vector<Case> cases = {
        {"an amount", TypedIncome, "หนึ่งพัน", [](const LineTable& t) { t.amount(1, TypedIncome); },
         "บรรทัดที่ 2 ช่อง เงินได้: \"หนึ่งพัน\" ไม่ใช่จำนวนเงิน"},
        {"a code no entry has", TypedType, "ประเภท 9", [](const LineTable& t) { t.code(1, TypedType); },
         "บรรทัดที่ 2 ช่อง ประเภทเงินได้: \"ประเภท 9\" ไม่ใช่รหัส"},
        {"no date of the calendar", TypedPaid, "31/02/67", [](const LineTable& t) { t.date(1, TypedPaid); },
         "บรรทัดที่ 2 ช่อง วันที่จ่าย: \"31/02/67\" ไม่ใช่วันที่"},
        {"a date in another form than the column's", TypedPaid, "5/3/67",
         [](const LineTable& t) { t.date(1, TypedPaid); }, nullptr},
        {"a long year in a short-year column", TypedPaid, "05/03/2567",
         [](const LineTable& t) { t.date(1, TypedPaid); }, nullptr},
        {"a short year in a long-year column", TypedPaidLong, "05/03/67",
         [](const LineTable& t) { t.date(1, TypedPaidLong); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString stored = QString::fromUtf8(c.stored);
        LineTable t(typedColumns(), TypedName);
        t.addLine({QStringLiteral("นาย ก"), LineCode{1}, QDate(2024, 3, 5), QDate(2024, 3, 5), Money::fromWhole(1)});
        LineRow second{QStringLiteral("นาย ข"), LineCode{1}, QDate(2024, 3, 5), QDate(2024, 3, 5), Money()};
        second[size_t(c.column)] = stored;
        t.addLine(second);
        // Held as read, shown as read (a save writes it back unchanged).
        EXPECT_EQ(t.value(1, c.column), LineValue::unreadable(stored));
        EXPECT_EQ(t.value(1, c.column).text(), stored);
        EXPECT_EQ(t.shownText(1, c.column), stored);
        // Its reader refuses it, naming the line, the caption and the text.
        const QString refusal = lineTableRefusal([&] { c.read(t); });
        if (c.refusal)
            EXPECT_EQ(refusal, QString::fromUtf8(c.refusal));
        else
            EXPECT_FALSE(refusal.isEmpty());
        // The other lines read as ever.
        EXPECT_EQ(t.amount(0, TypedIncome), Money::fromWhole(1));
    }
}

TEST(LineTable, ATextColumnReadsItsTextsWhenAsked)
{
    // A column kept as text still gives its amounts, codes and dates to a
    // reader, and refuses what is none.
    LineColumn type{QStringLiteral("ประเภท"), 1200};
    type.entries = {{QStringLiteral("ประเภท 1"), 1}};
    const LineColumn text{QStringLiteral(""), 1200};
    LineTable t({text, type}, 0);
    t.addLine({QStringLiteral("1,000.50"), QStringLiteral("ประเภท 1")});
    t.addLine({QStringLiteral("05/03/2567"), QStringLiteral("ไม่มี")});
    EXPECT_EQ(t.value(0, 0), LineValue(QStringLiteral("1,000.50")));
    EXPECT_EQ(t.amount(0, 0), Money::parse(QStringLiteral("1000.50")));
    EXPECT_EQ(t.code(0, 1), 1);
    EXPECT_EQ(t.date(1, 0), QDate(2024, 3, 5));
    // A column with no caption is named by its number.
    EXPECT_EQ(lineTableRefusal([&] { t.amount(1, 0); }), QStringLiteral("บรรทัดที่ 2 ช่อง 0: \"05/03/2567\" ไม่ใช่จำนวนเงิน"));
    EXPECT_EQ(lineTableRefusal([&] { t.code(1, 1); }), QStringLiteral("บรรทัดที่ 2 ช่อง ประเภท: \"ไม่มี\" ไม่ใช่รหัส"));
}

TEST(LineTable, AValueIsEmptyOnlyWithoutTextOrValue)
{
    EXPECT_TRUE(LineValue().isEmpty());
    EXPECT_TRUE(LineValue(QString()).isEmpty());
    EXPECT_TRUE(LineValue(QDate()).isEmpty());
    EXPECT_FALSE(LineValue(Money()).isEmpty());
    EXPECT_FALSE(LineValue(LineCode{0}).isEmpty());
    EXPECT_FALSE(LineValue::unreadable(QStringLiteral("x")).isEmpty());
    EXPECT_NE(LineValue(QStringLiteral("x")), LineValue::unreadable(QStringLiteral("x")));
    EXPECT_EQ(LineValue(Money()).text(), QString());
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
