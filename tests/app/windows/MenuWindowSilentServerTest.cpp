// A record window and a server that stops answering mid-way (a dropped
// network, a hung server), on a company database of the test server
// reached through a relay that falls silent when told. A save is given up
// at the statement deadline: told once in Thai, nothing stored, the window
// still adding with what was typed, and the next save, once the server
// answers again, stored once. A window whose first read meets the silence
// says so and is not kept; chosen again, it opens.
#include "AdminLogin.h"
#include "MenuWindowSteps.h"
#include "MenuWindowRows.h"
#include "ShellTestFolder.h"
#include "SilentRelay.h"

#include "core/globals/sysGlobal.h"
#include "core/messagewindow/ErrorMessageDialog.h"
#include "core/record/DataEntryForm.h"
#include "platform/ado/DataLink.h"
#include "platform/ado/ServerWait.h"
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

constexpr ado::ServerDeadlines kRoomy{std::chrono::seconds(20), std::chrono::seconds(20)};
constexpr ado::ServerDeadlines kShort{std::chrono::seconds(2), std::chrono::seconds(1)};

const struct {
    const char* window;
    const char* entry;
    const char* table;
} kSilentWindows[] = {
    {"frmCustomer", "รายการลูกค้า", "customer"},
    {"frmInvoice", "รายการใบแจ้งหนี้ - Invoice", "invoice"},
};

struct MenuWindowSilentServer : ::testing::Test {
    void SetUp() override
    {
        KESTROVA_SKIP_WITHOUT_ENGINE(TestEngine::Postgres);
        before = ado::serverDeadlines();
        ado::setServerDeadlines(kRoomy);
        folder = std::make_unique<ShellTestFolder>(TestEngine::Postgres);
        folder->run(CompanyDetails());
        // The program reaches its server through the relay.
        relay = std::make_unique<SilentRelay>();
        ado::DataLink link = ado::DataLink::read(folder->dataLinkPath());
        link.setDataSource(relay->host());
        link.write(folder->dataLinkPath());
        if (gConnection)
            gConnection->Close();
        gConnection.reset();
        folder->openConnection();
        main = &ShowMainAsAdmin(*folder);
    }
    void TearDown() override
    {
        if (!folder)
            return;
        CloseMainAsAdmin();
        if (gConnection)
            gConnection->Close();
        gConnection.reset();
        relay.reset();
        ado::setServerDeadlines(before);
    }

    void choose(const QString& caption, QStringList& coded) { chooseEntry(*main, caption, coded); }
    static void click(DataEntryForm& w, const QString& key) { clickTool(w, key); }
    static DataEntryForm* loaded(const QString& name) { return loadedWindow(name); }
    QString stored(const char* table) const
    {
        return folder->scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table)));
    }
    QString prompts() const { return promptsShown(msgs); }

    ado::ServerDeadlines before;
    std::unique_ptr<ShellTestFolder> folder;
    std::unique_ptr<SilentRelay> relay;
    frmMain* main = nullptr;
    vb::ScriptedMsgBox msgs;
};

}  // namespace

TEST_F(MenuWindowSilentServer, ASaveTheServerLeavesUnansweredIsToldInThaiAndKeepsTheTypingForTheNextSave)
{
    for (const auto& c : kSilentWindows) {
        SCOPED_TRACE(c.window);
        const QString name = QString::fromLatin1(c.window);
        QStringList coded;
        choose(QString::fromUtf8(c.entry), coded);
        DataEntryForm* w = loaded(name);
        ASSERT_NE(w, nullptr);
        const Row* row = RowOf(name);
        ASSERT_NE(row, nullptr);
        click(*w, QStringLiteral("Add"));
        for (const auto& [box, text] : row->typed(1))
            w->txtFieldData(box).setText(text);
        if (row->more)
            row->more(*w, 1);

        msgs.clear();
        ado::setServerDeadlines(kShort);
        relay->silenceNow();
        click(*w, QStringLiteral("Save"));
        ado::setServerDeadlines(kRoomy);
        ASSERT_EQ(msgs.shown().size(), 1u) << prompts().toStdString();
        const QString said = msgs.shown().front().prompt;
        // The statement that met the silence, or the connection made anew
        // for the next one: either way the server did not answer.
        EXPECT_TRUE(said.contains(QStringLiteral("ไม่ตอบภายใน"))) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("รายการนี้จึงยังไม่ได้บันทึก"))) << said.toStdString();
        EXPECT_TRUE(coded.isEmpty()) << coded.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(w->PrimaryCLS->IsAddRec()) << "the window left adding";
        for (const auto& [box, text] : row->typed(1))
            EXPECT_EQ(w->txtFieldData(box).Text(), text) << "box " << box;
        EXPECT_EQ(stored(c.table), QStringLiteral("0"));

        relay->forward();
        msgs.clear();
        click(*w, QStringLiteral("Save"));
        EXPECT_TRUE(msgs.shown().empty()) << prompts().toStdString();
        EXPECT_FALSE(w->PrimaryCLS->IsAddRec());
        EXPECT_EQ(stored(c.table), QStringLiteral("1"));
        forms::Unload(*w);
        forms::FormRegistry::instance().collect();
    }
}

TEST_F(MenuWindowSilentServer, AWindowWhoseFirstReadGoesUnansweredSaysSoAndOpensOnceTheServerAnswers)
{
    const auto& c = kSilentWindows[0];
    const QString name = QString::fromLatin1(c.window);
    QStringList coded;
    msgs.clear();
    ado::setServerDeadlines(kShort);
    relay->silenceNow();
    choose(QString::fromUtf8(c.entry), coded);
    ado::setServerDeadlines(kRoomy);
    ASSERT_EQ(msgs.shown().size(), 1u) << prompts().toStdString();
    const QString said = msgs.shown().front().prompt;
    EXPECT_TRUE(said.contains(QStringLiteral("ไม่ตอบภายใน 1 วินาที"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("อ่านข้อมูลไม่ได้"))) << said.toStdString();
    EXPECT_TRUE(coded.isEmpty()) << coded.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(loaded(name), nullptr) << "the window that could not read its records is kept";
    forms::FormRegistry::instance().collect();

    relay->forward();
    msgs.clear();
    choose(QString::fromUtf8(c.entry), coded);
    EXPECT_TRUE(msgs.shown().empty()) << prompts().toStdString();
    DataEntryForm* w = loaded(name);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Visible());
}
