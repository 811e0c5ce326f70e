// What the six master-data windows share: the key of a new record, the
// save of a new record whose key was stored meanwhile, edited records
// keeping their keys, and the keys of the keyboard.
#include "MasterDataTestSupport.h"

#include "masterdata/windows/frmCustomer.h"
#include "masterdata/windows/frmEmployee.h"
#include "masterdata/windows/frmPuTukHark.h"
#include "masterdata/windows/frmPuTukHark54.h"
#include "masterdata/windows/frmSupplier.h"
#include "masterdata/windows/frmdoTran.h"

#include <QApplication>

using namespace mastertest;

namespace {

// Puts six windows through the same three tests, driven by one table that holds what differs
// between them. Each entry carries a function that makes and loads its window and returns it as a
// DataEntryForm, so the tests never need the concrete class. A test fills the entry's table
// through rows, opens the window, works it by button names and box numbers, and reads the stored
// keys back with keys. Each round begins with reset, which keeps the windows independent of one
// another.
template <class W>
DataEntryForm& loaded()
{
    W& w = forms::New<W>();
    forms::Load(w);
    return w;
}

struct Window {
    const char* name;
    QString table;
    QString keyColumn;
    // Points at an instance of loaded for the entry's window class. The window it returns is
    // loaded but not shown, so a test that needs focus or key presses must show it first.
    DataEntryForm& (*open)();
    // A stored row with this key (the remaining columns of the table).
    QString rest;
    // What makes a new record pass the window's checks.
    Typed valid;
    bool asks;          // a taken key brings the question
    bool keyTyped;      // the key box is open while adding
    // The box number that has the focus after Add: 0 where the key can be typed, otherwise the
    // first box the user is to fill, which is 1 for employees and both kinds of payee and 2 for
    // agents.
    int focusAfterAdd;
};

// The question about a taken key and the open key box are separate traits: the agents' window asks
// although its key box is closed. No entry's valid texts include box 0, so typing them never
// changes the key.
const Window kWindows[] = {
    {"customers", QStringLiteral("CUSTOMER"), QStringLiteral("CUSTOMER_NO"), loaded<frmCustomer>,
     QStringLiteral("'ก', 'x', '', '', '', '', ''"), {{1, QStringLiteral("ร้าน ง")}, {2, QStringLiteral("ลำปาง")}},
     true, true, 0},
    {"suppliers", QStringLiteral("SUPPLIER"), QStringLiteral("SUPPLIER_NO"), loaded<frmSupplier>,
     QStringLiteral("'ก', 'x', '', '', '', '', '', ''"), {{1, QStringLiteral("ร้าน ง")}, {2, QStringLiteral("ลำปาง")}},
     true, true, 0},
    {"employees", QStringLiteral("EMPLOYEE"), QStringLiteral("EMPLOYEE_NO"), loaded<frmEmployee>,
     QStringLiteral("'ก', 'x', '3100500123456', '', 'a', 0, '', '0', 0"),
     {{1, QStringLiteral("นาย ง")}, {2, QStringLiteral("x")}, {3, QStringLiteral("3100500123456")},
      {5, QStringLiteral("พนักงาน")}},
     false, false, 1},
    {"domestic payees", QStringLiteral("PUTUKHARK"), QStringLiteral("PUTUKHARK_CODE"), loaded<frmPuTukHark>,
     QStringLiteral("'ก', '0105547012', '', 'x', '0'"),
     {{1, QStringLiteral("นาย ง")}, {2, QStringLiteral("0105547013")}, {4, QStringLiteral("x")}}, false, false, 1},
    {"foreign payees", QStringLiteral("PUTUKHARK_54"), QStringLiteral("PUTUKHARK54_CODE"), loaded<frmPuTukHark54>,
     QStringLiteral("'ก', '', '', '', ''"), {{1, QStringLiteral("Nordic AB")}}, false, false, 1},
    {"agents", QStringLiteral("DOTRAN"), QStringLiteral("DOTRAN_CODE"), loaded<frmdoTran>,
     QStringLiteral("'0105536001234', 'ก', '', '', '', '', '', '', '', '', '', '', '', '', ''"),
     {{1, QStringLiteral("0105536001235")}, {2, QStringLiteral("ตรงเวลา")}}, true, false, 2},
};

struct MasterDataPattern : EngineMasterDataFixture {
    // Puts each key in front of the entry's remaining values: key 0001 with the rest 'ก', 'x'
    // gives '0001', 'ก', 'x', a complete value list for reset.
    QStringList rows(const Window& win, const QStringList& keys)
    {
        QStringList out;
        for (const QString& key : keys)
            out << QStringLiteral("'%1', %2").arg(key, win.rest);
        return out;
    }
    QStringList keys(const Window& win) { return stored(win.table, win.keyColumn); }
};

}  // namespace

TEST_P(MasterDataPattern, ANewRecordIsOfferedTheNextNumber)
{
    for (const Window& win : kWindows) {
        SCOPED_TRACE(win.name);
        reset(win.table);
        DataEntryForm& empty = win.open();
        // With no record to show, only Add and Exit can be used.
        EXPECT_EQ(enabledButtons(empty), QStringLiteral("1 8"));
        click(empty, QStringLiteral("Add"));
        EXPECT_EQ(empty.txtFieldData(0).Text(), QStringLiteral("0001"));

        // The gap between 0002 and 0010 tells two rules apart: the offer must be one more than the
        // highest key, 0011, and not the first unused number, 0003.
        reset(win.table, rows(win, {QStringLiteral("0001"), QStringLiteral("0002"), QStringLiteral("0010")}));
        DataEntryForm& w = win.open();
        show(w);
        click(w, QStringLiteral("Add"));
        EXPECT_EQ(w.txtFieldData(0).Text(), QStringLiteral("0011"));
        EXPECT_EQ(w.txtFieldData(0).Enabled(), win.keyTyped);
        // Focus changes are delivered through the event loop, so pending events are handled before
        // the focus is checked.
        QApplication::processEvents();
        EXPECT_TRUE(w.txtFieldData(win.focusAfterAdd).HasFocus());
        // The first box to type into is selected whole: typing replaces it.
        forms::TextBox& first = w.txtFieldData(win.focusAfterAdd);
        EXPECT_EQ(first.SelLength(), first.Text().size());
    }
}

TEST_P(MasterDataPattern, AKeyStoredMeanwhileIsReplacedByTheNextFreeOne)
{
    // Another installation stores the proposed key between Add and Save.
    for (const Window& win : kWindows) {
        SCOPED_TRACE(win.name);
        reset(win.table, rows(win, {QStringLiteral("0001")}));
        DataEntryForm& w = win.open();
        click(w, QStringLiteral("Add"));
        // The case depends on 0002 being the proposed key, since that is the row inserted behind
        // the window's back next. If it is not, the assertion ends the whole test.
        ASSERT_EQ(w.txtFieldData(0).Text(), QStringLiteral("0002"));
        gConnection->Execute(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(win.table, rows(win, {QStringLiteral("0002")}).first()));
        type(w, win.valid);
        // The answer is queued before Save because the question comes up during the click. It is
        // queued only for windows that ask; the others must move to the next key silently.
        if (win.asks)
            msgs.answer(vb::vbYes);
        click(w, QStringLiteral("Save"));
        EXPECT_EQ(msgs.shown().size(), win.asks ? 1u : 0u);
        // The row stored meanwhile keeps 0002 and the user's record goes in as 0003, so neither
        // replaces the other.
        EXPECT_EQ(keys(win), (QStringList{QStringLiteral("0001"), QStringLiteral("0002"), QStringLiteral("0003")}));
        EXPECT_EQ(w.txtFieldData(0).Text(), QStringLiteral("0003"));
    }
}

TEST_P(MasterDataPattern, AStoredRecordKeepsItsKey)
{
    // Edited with the button or its key, saved from the results of a
    // search, or saved after a first save was refused.
    for (const Window& win : kWindows) {
        for (const char* how : {"Edit", "F3", "search", "refused first"}) {
            SCOPED_TRACE(std::string(win.name) + ", " + how);
            reset(win.table, rows(win, {QStringLiteral("0001"), QStringLiteral("0002")}));
            DataEntryForm& w = win.open();
            show(w);
            const QString how_ = QString::fromLatin1(how);
            if (how_ == QLatin1String("F3")) {
                press(w, Qt::Key_F3);
            } else if (how_ == QLatin1String("search")) {
                // The first click starts the search and the second runs it, with the key 0001
                // typed in between.
                click(w, QStringLiteral("Search"));
                type(w, {{0, QStringLiteral("0001")}});
                click(w, QStringLiteral("Search"));
            } else {
                click(w, QStringLiteral("Edit"));
            }
            // All four ways must arrive at record 0001, with its key box closed, before anything
            // is changed.
            ASSERT_EQ(w.txtFieldData(0).Text(), QStringLiteral("0001"));
            EXPECT_FALSE(w.txtFieldData(0).Enabled());
            type(w, win.valid);
            if (how_ == QLatin1String("refused first")) {
                // The first of the valid texts is one the window requires, so emptying its box is
                // enough to have the save refused.
                const int box = win.valid.front().first;
                w.txtFieldData(box).setText(QString());
                QString shown;
                expectMessage(shown);
                click(w, QStringLiteral("Save"));
                EXPECT_FALSE(shown.isEmpty());
                type(w, win.valid);
            }
            click(w, QStringLiteral("Save"));
            // The key 0001 is already stored, but by this very record, so even the windows that
            // ask about a taken key must stay silent.
            EXPECT_TRUE(msgs.shown().empty());
            EXPECT_EQ(keys(win), (QStringList{QStringLiteral("0001"), QStringLiteral("0002")}));
            // Five characters cover the buttons 1, 2 and 3. What follows them is left out of the
            // comparison.
            EXPECT_EQ(enabledButtons(w).left(5), QStringLiteral("1 2 3"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, MasterDataPattern, bothEngines(), engineCaseName);
