// The start on a server that takes the connection and never answers: a
// window saying which server it connects to shows at once, with a cancel
// button; given up, the start says so in Thai once, asks the server no
// more, and ends without a main window.
#include "ShellTestFolder.h"
#include "StandInServer.h"

#include "core/globals/sysGlobal.h"
#include "core/startup/Main.h"
#include "platform/ado/ServerLink.h"
#include "platform/ado/ServerWait.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MDIForm.h"
#include "platform/forms/ServerWaitWindow.h"
#include "platform/vb/MsgBox.h"
#include "shell/windows/ShellStartup.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct SilentServerStartTest : ::testing::Test {
    ~SilentServerStartTest() override
    {
        forms::FormRegistry::instance().clear();
        gConnection.reset();
    }
};

forms::ServerWaitWindow* shownWaitWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* window = dynamic_cast<forms::ServerWaitWindow*>(w); window && window->isVisible())
            return window;
    }
    return nullptr;
}

TEST_F(SilentServerStartTest, TheConnectingWindowShowsAtOnceAndGivingUpEndsTheStartInThai)
{
    StandInServer silent(StandInServer::Answer::Hold);
    ShellTestFolder folder;
    ado::ServerLink server;
    server.setHost(silent.host());
    server.setDatabase(QStringLiteral("company"));
    server.setUser(QStringLiteral("postgres"));
    server.toDataLink().write(folder.dataLinkPath());
    gConnection.reset();

    // The user reads the window and gives up; what it said is kept, and
    // how many connections the server had taken by then.
    QStringList said;
    int clientsWhenShown = -1;
    // The times a connecting window came up.
    int shown = 0;
    forms::ServerWaitWindow* last = nullptr;
    QTimer user;
    user.setInterval(20);
    QObject::connect(&user, &QTimer::timeout, [&] {
        forms::ServerWaitWindow* window = shownWaitWindow();
        if (window && window != last)
            ++shown;
        last = window;
        if (!window)
            return;
        if (said.isEmpty()) {
            for (const QLabel* label : window->findChildren<QLabel*>())
                said << label->text();
            clientsWhenShown = silent.clients();
        }
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("ยกเลิก"))
                QTest::mouseClick(button, Qt::LeftButton);
        }
    });
    user.start();

    vb::ScriptedMsgBox boxes;
    EXPECT_EQ(Main(0, nullptr, ShellStartupWindows()), 0);
    user.stop();

    ASSERT_FALSE(said.isEmpty()) << "no connecting window";
    const QString text = said.join(QLatin1Char(' '));
    EXPECT_TRUE(text.contains(QStringLiteral("กำลังเชื่อมต่อเครื่องแม่ข่าย"))) << text.toStdString();
    EXPECT_TRUE(text.contains(silent.host())) << text.toStdString();
    // Shown while the first connection waited, not after a deadline.
    EXPECT_EQ(clientsWhenShown, 1);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.last().prompt.startsWith(QStringLiteral("ยกเลิกการเชื่อมต่อกับเครื่องแม่ข่ายฐานข้อมูลแล้ว")))
        << boxes.last().prompt.toStdString();
    // Given up once: the start did not ask the server again.
    EXPECT_EQ(shown, 1);
    const forms::MDIForm* main = forms::FormRegistry::instance().mdiForm();
    EXPECT_TRUE(!main || !main->Visible());
}

}  // namespace
