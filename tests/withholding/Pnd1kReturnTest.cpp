// The PND1K return window: the annual defaults, its own order of save
// checks, the grand total kept equal to the tax, and the import of the
// year's monthly PND1 lines.

#include "LineImportChecks.h"
#include "Pnd1TestSupport.h"

#include "core/printing/ReportViewerWindow.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/TextBox.h"
#include "platform/reports/Report.h"
#include "platform/vb/Convert.h"
#include "withholding/pnd1data/Pnd1Lines.h"
#include "withholding/pnd1kdata/Pnd1kLines.h"
#include "withholding/pnd1k/frmPND1K.h"

#include <QApplication>
#include <QTest>

#include <functional>

namespace {

namespace Pnd1kCol = pnd1lines;

// This refusal is recognised by its full text, while the other save checks are recognised by a
// message code.
const QString kNoPnd1kLines = QStringLiteral("กรุณาเลือก รายการที่ต้องการนำส่ง ก่อนที่บันทึกข้อมูล");

// The helpers follow the path of the data: storeMonthly and storeYear write monthly returns
// straight into the tables, addReturn, addLines and import drive the annual window, and gridLines
// reads back what the user would see.
struct Pnd1kReturn : pnd1test::Pnd1Fixture {
    frmPND1K& pnd1k() { return shownWindow<frmPND1K>(); }

    // The payer is filled in here because Save refuses a return without one (11026) before it
    // looks at anything else these tests check.
    static void addReturn(frmPND1K& w)
    {
        certtest::click(w, QStringLiteral("Add"));
        w.DcboPayPerson().setText(QStringLiteral("นาง ผู้ลงนาม"));
    }
    // Choice 0 adds the lines of all employees. Choice 1 adds an employee whom choice 0 also
    // covers, which is how the duplicate case gets its second line.
    static void addLines(frmPND1K& w, int choice = 0)
    {
        w.CboEmployee.setListIndex(choice);
        w.CmdAdd.Click();
    }
    // The grid as "type|name|income|tax" rows, the blank row left out.
    static QStringList gridLines(const frmPND1K& w)
    {
        // Built from the shown text, so amounts carry separators and two decimals, and a tax never
        // entered leaves nothing after the last bar, as in "9,000.00|".
        QStringList out;
        const LineTable& t = w.lines().table();
        for (int line = 0; line < t.lineCount(); ++line) {
            if (!t.isBlank(line))
                out << QStringList{t.shownText(line, Pnd1kCol::ColType), t.shownText(line, Pnd1kCol::ColName),
                                   t.shownText(line, Pnd1kCol::ColIncome), t.shownText(line, Pnd1kCol::ColTax)}
                           .join(QLatin1Char('|'));
        }
        return out;
    }
    // A monthly PND1 return of `year` with its lines
    // ("employee no|name|type|condition|income|tax").
    static void storeMonthly(const QString& id, const QString& year, const QString& month, const QString& filing,
                             const QStringList& lines)
    {
        // Exactly "normal" sets TYPE1 to 1 and TYPE2 to 0; any other word stores an additional
        // filing.
        run(QStringLiteral("INSERT INTO PND1 (ID, PND_MONTH, PND_YEAR, TYPE1, TYPE2, PRINT_DATE) "
                           "VALUES (?, ?, ?, ?, ?, '10/01/2567')"),
            {id, month, year, filing == QLatin1String("normal") ? QStringLiteral("1") : QStringLiteral("0"),
             filing == QLatin1String("normal") ? QStringLiteral("0") : QStringLiteral("1")});
        for (const QString& line : lines) {
            const QStringList p = line.split(QLatin1Char('|'));
            // Each line needs all six parts, as p[5] is read without a check. An empty first part
            // is stored as Null, which gives the case without an employee number. The identity
            // number is Null for every line.
            run(QStringLiteral("INSERT INTO PND1_DETAIL (PND_ID, EMPLOYEE_NO, employee_name, PND_TYPE, PND_Case, "
                               "salary_total, employee_total, Employee_CARDID) VALUES (?, ?, ?, ?, ?, ?, ?, NULL)"),
                {id, p[0].isEmpty() ? vb::Variant(vb::Null) : vb::Variant(p[0]), p[1], p[2], p[3].toInt(),
                 vb::CCur(vb::Variant(p[4])), vb::CCur(vb::Variant(p[5]))});
        }
    }
    // January's normal and March's additional filing of this year, and a
    // return of last year.
    void storeYear()
    {
        // For this year E1 sums to 30,000 + 12,500.50 = 42,500.50 with tax 1,000 + 500 = 1,500,
        // and E9 stays at 1,000 with tax 30. Only E1 is given an address. Last year's 99,999 is
        // chosen to stand out if the year filter lets it through.
        run(QStringLiteral("UPDATE EMPLOYEE SET ADDRESS = '1 ถนนสีลม' WHERE EMPLOYEE_NO = 'E1'"));
        storeMonthly(QStringLiteral("1"), thisYear(), QStringLiteral("1"), QStringLiteral("normal"),
                     {QStringLiteral("E1|นาง ผู้ลงนาม|1|1|30000|1000"), QStringLiteral("E9|นาย เก้า|4|1|1000|30")});
        storeMonthly(QStringLiteral("2"), thisYear(), QStringLiteral("3"), QStringLiteral("additional"),
                     {QStringLiteral("E1|นาง ผู้ลงนาม|1|1|12500.50|500")});
        storeMonthly(QStringLiteral("3"), QString::number(thisYear().toInt() - 1), QStringLiteral("1"),
                     QStringLiteral("normal"), {QStringLiteral("E1|นาง ผู้ลงนาม|1|1|99999|999")});
    }
    void import(frmPND1K& w, vb::MsgBoxResult answer)
    {
        // The answer has to be waiting before the click, since the question comes up while the
        // click is being handled.
        msgs.answer(answer);
        lineimporttest::clickOnPage(w.SSTab1, w.CmdImport);
    }
};

// What storeYear's rows give for this year: normal and additional filings are summed alike, and
// the lines come in order of type.
const QStringList kYearLines = {QStringLiteral("ประเภท 1|นาง ผู้ลงนาม|42,500.50|1,500.00"),
                                QStringLiteral("ประเภท 4|นาย เก้า|1,000.00|30.00")};

}  // namespace

TEST_F(Pnd1kReturn, AddFillsTheAnnualDefaults)
{
    // Each case leaves one office Null, so both boxes are tested with a value and without.
    const struct {
        const char* name;
        const char* area;
        const char* province;
    } cases[] = {
        {"an area office and a Null provincial one", "สรรพากรพื้นที่บางรัก", nullptr},
        {"a provincial office and a Null area one", nullptr, "สรรพากรจังหวัดลำปาง"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forget();
        // A null pointer becomes a database Null and not an empty string; the window must then
        // show an empty box.
        const auto value = [](const char* text) {
            return text ? vb::Variant(QString::fromUtf8(text)) : vb::Variant(vb::Null);
        };
        run(QStringLiteral("UPDATE Company SET PND_PT1 = ?, PND_PT2 = ?"), {value(c.area), value(c.province)});
        frmPND1K& w = pnd1k();
        addReturn(w);
        ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
        EXPECT_EQ(w.text(frmPND1K::BoxAreaOffice), QString::fromUtf8(c.area ? c.area : ""));
        EXPECT_EQ(w.text(frmPND1K::BoxProvinceOffice), QString::fromUtf8(c.province ? c.province : ""));
        EXPECT_EQ(w.text(frmPND1K::BoxYear), thisYear());
        EXPECT_EQ(w.CboYear().Text(), thisYear());
        // Four years back, this year and seven ahead make 12 entries, so this year stands at index
        // 4 and last year at index 3. The tests that pick a year rely on these positions.
        ASSERT_EQ(w.CboYear().ListCount(), 12);
        EXPECT_EQ(w.CboYear().List(0), QString::number(thisYear().toInt() - 4));
        EXPECT_EQ(w.CboYear().List(11), QString::number(thisYear().toInt() + 7));
        EXPECT_EQ(w.Label1.Caption(), QStringLiteral("ข้อมูลภาษีของปี ") + thisYear());
        EXPECT_EQ(w.text(frmPND1K::BoxSurcharge), QStringLiteral("0.00"));
        EXPECT_EQ(w.text(frmPND1K::BoxGrandTotal), QStringLiteral("0.00"));
        EXPECT_TRUE(w.option(QStringLiteral("Option8")).Value());
        EXPECT_TRUE(w.option(QStringLiteral("Option1")).Value());
        EXPECT_FALSE(w.CommandExport.Visible()) << "no online-filing export";
        EXPECT_TRUE(w.CmdImport.Visible());
        EXPECT_EQ(w.CmdImport.Caption(), QStringLiteral("นำเข้าข้อมูล ภ.ง.ด.1"));
    }
}

TEST_F(Pnd1kReturn, SaveChecksRunInTheirOwnOrder)
{
    // A case may hold more than one fault, and the refusal shows which check ran first. The first
    // has neither payer nor lines and expects the payer's code; the third has neither lines nor a
    // filing number and expects the line warning.
    struct Case {
        const char* name;
        std::function<void(frmPND1K&)> enter;
        QString refusal;  // a message code, or the warning's text
    } cases[] = {
        {"no payer comes before no line", [](frmPND1K& w) { w.setText(frmPND1K::BoxPayName, QString()); }, "11026"},
        {"no line", [](frmPND1K&) {}, kNoPnd1kLines},
        {"no line comes before the filing number",
         [](frmPND1K& w) { w.option(QStringLiteral("Option9")).setValue(true); }, kNoPnd1kLines},
        {"additional filing without its number",
         [](frmPND1K& w) {
             // Without lines the earlier no-line warning would answer and the filing number would
             // never be checked.
             addLines(w);
             w.option(QStringLiteral("Option9")).setValue(true);
         },
         "11014"},
        {"additional filing numbered with a letter",
         [](frmPND1K& w) {
             addLines(w);
             w.option(QStringLiteral("Option9")).setValue(true);
             w.setText(frmPND1K::BoxAdditionalNumber, QStringLiteral("ก"));
         },
         "11013"},
        {"one employee twice under one type", [](frmPND1K& w) { addLines(w); addLines(w, 1); }, "11054"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forget();
        frmPND1K& w = pnd1k();
        addReturn(w);
        c.enter(w);
        QString code;
        // Set up before the click, so that code holds the refusal's number once Save returns.
        expectMessage(code);
        certtest::click(w, QStringLiteral("Save"));
        // All codes used here begin with 1 and the Thai warning does not, so the first character
        // tells the two kinds of refusal apart.
        if (c.refusal.startsWith(QLatin1Char('1'))) {
            EXPECT_EQ(code, c.refusal);
        } else {
            ASSERT_EQ(msgs.shown().size(), 1u);
            EXPECT_EQ(msgs.last().prompt, c.refusal);
            EXPECT_EQ(msgs.last().title, QStringLiteral("พบข้อผิดพลาด"));
        }
        // A refused Save must leave the return open for correction, with neither a header nor
        // detail rows written.
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
        EXPECT_EQ(w.text(frmPND1K::BoxNormalFiling), w.option(QStringLiteral("Option8")).Value() ? "1" : "0")
            << "the options are stored before the checks";
        EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND1K")), 0);
        EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND1K_DETAIL")), 0);
    }
}

TEST_F(Pnd1kReturn, ASavedReturnKeepsItsGrandTotalEqualToItsTaxAndItsAddresses)
{
    // Only E1 gets an address, so just one of the three saved lines is expected to carry it.
    run(QStringLiteral("UPDATE EMPLOYEE SET ADDRESS = '1 ถนนสีลม' WHERE EMPLOYEE_NO = 'E1'"));
    frmPND1K& w = pnd1k();
    addReturn(w);
    addLines(w);
    // A tax typed and still in its editor reaches the totals at Save.
    w.MSHFlexGrid1.setRow(3);
    // Row 3 is the third employee's line, which comes without a tax. Adding 100 makes the total
    // 2,500.00 + 500.25 + 100.00 = 3,100.25.
    w.MSHFlexGrid1.setCol(Pnd1kCol::ColTax);
    w.MSHFlexGrid1.Click();
    auto& tax = static_cast<forms::TextBox&>(w.cellEditor(QStringLiteral("TextPase")));
    ASSERT_TRUE(tax.Visible());
    tax.setText(QStringLiteral("100"));
    // The editor is still open at this point. Save has to take its text into the grid before it
    // sums, or the stored total would be 3,000.25.
    certtest::click(w, QStringLiteral("Save"));
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    ado::Recordset rs;
    rs.Open(QStringLiteral("SELECT GAMOUNT3, OTHER_MONEY, GRAND_TOTAL, PND_YEAR FROM PND1K"), *gConnection,
            ado::adOpenStatic, ado::adLockReadOnly, ado::adCmdText);
    QStringList stored;
    for (int i = 0; i < 4; ++i)
        stored << vb::TextOf(rs.value(i));
    // The surcharge is 0.00, so the tax and the grand total must be the same amount.
    EXPECT_EQ(stored.join(QLatin1Char('|')), QStringLiteral("3,100.25|0.00|3,100.25|") + thisYear());
    EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND1K_DETAIL WHERE PND_ID = '1'")), 3);
    EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND1K_DETAIL WHERE Employee_address = '1 ถนนสีลม'")), 1);
}

TEST_F(Pnd1kReturn, TheImportSumsTheYearsMonthlyLines)
{
    storeYear();
    // After No the imported lines are appended below the old ones and not merged with them: E1
    // then stands twice, with 50,000.00 as added and 42,500.50 as imported.
    const struct {
        const char* name;
        vb::MsgBoxResult answer;
        QStringList expected;
    } cases[] = {
        {"Yes empties the grid first", vb::vbYes, kYearLines},
        {"No keeps the grid's lines", vb::vbNo,
         QStringList{QStringLiteral("ประเภท 1|นาง ผู้ลงนาม|50,000.00|2,500.00"),
                     QStringLiteral("ประเภท 1|นาย สอง|20,000.50|500.25"),
                     QStringLiteral("ประเภท 1|นางสาว สาม|9,000.00|")}
             + kYearLines},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forget();
        frmPND1K& w = pnd1k();
        addReturn(w);
        addLines(w);
        import(w, c.answer);
        lineimporttest::expectImportQuestion(msgs);
        EXPECT_EQ(gridLines(w), c.expected);
        const LineTable& t = w.lines().table();
        // The imported lines are the last two in both cases: with Yes the grid has 2 lines and
        // first is 0, with No it has 5 and first is 3.
        const int first = t.lineCount() - 2;
        EXPECT_EQ(t.shownText(first, pnd1klines::ColAddress), QStringLiteral("1 ถนนสีลม"));
        EXPECT_EQ(t.shownText(first + 1, pnd1klines::ColAddress), QString()) << "no EMPLOYEE row: no address";
        EXPECT_EQ(t.shownText(first, Pnd1kCol::ColReturnId), QStringLiteral("1"));
        EXPECT_EQ(t.shownText(first, Pnd1kCol::ColCardId), QString()) << "a Null identity number is an empty cell";
        EXPECT_EQ(t.shownText(first, Pnd1kCol::ColPayDate), QString());
        // Both monthly lines of E1 were stored with condition 1, the first entry of the list.
        EXPECT_EQ(t.shownText(first, Pnd1kCol::ColCondition), Pnd1kCol::Conditions().front());
        EXPECT_EQ(w.text(frmPND1K::BoxGrandTotal), w.text(frmPND1K::BoxAllTax));
        EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND1K_DETAIL")), 0) << "nothing is stored before Save";
    }
}

TEST_F(Pnd1kReturn, ImportedLinesComeByTypeThenEmployeeThenFirstMonthlyLine)
{
    // Stored out of order; E10 sorts before E2 as text does.
    storeMonthly(QStringLiteral("1"), thisYear(), QStringLiteral("2"), QStringLiteral("normal"),
                 {QStringLiteral("E3|นาย สาม|2|1|300|3"), QStringLiteral("E2|นาย สอง|2|1|200|2"),
                  QStringLiteral("E1|นาง ผู้ลงนาม|2|2|100|1"), QStringLiteral("E10|นาย สิบ|2|1|1000|10"),
                  QStringLiteral("E1|นาง ผู้ลงนาม|1|1|50|0")});
    // Return 2 is for January and return 1 for February, so the expected order shows that the
    // first monthly line is found by return and not by month.
    storeMonthly(QStringLiteral("2"), thisYear(), QStringLiteral("1"), QStringLiteral("normal"),
                 {QStringLiteral("E1|นาง ผู้ลงนาม|2|1|10|0"), QStringLiteral("E3|นาย สาม|2|1|0.50|0.25")});
    frmPND1K& w = pnd1k();
    addReturn(w);
    import(w, vb::vbYes);
    // E1's two lines of type 2 differ in condition (2 and 1), which is not among the shown
    // columns, and so are not summed. E3's lines agree in everything and become 300 + 0.50 =
    // 300.50 with tax 3 + 0.25 = 3.25. The type 1 line comes first although it was stored last in
    // its return.
    EXPECT_EQ(gridLines(w), (QStringList{QStringLiteral("ประเภท 1|นาง ผู้ลงนาม|50.00|0.00"),
                                         QStringLiteral("ประเภท 2|นาง ผู้ลงนาม|100.00|1.00"),
                                         QStringLiteral("ประเภท 2|นาง ผู้ลงนาม|10.00|0.00"),
                                         QStringLiteral("ประเภท 2|นาย สิบ|1,000.00|10.00"),
                                         QStringLiteral("ประเภท 2|นาย สอง|200.00|2.00"),
                                         QStringLiteral("ประเภท 2|นาย สาม|300.50|3.25")}));
}

TEST_F(Pnd1kReturn, ImportedLinesSumApartUnlessTheirTextsAreEqualLetterCaseAside)
{
    // Names equal but for letter case (Latin letters beyond ASCII too) sum
    // into the first one's spelling; texts whose characters run on alike
    // from one text into the next ("E6" + "Ab", "E6A" + "b") stay apart.
    storeMonthly(QStringLiteral("1"), thisYear(), QStringLiteral("1"), QStringLiteral("normal"),
                 {QStringLiteral("E5|Émile Zola|1|1|100|1"), QStringLiteral("E6|Ab|1|1|10|0"),
                  QStringLiteral("E6A|b|1|1|20|0"), QStringLiteral("e5|éMILE zola|1|1|50|2"),
                  QStringLiteral("E7|นาย เจ็ด|1|1|7|0"), QStringLiteral("E7|นาย เจ็ด |1|1|3|0")});
    frmPND1K& w = pnd1k();
    addReturn(w);
    import(w, vb::vbYes);
    // E5 and e5 merge into 100 + 50 = 150 with tax 1 + 2 = 3, so letter case is ignored in the
    // employee number as well as in the name. The two names of E7 differ only by a space at the
    // end and stay apart: texts are not trimmed before they are compared.
    EXPECT_EQ(gridLines(w), (QStringList{QStringLiteral("ประเภท 1|Émile Zola|150.00|3.00"),
                                         QStringLiteral("ประเภท 1|Ab|10.00|0.00"),
                                         QStringLiteral("ประเภท 1|b|20.00|0.00"),
                                         QStringLiteral("ประเภท 1|นาย เจ็ด|7.00|0.00"),
                                         QStringLiteral("ประเภท 1|นาย เจ็ด |3.00|0.00")}));
}

TEST_F(Pnd1kReturn, ImportedLinesAreSavedWithTheReturnAndTwiceAreRefused)
{
    storeYear();
    frmPND1K& w = pnd1k();
    addReturn(w);
    import(w, vb::vbNo);
    import(w, vb::vbNo);
    // Answering No twice appends the same sums twice; the import itself does not look for
    // duplicates, which is left to Save.
    EXPECT_EQ(gridLines(w), kYearLines + kYearLines);
    QString code;
    expectMessage(code);
    certtest::click(w, QStringLiteral("Save"));
    // E1 now stands twice under type 1, the same refusal as for lines added by hand.
    EXPECT_EQ(code, QStringLiteral("11054"));
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
    // Another year picked drops the imported lines.
    w.CboYear().setListIndex(0);
    // Index 0 is four years back, a year for which storeYear stores nothing, so the next import
    // has nothing to bring in.
    EXPECT_TRUE(gridLines(w).isEmpty());
    import(w, vb::vbYes);
    EXPECT_TRUE(gridLines(w).isEmpty()) << "no monthly return of that year";
    // The message must name the year picked in the list, not the current one.
    EXPECT_TRUE(msgs.last().prompt.startsWith(QStringLiteral("ไม่มีรายการของแบบ ภ.ง.ด.1 ในปี ") + w.CboYear().Text()))
        << msgs.last().prompt.toStdString();
    // Index 4 is this year again; one import into the emptied grid gives lines that Save accepts.
    w.CboYear().setListIndex(4);
    import(w, vb::vbYes);
    certtest::click(w, QStringLiteral("Save"));
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    // The saved return has number 1, so the refused Save before it used up no number.
    EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND1K_DETAIL WHERE PND_ID = '1' AND salary_total = 42500.5")),
              1);
}

// Gives the year-pick test all the helpers of Pnd1kReturn and runs it once for each engine that
// bothEngines() lists.
struct Pnd1kYearPick : windowtest::OnBothEngines<Pnd1kReturn> {};

// The lines imported for one year are that year's sums: picking another
// year before Save drops them, so no return is stored under this year with
// last year's lines or totals.
TEST_P(Pnd1kYearPick, APickedYearDropsTheLinesImportedForTheYearLeft)
{
    storeYear();
    const QString lastYear = QString::number(thisYear().toInt() - 1);
    frmPND1K& w = pnd1k();
    addReturn(w);
    // Index 3 is last year, whose only monthly line is E1's 99,999 with tax 999.
    w.CboYear().setListIndex(3);
    ASSERT_EQ(w.CboYear().Text(), lastYear);
    import(w, vb::vbYes);
    ASSERT_EQ(gridLines(w), QStringList{QStringLiteral("ประเภท 1|นาง ผู้ลงนาม|99,999.00|999.00")});
    ASSERT_EQ(w.text(frmPND1K::BoxAllTax), QStringLiteral("999.00"));

    // Going back to this year has to clear the totals along with the lines; otherwise the header
    // would still carry last year's 999.00.
    w.CboYear().setListIndex(4);
    EXPECT_EQ(w.text(frmPND1K::BoxYear), thisYear());
    EXPECT_TRUE(gridLines(w).isEmpty());
    EXPECT_EQ(w.text(frmPND1K::BoxAllIncome), QStringLiteral("0.00"));
    EXPECT_EQ(w.text(frmPND1K::BoxAllTax), QStringLiteral("0.00"));
    // Save must find the grid empty too, and so refuses with the no-line warning and writes no
    // header.
    certtest::click(w, QStringLiteral("Save"));
    // An ASSERT, because the next line reads the last message and needs one to be there.
    ASSERT_FALSE(msgs.shown().empty());
    EXPECT_EQ(msgs.last().prompt, kNoPnd1kLines);
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
    EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND1K")), 0);

    // This year's lines imported again are the ones saved.
    import(w, vb::vbYes);
    certtest::click(w, QStringLiteral("Save"));
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND1K_DETAIL WHERE salary_total = 99999")), 0);
    EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND1K_DETAIL WHERE salary_total = 42500.5")), 1);
    ado::Recordset rs;
    rs.Open(QStringLiteral("SELECT GRAND_TOTAL, PND_YEAR FROM PND1K"), *gConnection, ado::adOpenStatic,
            ado::adLockReadOnly, ado::adCmdText);
    ASSERT_EQ(rs.RecordCount(), 1);
    // The tax of both imported lines, 1,500.00 + 30.00, with no trace of the 999.00 imported
    // before.
    EXPECT_EQ(vb::TextOf(rs.value(0)) + QLatin1Char('|') + vb::TextOf(rs.value(1)),
              QStringLiteral("1,530.00|") + thisYear());
}

// The TEST_P body above runs only through this instantiation, and engineCaseName supplies the
// ending of each case's name.
INSTANTIATE_TEST_SUITE_P(Engines, Pnd1kYearPick, bothEngines(), engineCaseName);

TEST_F(Pnd1kReturn, AMonthlyLineTheGridCannotTakeChangesNothing)
{
    // In each case one bad line stands among storeYear's good ones, and the import must refuse the
    // whole year and not just skip that line.
    const struct {
        const char* name;
        QString line;
    } cases[] = {
        {"a type outside 1 to 5", QStringLiteral("E2|นาย สอง|7|1|100|1")},
        {"a condition outside 1 to 3", QStringLiteral("E2|นาย สอง|1|4|100|1")},
        {"no employee number", QStringLiteral("|นาย สอง|1|1|100|1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forget();
        // Every round stores returns 1, 2, 3 and 8 again, so the rows of the round before have to
        // go first.
        run(QStringLiteral("DELETE FROM PND1"));
        run(QStringLiteral("DELETE FROM PND1_DETAIL"));
        storeYear();
        storeMonthly(QStringLiteral("8"), thisYear(), QStringLiteral("5"), QStringLiteral("normal"), {c.line});
        frmPND1K& w = pnd1k();
        addReturn(w);
        // Puts a line in the grid, so that an import which emptied the grid before checking the
        // monthly lines would be noticed.
        addLines(w, 1);
        const QStringList before = gridLines(w);
        import(w, vb::vbYes);
        // The first message is the import's question and the second the refusal, which names the
        // monthly return and the employee so that the user can find the line.
        ASSERT_EQ(msgs.shown().size(), 2u);
        EXPECT_TRUE(msgs.last().prompt.contains(QStringLiteral("เลขที่ 8"))) << msgs.last().prompt.toStdString();
        EXPECT_TRUE(msgs.last().prompt.contains(QStringLiteral("นาย สอง")));
        // The answer was Yes, which normally empties the grid, so the lines must be checked before
        // anything is cleared.
        EXPECT_EQ(gridLines(w), before);
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
    }
}

TEST_F(Pnd1kReturn, OfSeveralRefusedLinesTheFirstByTypeAndEmployeeIsNamed)
{
    storeYear();
    // Return 8's line is stored first but its type "7" comes after "1".
    storeMonthly(QStringLiteral("8"), thisYear(), QStringLiteral("5"), QStringLiteral("normal"),
                 {QStringLiteral("E5|นาย ห้า|7|1|100|1")});
    // This line is refused for its condition 4, while its type 1 is valid and puts it ahead of
    // return 8's type 7.
    storeMonthly(QStringLiteral("9"), thisYear(), QStringLiteral("6"), QStringLiteral("normal"),
                 {QStringLiteral("E2|นาย สอง|1|4|100|1")});
    frmPND1K& w = pnd1k();
    addReturn(w);
    import(w, vb::vbYes);
    ASSERT_EQ(msgs.shown().size(), 2u);
    EXPECT_TRUE(msgs.last().prompt.contains(QStringLiteral("เลขที่ 9"))) << msgs.last().prompt.toStdString();
    EXPECT_TRUE(msgs.last().prompt.contains(QStringLiteral("นาย สอง")));
    // storeYear's valid lines are not taken over either; one refused line stops them all.
    EXPECT_TRUE(gridLines(w).isEmpty());
}

TEST_F(Pnd1kReturn, OptionsAndTheImportTakeNoClickWhileBrowsing)
{
    storeYear();
    // An additional filing with number 2, stored directly, so that the window opens on it in
    // Browse mode. The monthly lines stored above give the import something to fetch if it did
    // run.
    run(QStringLiteral("INSERT INTO PND1K (ID, PND_YEAR, TYPE1, TYPE2, TYPE2_DETAIL, M1, M2, PRINT_DATE) "
                       "VALUES ('1', ?, '0', '1', '2', '1', '0', '10/02/2567')"),
        {thisYear()});
    frmPND1K& w = pnd1k();
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    for (const char* name : {"Option8", "Option1"}) {
        SCOPED_TRACE(name);
        QWidget* widget = forms::qtWidget(w.option(QString::fromLatin1(name)));
        // A real mouse event goes through Qt's own handling, which setting the value from code
        // would bypass. The point lies near the left edge at half height, to land on the option's
        // mark.
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(6, widget->height() / 2));
        QApplication::processEvents();
    }
    // Had Option8 taken its click, Option9 would have lost its value and the filing would have
    // turned from additional to normal.
    EXPECT_TRUE(w.option(QStringLiteral("Option9")).Value());
    EXPECT_EQ(w.text(frmPND1K::BoxAdditionalNumber), QStringLiteral("2"));
    w.CmdImport.Click();
    // Not even the import's question may appear, so the click has to be turned away before
    // anything is asked.
    EXPECT_TRUE(msgs.shown().empty());
    EXPECT_TRUE(gridLines(w).isEmpty());
    EXPECT_EQ(w.Label1.Caption(), QStringLiteral("ข้อมูลภาษีของปี ") + thisYear());
}

// A new user's year: two monthly returns saved in the PND1 window, then the
// annual return added, the year imported, saved and printed on the shipped
// forms.
TEST_F(Pnd1kReturn, ANewUsersYearFromTheMonthlyReturnsToThePrint)
{
    // Both monthly returns hold the same lines, so each annual sum is twice a month's: 2 x
    // 50,000.00 = 100,000.00 and 2 x 20,000.50 = 40,001.00. The third employee's tax, empty in a
    // month, sums to 0.00.
    frmPND1& monthly = pnd1();
    saveNew(monthly);
    saveNew(monthly);
    frmPND1K& w = pnd1k();
    addReturn(w);
    import(w, vb::vbYes);
    EXPECT_EQ(gridLines(w), (QStringList{QStringLiteral("ประเภท 1|นาง ผู้ลงนาม|100,000.00|5,000.00"),
                                         QStringLiteral("ประเภท 1|นาย สอง|40,001.00|1,000.50"),
                                         QStringLiteral("ประเภท 1|นางสาว สาม|18,000.00|0.00")}));
    // The answer is queued before Save, after which the two print viewers are expected to be open.
    msgs.answer(vb::vbYes);
    certtest::click(w, QStringLiteral("Save"));
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    std::vector<ReportViewerWindow*> shown;
    // The PND1 and PND1K windows are loaded as well, so the cast picks out the viewers, in the
    // order in which the registry lists them.
    for (forms::Form* f : forms::FormRegistry::instance().loadedForms()) {
        if (auto* v = dynamic_cast<ReportViewerWindow*>(f))
            shown.push_back(v);
    }
    // On failure the last message shown is printed, which may tell why the print did not open; the
    // check for an empty list comes first, as there may be none.
    ASSERT_EQ(shown.size(), 2u) << (msgs.shown().empty() ? std::string() : msgs.last().prompt.toStdString());
    EXPECT_EQ(shown[0]->Name(), QStringLiteral("frmPrintPND1KHead"));
    EXPECT_EQ(shown[1]->Name(), QStringLiteral("frmPrintPND1KDetail"));
    reports::Report& cover = shown[0]->Report();
    // The tax of 5,000.00 + 1,000.50 + 0.00 = 6,000.50 is split over two fields of the form, baht
    // in one and satang in the other.
    EXPECT_EQ(cover.text(QStringLiteral("TextGAmount3")), QStringLiteral("6,000"));
    EXPECT_EQ(cover.text(QStringLiteral("TextGAmount3c")), QStringLiteral("50"));
    // Three lines of one type fit into the seven places of a single page.
    EXPECT_EQ(shown[1]->Report().pageCount(), 1);
}
