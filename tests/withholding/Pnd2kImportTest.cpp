// The PND2K import of the year's monthly PND2 lines, on both engines: the
// question and its two answers, the lines summed per payee, type, rate,
// condition and bank account (type 1 left out, other years ignored), the
// imported lines saved with the return, and a monthly line the grid cannot
// take refusing the whole import with the grid left as it was, and a year
// with no line to take saying why.

#include "CertificateTestSupport.h"
#include "LineImportChecks.h"

#include "core/globals/sysGlobal.h"
#include "core/values/Money.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/ComboBox.h"
#include "platform/vb/Convert.h"
#include "withholding/pnd2data/Pnd2Lines.h"
#include "withholding/pnd2/frmPND2.h"
#include "withholding/pnd2/frmPND2K.h"

#include <sqlite3.h>

namespace {

using B = Pnd2Boxes;
namespace C = pnd2lines;

// Conditions() lists the labels in the order of the stored PND_Case numbers, one behind them: a
// line stored with condition 1 shows kWithheld, 2 shows kAlways and 3 shows kOnce. The expected
// lines below lean on that offset.
const QString kWithheld = C::Conditions().at(0);
const QString kAlways = C::Conditions().at(1);
const QString kOnce = C::Conditions().at(2);

// Holds what the import tests share: monthly returns are written straight into the tables by SQL,
// the import is then driven through the PND2K window as a user would, and the grid is read back as
// joined texts that compare in one step.
struct Pnd2kImportFixture : certtest::CertificateFixture {
    void setUpOn(TestEngine engine) override
    {
        // The base fixture goes first, because the inserts below need the database it sets up.
        CertificateFixture::setUpOn(engine);
        // The name must stay the same as the text addReturn puts in the signer's box.
        run(QStringLiteral("INSERT INTO EMPLOYEE (EMPLOYEE_NO, NAME, EMP_POSITION) VALUES "
                           "('E1', 'นาง ผู้ลงนาม', 'ผู้จัดการ')"));
        // A second individual payee beside 0002 of the certificate data. With two, the tests can
        // check the order by payee code and tell adding all payees from adding one.
        run(QStringLiteral("INSERT INTO PUTUKHARK (PUTUKHARK_CODE, PUTUKHARK_NAME, PUTUKHARK_VATID, PUTUKHARK_CARDID, "
                           "PUTUKHARK_ADDRESS, IS_COMPANY) VALUES ('0004', 'นาง ค', '', '3100100000004', "
                           "'ที่อยู่ ง', '0')"));
    }

    // A new PND2K return with the signer picked; the year is this year.
    frmPND2K& addReturn()
    {
        frmPND2K& w = shownWindow<frmPND2K>();
        certtest::click(w, QStringLiteral("Add"));
        // Has to match the NAME of employee E1 from setUpOn, so that the later Save has its
        // signer.
        w.DcboPayPerson().setText(QStringLiteral("นาง ผู้ลงนาม"));
        return w;
    }
    // Years are kept in the Buddhist era, 543 ahead of the Gregorian one: 2024 gives 2567 here and
    // 2566 from lastYear. Both follow the clock, so expected texts must be built from them and not
    // written out as fixed years.
    static QString thisYear() { return QString::number(QDate::currentDate().year() + 543); }
    static QString lastYear() { return QString::number(QDate::currentDate().year() + 542); }

    // A monthly PND2 return with its lines, each
    // "code|name|type|condition|rate|income|tax|bank" ("~" for Null). On
    // SQLite an amount with a thousands separator, or no amount at all, is
    // kept as that text, as files written by earlier versions hold them;
    // elsewhere it is stored as the amount.
    void storeMonthly(const QString& id, const QString& year, const QString& month, bool normal,
                      const QStringList& lines)
    {
        // The caller chooses the return's ID, which also ties the lines to it through PND_ID, so
        // it must differ from the IDs already stored. TYPE1 and TYPE2 are complementary flags: a
        // normal filing stores 1 and 0, an additional one 0 and 1.
        run(QStringLiteral("INSERT INTO PND2 (ID, PND_MONTH, PND_YEAR, TYPE1, TYPE2, PRINT_DATE) "
                           "VALUES (?, ?, ?, ?, ?, '10/01/2567')"),
            {id, month, year, normal ? QStringLiteral("1") : QStringLiteral("0"),
             normal ? QStringLiteral("0") : QStringLiteral("1")});
        // Only "~" becomes Null. An empty part stays an empty string, and the tests tell the two
        // apart, for instance in the payee code.
        const auto value = [](const QString& text) {
            return text == QLatin1String("~") ? vb::Variant(vb::Null) : vb::Variant(text);
        };
        // "1,234.56" and "1.2.3" are kept as text on SQLite, while "1000" and "234.5" are stored
        // as amounts there too. On the other engine this is false for each text, so one that is no
        // number must not reach Money::parse there; the cases holding such texts are marked for
        // SQLite only.
        const auto keptAsText = [&](const QString& text) {
            return engine() == TestEngine::Sqlite && text != QLatin1String("~")
                   && (text.contains(QLatin1Char(',')) || !Money::tryParse(text));
        };
        // An amount kept as text goes in as Null at first; plantText overwrites it once the row
        // exists.
        const auto amount = [&](const QString& text) {
            if (text == QLatin1String("~") || keptAsText(text))
                return vb::Variant(vb::Null);
            return vb::Variant(Money::parse(text).toCurrency());
        };
        for (const QString& line : lines) {
            // split keeps empty parts, so a line ending in "|" still has its eighth part, an empty
            // bank account. A line with fewer than seven separators would be read past its end.
            const QStringList p = line.split(QLatin1Char('|'));
            // The rate is bound as the text given, so "15" and "15.00" remain different spellings
            // in the table. The identity number is Null for each line stored here, which a later
            // test relies on when it expects an empty card number cell.
            run(QStringLiteral("INSERT INTO PND2_DETAIL (PND_ID, EMPLOYEE_NO, employee_name, PND_TYPE, PND_Case, "
                               "Rate_pase, salary_total, employee_total, bank_book, Employee_CARDID) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, NULL)"),
                {id, value(p[0]), value(p[1]), value(p[2]),
                 p[3] == QLatin1String("~") ? vb::Variant(vb::Null) : vb::Variant(qint32(p[3].toInt())), value(p[4]),
                 amount(p[5]), amount(p[6]), value(p[7])});
            // The two columns pair with parts 5 and 6 of the line. This has to follow its own
            // insert directly, since plantText finds the row by the highest Id.
            const char* columns[] = {"salary_total", "employee_total"};
            for (int i = 0; i < 2; ++i) {
                if (keptAsText(p[5 + i]))
                    plantText(columns[i], p[5 + i]);
            }
        }
    }
    // The text straight into the last line's amount column, past the
    // program's conversions (SQLite only).
    static void plantText(const char* column, const QString& text)
    {
        // The column name is joined into the statement because SQL cannot bind an identifier; the
        // text itself is bound. The ASSERT below leaves only this helper, so a failed prepare is
        // recorded while the calling test runs on.
        sqlite3_stmt* statement = nullptr;
        const QByteArray sql = QByteArray("UPDATE PND2_DETAIL SET ") + column
                               + " = ?1 WHERE Id = (SELECT MAX(Id) FROM PND2_DETAIL)";
        ASSERT_EQ(sqlite3_prepare_v2(gConnection->handle(), sql.constData(), -1, &statement, nullptr), SQLITE_OK);
        const QByteArray utf8 = text.toUtf8();
        // The length is given in bytes of UTF-8, not in characters, as Thai letters take three
        // bytes each. SQLITE_TRANSIENT has SQLite take its own copy of the buffer.
        sqlite3_bind_text(statement, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
        // Reached even when the step fails, since EXPECT does not return; an unfinalized statement
        // would keep the connection from closing.
        sqlite3_finalize(statement);
    }
    // January's normal filing and March's additional one of this year.
    void storeYear(const QStringList& january, const QStringList& march = {})
    {
        // Uses the IDs 1 to 3, so a test that adds returns of its own picks others, such as 8 and
        // 9. With no March lines the March return is still stored, as a header without lines. Last
        // year's line shares payee, type, condition, rate and account with many of the cases, so
        // reading it by mistake would swell their sums by 99,999.00.
        storeMonthly(QStringLiteral("1"), thisYear(), QStringLiteral("1"), true, january);
        storeMonthly(QStringLiteral("2"), thisYear(), QStringLiteral("3"), false, march);
        // Another year's return is never read.
        storeMonthly(QStringLiteral("3"), lastYear(), QStringLiteral("1"), true,
                     {QStringLiteral("0002|นาย ข|2|1|15.00|99,999.00|999.00|111-1")});
    }
    void import(frmPND2K& w, vb::MsgBoxResult answer)
    {
        // The answer must be queued before the click, because the question is asked while the
        // click is being handled.
        msgs.answer(answer);
        lineimporttest::clickOnPage(w.SSTab1, w.CmdImport);
    }
    // The grid's lines: type, name, rate, income, tax, condition, bank.
    static QStringList gridLines(const frmPND2K& w)
    {
        // Blank rows are skipped, so a grid holding only its empty row gives an empty list. The
        // texts are those shown, with type and condition as labels and amounts with separators,
        // and their order differs from that of the lines given to storeMonthly.
        const LineTable& t = w.lines().table();
        QStringList out;
        for (int line = 0; line < t.lineCount(); ++line) {
            if (!t.isBlank(line))
                out << QStringList{t.shownText(line, C::KColType),      t.shownText(line, C::KColName),
                                   t.shownText(line, C::KColRate),      t.shownText(line, C::KColIncome),
                                   t.shownText(line, C::KColTax),       t.shownText(line, C::KColCondition),
                                   t.shownText(line, C::KColBank)}
                           .join(QLatin1Char('|'));
        }
        return out;
    }
};

// The class the TEST_P cases below are written on; the engine comes in as the test parameter, set
// where the suite is instantiated at the end.
struct Pnd2kImport : windowtest::OnBothEngines<Pnd2kImportFixture> {};

// Builds an expected line in the order gridLines reads the cells, so the two must change together.
// Type 2 of payee ข at 15.00 gives "ประเภท 2|นาย ข|15.00|1,234.50|185.18|", then the condition's
// label and "|111-1".
QString importLine(const char* type, const char* name, const char* rate, const char* income, const char* tax,
                   const QString& condition, const char* bank)
{
    return QStringList{QString::fromUtf8(type), QString::fromUtf8(name), QString::fromUtf8(rate),
                       QString::fromUtf8(income), QString::fromUtf8(tax), condition, QString::fromUtf8(bank)}
        .join(QLatin1Char('|'));
}

}  // namespace

// Each case stores a January and a March return and compares the whole grid, so order counts as
// well as sums. In the first case 1000 and 234.5 give 1,234.50, and 150.00 and 35.18 give 185.18.
// In the last, 1,234.56 + 98,765.45 + 0.01 gives 100,000.02, and the Null tax adds nothing to
// 185.18 + 14,814.82 = 15,000.00.
TEST_P(Pnd2kImport, SumsTheYearsMonthlyLinesPerPayeeTypeRateConditionAndBank)
{
    // Where lines merge, the spelling of the first one stored is shown: "ktb-1" from January, not
    // March's "KTB-1". Where payee and type tie, the first line stored decides and not the
    // condition number, so January's condition 2 stands above March's condition 1.
    const struct {
        const char* name;
        QStringList january;
        QStringList march;
        QStringList expected;
    } cases[] = {
        {"a normal and an additional filing of one payee sum into one line",
         {QStringLiteral("0002|นาย ข|2|1|15.00|1000|150.00|111-1")},
         {QStringLiteral("0002|นาย ข|2|1|15.00|234.5|35.18|111-1")},
         {importLine("ประเภท 2", "นาย ข", "15.00", "1,234.50", "185.18", kWithheld, "111-1")}},
        {"type 1 is never imported",
         {QStringLiteral("0002|นาย ข|1|1|5.00|500.00|25.00|"), QStringLiteral("0004|นาง ค|1|2|5.00|100.00|5.00|")},
         {},
         {}},
        {"a changed rate gives two lines",
         {QStringLiteral("0002|นาย ข|3|1|15.00|1000.00|150.00|111-1")},
         {QStringLiteral("0002|นาย ข|3|1|10.00|1000.00|100.00|111-1")},
         {importLine("ประเภท 3", "นาย ข", "15.00", "1,000.00", "150.00", kWithheld, "111-1"),
          importLine("ประเภท 3", "นาย ข", "10.00", "1,000.00", "100.00", kWithheld, "111-1")}},
        {"a changed bank account gives two lines",
         {QStringLiteral("0002|นาย ข|4|1|15.00|1000.00|150.00|111-1")},
         {QStringLiteral("0002|นาย ข|4|1|15.00|1000.00|150.00|222-2")},
         {importLine("ประเภท 4", "นาย ข", "15.00", "1,000.00", "150.00", kWithheld, "111-1"),
          importLine("ประเภท 4", "นาย ข", "15.00", "1,000.00", "150.00", kWithheld, "222-2")}},
        {"a bank account in other letter case is the same account",
         {QStringLiteral("0002|นาย ข|4|1|15.00|1000.00|150.00|ktb-1")},
         {QStringLiteral("0002|นาย ข|4|1|15.00|1000.00|150.00|KTB-1")},
         {importLine("ประเภท 4", "นาย ข", "15.00", "2,000.00", "300.00", kWithheld, "ktb-1")}},
        {"conditions keep lines apart and show their labels",
         {QStringLiteral("0004|นาง ค|5|2|10.00|300.00|30.00|~")},
         {QStringLiteral("0004|นาง ค|5|3|10.00|100.00|10.00|~")},
         {importLine("ประเภท 5", "นาง ค", "10.00", "300.00", "30.00", kAlways, ""),
          importLine("ประเภท 5", "นาง ค", "10.00", "100.00", "10.00", kOnce, "")}},
        {"types come in ascending order; the rate as it was stored",
         {QStringLiteral("0004|นาง ค|5|1|3|100.00|3.00|"), QStringLiteral("0002|นาย ข|2|1|15|200.00|30.00|")},
         {},
         {importLine("ประเภท 2", "นาย ข", "15", "200.00", "30.00", kWithheld, ""),
          importLine("ประเภท 5", "นาง ค", "3", "100.00", "3.00", kWithheld, "")}},
        {"within a type, by payee code whatever the order stored, then by first line",
         {QStringLiteral("0004|นาง ค|3|1|10.00|300.00|30.00|"), QStringLiteral("0002|นาย ข|3|2|10.00|100.00|10.00|")},
         {QStringLiteral("0002|นาย ข|3|1|10.00|200.00|20.00|")},
         {importLine("ประเภท 3", "นาย ข", "10.00", "100.00", "10.00", kAlways, ""),
          importLine("ประเภท 3", "นาย ข", "10.00", "200.00", "20.00", kWithheld, ""),
          importLine("ประเภท 3", "นาง ค", "10.00", "300.00", "30.00", kWithheld, "")}},
        {"amounts kept with thousands separators sum exactly",
         {QStringLiteral("0002|นาย ข|2|1|15.00|1,234.56|185.18|")},
         {QStringLiteral("0002|นาย ข|2|1|15.00|98,765.45|14,814.82|"),
          QStringLiteral("0002|นาย ข|2|1|15.00|0.01|~|")},
         {importLine("ประเภท 2", "นาย ข", "15.00", "100,000.02", "15,000.00", kWithheld, "")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forget();
        // The cases store their returns under the same IDs, so headers and lines of the case
        // before must both be gone.
        run(QStringLiteral("DELETE FROM PND2"));
        run(QStringLiteral("DELETE FROM PND2_DETAIL"));
        storeYear(c.january, c.march);
        frmPND2K& w = addReturn();
        import(w, vb::vbYes);
        EXPECT_EQ(gridLines(w), c.expected);
        // gridLines passes over blank rows, so only this count would show one left above or below
        // the imported lines.
        EXPECT_EQ(w.lines().table().lineCount(), c.expected.size()) << "the first line fills the blank row";
    }
}

TEST_P(Pnd2kImport, YesReplacesTheGridsLinesAndNoKeepsThem)
{
    // Payee 0099 has no row in the payee table. Its line is still imported under the name it was
    // stored with, but without an address.
    storeYear({QStringLiteral("0002|นาย ข|2|1|15.00|1000.00|150.00|111-1"),
               QStringLiteral("0099|นาย ไม่มีทะเบียน|3|1|5.00|200.00|10.00|")},
              {QStringLiteral("0002|นาย ข|2|1|15.00|500.50|75.08|111-1")});
    const QStringList imported = {importLine("ประเภท 2", "นาย ข", "15.00", "1,500.50", "225.08", kWithheld, "111-1"),
                                  importLine("ประเภท 3", "นาย ไม่มีทะเบียน", "5.00", "200.00", "10.00", kWithheld, "")};
    // What CmdAdd puts in the grid with the first entry of the employee list picked: a line for
    // both individual payees, of type 2 and the first condition, with rate and amounts at zero.
    const QStringList added = {importLine("ประเภท 2", "นาย ข", "0.00", "0.00", "0.00", kWithheld, ""),
                               importLine("ประเภท 2", "นาง ค", "0.00", "0.00", "0.00", kWithheld, "")};
    // After Yes only the imported line of payee 0002 is of type 2. After No the two added lines
    // count as well, which makes three.
    const struct {
        const char* name;
        vb::MsgBoxResult answer;
        QStringList expected;
        const char* count;  // the lines of type 2
    } cases[] = {
        {"Yes empties the grid first", vb::vbYes, imported, "1"},
        {"No keeps the grid's lines and adds after them", vb::vbNo, added + imported, "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forget();
        frmPND2K& w = addReturn();
        w.CboEmployee.setListIndex(0);
        w.CmdAdd.Click();
        import(w, c.answer);
        lineimporttest::expectImportQuestion(msgs);
        EXPECT_EQ(gridLines(w), c.expected);
        const LineTable& t = w.lines().table();
        // The imported lines are the last two after either answer: rows 0 and 1 of two after Yes,
        // rows 2 and 3 of four after No.
        const int first = t.lineCount() - 2;
        EXPECT_EQ(t.shownText(first, C::KColAddress), QStringLiteral("ที่อยู่ ข")) << "the payee's present address";
        EXPECT_EQ(t.shownText(first + 1, C::KColAddress), QString()) << "no payee of that code: no address";
        EXPECT_EQ(t.shownText(first, C::KColPayeeNo), QStringLiteral("0002"));
        EXPECT_EQ(t.shownText(first, C::KColReturnId), w.text(B::BoxId));
        EXPECT_EQ(t.shownText(first, C::KColLineId), QString());
        EXPECT_EQ(t.shownText(first, C::KColCardId), QString()) << "a Null identity number is an empty cell";
        // The totals follow the import.
        EXPECT_EQ(w.text(B::BoxFirstTypeTotal + 3), QString::fromLatin1(c.count));
        // 225.08 + 10.00, the same after both answers because the added lines carry no tax.
        EXPECT_EQ(w.text(B::BoxAllTax), QStringLiteral("235.08"));
        EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND2K_DETAIL")), 0) << "nothing is stored before Save";
    }
}

TEST_P(Pnd2kImport, ImportedLinesAreSavedWithTheReturnAndTwiceAreRefused)
{
    // The two filings merge into one line of 1,500.50 and 225.08, so a second line in the grid can
    // only come from the second import.
    storeYear({QStringLiteral("0002|นาย ข|2|1|15.00|1000.00|150.00|111-1")},
              {QStringLiteral("0002|นาย ข|2|1|15.00|500.50|75.08|111-1")});
    frmPND2K& w = addReturn();
    import(w, vb::vbNo);
    import(w, vb::vbNo);
    ASSERT_EQ(gridLines(w).size(), 2);
    QString code;
    // Set up before the click, since the refusal appears while Save is being handled. Two equal
    // lines are refused with message 11054, the window stays in adding mode and no return is
    // stored.
    expectMessage(code);
    certtest::click(w, QStringLiteral("Save"));
    EXPECT_EQ(code, QStringLiteral("11054"));
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
    EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND2K")), 0);
    // A year without monthly returns empties the grid after Yes.
    w.CboYear().setListIndex(0);
    import(w, vb::vbYes);
    // The lines belonged to the year just left, and picking another year drops them. An import
    // that finds no line to take leaves the grid as it is.
    EXPECT_TRUE(gridLines(w).isEmpty());
    // Entry 4 of the year list is this year and entry 3 the year before. With the grid empty,
    // importing once more gives the single line that Save accepts.
    w.CboYear().setListIndex(4);
    import(w, vb::vbYes);
    certtest::click(w, QStringLiteral("Save"));
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    ado::Recordset rs;
    // Read under the ID the window still shows after Save. The column order here is the order of
    // the joined text expected below.
    rs.Open(QStringLiteral("SELECT PND_TYPE, Rate_pase, salary_total, employee_total, bank_book, PND_Case, "
                           "Employee_address FROM PND2K_DETAIL WHERE PND_ID = ?"),
            *gConnection, ado::adOpenStatic, ado::adLockReadOnly, ado::adCmdText, {w.text(B::BoxId)});
    ASSERT_EQ(rs.RecordCount(), 1);
    QStringList stored;
    for (int i = 0; i < 7; ++i)
        stored << vb::TextOf(rs.value(i));
    // The table holds codes and plain amounts where the grid shows labels and separators: type
    // "2", condition "1", and 1500.5 for the 1,500.50 on screen. The rate keeps its stored
    // spelling.
    EXPECT_EQ(stored.join(QLatin1Char('|')), QStringLiteral("2|15.00|1500.5|225.08|111-1|1|ที่อยู่ ข"));
}

// The lines imported for one year are that year's sums: picking another
// year before Save drops them, so no return is stored under this year with
// last year's lines or totals.
TEST_P(Pnd2kImport, APickedYearDropsTheLinesImportedForTheYearLeft)
{
    // Last year's line, which storeYear adds by itself, is the one imported first here: income
    // 99,999.00 and tax 999.00.
    storeYear({QStringLiteral("0002|นาย ข|2|1|15.00|1000.00|150.00|111-1")});
    frmPND2K& w = addReturn();
    w.CboYear().setListIndex(3);
    // Pins down which entry of the list is last year, since the rest of the test would prove
    // nothing if another year had been picked.
    ASSERT_EQ(w.CboYear().Text(), lastYear());
    import(w, vb::vbYes);
    ASSERT_EQ(gridLines(w).size(), 1);
    ASSERT_EQ(w.text(B::BoxAllTax), QStringLiteral("999.00"));

    w.CboYear().setListIndex(4);
    EXPECT_EQ(w.text(B::BoxYear), thisYear());
    EXPECT_TRUE(gridLines(w).isEmpty());
    EXPECT_EQ(w.text(B::BoxAllIncome), QStringLiteral("0.00"));
    EXPECT_EQ(w.text(B::BoxAllTax), QStringLiteral("0.00"));
    // The import's question has already been counted, so the refusal is checked as one message
    // more than now.
    const std::size_t shown = msgs.shown().size();
    certtest::click(w, QStringLiteral("Save"));
    EXPECT_EQ(msgs.shown().size(), shown + 1) << "a return without lines is refused";
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
    EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND2K")), 0);

    // This year's lines imported again are the ones saved.
    import(w, vb::vbYes);
    certtest::click(w, QStringLiteral("Save"));
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    // Searches for the amounts themselves: 99999 could only have come from last year's line, 1000
    // only from this year's.
    EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND2K_DETAIL WHERE salary_total = 99999")), 0);
    EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND2K_DETAIL WHERE salary_total = 1000")), 1);
    ado::Recordset rs;
    // No ID is needed, as the record count below makes sure that just one return was stored. Its
    // total and its year are compared together, because the total must belong to the year on the
    // header.
    rs.Open(QStringLiteral("SELECT GRAND_TOTAL, PND_YEAR FROM PND2K"), *gConnection, ado::adOpenStatic,
            ado::adLockReadOnly, ado::adCmdText);
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(vb::TextOf(rs.value(0)) + QLatin1Char('|') + vb::TextOf(rs.value(1)),
              QStringLiteral("150.00|") + thisYear());
}

TEST_P(Pnd2kImport, AMonthlyLineTheGridCannotTakeChangesNothing)
{
    // In each case one such line stands in May's return beside a good line in January's. The good
    // line must not arrive either, so the lines have to be checked before the grid is touched.
    const struct {
        const char* name;
        QString line;
        bool sqliteOnly;  // a text in an amount column
    } cases[] = {
        {"a type outside 2 to 5", QStringLiteral("0002|นาย ข|7|1|15.00|100|15|"), false},
        {"no type", QStringLiteral("0002|นาย ข|~|1|15.00|100|15|"), false},
        {"a condition outside 1 to 3", QStringLiteral("0002|นาย ข|2|4|15.00|100|15|"), false},
        {"no condition", QStringLiteral("0002|นาย ข|2|~|15.00|100|15|"), false},
        {"no payee code", QStringLiteral("~|นาย ข|2|1|15.00|100|15|"), false},
        {"an empty payee code", QStringLiteral("|นาย ข|2|1|15.00|100|15|"), false},
        {"a payee code of blanks", QStringLiteral(" \t |นาย ข|2|1|15.00|100|15|"), false},
        {"a payee code of a no-break space", QStringLiteral("\u00A0|นาย ข|2|1|15.00|100|15|"), false},
        {"an income that is no number", QStringLiteral("0002|นาย ข|2|1|15.00|หนึ่งร้อย|15|"), true},
        {"a tax that is no number", QStringLiteral("0002|นาย ข|2|1|15.00|100|1.2.3|"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The server's amount columns cannot hold such a text, so there is nothing to store for
        // these cases there.
        if (c.sqliteOnly && engine() != TestEngine::Sqlite)
            continue;
        forget();
        run(QStringLiteral("DELETE FROM PND2"));
        run(QStringLiteral("DELETE FROM PND2_DETAIL"));
        storeYear({QStringLiteral("0004|นาง ค|2|1|10.00|300.00|30.00|")});
        // The ID 8 and the month 5 are what the refusal has to quote, so the user can find the
        // return that holds the line.
        storeMonthly(QStringLiteral("8"), thisYear(), QStringLiteral("5"), true, {c.line});
        frmPND2K& w = addReturn();
        // Adds one payee's line, which gives Yes something to empty; the refused import must leave
        // it in place.
        w.CboEmployee.setListIndex(1);
        w.CmdAdd.Click();
        const QStringList before = gridLines(w);
        import(w, vb::vbYes);
        // The question comes first and the refusal second, so the refusal is the last message
        // shown.
        ASSERT_EQ(msgs.shown().size(), 2u);
        const QString refusal = msgs.last().prompt;
        EXPECT_TRUE(refusal.contains(QStringLiteral("ภ.ง.ด.2 เลขที่ 8 เดือน 5"))) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(QStringLiteral("\"นาย ข\""))) << refusal.toStdString();
        EXPECT_EQ(gridLines(w), before);
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
    }
}

// A year that gives no line to take says so, and why, and leaves the
// grid as it was whatever the answer to the question.
TEST_P(Pnd2kImport, AYearWithNoLineToTakeSaysWhyAndKeepsTheGrid)
{
    const QString year = thisYear();
    // The parts looked for in the message. In the first case it must give the number of lines
    // passed over, two, and name the types that the yearly return does take.
    const struct {
        const char* name;
        QStringList january;
        QStringList told;
    } cases[] = {
        {"every line of the year of type 1",
         {QStringLiteral("0002|นาย ข|1|1|5.00|500.00|25.00|"), QStringLiteral("0004|นาง ค|1|2|5.00|100.00|5.00|")},
         {QStringLiteral("รายการของแบบ ภ.ง.ด.2 ในปี ") + year + QStringLiteral(" ทั้ง 2 รายการเป็นเงินได้ ประเภท 1"),
          QStringLiteral("ซึ่งไม่ได้ยื่นในแบบนี้"),
          QStringLiteral("แบบนี้นำเข้าเฉพาะเงินได้ ประเภท 2, ประเภท 3, ประเภท 4, ประเภท 5"),
          QStringLiteral("กรุณาเลือกปีอื่น")}},
        {"no monthly return in the year",
         {},
         {QStringLiteral("ไม่มีรายการของแบบ ภ.ง.ด.2 ในปี ") + year, QStringLiteral("กรุณาเลือกปีที่บันทึกแบบ ภ.ง.ด.2")}},
    };
    for (const auto& c : cases) {
        for (const vb::MsgBoxResult answer : {vb::vbYes, vb::vbNo}) {
            SCOPED_TRACE(std::string(c.name) + (answer == vb::vbYes ? ", Yes" : ", No"));
            forget();
            run(QStringLiteral("DELETE FROM PND2"));
            run(QStringLiteral("DELETE FROM PND2_DETAIL"));
            // For the second case no return of this year is stored at all, not even an empty
            // header.
            if (!c.january.isEmpty())
                storeMonthly(QStringLiteral("1"), year, QStringLiteral("1"), true, c.january);
            // Another year's lines of the types taken are not this year's.
            storeMonthly(QStringLiteral("3"), lastYear(), QStringLiteral("1"), true,
                         {QStringLiteral("0002|นาย ข|2|1|15.00|99,999.00|999.00|111-1")});
            frmPND2K& w = addReturn();
            w.CboEmployee.setListIndex(1);
            lineimporttest::clickOnPage(w.SSTab1, w.CmdAdd);
            const QStringList before = gridLines(w);
            // With an empty grid the comparison after the import would hold trivially, so the line
            // must be there first.
            ASSERT_EQ(before.size(), 1);
            import(w, answer);
            ASSERT_EQ(msgs.shown().size(), 2u) << "the question, then why nothing came";
            const auto& told = msgs.last();
            for (const QString& part : c.told)
                EXPECT_TRUE(told.prompt.contains(part)) << told.prompt.toStdString();
            EXPECT_EQ(told.title, QStringLiteral("ข้อมูล"));
            EXPECT_EQ(told.icon(), vb::vbInformation);
            EXPECT_EQ(gridLines(w), before);
            EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
        }
    }
}

// A stored type is read as its trimmed text reads as a number: blanks
// around it, leading zeros and a sign make no other type; any other text
// is no type and refuses the import (texts longer than the column are in
// files SQLite kept as written).
TEST_P(Pnd2kImport, ATypeIsReadAsItsTrimmedTextReads)
{
    if (engine() != TestEngine::Sqlite)
        GTEST_SKIP() << "the server's type column holds one character";
    // "02" and "+2" read as the number 2 and are taken. "12" is a number but outside 2 to 5, and
    // "2x" is no number, so both are refused.
    const struct {
        const char* type;
        bool taken;
    } cases[] = {{"2", true},   {" 2", true},  {"2 ", true},  {"02", true},
                 {"+2", true},  {"\t2", true}, {"2x", false}, {"12", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        forget();
        run(QStringLiteral("DELETE FROM PND2"));
        run(QStringLiteral("DELETE FROM PND2_DETAIL"));
        // Both lines start out as type 2, and the type under test then replaces that of the
        // second, which has the highest Id. If it reads as 2 the lines share one key and sum to
        // 300.00 + 100.00 = 400.00, with 40.00 tax; read as another type it could not join the
        // first.
        storeMonthly(QStringLiteral("1"), thisYear(), QStringLiteral("1"), true,
                     {QStringLiteral("0004|นาง ค|2|1|10.00|300.00|30.00|"),
                      QStringLiteral("0004|นาง ค|2|1|10.00|100.00|10.00|")});
        // Into the second line, past the column's size.
        plantText("PND_TYPE", QString::fromLatin1(c.type));
        frmPND2K& w = addReturn();
        import(w, vb::vbYes);
        if (c.taken) {
            EXPECT_EQ(msgs.shown().size(), 1u) << "the question alone";
            EXPECT_EQ(gridLines(w),
                      QStringList{importLine("ประเภท 2", "นาง ค", "10.00", "400.00", "40.00", kWithheld, "")});
        } else {
            ASSERT_EQ(msgs.shown().size(), 2u);
            // The refusal quotes the type as it was stored, blanks included, and not the number
            // read from it.
            EXPECT_TRUE(msgs.last().prompt.contains(QString::fromLatin1(c.type))) << msgs.last().prompt.toStdString();
            EXPECT_TRUE(gridLines(w).isEmpty());
        }
    }
}

TEST_P(Pnd2kImport, OfSeveralRefusedLinesTheFirstByTypeThenPayeeIsNamed)
{
    // Return 8's line is stored first and its payee code comes first, but
    // its type "7" comes after return 9's "2".
    storeYear({QStringLiteral("0004|นาง ค|2|1|10.00|300.00|30.00|")});
    storeMonthly(QStringLiteral("8"), thisYear(), QStringLiteral("5"), true,
                 {QStringLiteral("0002|นาย ข|7|1|15.00|100|15|")});
    // This line is refused for its condition, 4, while the one of return 8 is refused for its
    // type.
    storeMonthly(QStringLiteral("9"), thisYear(), QStringLiteral("6"), true,
                 {QStringLiteral("0004|นาง ค|2|4|10.00|100|10|")});
    frmPND2K& w = addReturn();
    import(w, vb::vbYes);
    ASSERT_EQ(msgs.shown().size(), 2u);
    const QString refusal = msgs.last().prompt;
    EXPECT_TRUE(refusal.contains(QStringLiteral("ภ.ง.ด.2 เลขที่ 9 เดือน 6"))) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(QStringLiteral("\"นาง ค\""))) << refusal.toStdString();
    EXPECT_TRUE(gridLines(w).isEmpty());
}

TEST_P(Pnd2kImport, ATypeOneLineIsLeftOutWhateverElseItHolds)
{
    // With another type, the Null payee code or the Null condition would refuse the import. Type 1
    // therefore has to be left out before the other fields are checked.
    storeYear({QStringLiteral("~|นาย ข|1|~|x|~|~|"), QStringLiteral("0004|นาง ค|2|1|10.00|300.00|30.00|")});
    frmPND2K& w = addReturn();
    import(w, vb::vbYes);
    EXPECT_EQ(msgs.shown().size(), 1u) << "the question alone";
    EXPECT_EQ(gridLines(w), QStringList{importLine("ประเภท 2", "นาง ค", "10.00", "300.00", "30.00", kWithheld, "")});
}

TEST_P(Pnd2kImport, OnlyTheYearlyReturnOffersTheImport)
{
    // Gives the year a line to import, so the monthly window's silence further down is not due to
    // an empty year.
    storeYear({QStringLiteral("0002|นาย ข|2|1|15.00|1000.00|150.00|111-1")});
    frmPND2K& yearly = addReturn();
    EXPECT_TRUE(yearly.CmdImport.Visible());
    EXPECT_EQ(yearly.CmdImport.Caption(), QStringLiteral("นำเข้าข้อมูล ภ.ง.ด.2"));
    EXPECT_TRUE(yearly.Label2.Visible());
    EXPECT_EQ(yearly.Label2.Caption(), QStringLiteral("กรณีต้องการนำเข้าข้อมูล จากรายการ ภ.ง.ด.2 ในรอบปี =>"));
    forget();
    frmPND2& monthly = shownWindow<frmPND2>();
    certtest::click(monthly, QStringLiteral("Add"));
    EXPECT_FALSE(monthly.CmdImport.Visible());
    // Clicks the hidden button from code. No question may follow, so the monthly window must
    // ignore the click itself and not rely on the button being out of sight.
    monthly.CmdImport.Click();
    EXPECT_TRUE(msgs.shown().empty()) << "no question";
}

// Runs each test above once per engine, with engineCaseName giving the engine's part of the test
// name.
INSTANTIATE_TEST_SUITE_P(Engines, Pnd2kImport, bothEngines(), engineCaseName);
