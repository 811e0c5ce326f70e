// The PND2 and PND2K return windows driven as a user drives them: the
// save's checks in their order, lines of individual payees only, the grid's
// editors and their refusals, the lines stored and shown again, and a
// stored type or condition the lists lack shown as stored.

#include "CertificateTestSupport.h"

#include "core/globals/sysGlobal.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/TextBox.h"
#include "platform/vb/Convert.h"
#include "withholding/pnd2data/Pnd2Lines.h"
#include "withholding/pnd2/frmPND2.h"
#include "withholding/pnd2/frmPND2K.h"

#include <functional>

namespace {

using B = Pnd2Boxes;

// The warning shown when a return is saved without lines. It is compared as a whole text because
// it has no message code, unlike the other refusals.
const QString kNoPnd2Lines = QStringLiteral("กรุณาเลือก รายการที่ต้องการนำส่ง ก่อนที่บันทึกข้อมูล");

// One of the two windows and where its cells are.
struct Pnd2ReturnWindow {
    const char* name;
    // Selects the window class, the line data and which of a case's two expected results applies.
    bool annual;
    // The table of the returns; their lines are in the table of the same name with _DETAIL added.
    QString table;
    // The rate and the bank have different columns on the two grids and are kept here; the other
    // columns the tests use come from the window's own line data.
    int rate;
    int bank;
};

const Pnd2ReturnWindow kPnd2ReturnWindows[] = {
    {"PND2", false, QStringLiteral("PND2"), pnd2lines::ColRate, pnd2lines::ColBank},
    {"PND2K", true, QStringLiteral("PND2K"), pnd2lines::KColRate, pnd2lines::KColBank},
};

// Adds to the certificate fixture what these windows need: a signer and a second individual payee.
// The helpers work on the common editor base, so one test body can drive both windows.
struct Pnd2Return : certtest::CertificateFixture {
    void setUpOn(TestEngine engine) override
    {
        // The base fixture goes first, since the statements below update and extend tables that
        // must already exist.
        CertificateFixture::setUpOn(engine);
        run(QStringLiteral("UPDATE Company SET PND_PT1 = 'พื้นที่ ก', PND_PT2 = NULL"));
        run(QStringLiteral("INSERT INTO EMPLOYEE (EMPLOYEE_NO, NAME, EMP_POSITION) VALUES "
                           "('E1', 'นาง ผู้ลงนาม', 'ผู้จัดการ')"));
        // IS_COMPANY is 0, which makes this payee an individual whom the window may list. The tax
        // number is empty and just the card number is given.
        run(QStringLiteral("INSERT INTO PUTUKHARK (PUTUKHARK_CODE, PUTUKHARK_NAME, PUTUKHARK_VATID, PUTUKHARK_CARDID, "
                           "PUTUKHARK_ADDRESS, IS_COMPANY) VALUES ('0004', 'นาง ค', '', '3100100000004', "
                           "'ที่อยู่ ง', '0')"));
    }

    LineEntryReturnEditor& open(const Pnd2ReturnWindow& kind)
    {
        if (kind.annual)
            return shownWindow<frmPND2K>();
        return shownWindow<frmPND2>();
    }
    // Starts a new return with its signer filled in, so the signer's check passes unless a case
    // empties the box again.
    static void addReturn(LineEntryReturnEditor& w)
    {
        certtest::click(w, QStringLiteral("Add"));
        w.DcboPayPerson().setText(QStringLiteral("นาง ผู้ลงนาม"));
    }
    // Entry 0 of the payee list stands for all payees, so one click adds a line for each
    // individual listed: two with this fixture's data. A second call adds the same payees again,
    // which is how the duplicate case is made.
    static void addAll(LineEntryReturnEditor& w)
    {
        w.CboEmployee.setListIndex(0);
        w.CmdAdd.Click();
    }
    static void openCell(LineEntryReturnEditor& w, int row, int column)
    {
        w.MSHFlexGrid1.setRow(row);
        w.MSHFlexGrid1.setCol(column);
        w.MSHFlexGrid1.Click();
    }
    // The grid's lines: type, name, rate, income, tax, condition, bank.
    static QStringList gridLines(LineEntryReturnEditor& w, const Pnd2ReturnWindow& kind)
    {
        const auto& d = w.lines().data();
        const LineTable& t = w.lines().table();
        QStringList out;
        for (int line = 0; line < t.lineCount(); ++line) {
            // Rows without content are left out, so the result lists just the real lines and can
            // be compared whole.
            if (t.isBlank(line))
                continue;
            out << QStringList{t.shownText(line, d.typeColumn),      t.shownText(line, d.keyColumn),
                               t.shownText(line, kind.rate),         t.shownText(line, d.incomeColumn),
                               t.shownText(line, d.taxColumn),       t.shownText(line, d.conditionColumn),
                               t.shownText(line, kind.bank)}
                       .join(QLatin1Char('|'));
        }
        return out;
    }
};

}  // namespace

TEST_F(Pnd2Return, SaveChecksRunInTheirOrderAndTheFirstFailureStopsTheSave)
{
    // The first case shows the order of the checks: the signer and the lines are both missing, yet
    // the signer's message 11026 is the one expected. The later cases call addAll first, because
    // without lines the save would stop before reaching the check they are about.
    struct Case {
        const char* name;
        std::function<void(LineEntryReturnEditor&)> enter;
        QString monthly;  // a message code, the warning's text, or empty: saved
        // Differs from the monthly result for the surcharge alone: an empty or lettered surcharge
        // stops PND2 with 11029 or 11030, while PND2K saves.
        QString yearly;
    } cases[] = {
        {"an empty signer with no lines",
         [](LineEntryReturnEditor& w) { w.setText(B::BoxPayName, QString()); }, "11026", "11026"},
        {"no line", [](LineEntryReturnEditor&) {}, kNoPnd2Lines, kNoPnd2Lines},
        {"additional filing without its number",
         [](LineEntryReturnEditor& w) {
             addAll(w);
             // Option9 selects additional filing, which makes the number box required.
             w.option(QStringLiteral("Option9")).setValue(true);
         },
         "11014", "11014"},
        {"additional filing numbered with a letter",
         [](LineEntryReturnEditor& w) {
             addAll(w);
             w.option(QStringLiteral("Option9")).setValue(true);
             w.setText(B::BoxAdditionalNumber, QStringLiteral("ก"));
         },
         "11013", "11013"},
        {"letters in the additional-filing box under normal filing",
         [](LineEntryReturnEditor& w) {
             // The same letter that is refused under additional filing is accepted here, because
             // Option9 is not set and the number is then not checked.
             addAll(w);
             w.setText(B::BoxAdditionalNumber, QStringLiteral("ก"));
         },
         QString(), QString()},
        {"no surcharge", [](LineEntryReturnEditor& w) { addAll(w); w.setText(B::BoxSurcharge, QString()); }, "11029",
         QString()},
        {"a surcharge of letters",
         [](LineEntryReturnEditor& w) { addAll(w); w.setText(B::BoxSurcharge, QStringLiteral("ห้า")); }, "11030",
         QString()},
        {"one payee twice", [](LineEntryReturnEditor& w) { addAll(w); addAll(w); }, "11054", "11054"},
    };
    for (const Pnd2ReturnWindow& kind : kPnd2ReturnWindows) {
        SCOPED_TRACE(kind.name);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            forget();
            // Emptied for each case, since the row counts below cover the whole table and an
            // earlier saved case would add to them.
            run(QStringLiteral("DELETE FROM %1").arg(kind.table));
            run(QStringLiteral("DELETE FROM %1_DETAIL").arg(kind.table));
            LineEntryReturnEditor& w = open(kind);
            addReturn(w);
            c.enter(w);
            const QString refusal = kind.annual ? c.yearly : c.monthly;
            QString code;
            // Message codes start with 1 and the warning with a Thai letter, so the first
            // character tells which kind of refusal to expect. The code has to be awaited before
            // the click, because the message comes up while Save is running.
            if (refusal.startsWith(QLatin1Char('1')))
                expectMessage(code);
            certtest::click(w, QStringLiteral("Save"));
            if (refusal.isEmpty()) {
                EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
                // One addAll gives two lines, and both must have been stored.
                EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM %1_DETAIL").arg(kind.table)), 2);
                continue;
            }
            if (refusal.startsWith(QLatin1Char('1'))) {
                EXPECT_EQ(code, refusal);
            } else {
                ASSERT_EQ(msgs.shown().size(), 1u);
                EXPECT_EQ(msgs.last().prompt, refusal);
            }
            // A refused save leaves the return open for correction, still being added, and writes
            // no row.
            EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
            EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM %1").arg(kind.table)), 0);
        }
    }
}

TEST_F(Pnd2Return, LinesComeFromIndividualPayeesAndAreStoredAndShownAgain)
{
    for (const Pnd2ReturnWindow& kind : kPnd2ReturnWindows) {
        SCOPED_TRACE(kind.name);
        forget();
        LineEntryReturnEditor& w = open(kind);
        addReturn(w);
        // Payees that are companies do not appear in the list, so three entries are the all entry
        // and one for each individual.
        ASSERT_EQ(w.CboEmployee.ListCount(), 3) << "the all entry and the two individuals";
        EXPECT_EQ(w.CboEmployee.List(0), QStringLiteral(" เลือกทุกคน"));
        addAll(w);
        // A new line takes the first type of the window's list, which is type 1 on PND2 and type 2
        // on PND2K, and the first condition. Its amounts start at 0.00 and its bank is empty.
        const QString first = kind.annual ? QStringLiteral("ประเภท 2") : QStringLiteral("ประเภท 1");
        const QString condition = pnd2lines::Conditions().front();
        EXPECT_EQ(gridLines(w, kind),
                  (QStringList{first + QStringLiteral("|นาย ข|0.00|0.00|0.00|") + condition + QStringLiteral("|"),
                               first + QStringLiteral("|นาง ค|0.00|0.00|0.00|") + condition + QStringLiteral("|")}));
        // The rate, income, tax and bank of the first line, typed.
        openCell(w, 1, kind.rate);
        static_cast<forms::TextBox&>(w.cellEditor(QStringLiteral("TextRate"))).setText(QStringLiteral("15"));
        openCell(w, 1, w.lines().data().incomeColumn);
        auto& income = static_cast<forms::TextBox&>(w.cellEditor(QStringLiteral("TextSalary")));
        income.setText(QStringLiteral("1234.5"));
        EXPECT_EQ(income.Text(), QStringLiteral("1234.5")) << "the editor keeps what was typed";
        // Leaving the editor must keep the amount typed: the income total below reads 1,234.50.
        income.LostFocus();
        openCell(w, 1, w.lines().data().taxColumn);
        auto& tax = static_cast<forms::TextBox&>(w.cellEditor(QStringLiteral("TextPase")));
        tax.setText(QStringLiteral("185.18"));
        tax.LostFocus();
        openCell(w, 1, kind.bank);
        static_cast<forms::TextBox&>(w.cellEditor(QStringLiteral("TextBank"))).setText(QStringLiteral("123-4"));
        openCell(w, 2, w.lines().data().typeColumn);
        // Index 2 is the third entry of the list. PND2 counts from type 1 and reaches type 3;
        // PND2K counts from type 2 and reaches type 4.
        static_cast<forms::ComboBox&>(w.cellEditor(QStringLiteral("CboType"))).setListIndex(2);
        const int secondType = kind.annual ? 4 : 3;
        EXPECT_EQ(w.text(B::BoxAllIncome), QStringLiteral("1,234.50"));
        // The totals take three boxes per type, starting with type 1. Type 3 is thus 3 * 2 = 6
        // boxes after the first and type 4 is 3 * 3 = 9. The first box of the three counts the
        // lines, so it shows 1 although that line's income is zero.
        EXPECT_EQ(w.text(B::BoxFirstTypeTotal + 3 * (secondType - 1)), QStringLiteral("1"));
        // The answer is set before the click, so that a question raised during the save finds it
        // waiting.
        msgs.answer(vb::vbNo);
        certtest::click(w, QStringLiteral("Save"));
        ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
        const QStringList saved = gridLines(w, kind);
        EXPECT_EQ(saved[0], first + QStringLiteral("|นาย ข|15.00|1,234.50|185.18|") + condition + QStringLiteral("|123-4"));
        EXPECT_EQ(saved[1], QStringLiteral("ประเภท %1|นาง ค|0.00|0.00|0.00|").arg(secondType) + condition
                                + QStringLiteral("|"));
        // Reads the lines back from the database by the return's id. The comparison with the grid
        // as it stood after the save then covers storing and loading together.
        w.lines().LoadDetail(w.text(B::BoxId));
        EXPECT_EQ(gridLines(w, kind), saved) << "the stored lines load as they were typed";
        ado::Recordset rs;
        // Ordered by Id so that the first record is the line typed into above.
        rs.Open(QStringLiteral("SELECT PND_TYPE, Rate_pase, bank_book, PND_Case FROM %1_DETAIL ORDER BY Id")
                    .arg(kind.table),
                *gConnection, ado::adOpenStatic, ado::adLockReadOnly, ado::adCmdText);
        // The database holds the bare type code, not the wording in the grid: the last character
        // of the shown text, 1 or 2. The condition is likewise stored as its number in the list,
        // counted from 1, while the rate keeps its formatted text.
        EXPECT_EQ(vb::TextOf(rs.value(0)), first.right(1));
        EXPECT_EQ(vb::TextOf(rs.value(1)), QStringLiteral("15.00"));
        EXPECT_EQ(vb::TextOf(rs.value(2)), QStringLiteral("123-4"));
        EXPECT_EQ(vb::TextOf(rs.value(3)), QStringLiteral("1"));
    }
}

TEST_F(Pnd2Return, TheRateIncomeAndTaxEditorsRefuseWhatIsNoNumberWithTheirOwnMessage)
{
    // A number each column takes (a rate as a percentage the form's narrow
    // rate column prints), then a text that is none.
    struct Case {
        const char* editor;
        const char* code;
        const char* typed;
        const char* shown;
    } cases[] = {{"TextRate", "11017", "12.5", "12.50"},
                 {"TextSalary", "11052", "1234.5", "1,234.50"},
                 {"TextPase", "11053", "1234.5", "1,234.50"}};
    for (const Pnd2ReturnWindow& kind : kPnd2ReturnWindows) {
        SCOPED_TRACE(kind.name);
        forget();
        LineEntryReturnEditor& w = open(kind);
        addReturn(w);
        addAll(w);
        const auto& d = w.lines().data();
        // In the same order as cases, because one index picks both the editor and its column.
        const int columns[] = {kind.rate, d.incomeColumn, d.taxColumn};
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(cases[i].editor);
            openCell(w, 1, columns[i]);
            auto& box = static_cast<forms::TextBox&>(w.cellEditor(QString::fromLatin1(cases[i].editor)));
            box.setText(QString::fromLatin1(cases[i].typed));
            const QString shown = QString::fromLatin1(cases[i].shown);
            // The cell is updated as soon as the text is set, without leaving the editor, and is
            // formatted with two decimals.
            EXPECT_EQ(w.lines().table().shownText(0, columns[i]), shown);
            QString code;
            // Awaited before the bad text is set, because the refusal comes up during setText. The
            // text 12a starts with digits, so reading just its leading number would wrongly accept
            // it.
            expectMessage(code);
            box.setText(QStringLiteral("12a"));
            EXPECT_EQ(code, QString::fromLatin1(cases[i].code));
            EXPECT_EQ(w.lines().table().shownText(0, columns[i]), shown) << "the cell keeps its value";
        }
    }
}

TEST_F(Pnd2Return, AStoredTypeOrConditionTheListsLackLoadsAsItWasStored)
{
    for (const Pnd2ReturnWindow& kind : kPnd2ReturnWindows) {
        SCOPED_TRACE(kind.name);
        // The lines go straight into the table, past the window and its lists, since the window
        // could not enter type 9 or condition 7. The id 7 ties the three lines together for
        // LoadDetail.
        run(QStringLiteral("INSERT INTO %1_DETAIL (PND_ID, PND_TYPE, employee_name, Rate_pase, salary_total, "
                           "employee_total, PND_Case) VALUES ('7', ?, ?, '5', 100, 5, ?)")
                .arg(kind.table),
            {QStringLiteral("9"), QStringLiteral("นาย เก้า"), qint32(7)});
        // This line has a type that PND2's list knows and PND2K's does not, and a Null condition.
        run(QStringLiteral("INSERT INTO %1_DETAIL (PND_ID, PND_TYPE, employee_name, Rate_pase, salary_total, "
                           "employee_total, PND_Case) VALUES ('7', ?, ?, '5', 200, 10, NULL)")
                .arg(kind.table),
            {QStringLiteral("1"), QStringLiteral("นาง หนึ่ง")});
        // A type written in Thai digits is no code of the list either.
        run(QStringLiteral("INSERT INTO %1_DETAIL (PND_ID, PND_TYPE, employee_name, Rate_pase, salary_total, "
                           "employee_total, PND_Case) VALUES ('7', ?, ?, '5', 300, 15, '1')")
                .arg(kind.table),
            {QStringLiteral("๓"), QStringLiteral("นาย สาม")});
        // The line object is used without its window; the data passed in decides the table, the
        // columns and the lists.
        LineEntryLines lines(kind.annual ? pnd2lines::AnnualData() : pnd2lines::MonthlyData());
        lines.LoadDetail(QStringLiteral("7"));
        const auto& d = lines.data();
        ASSERT_EQ(lines.table().lineCount(), 3);
        // Finds a line by the payee's name, so the test does not depend on the order in which the
        // lines load. It gives -1 when the name is absent, which is why each result is asserted
        // before it is used as an index.
        const auto rowOf = [&](const QString& name) {
            for (int line = 0; line < lines.table().lineCount(); ++line) {
                if (lines.table().shownText(line, d.keyColumn) == name)
                    return line;
            }
            return -1;
        };
        const int nine = rowOf(QStringLiteral("นาย เก้า"));
        ASSERT_GE(nine, 0);
        // A known code would be shown with its wording, as in ประเภท 1. A code the list lacks
        // stays as the bare stored text, so the user still sees what the database holds.
        EXPECT_EQ(lines.table().shownText(nine, d.typeColumn), QStringLiteral("9"));
        EXPECT_EQ(lines.table().shownText(nine, d.conditionColumn), QStringLiteral("7"));
        EXPECT_EQ(lines.table().shownText(nine, d.incomeColumn), QStringLiteral("100.00")) << "the rest of the line loads";
        const int thai = rowOf(QStringLiteral("นาย สาม"));
        ASSERT_GE(thai, 0);
        EXPECT_EQ(lines.table().shownText(thai, d.typeColumn), QStringLiteral("๓")) << "Thai digits are no code";
        EXPECT_EQ(lines.table().shownText(thai, d.incomeColumn), QStringLiteral("300.00"));
        const int one = rowOf(QStringLiteral("นาง หนึ่ง"));
        ASSERT_GE(one, 0);
        // The same stored 1 shows in two ways: PND2 finds it in its list and gives the wording,
        // PND2K does not and leaves the code.
        EXPECT_EQ(lines.table().shownText(one, d.typeColumn), kind.annual ? QStringLiteral("1") : QStringLiteral("ประเภท 1"))
            << "PND2K files no type 1: its code shows as stored";
        EXPECT_EQ(lines.table().shownText(one, d.conditionColumn), QString()) << "a Null condition is empty";
        // All three lines store the rate as 5. PND2 formats it on loading to 5.00, whereas PND2K
        // leaves a loaded rate alone, even though a rate typed into its grid is formatted.
        EXPECT_EQ(lines.table().shownText(one, kind.rate), kind.annual ? QStringLiteral("5") : QStringLiteral("5.00"))
            << "PND2K shows the rate as stored";
    }
}
