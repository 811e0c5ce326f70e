// The customer window: the pattern every master-data window follows.
#include "MasterDataTestSupport.h"

#include "core/messages/modTrace.h"
#include "masterdata/windows/frmCustomer.h"
#include "platform/ado/Connection.h"
#include "platform/forms/QtBridge.h"
#include "ServerOutage.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

#include <algorithm>

using namespace mastertest;

namespace {

// Goes to reset, stored and refuseWrites alike, so seeding and checking stay on one table.
const QString kCustomerTable = QStringLiteral("CUSTOMER");
// stored() gives one string per row with the columns in this order, joined by bars. A customer
// without a tax id therefore ends in a bare bar, as in "0011|ร้าน ง|ลำปาง|".
const QString kCustomerColumns = QStringLiteral("CUSTOMER_NO, NAME, ADDRESS, CUST_TAXID");
// The codes leave a gap on purpose: the next code after 0010 is 0011, while counting rows would
// give 0004 and filling the gap 0003. Only the first customer has a tax id. Several tests rely on
// there being three rows and on a new one landing at index 3.
const QStringList kThreeCustomers = {
    QStringLiteral("'0001', 'บริษัท ก', 'กรุงเทพฯ', '', '', '0105551234567', 'สาขาสำนักงานใหญ่', ''"),
    QStringLiteral("'0002', 'บริษัท ข', 'นนทบุรี', '', '', '', '', ''"),
    QStringLiteral("'0010', 'บริษัท ค', 'ชลบุรี', '', '', '', '', ''"),
};
const QString kDuplicateQuestion = QStringLiteral("รหัสนี้มีอยู่แล้วในระบบ คุณต้องการให้ระบบสร้างรหัสอัตโนมัติให้หรือไม่");

// On both engines: the database file, or a database on the test server.
struct Customer : EngineMasterDataFixture {
    // The rows go in before the window is made, because a window reads its records as it opens.
    // With the default rows it comes back in add mode with 0011 proposed.
    frmCustomer& adding(const QStringList& rows = kThreeCustomers)
    {
        reset(kCustomerTable, rows);
        frmCustomer& w = window<frmCustomer>();
        click(w, QStringLiteral("Add"));
        return w;
    }
};

// A message told in Thai alone: the server's English words and the error's
// number stay out of it.
bool thaiOnly(const QString& text)
{
    // One Latin letter, digit or round bracket is enough to fail, so a Thai sentence ending in
    // "(5)" would not pass. Thai letters, spaces and other punctuation do.
    static const QRegularExpression technical(QStringLiteral("[A-Za-z0-9()]"));
    return !text.contains(technical);
}

// The trace's lines while the test runs.
struct TraceLines {
    // The listener holds this object's address, so the object must stay where it was made for as
    // long as it listens.
    TraceLines() { SetTraceListener([this](qint16, const QString& line) { lines << line; }); }
    // Clears the listener before lines is destroyed, so no later trace call writes into a dead
    // list. It sets an empty listener and does not restore an earlier one, so use one of these at
    // a time.
    ~TraceLines() { SetTraceListener({}); }
    bool has(const QString& words) const
    {
        // A part of one line is enough; words split over two trace lines are not found.
        return std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(words); });
    }
    QStringList lines;
};

}  // namespace

TEST_P(Customer, AnEmptyTableOffersAddAndExitAndProposesTheFirstCode)
{
    reset(kCustomerTable);
    frmCustomer& w = window<frmCustomer>();
    // The string lists the numbers of the buttons that are enabled, parted by blanks.
    EXPECT_EQ(enabledButtons(w), QStringLiteral("1 8"));
    // One sign for each of the eight boxes, in index order: minus for locked, plus for open.
    EXPECT_EQ(enabledBoxes(w), QStringLiteral("--------"));
    EXPECT_EQ(w.txtRecords.Text(), QStringLiteral("0/0"));
    EXPECT_EQ(w.Caption(), QStringLiteral("frmCustomer: ข้อมูลลูกค้า"));
    click(w, QStringLiteral("Add"));
    EXPECT_EQ(w.txtFieldData(0).Text(), QStringLiteral("0001"));
    // The proposed code can be typed over.
    EXPECT_EQ(enabledBoxes(w), QStringLiteral("++++++++"));
    // All four characters of 0001 are selected, so the first key typed replaces the proposal.
    EXPECT_EQ(w.txtFieldData(0).SelLength(), 4);
}

TEST_P(Customer, TheProposedCodeFollowsTheLargestStoredNumber)
{
    frmCustomer& w = adding();
    // The largest code 0010 plus one, padded back to four digits.
    EXPECT_EQ(w.txtFieldData(0).Text(), QStringLiteral("0011"));
}

TEST_P(Customer, ChecksBeforeTheSave)
{
    // A customer that saves as it stands. Each case below names only the boxes it changes, so the
    // message it gets comes from that change alone.
    const Typed valid = {{0, QStringLiteral("0020")}, {1, QStringLiteral("ร้าน ง")}, {2, QStringLiteral("ลำปาง")}};
    // The third item is the expected message, and nullptr means the save goes through. Both 11006
    // cases have thirteen characters, so their length is right and only the content is wrong. With
    // name and address both empty 11011 comes, not the 11081 of a missing name, which fixes the
    // order of the checks.
    checkSaves<frmCustomer>(
        kCustomerTable, kThreeCustomers, valid,
        {
            {"a tax id of five digits", {{5, QStringLiteral("12345")}}, "11027"},
            {"a tax id with letters", {{5, QStringLiteral("01055A1234567")}}, "11006"},
            {"a tax id with a blank inside", {{5, QStringLiteral("0105 51234567")}}, "11006"},
            {"no tax id", {{5, QString()}}, nullptr},
            {"no address and no name: the address first", {{1, QString()}, {2, QString()}}, "11011"},
            {"no name", {{1, QString()}}, "11081"},
            {"no code", {{0, QString()}}, "11081"},
            {"a tax id of thirteen digits", {{5, QStringLiteral("0105551234568")}}, nullptr},
        });
    // The last case's record.
    EXPECT_EQ(stored(kCustomerTable, kCustomerColumns).at(3), QStringLiteral("0020|ร้าน ง|ลำปาง|0105551234568"));
}

TEST_P(Customer, ATakenCodeBringsTheQuestion)
{
    struct Case {
        const char* what;
        vb::MsgBoxResult answer;
        // The code box after the answer: No leaves the typed 0002, Yes puts 0011 in its place.
        const char* codeAfter;
        int rows;
    };
    const Case cases[] = {
        {"No: still adding with the typed code", vb::vbNo, "0002", 3},
        {"Yes: the next free code, saved", vb::vbYes, "0011", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Seeds the table anew for each case, so the row counts 3 and 4 both start from three
        // customers.
        frmCustomer& w = adding();
        type(w, {{0, QStringLiteral("0002")}, {1, QStringLiteral("ร้าน ง")}, {2, QStringLiteral("ลำปาง")}});
        // The answer is set before the click, because the question comes up while Save is still
        // running.
        msgs.answer(c.answer);
        click(w, QStringLiteral("Save"));
        ASSERT_EQ(msgs.shown().size(), 1u);
        EXPECT_EQ(msgs.last().prompt, kDuplicateQuestion);
        EXPECT_EQ(msgs.last().title, QStringLiteral("ผลการทำงาน"));
        EXPECT_EQ(msgs.last().style, vb::vbInformation + vb::vbYesNo + vb::vbDefaultButton1);
        EXPECT_EQ(w.txtFieldData(0).Text(), QString::fromLatin1(c.codeAfter));
        EXPECT_EQ(stored(kCustomerTable, kCustomerColumns).size(), c.rows);
        // After No the window is still adding and can save again; after Yes the record is stored
        // and add mode is over.
        EXPECT_EQ(w.PrimaryCLS->IsAddRec(), c.answer == vb::vbNo);
    }
    // Reads the rows left by the last case, so the Yes case has to stay last.
    EXPECT_TRUE(stored(kCustomerTable, kCustomerColumns).contains(QStringLiteral("0011|ร้าน ง|ลำปาง|")));
}

TEST_P(Customer, AnEditedCustomerKeepsItsCodeWithoutTheQuestion)
{
    // Whether the edit began with the button or its key, and also when a
    // first save was refused.
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "F3" : "Edit");
        reset(kCustomerTable, kThreeCustomers);
        frmCustomer& w = shownWindow<frmCustomer>();
        if (byKey)
            press(w, Qt::Key_F3);
        else
            click(w, QStringLiteral("Edit"));
        // Only box 0, the code, is locked during an edit.
        EXPECT_EQ(enabledBoxes(w), QStringLiteral("-+++++++"));
        type(w, {{5, QStringLiteral("123")}});
        QString shown;
        // Must come before the click, since the refusal is raised inside Save and written to
        // shown.
        expectMessage(shown);
        click(w, QStringLiteral("Save"));
        EXPECT_EQ(shown, QStringLiteral("11027"));
        // Emptying box 5 clears the stored tax id 0105551234567 as well, which is why the expected
        // row ends in a bare bar.
        type(w, {{1, QStringLiteral("บริษัท ก (ใหม่)")}, {5, QString()}});
        click(w, QStringLiteral("Save"));
        // The refusal read through shown is not counted in msgs, so an empty list means the
        // question about a taken code never came, although 0001 is in the table.
        EXPECT_TRUE(msgs.shown().empty());
        EXPECT_EQ(stored(kCustomerTable, kCustomerColumns).first(), QStringLiteral("0001|บริษัท ก (ใหม่)|กรุงเทพฯ|"));
        EXPECT_EQ(stored(kCustomerTable, kCustomerColumns).size(), 3);
    }
}

TEST_P(Customer, SavingASearchResultKeepsItsCode)
{
    reset(kCustomerTable, kThreeCustomers);
    frmCustomer& w = window<frmCustomer>();
    // The first click opens the boxes for what to look for, the second runs the search. Only the
    // name of 0002 contains ข, so the result is that one customer.
    click(w, QStringLiteral("Search"));
    type(w, {{1, QStringLiteral("ข")}});
    click(w, QStringLiteral("Search"));
    ASSERT_EQ(w.txtFieldData(0).Text(), QStringLiteral("0002"));
    // Typed straight into the search result, with no click on Edit before the save.
    type(w, {{3, QStringLiteral("02-111-2222")}});
    click(w, QStringLiteral("Save"));
    EXPECT_TRUE(msgs.shown().empty());
    // All three rows are compared, so a number written to the wrong customer, or a fourth row,
    // would show.
    EXPECT_EQ(stored(kCustomerTable, QStringLiteral("CUSTOMER_NO, TELNO")),
              (QStringList{QStringLiteral("0001|"), QStringLiteral("0002|02-111-2222"), QStringLiteral("0010|")}));
}

TEST_P(Customer, DeleteAsksAndYesRemovesTheShownCustomerOnly)
{
    struct Case {
        const char* what;
        vb::MsgBoxResult answer;
        QStringList codesAfter;
        // Position and count. Once 0002 is gone from 2/3, the window stands on 0010, now second of
        // two: 2/2.
        const char* recordsAfter;
    };
    const Case cases[] = {
        {"No: kept", vb::vbNo, {QStringLiteral("0001"), QStringLiteral("0002"), QStringLiteral("0010")}, "2/3"},
        {"Yes: gone", vb::vbYes, {QStringLiteral("0001"), QStringLiteral("0010")}, "2/2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset(kCustomerTable, kThreeCustomers);
        frmCustomer& w = window<frmCustomer>();
        // Moves off the first customer, so that a delete which took the first row instead of the
        // shown one would be noticed.
        click(w, QStringLiteral("NextRecord"));
        ASSERT_EQ(w.txtFieldData(0).Text(), QStringLiteral("0002"));
        msgs.answer(c.answer);
        click(w, QStringLiteral("Delete"));
        ASSERT_EQ(msgs.shown().size(), 1u);
        EXPECT_EQ(msgs.last().prompt, QStringLiteral("Do you want to delete?"));
        EXPECT_EQ(stored(kCustomerTable, QStringLiteral("CUSTOMER_NO")), c.codesAfter);
        EXPECT_EQ(w.txtRecords.Text(), QString::fromLatin1(c.recordsAfter));
    }
}

TEST_P(Customer, FunctionKeysRunTheWindowsStepsAsAClickDoes)
{
    reset(kCustomerTable, kThreeCustomers);
    frmCustomer& w = shownWindow<frmCustomer>();
    press(w, Qt::Key_F2);
    EXPECT_EQ(w.txtFieldData(0).Text(), QStringLiteral("0011"));
    // The two-digit tax id makes the first F7 fail its check, before the code is looked at.
    type(w, {{1, QStringLiteral("ร้าน ง")}, {2, QStringLiteral("ลำปาง")}, {5, QStringLiteral("99")}});
    QString shown;
    expectMessage(shown);
    press(w, Qt::Key_F7);
    EXPECT_EQ(shown, QStringLiteral("11027"));
    // Repairs the tax id and types a taken code, so the second F7 gets as far as the question; Yes
    // then saves under 0011.
    type(w, {{0, QStringLiteral("0001")}, {5, QString()}});
    msgs.answer(vb::vbYes);
    press(w, Qt::Key_F7);
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.last().prompt, kDuplicateQuestion);
    EXPECT_TRUE(stored(kCustomerTable, kCustomerColumns).contains(QStringLiteral("0011|ร้าน ง|ลำปาง|")));
    // Print is hidden; its key does nothing.
    press(w, Qt::Key_F8);
    // The buttons of a window that is neither adding nor editing, unchanged by F8.
    EXPECT_EQ(enabledButtons(w), QStringLiteral("1 2 3 5 6 8 10 11 14 15"));
}

TEST_P(Customer, ApostrophesInCodesAndNamesAreText)
{
    // The doubled apostrophes are SQL's way of writing one, so the stored code is A'1 and the name
    // O'Brien.
    frmCustomer& w = adding({QStringLiteral("'A''1', 'O''Brien', 'x', '', '', '', '', ''")});
    type(w, {{0, QStringLiteral("A'1")}, {1, QStringLiteral("O'Neil & Sons")}, {2, QStringLiteral("ซอย 'ก'")}});
    msgs.answer(vb::vbNo);
    click(w, QStringLiteral("Save"));
    // The typed code was found stored, so the question came.
    ASSERT_EQ(msgs.shown().size(), 1u);
    // A free code this time, so the same name and address go into the INSERT with their
    // apostrophes.
    type(w, {{0, QStringLiteral("B'2")}});
    click(w, QStringLiteral("Save"));
    // Each apostrophe is stored once, neither doubled nor dropped, and the first customer is
    // untouched.
    EXPECT_EQ(stored(kCustomerTable, QStringLiteral("CUSTOMER_NO, NAME, ADDRESS")),
              (QStringList{QStringLiteral("A'1|O'Brien|x"), QStringLiteral("B'2|O'Neil & Sons|ซอย 'ก'")}));
}

TEST_P(Customer, ARefusedWriteIsToldAndTheWindowKeepsWhatWasTyped)
{
    frmCustomer& w = adding();
    // Set after adding(), whose own seeding has to write to this table.
    refuseWrites(kCustomerTable, QStringLiteral("the disk is full"));
    type(w, {{1, QStringLiteral("ร้าน ง")}, {2, QStringLiteral("ลำปาง")}});
    click(w, QStringLiteral("Save"));
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_TRUE(msgs.last().prompt.contains(QStringLiteral("the disk is full")));
    // The same buttons as before the save: the window is still adding, and the user can try again
    // or give up.
    EXPECT_EQ(enabledButtons(w), QStringLiteral("4 7"));
    EXPECT_EQ(w.txtFieldData(0).Text(), QStringLiteral("0011"));
    EXPECT_EQ(w.txtFieldData(1).Text(), QStringLiteral("ร้าน ง"));
    EXPECT_EQ(stored(kCustomerTable, kCustomerColumns).size(), 3);
}

TEST_P(Customer, EnterMovesOnFromTheAddressWithoutALineBreak)
{
    reset(kCustomerTable, kThreeCustomers);
    frmCustomer& w = shownWindow<frmCustomer>();
    click(w, QStringLiteral("Edit"));
    // The key press goes to whichever box has the focus, so the address gets it first and the
    // events are run to let it settle.
    w.txtFieldData(2).SetFocus();
    QApplication::processEvents();
    press(w, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(w.txtFieldData(2).Text(), QStringLiteral("กรุงเทพฯ"));
    EXPECT_TRUE(w.txtFieldData(3).HasFocus());
}

TEST_P(Customer, CtrlEnterBreaksTheAddressIntoLinesThatAreSaved)
{
    reset(kCustomerTable, kThreeCustomers);
    frmCustomer& w = shownWindow<frmCustomer>();
    click(w, QStringLiteral("Add"));
    type(w, {{1, QStringLiteral("ร้าน ง")}});
    forms::TextBox& address = w.txtFieldData(2);
    address.SetFocus();
    QApplication::processEvents();
    // These keys go to the Qt widget in focus, not to the box by name, so the focus must already
    // be on the address.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12 Sukhumvit Rd"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Bangkok 10110"));
    // Unlike plain Enter, Ctrl+Enter leaves the focus in the box, and the second line is typed
    // into the same address.
    EXPECT_TRUE(address.HasFocus());
    click(w, QStringLiteral("Save"));
    EXPECT_TRUE(msgs.shown().empty());
    // The break is a carriage return and a line feed, the same in the table as in the box.
    const QString twoLines = QStringLiteral("12 Sukhumvit Rd\r\nBangkok 10110");
    EXPECT_EQ(stored(kCustomerTable, QStringLiteral("CUSTOMER_NO, ADDRESS")).at(3), QStringLiteral("0011|") + twoLines);
    EXPECT_EQ(address.Text(), twoLines);
}

TEST_P(Customer, ClosingWhileAddingAsksAndNoKeepsTheTyping)
{
    frmCustomer& w = adding();
    show(w);
    type(w, {{1, QStringLiteral("ร้าน ง")}, {2, QStringLiteral("ลำปาง")}});
    msgs.answer(vb::vbNo);
    // Closes the top-level Qt window, the way its close button does, so the question before
    // closing is asked.
    forms::qtWidget(w)->window()->close();
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("ข้อมูลที่แก้ไขยังไม่ได้บันทึก ต้องการปิดหน้าต่างนี้โดยไม่บันทึกหรือไม่"));
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_TRUE(w.PrimaryCLS->IsAddRec());
    EXPECT_EQ(w.txtFieldData(1).Text(), QStringLiteral("ร้าน ง"));
    EXPECT_EQ(enabledButtons(w), QStringLiteral("4 7"));
    // Yes gives the typing up.
    msgs.answer(vb::vbYes);
    forms::qtWidget(w)->window()->close();
    EXPECT_FALSE(w.IsLoaded());
    // Collected only after IsLoaded has been read; w is not used from here on.
    forms::FormRegistry::instance().collect();
    EXPECT_EQ(stored(kCustomerTable, kCustomerColumns).size(), 3);
}

TEST_P(Customer, AWindowOpenedWhileTheServerIsAwaySaysSoAndNotThatTheTableIsEmpty)
{
    if (GetParam() != TestEngine::Postgres)
        GTEST_SKIP() << "a database file has no server to lose";
    reset(kCustomerTable, kThreeCustomers);
    // Listening starts before the outage, since the server's words arrive while the window opens.
    const TraceLines trace;
    ServerOutage outage(*db);
    // The rows are already in place. The outage spans only the opening of the window, where the
    // records are first read.
    outage.begin();
    frmCustomer& w = window<frmCustomer>();
    outage.end();
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_TRUE(msgs.last().prompt.startsWith(QStringLiteral("ติดต่อเครื่องแม่ข่ายฐานข้อมูลไม่ได้")))
        << msgs.last().prompt.toStdString();
    EXPECT_TRUE(thaiOnly(msgs.last().prompt)) << msgs.last().prompt.toStdString();
    // The server's own words are kept for the trace.
    EXPECT_TRUE(trace.has(QStringLiteral("not currently accepting connections"))) << trace.lines.join('\n').toStdString();
    // Nothing is left to show an empty table: the window is not kept.
    EXPECT_FALSE(w.IsLoaded());
    forms::FormRegistry::instance().collect();
    // Back again: the next window finds the records.
    msgs.clear();
    frmCustomer& again = window<frmCustomer>();
    EXPECT_TRUE(msgs.shown().empty());
    // The three rows were there all along, so 1/3 shows that the failed opening did not stop a
    // later one from connecting.
    EXPECT_EQ(again.txtRecords.Text(), QStringLiteral("1/3"));
}

TEST_P(Customer, ASaveThatLosesTheServerKeepsTheTypingAndTheNextSaveConnectsAgain)
{
    if (GetParam() != TestEngine::Postgres)
        GTEST_SKIP() << "a database file has no server to lose";
    // Seeds its three customers before the trigger exists, so only the window's own insert sets it
    // off.
    frmCustomer& w = adding();
    // The connection ends under the write, inside its transaction, as when
    // the server stops at that moment.
    db->run(QStringLiteral("CREATE FUNCTION cut_customer() RETURNS trigger LANGUAGE plpgsql AS "
                           "$$ BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); RETURN NEW; END $$;"
                           "CREATE TRIGGER cut_customer BEFORE INSERT ON customer "
                           "FOR EACH ROW EXECUTE FUNCTION cut_customer()"));
    type(w, {{1, QStringLiteral("ร้าน ง")}, {2, QStringLiteral("ลำปาง")}});
    {
        const TraceLines trace;
        // The insert fires the trigger, which ends the server process behind the window's own
        // connection before the row is written.
        click(w, QStringLiteral("Save"));
        EXPECT_TRUE(trace.has(QStringLiteral("terminating connection"))) << trace.lines.join('\n').toStdString();
    }
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_TRUE(msgs.last().prompt.startsWith(QStringLiteral("การเชื่อมต่อกับเครื่องแม่ข่ายฐานข้อมูลขาดไประหว่างบันทึก")))
        << msgs.last().prompt.toStdString();
    EXPECT_TRUE(thaiOnly(msgs.last().prompt)) << msgs.last().prompt.toStdString();
    EXPECT_EQ(enabledButtons(w), QStringLiteral("4 7"));
    EXPECT_EQ(w.txtFieldData(1).Text(), QStringLiteral("ร้าน ง"));
    // The cut transaction was never committed, so the server drops it and the three seeded rows
    // remain.
    EXPECT_EQ(stored(kCustomerTable, kCustomerColumns).size(), 3);

    // The server is back: the same save goes through on a new connection,
    // and so does one after the connection is cut between two saves.
    db->run(QStringLiteral("DROP TRIGGER cut_customer ON customer"));
    msgs.clear();
    // Nothing is typed again: this saves what the window kept from the failed attempt.
    click(w, QStringLiteral("Save"));
    EXPECT_TRUE(msgs.shown().empty());
    // Ends every other connection to this database and spares the one running the statement, so
    // the test can go on using db while the window has lost its own.
    db->run(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                           "WHERE datname = current_database() AND pid <> pg_backend_pid()"));
    click(w, QStringLiteral("Edit"));
    type(w, {{2, QStringLiteral("ลำพูน")}});
    click(w, QStringLiteral("Save"));
    EXPECT_TRUE(msgs.shown().empty());
    EXPECT_EQ(stored(kCustomerTable, kCustomerColumns).at(3), QStringLiteral("0011|ร้าน ง|ลำพูน|"));
}

// Runs each test once per engine; the two about losing the server skip themselves on the database
// file.
INSTANTIATE_TEST_SUITE_P(Engines, Customer, bothEngines(), engineCaseName);
