// The PND53 return window: its own form over the shared return editor
// (texts, grid, certificates by their P53 flag and condition), the period
// that reloads only while the return is open for change, the links a save
// and a delete leave to its own rows, and the menu entry.

#include "Pnd3TestSupport.h"

#include "MenuOpenerCheck.h"

#include "withholding/pnd53/Pnd53Windows.h"
#include "withholding/pnd53/frmPND53.h"
#include "core/text/ThaiDate.h"
#include "withholding/returns/CertificateGridColumns.h"
#include "withholding/returns/CertificateHolders.h"

#include <functional>

using namespace pnd3test;

namespace {

// Drives the PND53 window as a user would and reads the outcome from its grid, its boxes and the
// database. Certificates are stored before the window lists them; a test then ticks rows, clicks
// the buttons and compares the PND_DETAIL rows with the ids kept in the fixture. Those ids are 0
// until storeThree has run, so the tests that check links call it first. Expected totals and row
// counts rest on the income lines given there: changing one of them shifts numbers in several
// tests.
struct Pnd53Return : EnginePnd3Fixture {
    qint32 first = 0;
    qint32 second = 0;
    qint32 third = 0;

    frmPND53& pnd53() { return shownWindow<frmPND53>(); }

    // A certificate listed on PND53 rather than PND3.
    static qint32 storeJuristic(Certificate c)
    {
        // emplace leaves a key that is already there untouched, so a case can bring its own flags.
        // Case 6 of the listing test passes P53 as "0" and P3 as "1" and keeps both; plain
        // assignment would turn it into a listed certificate.
        c.columns.emplace(QStringLiteral("P3"), "0");
        c.columns.emplace(QStringLiteral("P53"), "1");
        return store(c);
    }

    void storeThree()
    {
        // The one certificate of two income lines. It takes two grid rows, so the three
        // certificates make four rows, and when ticked it adds 1,500.00 of income and 45.00 of
        // tax.
        first = storeJuristic({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("บริษัท ก จำกัด"),
                               {{"TYPE1", "1000", "30"}, {"TYPE5_3", "500", "15"}}});
        second = storeJuristic(
            {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("บริษัท ข จำกัด"), {{"TYPE1", "2000", "60"}}});
        third = storeJuristic(
            {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("บริษัท ค จำกัด"), {{"TYPE1", "300", "9"}}});
    }
};

}  // namespace

TEST_P(Pnd53Return, TheMenuEntryOpensOneWindow)
{
    registerPnd53Windows();
    menutest::ExpectEachOpensOneInstance({"frmPND53"});
}

TEST_P(Pnd53Return, TheWindowStatesItsOwnForm)
{
    frmPND53& w = pnd53();
    const CertificateReturnMembers& m = w.members();
    // All values are compared as exact text, numbers included, so the leading blank of the title,
    // the trailing blank of section 1 and the double blanks in the record source count.
    struct Case {
        const char* what;
        QString shown;
        QString expected;
    } cases[] = {
        {"design caption", m.caption, QStringLiteral("แบบภาษี ภ.ง.ด.53")},
        {"caption", w.Caption(), QStringLiteral("frmPND53: แบบยื่นรายการภาษีเงินได้ ภ.ง.ด.53")},
        {"title", w.lblTitle.Caption(), QStringLiteral(" แบบยื่นรายการภาษีเงินได้ ภ.ง.ด.53")},
        {"section 1", w.radioField(frmPND53::BoxSection1).Caption(), QStringLiteral("(1) มาตรา 3 เตรส ")},
        {"section 2", w.radioField(frmPND53::BoxSection2).Caption(), QStringLiteral("(2) มาตรา 65 จัตวา")},
        {"section 3", w.radioField(frmPND53::BoxSection3).Caption(), QStringLiteral("(3) มาตรา 69 ทวิ")},
        {"link type", m.returnType, QStringLiteral("PND53")},
        {"certificate flag", m.flagColumn, QStringLiteral("P53")},
        {"grid height", QString::number(w.MSHFlexGrid1.Height()), QStringLiteral("3135")},
        {"mark column", QString::number(w.MSHFlexGrid1.ColWidth(certgrid::ColMark)), QStringLiteral("700")},
        {"record source", m.recordSource,
         QStringLiteral("SELECT PND_MONTH, PND_YEAR, PUHARK, TYPE1, TYPE2, TYPE2_DETAIL  ,  MT3, MT65, MT69 ,  "
                        "PAY_NAME, PAY_POSITION ,  PRINT_DATE, INCOME_TOTAL, VAT_TOTAL, MONEY_OTHER, "
                        "VAT_OTHER_TOTAL, ID,  PUHARK_ADDR1,PUHARK_ADDR2,PUHARK_ADDR3,PUHARK_ADDR4,PUHARK_ADDR5,"
                        "PUHARK_ADDR6,  PUHARK_ADDR7, PUHARK_ADDR8, PUHARK_ADDR9, PUHARK_ADDR10, PUHARK_ADDR11, "
                        "PUHARK_ADDR12,  PUHARK_VATID, PUHARK_BRANCH , NORMAL, DOTRAN , PUHARK_ADDRESS    FROM "
                        "PND53  ORDER BY (PND_YEAR), int(PND_MONTH)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.shown, c.expected);
    }
    // Sections 2 and 3 are stored in MT65 and MT69.
    run(QStringLiteral("INSERT INTO PND53 (ID, PND_MONTH, PND_YEAR, PRINT_DATE, MT3, MT65, MT69) VALUES "
                       "('1', ?, ?, ?, '0', '0', '1')"),
        {QString::number(thisMonth()), thisYear(), thisMonthDate()});
    // The row was inserted behind the window already open, so the window is asked for again before
    // its boxes are read.
    forget();
    frmPND53& shown = pnd53();
    // MT69 holds '1' and MT65 '0', so a form that swapped the two columns would fail both checks.
    EXPECT_TRUE(shown.radioField(frmPND53::BoxSection3).Value());
    EXPECT_FALSE(shown.radioField(frmPND53::BoxSection2).Value());
}

TEST_P(Pnd53Return, ListsTheJuristicCertificatesWithTheirCondition)
{
    struct Case {
        const char* number;
        // Added to the certificate's own columns. Cases 3 and 7 hold nullptr instead of a text,
        // and it has to count like "0".
        std::map<QString, const char*> columns;
        const char* condition;  // column 12; nullptr: not listed
    } cases[] = {
        {"1", {{QStringLiteral("PASETYPE3"), "1"}}, "1"},
        {"2", {{QStringLiteral("PASETYPE3"), "0"}, {QStringLiteral("PASETYPE1"), "1"}}, "2"},
        {"3", {{QStringLiteral("PASETYPE3"), nullptr}, {QStringLiteral("PASETYPE2"), "1"}}, "2"},
        {"4", {{QStringLiteral("PASETYPE3"), "0"}, {QStringLiteral("PASETYPE4"), "1"}}, "2"},
        {"5", {{QStringLiteral("PASETYPE3"), "0"}}, "2"},
        // Flagged for PND3 only, and for neither.
        {"6", {{QStringLiteral("P53"), "0"}, {QStringLiteral("P3"), "1"}}, nullptr},
        {"7", {{QStringLiteral("P53"), nullptr}, {QStringLiteral("P3"), "0"}}, nullptr},
    };
    // One text per grid row, the columns joined by a bar. Case 2 has two income lines and gives
    // "1/2|2" and then "|2": the continuation row has no number but repeats the condition.
    QStringList expected;
    for (const Case& c : cases) {
        Certificate cert{QStringLiteral("1"), QString::fromLatin1(c.number), QStringLiteral("บริษัท %1").arg(c.number),
                         {{"TYPE1", "100", "3"}, {"TYPE5_3", "50", "1.5"}}, c.columns};
        storeJuristic(cert);
        if (c.condition)
            expected << QStringLiteral("1/%1|%2").arg(QString::fromLatin1(c.number), QString::fromLatin1(c.condition))
                     << QStringLiteral("|%1").arg(QString::fromLatin1(c.condition));
    }
    frmPND53& w = pnd53();
    addReturn(w);
    // The whole list is compared, so a row for certificate 6 or 7 fails here as surely as a wrong
    // condition or order.
    EXPECT_EQ(gridColumns(w, {certgrid::ColNumber, certgrid::ColCondition}), expected);
}

TEST_P(Pnd53Return, APeriodPickReloadsOnlyWhileTheReturnIsOpenForChange)
{
    storeThree();
    struct Case {
        const char* name;
        // Takes the window from a return just saved to the state under test. The mode is asserted
        // afterwards, so a case that misses its state stops there instead of passing for the wrong
        // reason.
        std::function<void(frmPND53&)> reach;
        RecordMode mode;
        bool pickReloads;
    } cases[] = {
        {"browsing", [](frmPND53&) {}, RecordMode::Browse, false},
        {"adding",
         [](frmPND53& w) {
             certtest::click(w, QStringLiteral("Add"));
             w.LoadCompanyAsWithholder();
         },
         RecordMode::Adding, true},
        {"editing", [](frmPND53& w) { certtest::click(w, QStringLiteral("Edit")); }, RecordMode::Editing, true},
        {"typing search criteria", [](frmPND53& w) { certtest::click(w, QStringLiteral("Search")); },
         RecordMode::SearchCriteria, false},
        {"a return found",
         [](frmPND53& w) {
             // The first click opens the search criteria, the second runs the search. No criteria
             // are typed, so the saved return has to be the one row in PND53.
             certtest::click(w, QStringLiteral("Search"));
             certtest::click(w, QStringLiteral("Search"));
         },
         RecordMode::SearchResults, true},
        {"after a cancelled edit",
         [](frmPND53& w) {
             certtest::click(w, QStringLiteral("Edit"));
             certtest::click(w, QStringLiteral("Cancel"));
         },
         RecordMode::Browse, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forget();
        // Clears what the case before saved; otherwise the search without criteria could land on
        // an older return.
        run(QStringLiteral("DELETE FROM PND53"));
        run(QStringLiteral("DELETE FROM PND_DETAIL"));
        frmPND53& w = pnd53();
        saveNew(w, {"1/2"});
        c.reach(w);
        ASSERT_EQ(w.PrimaryCLS->mode(), c.mode);
        const QStringList before = gridRows(w);
        ASSERT_EQ(before.size(), 4);
        // The list counts months from 0, so this month's number is the index of the next month: in
        // March, index 3 is April. The remainder turns December's 12 into 0, January.
        w.CboField(0).setListIndex(thisMonth() % 12);
        // A grid with no certificate still has one row, hence 1 and not 0 after a reload.
        EXPECT_EQ(gridRows(w).size(), c.pickReloads ? 1 : 4) << "no certificate in the next month";
        if (!c.pickReloads) {
            EXPECT_EQ(gridRows(w), before);
        }
        // Search criteria and a found return are left by Cancel too, not just an add or an edit,
        // so the next case starts from browsing.
        if (w.PrimaryCLS->mode() != RecordMode::Browse)
            certtest::click(w, QStringLiteral("Cancel"));
    }
}

TEST_P(Pnd53Return, AFoundReturnTakesTicksAfterAMonthPick)
{
    storeThree();
    frmPND53& w = pnd53();
    const QString id = saveNew(w, {"1/2"});
    EXPECT_FALSE(w.MSHFlexGrid1.Enabled()) << "browsing";
    certtest::click(w, QStringLiteral("Search"));
    EXPECT_FALSE(w.MSHFlexGrid1.Enabled()) << "typing the criteria";
    certtest::click(w, QStringLiteral("Search"));
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::SearchResults);
    EXPECT_TRUE(w.MSHFlexGrid1.Enabled()) << "the found return is open for change";
    EXPECT_TRUE(w.SelectAll.Enabled());
    // Away to the next month, which has no certificates, and back to this one, so the grid is
    // reloaded twice before a tick is tried.
    w.CboField(0).setListIndex(thisMonth() % 12);
    w.CboField(0).setListIndex(thisMonth() - 1);
    EXPECT_TRUE(w.MSHFlexGrid1.Enabled());
    // The tick of 1/2 has to be there again after the round trip; were it lost, the save below
    // would drop the certificate's link.
    ASSERT_EQ(w.CountTickedRows(), 1);
    tick(w, QStringLiteral("1/3"));
    EXPECT_EQ(w.CountTickedRows(), 2);
    // 2,000 of 1/2 plus 300 of 1/3; the tax below is 60 plus 9.
    EXPECT_EQ(w.txtFieldData(frmPND53::BoxIncomeTotal).Text(), QStringLiteral("2,300.00"));
    EXPECT_EQ(w.txtFieldData(frmPND53::BoxTaxTotal).Text(), QStringLiteral("69.00"));
    // Answers the question that follows a successful save. It is set before the click, because the
    // question comes up while the click is being handled.
    msgs.answer(vb::vbNo);
    certtest::click(w, QStringLiteral("Save"));
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    EXPECT_EQ(links(id, QStringLiteral("PND53")), (std::vector<qint32>{second, third}));
    EXPECT_FALSE(w.MSHFlexGrid1.Enabled());
}

TEST_P(Pnd53Return, SaveAndDeleteTouchOnlyTheLinksOfThisReturn)
{
    storeThree();
    frmPND53& w = pnd53();
    const QString id = saveNew(w, {"1/1", "1/3"});
    EXPECT_EQ(links(id, QStringLiteral("PND53")), (std::vector<qint32>{first, third}));
    // Without a type, links() looks up those of PND3.
    EXPECT_TRUE(links(id).empty()) << "no PND3 link";
    // A PND3 return of the same number with its links, and another PND53
    // return linking a certificate of this one.
    run(QStringLiteral("INSERT INTO PND3 (ID, PND_MONTH, PND_YEAR, PRINT_DATE) VALUES (?, ?, ?, ?)"),
        {id, QString::number(thisMonth()), thisYear(), thisMonthDate()});
    // Both returns now have the same PND_ID, so PND_TYPE alone tells their links apart. A delete
    // by id only would take these as well.
    run(QStringLiteral("INSERT INTO PND_DETAIL (PND_TYPE, PND_ID, BIHARKNATIJAI_ID) VALUES ('PND3', ?, ?)"),
        {id.toInt(), first});
    run(QStringLiteral("INSERT INTO PND_DETAIL (PND_TYPE, PND_ID, BIHARKNATIJAI_ID) VALUES ('PND3', ?, ?)"),
        {id.toInt(), second});
    // Return 99 links 1/3, which is unticked below. Removing links by certificate rather than by
    // return would lose this one.
    run(QStringLiteral("INSERT INTO PND_DETAIL (PND_TYPE, PND_ID, BIHARKNATIJAI_ID) VALUES ('PND53', 99, ?)"),
        {third});
    // Edit: 1/1 kept, 1/3 unticked, 1/2 newly ticked.
    certtest::click(w, QStringLiteral("Edit"));
    // Four rows: 1/1 ticked, its continuation row without a mark, 1/2 unticked, 1/3 ticked.
    EXPECT_EQ(gridColumns(w, {certgrid::ColMark}),
              QStringList({QStringLiteral("X"), QString(), QStringLiteral("q"), QStringLiteral("X")}));
    // Ticking a ticked row takes its tick away, so the same call serves for both changes.
    tick(w, QStringLiteral("1/3"));
    tick(w, QStringLiteral("1/2"));
    msgs.answer(vb::vbNo);
    certtest::click(w, QStringLiteral("Save"));
    // The edit has to keep the number; a new one would leave the old links behind under the former
    // id.
    EXPECT_EQ(w.txtFieldData(frmPND53::BoxId).Text(), id);
    EXPECT_EQ(links(id, QStringLiteral("PND53")), (std::vector<qint32>{first, second}));
    EXPECT_EQ(links(id), (std::vector<qint32>{first, second})) << "the PND3 return's links stay";
    EXPECT_EQ(links(QStringLiteral("99"), QStringLiteral("PND53")), std::vector<qint32>{third});
    // 1,000 and 500 of 1/1 plus 2,000 of 1/2; the tax is 30 + 15 + 60.
    EXPECT_EQ(w.txtFieldData(frmPND53::BoxIncomeTotal).Text(), QStringLiteral("3,500.00"));
    EXPECT_EQ(w.txtFieldData(frmPND53::BoxTaxTotal).Text(), QStringLiteral("105.00"));
    // Delete removes this return and its PND53 links only.
    msgs.answer(vb::vbYes);
    certtest::click(w, QStringLiteral("Delete"));
    // Return 99 exists as a link without a header, so no row is left in PND53.
    EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND53")), 0);
    EXPECT_TRUE(links(id, QStringLiteral("PND53")).empty());
    EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND3")), 1);
    EXPECT_EQ(links(id), (std::vector<qint32>{first, second}));
    EXPECT_EQ(links(QStringLiteral("99"), QStringLiteral("PND53")), std::vector<qint32>{third});
}

TEST_P(Pnd53Return, ARefusedWriteKeepsNeitherHeaderNorLinks)
{
    storeThree();
    struct Case {
        const char* name;
        const char* table;
    } cases[] = {
        {"the links refused", "PND_DETAIL"},
        {"the header refused", "PND53"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forget();
        // Makes inserts into one table fail while the other still accepts them, so a save that is
        // not undone as a whole leaves rows in one of the two.
        refuse(QStringLiteral("INSERT"), QString::fromLatin1(c.table), QStringLiteral("refused here"));
        frmPND53& w = pnd53();
        addReturn(w);
        tick(w, QStringLiteral("1/1"));
        tick(w, QStringLiteral("1/2"));
        certtest::click(w, QStringLiteral("Save"));
        // No answer is set for this save: the refusal is the one message expected, and the
        // question after a successful save must not appear.
        ASSERT_EQ(msgs.shown().size(), 1u);
        EXPECT_TRUE(msgs.last().prompt.contains(QStringLiteral("refused here"))) << msgs.last().prompt.toStdString();
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
        // The form stays as it was filled in, which is what lets the second save below go through
        // without ticking again.
        EXPECT_EQ(w.CountTickedRows(), 2);
        EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND53")), 0);
        EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND_DETAIL")), 0);
        allow(QStringLiteral("INSERT"), QString::fromLatin1(c.table));
        msgs.clear();
        msgs.answer(vb::vbNo);
        certtest::click(w, QStringLiteral("Save"));
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
        EXPECT_EQ(links(w.txtFieldData(frmPND53::BoxId).Text(), QStringLiteral("PND53")),
                  (std::vector<qint32>{first, second}));
        // The next case expects both tables empty after its refusal, so this case's rows have to
        // go.
        run(QStringLiteral("DELETE FROM PND53"));
        run(QStringLiteral("DELETE FROM PND_DETAIL"));
    }
}

TEST_P(Pnd53Return, ACertificateOnASavedReturnIsHeld)
{
    storeThree();
    frmPND53& w = pnd53();
    const QString id = saveNew(w, {"1/2"});
    const std::vector<certholders::Holder> holders = certholders::Holders(QStringLiteral("1"), QStringLiteral("2"));
    ASSERT_EQ(holders.size(), 1u);
    EXPECT_EQ(holders[0].describe(),
              QStringLiteral("ภ.ง.ด.53 เดือน%1 ปี %2 เลขที่ %3")
                  .arg(GetThaiMonthName(QStringLiteral("%1").arg(thisMonth(), 2, 10, QLatin1Char('0'))), thisYear(), id));
    // 1/1 is stored too but was not ticked, and being listed does not make a certificate held.
    EXPECT_TRUE(certholders::Holders(QStringLiteral("1"), QStringLiteral("1")).empty());
}

// Runs the tests above once for each engine, under the names engineCaseName gives them.
INSTANTIATE_TEST_SUITE_P(Engines, Pnd53Return, bothEngines(), engineCaseName);
