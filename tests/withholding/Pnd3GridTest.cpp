// The PND3 return's certificate grid: which certificates a period and a
// withholder list, the rows of their income lines, the marks of the
// return's links, and the ticks and totals.

#include "Pnd3TestSupport.h"
#include "ShownTextRoom.h"

#include "platform/forms/Constants.h"
#include "platform/forms/FlexGrid.h"
#include "platform/vb/Error.h"
#include "withholding/returns/CertificateGridColumns.h"

#include <QDate>

#include <algorithm>
#include <functional>

using namespace pnd3test;

namespace {

// A parameterised suite: each TEST_P below runs once for every engine that bothEngines() yields at
// the end of the file, so expectations must hold on all of them unless a test skips itself.
struct Pnd3Grid : EnginePnd3Fixture {};

enum class Who { Company, Agent, Neither };

// Sets the radio buttons and then calls the matching loader itself, so the tables below get their
// certificates listed by a known call and do not lean on what a button's change may trigger.
void chooseWithholder(frmPND3& w, Who who)
{
    switch (who) {
    case Who::Company:
        w.radioField(frmPND3::BoxOwnCompany).setValue(true);
        w.LoadCompanyAsWithholder();
        break;
    case Who::Agent:
        w.radioField(frmPND3::BoxAgent).setValue(true);
        // "A1" is the agent whose certificates the agent case expects; of the withholders'
        // certificates below, that is the one carrying DOTRAN_VATID 0105559999999.
        w.LoadAgentAsWithholder(QStringLiteral("A1"));
        break;
    // With neither button on there is no withholder to load, so the certificates are listed
    // directly.
    case Who::Neither:
        w.radioField(frmPND3::BoxOwnCompany).setValue(false);
        w.radioField(frmPND3::BoxAgent).setValue(false);
        w.LoadCertificates();
        break;
    }
}


}  // namespace

// Two tables share this test. The first checks what the rows say for given certificates, with the
// company as withholder; the second keeps one set of certificates and checks which of them each
// choice of withholder lists.
TEST_P(Pnd3Grid, FillsOneRowPerIncomeLineOfTheChosenCertificates)
{
    const QString salary = QStringLiteral("เงินเดือน ค่าจ้าง ฯลฯ 40(1)");
    struct Case {
        const char* name;
        std::vector<Certificate> certificates;
        Who who;
        // One string for each grid row, with the seven columns read at the end of the loop joined
        // by bars. A period without certificates expects "||||||", seven empty cells, because the
        // grid then still holds one blank row. A certificate's further lines leave mark, number
        // and payee empty.
        QStringList expected;  // mark|number|payee|label|amount|tax|condition
        // An optional statement run before the case's certificates are stored. The one case using
        // it deletes the label of type5_7, and the loop itself does not put that back, so a case
        // added after it should not count on that label.
        QString sql = {};
        int monthIndex = -1;   // the month box's choice; -1 this month
        bool anyOrder = false;
    } cases[] = {
        {"a period without certificates", {}, Who::Company, {QStringLiteral("||||||")}},
        {"a certificate of two lines",
         {{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("นาย ก"),
           {{"TYPE1", "1000", "30"}, {"TYPE5_2", "500", "15"}}}},
         Who::Company,
         {QStringLiteral("q|1/1|นาย ก|") + salary + QStringLiteral("|1,000.00|30.00|1"),
          QStringLiteral("|||ค่าแสดงของนักแสดงสาธารณะ|500.00|15.00|1")}},
        {"amounts 0 and Null give no row; taxes 0 and Null show 0.00 and nothing",
         {{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("นาย ก"),
           {{"TYPE1", "0", "30"}, {"TYPE2", nullptr, "5"}, {"TYPE3", "100", "0"}, {"TYPE5_3", "200", nullptr}}}},
         Who::Company,
         {QStringLiteral("q|1/1|นาย ก|ค่าแห่งลิขสิทธิ์ 40(3)|100.00|0.00|1"),
          QStringLiteral("|||ค่าจ้างทำของ|200.00||1")}},
        {"a certificate with no amount above zero gets no row",
         {{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("นาย ศูนย์"), {{"TYPE1", "0", "30"}}},
          {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("นาย ข"), {{"TYPE1", "100", "3"}}}},
         Who::Company,
         {QStringLiteral("q|1/2|นาย ข|") + salary + QStringLiteral("|100.00|3.00|1")}},
        {"type6 shows its own label; a key missing from the labels shows none",
         {{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("นาย ก"),
           {{"TYPE5_7", "50", "1.50"}, {"TYPE6", "100", "3"}},
           {{QStringLiteral("TYPE6_DETAIL"), "ค่าอื่น ๆ"}}}},
         Who::Company,
         {QStringLiteral("q|1/1|นาย ก||50.00|1.50|1"), QStringLiteral("|||ค่าอื่น ๆ|100.00|3.00|1")},
         QStringLiteral("DELETE FROM PaseLookupName WHERE PaseHead = 'type5_7'")},
        {"condition codes",
         {{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("นาย หนึ่ง"), {{"TYPE1", "100"}},
           {{QStringLiteral("PASETYPE1"), "1"}}},
          {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("นาย สาม"), {{"TYPE1", "100"}},
           {{QStringLiteral("PASETYPE3"), "0"}, {QStringLiteral("PASETYPE1"), "1"}}},
          {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("นาย สอง"), {{"TYPE1", "100"}},
           {{QStringLiteral("PASETYPE3"), "0"}, {QStringLiteral("PASETYPE2"), "1"}}},
          {QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("นาย สี่"), {{"TYPE1", "100"}},
           {{QStringLiteral("PASETYPE3"), nullptr}, {QStringLiteral("PASETYPE4"), "1"}}}},
         Who::Company,
         {QStringLiteral("q|1/1|นาย หนึ่ง|") + salary + QStringLiteral("|100.00|0.00|1"),
          QStringLiteral("q|1/2|นาย สาม|") + salary + QStringLiteral("|100.00|0.00|3"),
          QStringLiteral("q|1/3|นาย สอง|") + salary + QStringLiteral("|100.00|0.00|2"),
          QStringLiteral("q|1/4|นาย สี่|") + salary + QStringLiteral("|100.00|0.00|")}},
    };
    // The withholders' certificates: the company's, one issued by the
    // agent, one with the company's name under another tax id, one whose
    // agent id is Null, one of another withholder and one for PND53.
    const std::vector<Certificate> withholders = {
        {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("นาย บริษัท"), {{"TYPE1", "100"}}},
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("นาย ตัวแทน"), {{"TYPE1", "100"}},
         {{QStringLiteral("DOTRAN_VATID"), "0105559999999"}}},
        {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("นาย ชื่อบริษัท"), {{"TYPE1", "100"}},
         {{QStringLiteral("PUHARK_VATID"), "0999999999999"}}},
        {QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("นาย ว่าง"), {{"TYPE1", "100"}},
         {{QStringLiteral("DOTRAN_VATID"), nullptr}}},
        {QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("นาย อื่น"), {{"TYPE1", "100"}},
         {{QStringLiteral("PUHARK_VATID"), "0888888888888"}, {QStringLiteral("PUHARK_NAME"), "ร้าน อื่น"}}},
        {QStringLiteral("1"), QStringLiteral("6"), QStringLiteral("บริษัท นิติบุคคล"), {{"TYPE1", "100"}},
         {{QStringLiteral("P3"), "0"}, {QStringLiteral("P53"), "1"}}},
    };
    // The names are plain UTF-8 literals, so they are converted here to be comparable with the
    // grid's texts.
    const auto payees = [&](std::initializer_list<const char*> names) {
        QStringList rows;
        for (const char* name : names)
            rows << QString::fromUtf8(name);
        return rows;
    };
    // Traced over the six certificates: the company gets 1/1 and 1/3, the latter because the name
    // matches although the tax id differs; the agent gets 1/2; neither gets all but 1/6, which is
    // for PND53. Certificate 1/4, with a Null agent id, shows up only when nothing is chosen.
    struct WhoCase {
        const char* name;
        Who who;
        QStringList payees;
    } whoCases[] = {
        {"the company itself", Who::Company, payees({"นาย บริษัท", "นาย ชื่อบริษัท"})},
        {"the agent", Who::Agent, payees({"นาย ตัวแทน"})},
        {"neither chosen: every PND3 certificate of the period", Who::Neither,
         payees({"นาย บริษัท", "นาย ชื่อบริษัท", "นาย ตัวแทน", "นาย ว่าง", "นาย อื่น"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forget();
        // The cases reuse the same book and numbers, so the table is emptied first; otherwise the
        // certificates of the case before would be listed as well.
        run(QStringLiteral("DELETE FROM BIHARKNATIJAI"));
        // Runs ahead of the form's first fill, so that the rows are built from the changed labels.
        if (!c.sql.isEmpty())
            run(c.sql);
        for (const Certificate& cert : c.certificates)
            store(cert);
        frmPND3& w = pnd3();
        addReturn(w);
        chooseWithholder(w, c.who);
        // Mark, number, payee, label, amount, tax and condition. Date, rate, id, the two identity
        // numbers and the address are left out here; the continuation row test below compares
        // whole rows.
        EXPECT_EQ(gridColumns(w, {0, 1, 2, 4, 6, 7, 12}), c.expected);
    }
    // Clears the last case's certificates. The withholders' set is stored once, since the loop
    // after it only lists certificates and changes none.
    run(QStringLiteral("DELETE FROM BIHARKNATIJAI"));
    for (const Certificate& cert : withholders)
        store(cert);
    for (const WhoCase& c : whoCases) {
        SCOPED_TRACE(c.name);
        forget();
        frmPND3& w = pnd3();
        addReturn(w);
        chooseWithholder(w, c.who);
        QStringList shown = gridColumns(w, {certgrid::ColPayee});
        QStringList expected = c.payees;
        // With neither chosen the expected names are grouped by withholder, not by number, so both
        // lists are sorted and only the membership is checked. For the company and the agent the
        // order is part of the check.
        if (c.who == Who::Neither) {
            shown.sort();
            expected.sort();
        }
        EXPECT_EQ(shown, expected);
    }
}

TEST_P(Pnd3Grid, ComparesTheMonthAsANumberAndOrdersByNumber)
{
    // Numbers 10, 2 and 9 in two books are listed 2, 9, 10; the month box
    // at March lists the certificates dated in month "03" only.
    const QString year = thisYear();
    // Kept in named arrays so that the bytes behind constData() stay alive while store() reads
    // them. The month is written with two digits, "03", whereas the month box gives a plain index.
    const QByteArray march = (QStringLiteral("01/03/") + year).toUtf8();
    const QByteArray april = (QStringLiteral("01/04/") + year).toUtf8();
    store({QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("นาย สิบ"), {{"TYPE1", "100"}},
           {{QStringLiteral("CREATE_DATE"), march.constData()}}});
    store({QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("นาย สอง"), {{"TYPE1", "100"}},
           {{QStringLiteral("CREATE_DATE"), march.constData()}}});
    store({QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("นาย เก้า"), {{"TYPE1", "100"}},
           {{QStringLiteral("CREATE_DATE"), march.constData()}}});
    store({QStringLiteral("1"), QStringLiteral("11"), QStringLiteral("นาย เมษา"), {{"TYPE1", "100"}},
           {{QStringLiteral("CREATE_DATE"), april.constData()}}});
    frmPND3& w = pnd3();
    addReturn(w);
    // The month box counts from zero, so index 2 is March. Setting it is enough to list the month
    // again; no loader is called here.
    w.CboField(0).setListIndex(2);
    EXPECT_EQ(gridColumns(w, {certgrid::ColNumber, certgrid::ColDate, certgrid::ColId}).size(), 3);
    // Compared as text, "10" would come before "2" and "9". The book does not lead the order
    // either: 2/2 stands before 1/9 although its book is the higher one.
    EXPECT_EQ(gridColumns(w, {certgrid::ColNumber}),
              QStringList({QStringLiteral("2/2"), QStringLiteral("1/9"), QStringLiteral("1/10")}));
    // The grid shortens the year to its last two digits: 01/03/2024 would show as 01/03/24.
    EXPECT_EQ(w.MSHFlexGrid1.TextMatrix(1, certgrid::ColDate), QStringLiteral("01/03/") + year.right(2));
    // April was left out of the three rows above and is now the only one, so the month filters in
    // both directions.
    w.CboField(0).setListIndex(3);
    EXPECT_EQ(gridColumns(w, {certgrid::ColNumber}), QStringList({QStringLiteral("1/11")}));
}

// Compares all thirteen columns of a certificate with two lines. The second row has its own label,
// rate, amount and tax, repeats date, id and condition, and leaves mark, number, payee, both
// identity numbers and address empty.
TEST_P(Pnd3Grid, AContinuationRowRepeatsDateIdAndConditionOnly)
{
    // The line's fourth value is the rate, shown as 3.00. The id that store() returns is kept
    // because both rows must show it.
    const qint32 id = store({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("นาย ก"),
                             {{"TYPE1", "1000", "30", "3"}, {"TYPE5_2", "500", "15", "3"}}});
    frmPND3& w = pnd3();
    addReturn(w);
    const QString date = w.MSHFlexGrid1.TextMatrix(1, certgrid::ColDate);
    // The date is read from the grid and then used in the expected rows, so two blank dates would
    // compare equal; this check rules that out.
    EXPECT_FALSE(date.isEmpty());
    const QString ids = QString::number(id);
    EXPECT_EQ(gridRows(w),
              QStringList({QStringLiteral("q|1/1|นาย ก|") + date
                               + QStringLiteral("|เงินเดือน ค่าจ้าง ฯลฯ 40(1)|3.00|1,000.00|30.00|") + ids
                               + QStringLiteral("|1234567890|3100100000001|ที่อยู่ นาย ก|1"),
                           QStringLiteral("|||") + date + QStringLiteral("|ค่าแสดงของนักแสดงสาธารณะ|3.00|500.00|15.00|")
                               + ids + QStringLiteral("||||1")}));
    EXPECT_EQ(w.MSHFlexGrid1.TextMatrix(1, certgrid::ColMark), QStringLiteral("q"));
}

// Space and Enter toggle the mark, but only on a certificate's first row and only while column 0
// or 1 is current. Other keys, other columns and continuation rows leave the marks alone.
TEST_P(Pnd3Grid, TicksFollowTheKeysAndTheMouseOnTheFirstTwoColumns)
{
    // The first certificate takes rows 1 and 2 and the second takes row 3, which is why the marks
    // are listed as three texts with an empty one in the middle.
    store({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("นาย ก"), {{"TYPE1", "100"}, {"TYPE2", "50"}}});
    store({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("นาย ข"), {{"TYPE1", "100"}}});
    frmPND3& w = pnd3();
    addReturn(w);
    forms::FlexGrid& g = w.MSHFlexGrid1;
    // The cases build on each other, so their order matters. The marks start as q, blank, q; Enter
    // on row 1 ticks it, Space on row 3 ticks that, and the last Space unticks row 1 again. Key 32
    // is Space and 13 is Enter.
    struct Case {
        const char* name;
        int row;
        int col;
        int key;
        QStringList marks;
    } cases[] = {
        {"Space on a continuation row", 2, 0, 32, {"q", "", "q"}},
        {"Space while column 2 is current", 1, 2, 32, {"q", "", "q"}},
        {"Enter while column 1 is current", 1, 1, 13, {"X", "", "q"}},
        {"Space in column 0", 3, 0, 32, {"X", "", "X"}},
        {"another key", 3, 0, 65, {"X", "", "X"}},
        {"Space again", 1, 0, 32, {"q", "", "X"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g.setRow(c.row);
        g.setCol(c.col);
        int key = c.key;
        g.KeyPress(key);
        EXPECT_EQ(gridColumns(w, {certgrid::ColMark}), c.marks);
    }
    // Only row 3 is still ticked after the last case.
    EXPECT_EQ(w.CountTickedRows(), 1);
}

// The marks are made anew from the return's links whenever the grid is filled, so they must come
// out right when the number of rows shrinks and grows again between fills.
TEST_P(Pnd3Grid, EachFillTicksTheShownReturnsLinkedCertificatesInTheSymbolFont)
{
    store({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("นาย ก"), {{"TYPE1", "100"}, {"TYPE2", "50"}}});
    store({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("นาย ข"), {{"TYPE1", "100"}}});
    store({QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("นาย ค"), {{"TYPE1", "100"}}});
    // The month after this one, within the same year: June gives 6 % 12 + 1 = 7, "15/07/...", and
    // December gives 12 % 12 + 1 = 1, "15/01/...". The year stays as it is because the month box
    // is moved without changing the year.
    const QByteArray nextMonth = QStringLiteral("15/%1/%2")
                                     .arg(thisMonth() % 12 + 1, 2, 10, QLatin1Char('0'))
                                     .arg(thisYear())
                                     .toUtf8();
    store({QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("นาย ง"), {{"TYPE1", "100"}},
           {{QStringLiteral("CREATE_DATE"), nextMonth.constData()}}});
    frmPND3& w = pnd3();
    // Saves a return linked to 1/1 and 1/3, leaving 1/2 of the same month unlinked.
    saveNew(w, {"1/1", "1/3"});
    forms::FlexGrid& g = w.MSHFlexGrid1;
    // In row order: 1/1 ticked, its second line without a mark, 1/2 unticked, 1/3 ticked.
    const QStringList thisMonthMarks = {QStringLiteral("X"), QString(), QStringLiteral("q"), QStringLiteral("X")};
    // Checks the marks, then the row count including the header, then the font of each cell that
    // holds a mark. The font getter reads the current cell, so row and column are set first;
    // marks[r - 1] allows for the header in row 0.
    const auto expectMarks = [&](const QStringList& marks) {
        EXPECT_EQ(gridColumns(w, {certgrid::ColMark}), marks);
        EXPECT_EQ(g.Rows(), 1 + marks.size());
        for (int r = 1; r < g.Rows(); ++r) {
            SCOPED_TRACE(r);
            g.setRow(r);
            g.setCol(certgrid::ColMark);
            if (!marks[r - 1].isEmpty()) {
                EXPECT_EQ(g.CellFontName(), certgrid::MarkFont());
            }
        }
    };
    // Each step starts from where the one before left the form: the Edit clicked in the second is
    // still in force in the third. Indexes count from zero, so thisMonth() % 12 is next month and
    // thisMonth() - 1 is this month.
    struct Step {
        const char* name;
        std::function<void()> run;
        QStringList marks;
    } steps[] = {
        {"the saved return shown again", [&] { certtest::click(w, QStringLiteral("FirstRecord")); }, thisMonthMarks},
        {"a month of one unlinked certificate: a shorter grid, unticked",
         [&] {
             certtest::click(w, QStringLiteral("Edit"));
             w.CboField(0).setListIndex(thisMonth() % 12);
         },
         {QStringLiteral("q")}},
        {"back to the return's month: a longer grid, ticked from the links again",
         [&] { w.CboField(0).setListIndex(thisMonth() - 1); }, thisMonthMarks},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.run();
        expectMarks(step.marks);
        // The expected count is taken from the marks themselves: two for this month, none for the
        // next.
        EXPECT_EQ(w.CountTickedRows(), step.marks.count(QStringLiteral("X")));
    }
}

TEST_P(Pnd3Grid, TotalsOfTheTickedCertificates)
{
    // One certificate of three lines, and an unticked one after it.
    store({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("นาย ก"),
           {{"TYPE1", "1000", "30"}, {"TYPE2", "2000", "60"}, {"TYPE3", "500", "15"}}});
    store({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("นาย ข"),
           {{"TYPE1", "700", "21"}, {"TYPE2", "300", "9"}}});
    frmPND3& w = pnd3();
    addReturn(w);
    w.txtFieldData(frmPND3::BoxSurcharge).setText(QStringLiteral("10.00"));
    // A running sequence, where tick() toggles, so a second tick of the same number unticks it.
    // First case: 1000 + 2000 + 500 = 3,500.00 income, 30 + 60 + 15 = 105.00 tax, and 10.00
    // surcharge makes 115.00. The second certificate adds 1,000.00 and 30.00.
    struct Case {
        const char* name;
        std::function<void()> act;
        const char* income;
        const char* tax;
        const char* surcharge;
        const char* total;
        int count;
    } cases[] = {
        {"the first ticked", [&] { tick(w, QStringLiteral("1/1")); }, "3,500.00", "105.00", "10.00", "115.00", 1},
        {"the second ticked too", [&] { tick(w, QStringLiteral("1/2")); }, "4,500.00", "135.00", "10.00", "145.00", 2},
        {"the first unticked: its lines add nothing", [&] { tick(w, QStringLiteral("1/1")); }, "1,000.00", "30.00",
         "10.00", "40.00", 1},
        {"the surcharge emptied: the sums follow, the last total is the tax",
         [&] {
             // An empty surcharge counts as nothing, so the last total equals the tax, 135.00.
             w.txtFieldData(frmPND3::BoxSurcharge).setText(QString());
             tick(w, QStringLiteral("1/1"));
         },
         "4,500.00", "135.00", "", "135.00", 2},
        {"the surcharge no number: the last total waits", [&] {
             // A surcharge that cannot be read does not stop the sums: income and tax fall to
             // 3,500.00 and 105.00, while the last total keeps the 135.00 of the case before. The
             // next case types 1,000.5, and 105.00 + 1,000.50 gives 1,105.50 without any tick
             // changing.
             w.txtFieldData(frmPND3::BoxSurcharge).setText(QStringLiteral("abc"));
             tick(w, QStringLiteral("1/2"));
         },
         "3,500.00", "105.00", "abc", "135.00", 1},
        {"a number typed into it", [&] { w.txtFieldData(frmPND3::BoxSurcharge).setText(QStringLiteral("1,000.5")); },
         "3,500.00", "105.00", "1,000.5", "1,105.50", 1},
        {"ClearAll", [&] { w.ClearAll.Click(); }, "0.00", "0.00", "1,000.5", "1,000.50", 0},
        {"SelectAll", [&] { w.SelectAll.Click(); }, "4,500.00", "135.00", "1,000.5", "1,135.50", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        EXPECT_EQ(w.txtFieldData(frmPND3::BoxIncomeTotal).Text(), QString::fromUtf8(c.income));
        EXPECT_EQ(w.txtFieldData(frmPND3::BoxTaxTotal).Text(), QString::fromUtf8(c.tax));
        EXPECT_EQ(w.txtFieldData(frmPND3::BoxSurcharge).Text(), QString::fromUtf8(c.surcharge));
        EXPECT_EQ(w.txtFieldData(frmPND3::BoxTaxAndSurcharge).Text(), QString::fromUtf8(c.total));
        // The count is of certificates, not lines: the first has three lines and adds one.
        EXPECT_EQ(w.tickedCount, c.count);
    }
    // Leaving the surcharge box writes it as the totals are written.
    w.txtFieldData(frmPND3::BoxSurcharge).LostFocus();
    // Until the box is left, the text stays as typed, "1,000.5"; the cases above rely on that.
    EXPECT_EQ(w.txtFieldData(frmPND3::BoxSurcharge).Text(), QStringLiteral("1,000.50"));
}

// A tax stored as a text that is no amount (the file's money columns take
// any text; the server's take none) shows as it was read, and the totals
// over it are refused with its line, column and text: never counted as
// nought. The boxes keep the totals they had.
TEST_P(Pnd3Grid, AStoredTaxThatIsNoAmountShowsAsReadAndIsRefusedByTheTotals)
{
    if (engine() != TestEngine::Sqlite)
        GTEST_SKIP() << "the server's money columns hold no text";
    store({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("นาย ก"),
           {{"TYPE1", "1000", "30"}, {"TYPE2", "500", "15"}}});
    // As another program may have stored it.
    db->run(QStringLiteral("UPDATE BIHARKNATIJAI SET TYPE2_HARKWI = 'สิบห้า'"));
    // The form is opened after the update, so the fill reads the changed tax.
    frmPND3& w = pnd3();
    addReturn(w);
    // The amount is still formatted; only the unreadable tax keeps its raw text. The extra
    // parentheses around the list are needed because the macro would otherwise split it at the
    // commas inside the braces.
    EXPECT_EQ(gridColumns(w, {certgrid::ColNumber, certgrid::ColAmount, certgrid::ColTax}),
              (QStringList{QStringLiteral("1/1|1,000.00|30.00"), QStringLiteral("|500.00|สิบห้า")}));
    // A try block rather than EXPECT_THROW, since the error's number and description are checked
    // too. The failure line is reached only if tick() returns normally.
    try {
        tick(w, QStringLiteral("1/1"));
        ADD_FAILURE() << "the totals counted the text";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), vb::ErrNo::TypeMismatch);
        // The line is the grid row: TYPE2 is the certificate's second line and stands in row 2.
        // The column is named by its caption, followed by the text as stored.
        EXPECT_EQ(e.description(), QStringLiteral("บรรทัดที่ 2 ช่อง จำนวนที่หักไว้: \"สิบห้า\" ไม่ใช่จำนวนเงิน"));
    }
    // The first line's 1,000.00 and 30.00 could be read, yet neither box shows them: a refused sum
    // leaves no partial total behind.
    EXPECT_EQ(w.txtFieldData(frmPND3::BoxIncomeTotal).Text(), QStringLiteral("0.00"));
    EXPECT_EQ(w.txtFieldData(frmPND3::BoxTaxTotal).Text(), QStringLiteral("0.00"));
}

// A tick the totals refuse (the certificate's stored tax is no amount) is
// taken back, one certificate's or all of them: the refusal still names
// the line, the marks show as they were, and the count and totals stay
// those of the ticks that stand.
TEST_P(Pnd3Grid, ATickTheTotalsRefuseIsTakenBack)
{
    if (engine() != TestEngine::Sqlite)
        GTEST_SKIP() << "the server's money columns hold no text";
    store({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("นาย ก"), {{"TYPE1", "1000", "30"}}});
    store({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("นาย ข"), {{"TYPE1", "500", "15"}}});
    // As another program may have stored it.
    db->run(QStringLiteral("UPDATE BIHARKNATIJAI SET TYPE1_HARKWI = 'สิบห้า' WHERE PUTUKHARK_NAME = 'นาย ข'"));
    frmPND3& w = pnd3();
    addReturn(w);
    // A tick that the totals accept comes first, so that the refusals below have something to
    // preserve: one certificate, 1,000.00 and 30.00.
    tick(w, QStringLiteral("1/1"));
    const QStringList marks = gridColumns(w, {certgrid::ColMark});
    // Both ways end where they began, so the second case starts from the same marks as the first.
    // After SelectAll the earlier tick on 1/1 must survive; clearing everything would be as wrong
    // as ticking everything.
    struct Case {
        const char* name;
        std::function<void()> act;
    } cases[] = {
        {"its own tick", [&] { tick(w, QStringLiteral("1/2")); }},
        {"SelectAll", [&] { w.SelectAll.Click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.act();
            ADD_FAILURE() << "the totals counted the text";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), vb::ErrNo::TypeMismatch);
            EXPECT_EQ(e.description(), QStringLiteral("บรรทัดที่ 2 ช่อง จำนวนที่หักไว้: \"สิบห้า\" ไม่ใช่จำนวนเงิน"));
        }
        // The marks, both counts and both totals are checked together, because a tick taken back
        // in just one of them would leave the form disagreeing with itself.
        EXPECT_EQ(gridColumns(w, {certgrid::ColMark}), marks);
        EXPECT_EQ(w.CountTickedRows(), 1);
        EXPECT_EQ(w.tickedCount, 1);
        EXPECT_EQ(w.txtFieldData(frmPND3::BoxIncomeTotal).Text(), QStringLiteral("1,000.00"));
        EXPECT_EQ(w.txtFieldData(frmPND3::BoxTaxTotal).Text(), QStringLiteral("30.00"));
    }
}

// Follows the count from a saved return, through showing it again, to a month where the query
// finds a certificate but no row comes of it. The count must fall to zero there and not keep the
// return's two.
TEST_P(Pnd3Grid, AFillListingNothingCountsNoCertificate)
{
    store({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("นาย ก"), {{"TYPE1", "100", "3"}}});
    store({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("นาย ข"), {{"TYPE1", "200", "6"}}});
    // The month after holds a certificate with tax but no amount: found,
    // yet never listed.
    const QByteArray nextMonth = QStringLiteral("15/%1/%2")
                                     .arg(thisMonth() % 12 + 1, 2, 10, QLatin1Char('0'))
                                     .arg(thisYear())
                                     .toUtf8();
    store({QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("นาย ค"), {{"TYPE1", "0", "6"}},
           {{QStringLiteral("CREATE_DATE"), nextMonth.constData()}}});
    frmPND3& w = pnd3();
    addReturn(w);
    w.SelectAll.Click();
    // The answer is given before the click, since a question that Save asks comes up while the
    // click is still running.
    msgs.answer(vb::vbNo);
    certtest::click(w, QStringLiteral("Save"));
    // The remaining steps need a stored return with its links, so the test stops here if the form
    // has not gone back to browsing.
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    // Shown again: the stored links count.
    certtest::click(w, QStringLiteral("FirstRecord"));
    EXPECT_EQ(w.tickedCount, 2);
    EXPECT_EQ(w.CountTickedRows(), 2);
    // Another month with no certificate: nothing listed, nothing counted.
    certtest::click(w, QStringLiteral("Edit"));
    w.CboField(0).setListIndex(thisMonth() % 12);
    // A single blank row of thirteen empty columns, the same as for a month without certificates.
    EXPECT_EQ(gridRows(w), QStringList{QStringLiteral("||||||||||||")});
    EXPECT_EQ(w.tickedCount, 0);
    // The totals follow what is shown, as a save now links nothing.
    EXPECT_EQ(w.txtFieldData(12).Text(), QStringLiteral("0.00"));
    EXPECT_EQ(w.txtFieldData(13).Text(), QStringLiteral("0.00"));
}

namespace {

// The current cell's look, for the cell at (row, col).
struct CellLook {
    int alignment;
    QString font;
    qint32 back;
};

// Reading a cell's look moves the grid's current cell to it and leaves it there, so a check on the
// current row or column has to come before a call.
CellLook lookOf(forms::FlexGrid& g, int row, int col)
{
    g.setRow(row);
    g.setCol(col);
    return {g.CellAlignment(), g.CellFontName(), g.CellBackColor()};
}

}  // namespace

// Checks the layout in two stages: the header when the form has just opened, then the cells once a
// certificate of two lines is listed.
TEST_P(Pnd3Grid, ShowsItsCaptionsWidthsAlignmentsAndMarksAsBefore)
{
    using forms::FlexGrid;
    constexpr int lc = FlexGrid::flexAlignLeftCenter;
    constexpr int cc = FlexGrid::flexAlignCenterCenter;
    store({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("นาย ก"),
           {{"TYPE1", "1000", "30"}, {"TYPE5_3", "500", "15"}}});
    frmPND3& w = pnd3();
    FlexGrid& g = w.MSHFlexGrid1;
    // Opened: the header as the activation lays it out, the header's last
    // cell current.
    EXPECT_EQ(g.Row(), 0);
    // Checked before the first lookOf(), which would move the current cell.
    EXPECT_EQ(g.Col(), certgrid::ColCondition);
    // The entries stand in the order of the columns' numbers, because the continuation row check
    // below uses a column number as the index into this table.
    struct Column {
        int col;
        const char* caption;
        int width;
        int cellAlignment;  // of a certificate row's cell
    } columns[] = {
        {certgrid::ColMark, "เลือก", 500, cc},         {certgrid::ColNumber, "เลขที่ใบหักภาษี", 1300, lc},
        {certgrid::ColPayee, "ผู้ถูกหักภาษี", 2500, lc}, {certgrid::ColDate, "วันที่หัก", 1000, lc},
        {certgrid::ColLabel, "ประเภท", 2550, lc},      {certgrid::ColRate, "อัตราภาษี", 900, lc},
        // Wide enough for the largest amount a certificate takes.
        {certgrid::ColAmount, "จำนวนที่จ่าย", 1560, lc}, {certgrid::ColTax, "จำนวนที่หักไว้", 1560, lc},
        {certgrid::ColId, "รหัส", 1200, cc},           {certgrid::ColVatId, "เลขผู้เสียภาษี", 1350, cc},
        {certgrid::ColCardId, "บัตรประชาชน", 1350, cc}, {certgrid::ColAddress, "ที่อยู่", 1200, cc},
        {certgrid::ColCondition, "เงื่อนไข", 1200, cc},
    };
    ASSERT_EQ(g.Cols(), int(std::size(columns)));
    for (const Column& c : columns) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(g.TextMatrix(0, c.col), QString::fromUtf8(c.caption));
        EXPECT_EQ(g.ColWidth(c.col), c.width);
        // The column's own alignment differs from that of its cells: header and certificate cells
        // carry their own, which the other checks read.
        EXPECT_EQ(g.ColAlignment(c.col), FlexGrid::flexAlignCenterTop);
        const CellLook header = lookOf(g, 0, c.col);
        EXPECT_EQ(header.alignment, cc);
        EXPECT_EQ(header.back, forms::vbButtonFace);
    }
    // Listed: a certificate row and its continuation row; the marks only
    // in the symbol font.
    addReturn(w);
    // The header, the certificate's first row and its continuation row.
    ASSERT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.ColWidth(certgrid::ColLabel), 2550) << "the income types' width, whatever the rows";
    for (const Column& c : columns) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(lookOf(g, 1, c.col).alignment, c.cellAlignment);
    }
    // Only the columns a continuation row fills are compared; mark, number, payee, the identity
    // numbers and the address stay empty there.
    for (int col : {certgrid::ColDate, certgrid::ColLabel, certgrid::ColRate, certgrid::ColAmount, certgrid::ColTax,
                    certgrid::ColId, certgrid::ColCondition}) {
        SCOPED_TRACE(col);
        EXPECT_EQ(lookOf(g, 2, col).alignment, columns[col].cellAlignment);
    }
    EXPECT_EQ(lookOf(g, 1, certgrid::ColMark).font, QStringLiteral("Wingdings"));
    // CellLook does not hold the font size, so the cell is made current here and asked directly.
    g.setRow(1);
    g.setCol(certgrid::ColMark);
    EXPECT_EQ(g.CellFontSize(), 14);
    // The row below has no mark and the cell beside it holds a number; in the symbol font that
    // number would show as pictures, so the font must stay within the mark cell.
    EXPECT_NE(lookOf(g, 2, certgrid::ColMark).font, QStringLiteral("Wingdings"));
    EXPECT_NE(lookOf(g, 1, certgrid::ColNumber).font, QStringLiteral("Wingdings"));
    // A tick changes the mark's text only; its look stays.
    tick(w, QStringLiteral("1/1"));
    EXPECT_EQ(g.TextMatrix(1, certgrid::ColMark), certgrid::Ticked());
    EXPECT_EQ(lookOf(g, 1, certgrid::ColMark).font, QStringLiteral("Wingdings"));
}

TEST_P(Pnd3Grid, TheIncomeTypeColumnShowsTheLongestTypesWholeWhateverTheRows)
{
    // The longest types the program ships, on lines of one certificate.
    const std::vector<Line> longest = {{"TYPE4_2_3", "100"}, {"TYPE2", "100"}, {"TYPE1", "100"}};
    // The first certificate has three lines and the others one, so the grid has certificates + 3
    // rows with its header: 4, 12 and 13. The width must be the same for all three lengths.
    for (const int certificates : {1, 9, 10}) {
        SCOPED_TRACE(certificates);
        forget();
        run(QStringLiteral("DELETE FROM BIHARKNATIJAI"));
        store({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("นาย ก"), longest});
        for (int i = 2; i <= certificates; ++i)
            store({QStringLiteral("1"), QString::number(i), QStringLiteral("นาย ก"), {{"TYPE1", "100"}}});
        frmPND3& w = pnd3();
        addReturn(w);
        // Activated once more with the rows already listed, so the width is checked after the
        // activation has laid out the grid over them.
        w.Activate();
        forms::FlexGrid& g = w.MSHFlexGrid1;
        ASSERT_EQ(g.Rows(), certificates + 3);
        EXPECT_EQ(g.ColWidth(certgrid::ColLabel), 2550);
        // Rows 1 to 3 are the first certificate's lines, the ones with the long types. An overflow
        // of zero or less means that the text fits its cell.
        for (int row = 1; row <= 3; ++row) {
            SCOPED_TRACE(g.TextMatrix(row, certgrid::ColLabel).toStdString());
            EXPECT_LE(shownroom::gridCellOverflow(g, row, certgrid::ColLabel), 0) << "the type is cut";
        }
    }
}

// Supplies the engines the suite runs on; engineCaseName makes the part of the test's name that
// tells the runs apart.
INSTANTIATE_TEST_SUITE_P(Engines, Pnd3Grid, bothEngines(), engineCaseName);
