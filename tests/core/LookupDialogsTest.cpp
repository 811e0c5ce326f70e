// The lookup dialogs: a list over a query, narrowed by the search boxes,
// sorted by header clicks, and the row the user picks.

#include "CoreTestDatabase.h"
#include "DesktopKeys.h"

#include "core/lookup/clsListView.h"
#include "core/lookup/clsListViewVatBuy.h"
#include "core/lookup/frmListView.h"
#include "core/lookup/frmListViewVatBuy.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/ListItem.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/forms/WindowImage.h"
#include "platform/vb/MsgBox.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Plays a user at the lookup dialogs and checks what they hand back. Each test sets up a lookup
// object over a small customer table, queues a callback with dialogs.modal, then calls Initialize,
// which shows the form and runs the callback while it is up. The callback therefore has to be
// queued first, and isSelect, GetCode and the description getters are read once Initialize has
// returned. The database, the scripted dialogs and the recorded message boxes belong to the
// fixture, so each test starts with its own.
const QStringList kCustomers = {
    QStringLiteral("CREATE TABLE CUSTOMER (CUSTOMER_NO VARCHAR(10), NAME VARCHAR(150), TELNO VARCHAR(50))"),
    QStringLiteral("INSERT INTO CUSTOMER VALUES (' 0001 ', 'บริษัท ก จำกัด', ' 02-111')"),
    QStringLiteral("INSERT INTO CUSTOMER VALUES ('0002', 'O''Neil Trading', NULL)"),
    QStringLiteral("INSERT INTO CUSTOMER VALUES ('0003', 'ร้าน 50% ลดราคา', '02-333')"),
    QStringLiteral("INSERT INTO CUSTOMER VALUES ('0010', 'ร้าน 500 บาท', '02-444')"),
};

// Comma-separated entries of caption:width, so the second column gets the width 3000. There are
// five entries against the three columns of the default query; blanks at the start of a caption
// are kept.
const QString kHeader = QStringLiteral("  รหัสลูกค้า:800,ชื่อลูกค้า:3000,เบอร์โทร:1200,ที่อยู่:1,สาขา:1");

struct LookupDialogs : ::testing::Test {
    void SetUp() override { db = std::make_unique<CoreTestDatabase>(kCustomers); }
    void TearDown() override
    {
        // The forms are cleared while the database still exists, so that a form still loaded does
        // not outlive the database it reads from.
        forms::FormRegistry::instance().clear();
        db.reset();
    }

    // A template, because the same setters are called on clsListView and clsListViewVatBuy. The
    // ORDER BY of the default query fixes the row order the tests expect.
    template <class Lookup>
    void configure(Lookup& lookup, const QString& sql = QStringLiteral(
                                            "SELECT CUSTOMER_NO, NAME, TELNO FROM CUSTOMER ORDER BY CUSTOMER_NO"))
    {
        lookup.setTitle(QStringLiteral("ข้อมูลรายชื่อลูกค้า"));
        lookup.AssignCon(QStringLiteral("FILE NAME=") + db->folder() + QStringLiteral("/datalink.udl"));
        lookup.Header_Name = kHeader;
        // Every query given to configure in these tests selects both of these columns.
        lookup.setColumnID(QStringLiteral("CUSTOMER_NO"));
        lookup.setColumnName(QStringLiteral("NAME"));
        lookup.AssignSQL(sql);
    }

    std::unique_ptr<CoreTestDatabase> db;
    // Holds the queued callbacks by form name; pending() counts those not yet used and shown()
    // lists the dialogs that came up.
    forms::ScriptedDialogs dialogs;
    vb::ScriptedMsgBox msgs;
};

// The first column of the list's rows, in the order shown.
QStringList codes(LookupListForm& f)
{
    QStringList out;
    // List rows count from 1, so the last index is the count itself. The text is trimmed because
    // the first customer's code is stored as ' 0001 '.
    for (int i = 1; i <= f.ListView1.ListItemCount(); ++i)
        out << f.ListView1.ListItems(i).Text().trimmed();
    return out;
}

void activate(forms::Form& f)
{
    // ASSERT_TRUE returns from this helper only: if activation fails the test is marked failed,
    // but the caller goes on.
    ASSERT_TRUE(desktopkeys::MakeActive(forms::qtWidget(f)));
}

// Sends the key straight to the control's own widget, wherever the focus is; keyIn is the one that
// follows the focus.
void key(forms::Control& c, Qt::Key k)
{
    activate(c.Parent());
    QTest::keyClick(forms::qtWidget(c), k);
}

// A key pressed where the keyboard sends it, the focus put in `c` first as
// a click or Tab puts it.
void keyIn(forms::Control& c, Qt::Key k)
{
    activate(c.Parent());
    c.SetFocus();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // The focus may sit on a widget inside the control rather than on the control's own, so a
    // descendant is accepted, and the key goes to whichever one has the focus.
    ASSERT_TRUE(focus == forms::qtWidget(c) || forms::qtWidget(c)->isAncestorOf(focus));
    QTest::keyClick(focus, k);
}

}  // namespace

TEST_F(LookupDialogs, ShowsTheRowsAndGivesThePickedOne)
{
    clsListView lookup;
    configure(lookup);
    // The cast in the callback relies on the name given here: the form passed in is the one queued
    // as frmListView.
    dialogs.modal(QStringLiteral("frmListView"), [](forms::Form& form) {
        auto& f = static_cast<frmListView&>(form);
        EXPECT_EQ(f.Caption(), QStringLiteral("ข้อมูลรายชื่อลูกค้า"));
        EXPECT_EQ(f.lblTitle.Caption(), QStringLiteral("ข้อมูลรายชื่อลูกค้า"));
        // One column per query column; the header's further entries are ignored.
        ASSERT_EQ(f.ListView1.ColumnHeaderCount(), 3);
        EXPECT_EQ(f.ListView1.ColumnHeaders(1).Text(), QStringLiteral("  รหัสลูกค้า"));
        EXPECT_EQ(f.ListView1.ColumnHeaders(2).Width(), 3000);
        EXPECT_EQ(codes(f), (QStringList{"0001", "0002", "0003", "0010"}));
        // The key is KK followed by the row's position, not its customer code.
        EXPECT_EQ(f.ListView1.ListItems(2).Key(), QStringLiteral("KK2"));
        // SubItems(1) is the second column, so SubItems(2) is the telephone number. It is NULL for
        // customer 0002 and shows as empty text.
        EXPECT_EQ(f.ListView1.ListItems(2).SubItems(2), QString());
        // The code box has the focus; the first row is the current one.
        activate(f);
        EXPECT_EQ(QApplication::focusWidget(), forms::qtWidget(f.txtID));
        EXPECT_EQ(f.ListView1.SelectedItem(), &f.ListView1.ListItems(1));
        f.ListView1.ListItems(1).setSelected(true);
        f.ListView1.SetFocus();
        key(f.ListView1, Qt::Key_Return);
    });
    lookup.Initialize();
    EXPECT_TRUE(lookup.isSelect);
    // The stored code is ' 0001 ', and GetCode gives it without its blanks. GetDesc2 below keeps
    // the leading blank of ' 02-111', which GetTrimDescA removes.
    EXPECT_EQ(lookup.GetCode(), QStringLiteral("0001"));
    EXPECT_EQ(lookup.GetDescA(0), QStringLiteral("0001"));
    EXPECT_EQ(lookup.GetDesc(), QStringLiteral("บริษัท ก จำกัด"));
    EXPECT_EQ(lookup.GetDesc2(), QStringLiteral(" 02-111"));
    EXPECT_EQ(lookup.GetTrimDescA(2), QStringLiteral("02-111"));
    // GetDescA counts from 0, so 3 lies past the last of the three columns; it gives empty text
    // instead of failing.
    EXPECT_EQ(lookup.GetDescA(3), QString());
    // Shows that the callback really ran; had the dialog never opened, the expectations inside it
    // would have been skipped silently.
    EXPECT_EQ(dialogs.pending(), 0);
}

TEST_F(LookupDialogs, TheSearchBoxesNarrowTheListWithWhatWasTypedAsText)
{
    struct Case {
        const char* what;
        std::function<void(frmListView&)> typing;
        // The codes expected in the list, joined by single blanks; empty text stands for an empty
        // list.
        const char* shown;
    };
    // A search matches anywhere in the column, so 01 finds both 0001 and 0010, and it ignores
    // case, so o'n finds O'Neil. The wildcard characters count as plain text: 50% must find only
    // 0003, where a pattern would also take the 500 in 0010.
    const Case cases[] = {
        {"a code", [](frmListView& f) { f.txtID.setText(QStringLiteral("01")); }, "0001 0010"},
        {"then a name: the name decides",
         [](frmListView& f) {
             // The code alone would leave 0001 and 0010. The name typed afterwards replaces that
             // search instead of adding to it; both together would leave only 0010.
             f.txtID.setText(QStringLiteral("01"));
             f.txtName.setText(QStringLiteral("ร้าน"));
         },
         "0003 0010"},
        {"emptying a box shows every row",
         [](frmListView& f) {
             // The name box still holds its text when the code box is emptied, yet all four rows
             // return: the box changed last decides alone.
             f.txtName.setText(QStringLiteral("ร้าน"));
             f.txtID.setText(QStringLiteral("3"));
             f.txtID.setText(QString());
         },
         "0001 0002 0003 0010"},
        {"an apostrophe", [](frmListView& f) { f.txtName.setText(QStringLiteral("o'n")); }, "0002"},
        {"a percent sign", [](frmListView& f) { f.txtName.setText(QStringLiteral("50%")); }, "0003"},
        {"an asterisk", [](frmListView& f) { f.txtName.setText(QStringLiteral("*")); }, ""},
        {"typed as a user types", [](frmListView& f) { QTest::keyClicks(forms::qtWidget(f.txtID), "10"); },
         "0010"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clsListView lookup;
        configure(lookup);
        QString shown;
        dialogs.modal(QStringLiteral("frmListView"), [&](forms::Form& form) {
            auto& f = static_cast<frmListView&>(form);
            c.typing(f);
            // Copied out while the form is up, to be compared with the picked code after
            // Initialize has returned.
            shown = codes(f).join(QLatin1Char(' '));
            // Enter in a search box picks the first row left.
            f.txtName.SetFocus();
            key(f.txtName, Qt::Key_Return);
        });
        lookup.Initialize();
        EXPECT_EQ(shown, QString::fromLatin1(c.shown));
        EXPECT_TRUE(lookup.isSelect);
        // The first code shown is the one picked. For the asterisk the list is empty, so both
        // sides are empty text although isSelect is true.
        EXPECT_EQ(lookup.GetCode(), shown.section(QLatin1Char(' '), 0, 0));
    }
}

TEST_F(LookupDialogs, HeaderClicksSortAndTurnTheDirectionRound)
{
    clsListView lookup;
    configure(lookup);
    dialogs.modal(QStringLiteral("frmListView"), [](forms::Form& form) {
        auto& f = static_cast<frmListView&>(form);
        // Raises the list's click event directly with the column's header, with no mouse involved.
        const auto clickHeader = [&](int column) { f.ListView1.ColumnClick(f.ListView1.ColumnHeaders(column)); };
        clickHeader(3);
        // Ascending by telephone number: the NULL of 0002 comes first, then 02-111, 02-333 and
        // 02-444.
        EXPECT_EQ(codes(f), (QStringList{"0002", "0001", "0003", "0010"}));
        clickHeader(1);
        // The first click on column 1 sorts descending, while the first on column 3 sorted
        // ascending, so a newly clicked column does not always start ascending.
        EXPECT_EQ(codes(f), (QStringList{"0010", "0003", "0002", "0001"}));
        clickHeader(1);
        EXPECT_EQ(codes(f), (QStringList{"0001", "0002", "0003", "0010"}));
        // The sort holds while the search refills the list.
        clickHeader(1);
        f.txtName.setText(QStringLiteral("ร้าน"));
        // The query's own order would give 0003 first; the descending sort from the last click is
        // applied to the refilled rows.
        EXPECT_EQ(codes(f), (QStringList{"0010", "0003"}));
        // A double-click picks the row clicked.
        f.ListView1.ListItems(2).setSelected(true);
        f.ListView1.DblClick();
    });
    lookup.Initialize();
    EXPECT_EQ(lookup.GetCode(), QStringLiteral("0003"));
}

TEST_F(LookupDialogs, NoPickGivesEmptyValues)
{
    struct Case {
        const char* what;
        const char* sql;
        std::function<void(forms::Form&)> user;
        // Not the same as having a row: Enter in an empty list sets it to true while the code and
        // description stay empty.
        bool isSelect;
    };
    const Case cases[] = {
        {"closed by its close button", "SELECT CUSTOMER_NO, NAME FROM CUSTOMER",
         [](forms::Form& f) { forms::Unload(f, forms::vbFormControlMenu); }, false},
        // Escape closes the window without a pick wherever the focus is,
        // a row current in the list or not.
        {"Esc in the code search box", "SELECT CUSTOMER_NO, NAME FROM CUSTOMER",
         [](forms::Form& f) {
             keyIn(static_cast<frmListView&>(f).txtID, Qt::Key_Escape);
             // Checked inside the callback, so the key itself must have unloaded the form, not the
             // end of the dialog.
             EXPECT_FALSE(f.IsLoaded());
         },
         false},
        {"Esc in the name search box, a search typed", "SELECT CUSTOMER_NO, NAME FROM CUSTOMER",
         [](forms::Form& f) {
             auto& w = static_cast<frmListView&>(f);
             w.txtName.setText(QStringLiteral("ร้าน"));
             keyIn(w.txtName, Qt::Key_Escape);
             EXPECT_FALSE(f.IsLoaded());
         },
         false},
        {"Esc in the list, its second row current", "SELECT CUSTOMER_NO, NAME FROM CUSTOMER",
         [](forms::Form& f) {
             auto& w = static_cast<frmListView&>(f);
             w.ListView1.ListItems(2).setSelected(true);
             keyIn(w.ListView1, Qt::Key_Escape);
             EXPECT_FALSE(f.IsLoaded());
         },
         false},
        {"a pick from an empty list", "SELECT CUSTOMER_NO, NAME FROM CUSTOMER WHERE 1 = 0",
         [](forms::Form& f) { keyIn(static_cast<frmListView&>(f).ListView1, Qt::Key_Return); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clsListView lookup;
        configure(lookup, QString::fromLatin1(c.sql));
        dialogs.modal(QStringLiteral("frmListView"), c.user);
        lookup.Initialize();
        EXPECT_EQ(lookup.isSelect, c.isSelect);
        EXPECT_EQ(lookup.GetCode(), QString());
        EXPECT_EQ(lookup.GetDesc(), QString());
    }

    // A header that names too few columns: the failure is shown, no dialog.
    clsListView lookup;
    configure(lookup);
    lookup.Header_Name = QStringLiteral("รหัส:800");
    // The cases above have already shown dialogs, so only the difference counts.
    const qsizetype shownBefore = dialogs.shown().size();
    lookup.Initialize();
    // The count covers the whole test, so it also shows that none of the cases above raised a
    // message.
    EXPECT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown().size(), shownBefore);
    EXPECT_EQ(lookup.GetCode(), QString());
}

TEST_F(LookupDialogs, TheListAloneTakesEnterAtOnce)
{
    {
        clsListViewVatBuy lookup;
        configure(lookup);
        dialogs.modal(QStringLiteral("frmListViewVatBuy"), [](forms::Form& form) {
            auto& f = static_cast<frmListViewVatBuy&>(form);
            activate(f);
            // Unlike frmListView, where the code box starts with the focus, this form starts in
            // its list, and Enter picks the first row without one being selected here.
            EXPECT_EQ(QApplication::focusWidget(), forms::qtWidget(f.ListView1));
            key(f.ListView1, Qt::Key_Return);
        });
        lookup.Initialize();
        EXPECT_EQ(lookup.GetCode(), QStringLiteral("0001"));
    }
    {
        clsListViewVatBuy lookup;
        configure(lookup);
        dialogs.modal(QStringLiteral("frmListViewVatBuy"),
                      [](forms::Form& f) { forms::Unload(f, forms::vbFormControlMenu); });
        lookup.Initialize();
        EXPECT_FALSE(lookup.isSelect);
        EXPECT_EQ(lookup.GetCode(), QString());
    }
    {
        // Escape in the list closes it without a pick too.
        clsListViewVatBuy lookup;
        configure(lookup);
        dialogs.modal(QStringLiteral("frmListViewVatBuy"), [](forms::Form& form) {
            keyIn(static_cast<frmListViewVatBuy&>(form).ListView1, Qt::Key_Escape);
            EXPECT_FALSE(form.IsLoaded());
        });
        lookup.Initialize();
        EXPECT_FALSE(lookup.isSelect);
        EXPECT_EQ(lookup.GetCode(), QString());
    }
}
