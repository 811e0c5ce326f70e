// The three small pick dialogs: a list over a query (clsLOV), a list over
// a data control (clsLOV2) and the times of day (clsLstTime).

#include "CoreTestDatabase.h"

#include "core/lookup/clsLOV.h"
#include "core/lookup/clsLOV2.h"
#include "core/lookup/clsLstTime.h"
#include "core/lookup/frmList.h"
#include "core/lookup/frmList3.h"
#include "core/lookup/frmListTime.h"
#include "platform/forms/Constants.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/vb/Convert.h"
#include "platform/vb/MsgBox.h"

#include <gtest/gtest.h>

namespace {

// The rows are inserted as B2, B1, B3, so an ORDER BY visibly changes their order. B1 and B3 share
// a name but not a branch, which lets the tests tell a pick by row from a pick by text.
const QStringList kBanks = {
    QStringLiteral("CREATE TABLE BANK (BankID VARCHAR(5), BankName VARCHAR(50), Branch VARCHAR(50))"),
    QStringLiteral("INSERT INTO BANK VALUES ('B2', 'ธนาคาร ข', 'สีลม')"),
    QStringLiteral("INSERT INTO BANK VALUES ('B1', 'ธนาคาร ก', 'บางรัก')"),
    QStringLiteral("INSERT INTO BANK VALUES ('B3', 'ธนาคาร ก', 'สาทร')"),
};

struct PickLists : ::testing::Test {
    CoreTestDatabase db{kBanks};
    forms::ScriptedDialogs dialogs;
    vb::ScriptedMsgBox msgs;
    // Runs before the members are destroyed, so the windows go while the database and the scripted
    // dialogs still exist.
    void TearDown() override { forms::FormRegistry::instance().clear(); }

    // Only clsLOV2 is given a connection text, through AssignCon. It points to the data link file
    // in the test database's folder.
    QString connection() const { return QStringLiteral("FILE NAME=") + db.folder() + QStringLiteral("/datalink.udl"); }
};

void press(forms::Control& c, int keyCode)
{
    // Calls the control's key handler directly, with 0 for no shift keys, so the test needs no
    // real keyboard focus.
    c.KeyDown(keyCode, 0);
}

}  // namespace

TEST_F(PickLists, TheQueryListKeepsTheQueryOrderAndGivesTheHighlightedEntry)
{
    struct Case {
        const char* what;
        const char* sql;
        std::function<void(frmList&)> user;
        const char* code;
        const char* desc;
    };
    // Descending order gives B3, B2, B1, so index 0 is B3 and index 2 is B1.
    const char* all = "SELECT BankID, BankName FROM BANK ORDER BY BankID DESC";
    // The highlighted row decides, not its text: index 2 gives B1 although B3 shows the same name.
    // Closing the window gives the highlighted entry just as Enter does, and with no selection
    // made that is the first row, B3.
    const Case cases[] = {
        {"closed at once: the first entry", all, [](frmList& f) { forms::Unload(f, forms::vbFormControlMenu); }, "B3",
         "ธนาคาร ก"},
        {"Enter on the second entry", all,
         [](frmList& f) {
             f.lstData.setListIndex(1);
             press(f.lstData, forms::vbKeyReturn);
         },
         "B2", "ธนาคาร ข"},
        {"Esc", all, [](frmList& f) { press(f.lstData, forms::vbKeyEscape); }, "B3", "ธนาคาร ก"},
        {"a double-click on the last", all,
         [](frmList& f) {
             f.lstData.setListIndex(2);
             f.lstData.DblClick();
         },
         "B1", "ธนาคาร ก"},
        {"no rows: nothing highlighted", "SELECT BankID, BankName FROM BANK WHERE 1 = 0",
         [](frmList& f) { press(f.lstData, forms::vbKeyReturn); }, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clsLOV lov;
        lov.setTitle(QStringLiteral("ธนาคาร"));
        lov.AssignSQL(QString::fromLatin1(c.sql));
        QStringList entries;
        // The handler must be registered before Initialize, which shows the window and runs it. By
        // the time Initialize returns, entries is filled and the user's step is done.
        dialogs.modal(QStringLiteral("frmList"), [&](forms::Form& form) {
            auto& f = static_cast<frmList&>(form);
            for (int i = 0; i < f.lstData.ListCount(); ++i)
                entries << f.lstData.List(i);
            EXPECT_EQ(f.lblTitle.Caption(), QStringLiteral("ธนาคาร"));
            EXPECT_EQ(f.Width(), 5415);
            EXPECT_EQ(f.lstData.Width(), 5415 - 200);
            c.user(f);
        });
        lov.Initialize();
        // An empty code marks the case without rows, where there is no list of names to compare.
        if (*c.code) {
            EXPECT_EQ(entries, (QStringList{"ธนาคาร ก", "ธนาคาร ข", "ธนาคาร ก"}));
        }
        EXPECT_EQ(vb::TextOf(lov.GetCode()), QString::fromUtf8(c.code));
        EXPECT_EQ(vb::TextOf(lov.GetDesc()), QString::fromUtf8(c.desc));
        // The records went with the window: a second use says so.
        lov.Initialize();
        // The count covers both calls, so it also shows that the first Initialize gave no message.
        EXPECT_EQ(msgs.shown().size(), 1u);
        msgs.clear();
    }
}

TEST_F(PickLists, TheDataListGivesTheFirstRowShowingThePickedText)
{
    struct Case {
        const char* what;
        const char* sql;
        std::function<void(frmList3&)> user;
        bool isSelect;
        const char* code;
        const char* desc;
        const char* desc2;
    };
    // Ascending order gives B1, B2, B3, so indexes 0 and 2 show the same name.
    const char* three = "SELECT BankID, BankName, Branch FROM BANK ORDER BY BankID";
    // Picking index 2 highlights B3, yet the result is B1 with its branch, because the row is
    // found again by the text shown. Esc picks like Enter, and only the close box leaves isSelect
    // false. The description is then the bare separator " : ".
    const Case cases[] = {
        {"Enter on the first", three, [](frmList3& f) { press(f.DataList1, forms::vbKeyReturn); }, true, "B1",
         "ธนาคาร ก", "บางรัก"},
        {"the same text twice: the first row", three,
         [](frmList3& f) {
             f.DataList1.setListIndex(2);
             f.DataList1.DblClick();
         },
         true, "B1", "ธนาคาร ก", "บางรัก"},
        {"Esc picks too", three,
         [](frmList3& f) {
             f.DataList1.setListIndex(1);
             press(f.DataList1, forms::vbKeyEscape);
         },
         true, "B2", "ธนาคาร ข", "สีลม"},
        {"two columns: no second description", "SELECT BankID, BankName FROM BANK ORDER BY BankID",
         [](frmList3& f) { f.DataList1.DblClick(); }, true, "B1", "ธนาคาร ก", ""},
        {"closed by its close box", three, [](frmList3& f) { forms::Unload(f, forms::vbFormControlMenu); }, false, "",
         " : ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clsLOV2 lov;
        lov.setTitle(QStringLiteral("ธนาคาร"));
        // Connection and query both have to be assigned before Initialize, which opens the data
        // and shows the window.
        lov.AssignCon(connection());
        lov.AssignSQL(QString::fromLatin1(c.sql));
        dialogs.modal(QStringLiteral("frmList3"), [&](forms::Form& form) { c.user(static_cast<frmList3&>(form)); });
        lov.Initialize();
        EXPECT_EQ(lov.isSelect, c.isSelect);
        EXPECT_EQ(vb::TextOf(lov.GetCode()), QString::fromUtf8(c.code));
        EXPECT_EQ(vb::TextOf(lov.GetDesc()), QString::fromUtf8(c.desc));
        // The second description comes from the third column, and a query with only two columns
        // gives an empty text instead.
        EXPECT_EQ(vb::TextOf(lov.GetDesc2()), QString::fromUtf8(c.desc2));
    }

    // The table doesn't exist, so the failure is told in a message box. No window is scripted for
    // it.
    clsLOV2 broken;
    broken.AssignCon(connection());
    broken.AssignSQL(QStringLiteral("SELECT X FROM Nowhere"));
    broken.Initialize();
    // The messages are never cleared in this test, so a count of one also shows that none of the
    // cases above gave a message.
    EXPECT_EQ(msgs.shown().size(), 1u);
}

TEST_F(PickLists, TheTimesOfDay)
{
    struct Case {
        const char* what;
        std::function<void(frmListTime&)> user;
        bool isSelect;
        const char* code;
    };
    // The entries are half an hour apart from 07:00: index 3 is 90 minutes later, 08:30, and index
    // 30 is 15 hours later, 22:00. Enter with nothing highlighted still counts as a selection but
    // gives an empty code, while closing the window drops even a highlighted time.
    const Case cases[] = {
        {"Enter before any time is highlighted", [](frmListTime& f) { press(f.lstData, forms::vbKeyReturn); }, true,
         ""},
        {"a double-click on 08:30",
         [](frmListTime& f) {
             f.lstData.setListIndex(3);
             f.lstData.DblClick();
         },
         true, "08:30"},
        {"Esc on the last", [](frmListTime& f) {
             f.lstData.setListIndex(30);
             press(f.lstData, forms::vbKeyEscape);
         },
         true, "22:00"},
        {"closed", [](frmListTime& f) {
             f.lstData.setListIndex(1);
             forms::Unload(f, forms::vbFormControlMenu);
         },
         false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clsLstTime times;
        // The times don't come from a query, so this text has no effect on the 31 entries checked
        // below.
        times.AssignSQL(QStringLiteral("ignored"));
        dialogs.modal(QStringLiteral("frmListTime"), [&](forms::Form& form) {
            auto& f = static_cast<frmListTime&>(form);
            EXPECT_EQ(f.lstData.ListCount(), 31);
            EXPECT_EQ(f.lstData.List(0), QStringLiteral("07:00"));
            EXPECT_EQ(f.lblTitle.Caption(), QStringLiteral("ข้อมูลเวลา"));
            // At the screen's left edge, its own height below the top.
            EXPECT_EQ(f.Left(), 0);
            // Top equals the form's own height, so the expected place follows the form if its size
            // is changed.
            EXPECT_EQ(f.Top(), f.Height());
            c.user(f);
        });
        times.Initialize();
        EXPECT_EQ(times.isSelect, c.isSelect);
        EXPECT_EQ(times.GetCode(), QString::fromLatin1(c.code));
    }
}
