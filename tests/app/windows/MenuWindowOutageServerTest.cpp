// A record window and the server going away, on a company database of the
// test server. Chosen from the menu while the server cannot be reached, the
// window tells once, and truly, that the data could not be read, and is not
// kept: chosen again once the server is back, it opens whole and saves. A
// save while the server is away is told once, with the icon of a failure,
// and the window keeps what was typed for the save once it is back.
#include "AdminLogin.h"
#include "MenuWindowSteps.h"
#include "MenuWindowRows.h"
#include "ServerOutage.h"
#include "ShellTestFolder.h"

#include "core/messagewindow/ErrorMessageDialog.h"
#include "core/record/DataEntryForm.h"
#include "core/record/RecordToolbar.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/vb/MsgBox.h"
#include "shell/windows/frmMain.h"

#include <QMenuBar>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace menuwindows;

namespace {

// Compared with the whole prompt, so a change to the program's wording has to be made here too.
const QString kNotRead = QStringLiteral("ติดต่อเครื่องแม่ข่ายฐานข้อมูลไม่ได้ ระบบจึงอ่านข้อมูลไม่ได้ "
                                        "กรุณาตรวจสอบว่าเครื่องแม่ข่ายเปิดอยู่และเครือข่ายใช้งานได้ แล้วลองอีกครั้ง");
const QString kNotSaved = QStringLiteral("ติดต่อเครื่องแม่ข่ายฐานข้อมูลไม่ได้ ระบบจึงยังไม่ได้บันทึกรายการนี้ "
                                         "กรุณาตรวจสอบว่าเครื่องแม่ข่ายเปิดอยู่และเครือข่ายใช้งานได้ แล้วลองอีกครั้ง");

// The windows, with their menu entry and the table their records go to.
const struct {
    const char* window;
    // Thai text, so it is read with fromUtf8; the window and table names are plain ASCII and go
    // through Latin-1.
    const char* entry;
    const char* table;
} kWindows[] = {
    {"frmInvoice", "รายการใบแจ้งหนี้ - Invoice", "invoice"},
    {"frmCustomer", "รายการลูกค้า", "customer"},
};

struct MenuWindowOutage : ::testing::Test {
    void SetUp() override
    {
        // GoogleTest calls TearDown after a skipped SetUp as well, so TearDown must cope with
        // `outage` still being null.
        KESTROVA_SKIP_WITHOUT_ENGINE(TestEngine::Postgres);
        folder = std::make_unique<ShellTestFolder>(TestEngine::Postgres);
        folder->run(CompanyDetails());
        main = &ShowMainAsAdmin(*folder);
        // Made last, so the company's details are stored and the administrator's main window is up
        // before a test can cut the server off.
        outage = std::make_unique<ServerOutage>(*folder);
    }
    void TearDown() override
    {
        // Let go before the main window closes and while `folder`, which it was built on, still
        // exists; on a null pointer reset does nothing.
        outage.reset();
        CloseMainAsAdmin();
    }

    void choose(const QString& caption, QStringList& coded) { chooseEntry(*main, caption, coded); }
    static void click(DataEntryForm& w, const QString& key) { clickTool(w, key); }
    static DataEntryForm* loaded(const QString& name) { return loadedWindow(name); }
    // A new record as an office adds it, saved.
    static void addRecord(DataEntryForm& w)
    {
        const Row* row = RowOf(w.Name());
        // A failed ASSERT returns from this helper only; the test that called it carries on.
        ASSERT_NE(row, nullptr);
        click(w, QStringLiteral("Add"));
        // The pairs are a box index and its text: for frmCustomer box 1 gets "ร้าน 1" and box 2
        // "ลำปาง", for frmInvoice boxes 5 and 6 get the buyer's name and address.
        for (const auto& [box, text] : row->typed(1))
            w.txtFieldData(box).setText(text);
        // frmInvoice has this step, which puts a line of 2 at 1500 into the grid before the save;
        // frmCustomer has none.
        if (row->more)
            row->more(w, 1);
        click(w, QStringLiteral("Save"));
    }
    QString stored(const char* table) const
    {
        // A table name cannot be bound as a parameter, so it is put into the text; it comes from
        // kWindows.
        return folder->scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table)));
    }
    QString prompts() const { return promptsShown(msgs); }

    std::unique_ptr<ShellTestFolder> folder;
    std::unique_ptr<ServerOutage> outage;
    frmMain* main = nullptr;
    // One list serves the whole test, so it is cleared before each step whose messages are
    // counted.
    vb::ScriptedMsgBox msgs;
};

}  // namespace

TEST_F(MenuWindowOutage, AWindowThatCannotReadIsToldOnceAndOpensWholeOnceTheServerIsBack)
{
    for (const auto& c : kWindows) {
        SCOPED_TRACE(c.window);
        const QString name = QString::fromLatin1(c.window);
        const QString entry = QString::fromUtf8(c.entry);
        QStringList coded;

        // Begun before the window is first chosen, so that its very first read meets the missing
        // server.
        outage->begin();
        msgs.clear();
        choose(entry, coded);
        // Not an ASSERT, so a failure here still reaches outage->end(); the check below keeps
        // front() off an empty list.
        EXPECT_EQ(msgs.shown().size(), 1u) << prompts().toStdString();
        if (!msgs.shown().empty()) {
            EXPECT_EQ(msgs.shown().front().prompt, kNotRead);
            EXPECT_EQ(msgs.shown().front().icon(), vb::vbCritical);
        }
        // Coded message windows are gathered apart from message boxes, so being told once means
        // one box there and nothing here.
        EXPECT_TRUE(coded.isEmpty()) << coded.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(loaded(name), nullptr) << "the window that could not read its records is kept";
        forms::FormRegistry::instance().collect();

        outage->end();
        msgs.clear();
        choose(entry, coded);
        EXPECT_TRUE(msgs.shown().empty()) << prompts().toStdString();
        DataEntryForm* w = loaded(name);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->Visible());
        EXPECT_EQ(w->Caption(), name + QLatin1Char(':') + w->lblTitle.Caption());
        // Nothing has been stored in this table yet, so the counter starts at "0/0" and reads
        // "1/1" after addRecord.
        EXPECT_EQ(w->txtRecords.Text(), QStringLiteral("0/0"));
        // Measured against the place RecordToolbar works out for this toolbar, so the check holds
        // if the toolbar's layout changes.
        EXPECT_EQ(w->txtRecords.Left(), RecordToolbar::CounterLeft(w->Toolbar));
        EXPECT_FALSE(w->txtFieldData(1).Enabled()) << "the window opens browsing";
        addRecord(*w);
        EXPECT_TRUE(msgs.shown().empty()) << prompts().toStdString();
        EXPECT_EQ(stored(c.table), QStringLiteral("1"));
        EXPECT_EQ(w->txtRecords.Text(), QStringLiteral("1/1"));
        forms::Unload(*w);
        forms::FormRegistry::instance().collect();
    }
}

TEST_F(MenuWindowOutage, ASaveWhileTheServerIsAwayIsToldOnceWithTheIconOfAFailure)
{
    for (const auto& c : kWindows) {
        SCOPED_TRACE(c.window);
        const QString name = QString::fromLatin1(c.window);
        QStringList coded;
        choose(QString::fromUtf8(c.entry), coded);
        DataEntryForm* w = loaded(name);
        ASSERT_NE(w, nullptr);
        addRecord(*w);
        // Stops the test here if the record did not reach the table, as the edit below needs a
        // stored one.
        ASSERT_EQ(stored(c.table), QStringLiteral("1"));

        outage->begin();
        msgs.clear();
        // The server is already away, so Edit and the typing must pass silently for the one
        // message counted below to be the save's.
        click(*w, QStringLiteral("Edit"));
        // The first box the row fills: 1 for frmCustomer, 5 for frmInvoice.
        const int box = RowOf(name)->typed(1).front().first;
        w->txtFieldData(box).setText(QStringLiteral("แก้ไขแล้ว"));
        click(*w, QStringLiteral("Save"));
        EXPECT_EQ(msgs.shown().size(), 1u) << prompts().toStdString();
        if (!msgs.shown().empty()) {
            EXPECT_EQ(msgs.shown().front().prompt, kNotSaved);
            // An exclamation here, where the failed read in the test above expects the critical
            // icon.
            EXPECT_EQ(msgs.shown().front().icon(), vb::vbExclamation);
        }
        EXPECT_TRUE(coded.isEmpty()) << coded.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(w->PrimaryCLS->IsEditRec()) << "what was typed is given up";

        outage->end();
        msgs.clear();
        // Nothing is typed again, so this save can only work from what the window kept through the
        // failed one.
        click(*w, QStringLiteral("Save"));
        EXPECT_TRUE(msgs.shown().empty()) << prompts().toStdString();
        EXPECT_FALSE(w->PrimaryCLS->IsEditRec());
        EXPECT_EQ(w->txtFieldData(box).Text(), QStringLiteral("แก้ไขแล้ว"));
        forms::Unload(*w);
        forms::FormRegistry::instance().collect();
    }
}
