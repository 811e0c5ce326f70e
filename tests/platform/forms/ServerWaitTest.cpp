/*
 * Plays the data layer's part against the installed server-wait watch and checks what the user
 * sees and can do meanwhile. ServerWait hands the watch a state with a made-up waiting time, so a
 * wait of 1.5 seconds costs only as long as its reports take. The watch answers each report with
 * whether the wait was given up, and it is told once when the wait ends. The tests find the wait
 * window among the application's top-level widgets by object name and read its texts, button and
 * size. Timers, nested waits, repaints and close requests get their turn only while a report or a
 * QTest wait handles events.
 */
#include "DesktopKeys.h"
#include "FormsTestSupport.h"

#include "platform/ado/ServerWait.h"
#include "platform/forms/Timer.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <thread>

using namespace forms;
using formstest::FormsFixture;

namespace {

const QString kServer = QStringLiteral("office on server.office.lan");

// The wait windows there are, shown or not.
QList<QWidget*> waitWindows()
{
    // Hidden windows are listed too, so the size of this list shows whether waits pile up windows,
    // which a look at the visible ones alone would miss.
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QStringLiteral("serverWait"))
            found << w;
    }
    return found;
}

QWidget* shownWaitWindow()
{
    for (QWidget* w : waitWindows()) {
        if (w->isVisible())
            return w;
    }
    return nullptr;
}

QString shownTexts(const QWidget* window)
{
    // Each label's text goes on its own line, so a phrase the tests look for must stand within one
    // label and cannot match across two.
    QStringList texts;
    for (const QLabel* label : window->findChildren<QLabel*>())
        texts << label->text();
    return texts.join(QLatin1Char('\n'));
}

QPushButton* cancelButton(const QWidget* window)
{
    // Null when the window has no button of that object name.
    return window->findChild<QPushButton*>(QStringLiteral("cancel"));
}

// One wait on the server as the data layer runs it: `waiting` about every
// 50 milliseconds with the time waited so far, `ended` at its end.
class ServerWait {
public:
    // The times are in milliseconds. The deadline goes to the watch as part of the state; nothing
    // in this class stops at it.
    explicit ServerWait(ado::ServerWaitKind kind, qint64 deadline = 30000)
    {
        m_state.kind = kind;
        m_state.server = kServer;
        m_state.deadline = deadline;
    }
    // Ends the wait also when a failed ASSERT leaves the test early, so its window does not stay
    // up for the next test.
    ~ServerWait() { end(); }
    ServerWait(const ServerWait&) = delete;
    ServerWait& operator=(const ServerWait&) = delete;

    // Waits on until `waited`; true when the watch gave the wait up.
    bool until(qint64 waited)
    {
        // Reports first and moves the time after, so even a target already reached gets one
        // report. From 900, until(1100) reports 900, 950, 1000, 1050 and 1100; the std::min keeps
        // the last step from passing the target.
        for (;;) {
            if (watch().waiting(m_state))
                return true;
            if (m_state.waited >= waited)
                return false;
            m_state.waited = std::min(waited, m_state.waited + 50);
        }
    }
    // One more report, the time waited unchanged.
    bool again() { return watch().waiting(m_state); }
    void end()
    {
        // Tests call end() to look at the screen afterwards, and the destructor calls it again:
        // the flag keeps the watch from hearing of one end twice.
        if (!m_ended)
            watch().ended();
        m_ended = true;
    }

    static ado::ServerWaitWatch& watch()
    {
        // Asked for at each report, not kept, and a missing watch becomes an exception in place of
        // a null reference.
        ado::ServerWaitWatch* installed = ado::serverWaitWatch();
        if (!installed)
            throw std::runtime_error("no server-wait watch installed");
        return *installed;
    }

private:
    ado::ServerWaitState m_state;
    bool m_ended = false;
};

struct ServerWaitTest : FormsFixture {
    // A fatal failure here keeps the test body from running, so the bodies can use the watch
    // without checking for it.
    void SetUp() override { ASSERT_NE(ado::serverWaitWatch(), nullptr) << "the application installs no watch"; }
    void TearDown() override
    {
        // The waits are locals of the test body, so all of them have ended by now and a window
        // still visible was left behind. The look comes before the fixture's own teardown, which
        // might otherwise hide it.
        EXPECT_EQ(shownWaitWindow(), nullptr) << "a wait window was left up";
        FormsFixture::TearDown();
    }
};

class frmMain : public Form {
public:
    frmMain() : Form(QStringLiteral("frmMain")) { Move(0, 0, 6000, 4000); }
    Timer Timer1{*this, QStringLiteral("Timer1")};
};

// Counts the paint events a widget gets.
class PaintCount : public QObject {
public:
    // The counter is not a child of the widget; it lives on the test's stack, and Qt drops an
    // event filter that is destroyed.
    explicit PaintCount(QWidget* w) { w->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // The base class answers false, so the paint event still reaches the widget and counting
        // does not suppress the drawing.
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

TEST_F(ServerWaitTest, StatementWaitShowsAfterASecondConnectAtOnceNamingTheServer)
{
    struct Case {
        const char* name;
        ado::ServerWaitKind kind;
        qint64 stillHiddenAt;  // -1: shown from the first report
        qint64 shownAt;
        const char* says;
        const char* waited;  // how long it has waited, of the deadline
    };
    // The last column is read at 2400 milliseconds: of a deadline of 30000 it shows as 2 of 30
    // seconds, of 15000 as 2 of 15.
    const Case cases[] = {
        {"statement", ado::ServerWaitKind::Statement, 900, 1100, "กำลังรอเครื่องแม่ข่าย", "2 จาก 30 วินาที"},
        {"connect", ado::ServerWaitKind::Connect, -1, 0, "กำลังเชื่อมต่อเครื่องแม่ข่าย", "2 จาก 15 วินาที"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServerWait wait(c.kind, c.kind == ado::ServerWaitKind::Connect ? 15000 : 30000);
        // A connect has no hidden stage to check: its -1 skips this block, and until(0) below
        // makes the single report that must show the window.
        if (c.stillHiddenAt >= 0) {
            EXPECT_FALSE(wait.until(c.stillHiddenAt));
            EXPECT_EQ(shownWaitWindow(), nullptr) << "shown before a second";
        }
        EXPECT_FALSE(wait.until(c.shownAt));
        QWidget* window = shownWaitWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
        EXPECT_TRUE(shownTexts(window).contains(QStringLiteral("%1 %2").arg(QString::fromUtf8(c.says), kServer)))
            << qPrintable(shownTexts(window));
        ASSERT_NE(cancelButton(window), nullptr);
        EXPECT_EQ(cancelButton(window)->text(), QStringLiteral("ยกเลิก"));
        // The same window is read again after more reports, so its time text has to change in
        // place.
        EXPECT_FALSE(wait.until(2400));
        EXPECT_TRUE(shownTexts(window).contains(QString::fromUtf8(c.waited))) << qPrintable(shownTexts(window));
        // It fits the screen of a small office machine with room to spare.
        EXPECT_LE(window->width(), 1366 / 2);
        EXPECT_LE(window->height(), 768 / 2);
        wait.end();
        EXPECT_EQ(shownWaitWindow(), nullptr) << "ended leaves the window up";
    }
}

TEST_F(ServerWaitTest, CancelEscapeAndTheCloseBoxGiveTheWaitUp)
{
    struct Case {
        const char* name;
        std::function<void(QWidget*)> giveUp;
    };
    const Case cases[] = {
        {"cancel button", [](QWidget* w) { QTest::mouseClick(cancelButton(w), Qt::LeftButton); }},
        {"Esc",
         [](QWidget* w) {
             // The key goes where the keyboard is once the window has it.
             const auto inFront = [w] {
                 const QWidget* focus = QApplication::focusWidget();
                 return focus && focus->window() == w;
             };
             // ASSERT_TRUE leaves only this lambda, not the test: the checks after giveUp still
             // run and fail on their own.
             ASSERT_TRUE(QTest::qWaitFor(inFront, 5000)) << "the wait window never took the keyboard";
             ASSERT_TRUE(desktopkeys::PressKey(Qt::Key_Escape));
         }},
        {"close box", [](QWidget* w) { w->close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The inner block ends this wait before the look at the screen below it and before the
            // next wait begins.
            ServerWait wait(ado::ServerWaitKind::Statement);
            EXPECT_FALSE(wait.until(1500));
            QWidget* window = shownWaitWindow();
            ASSERT_NE(window, nullptr);
            c.giveUp(window);
            // The click, key or close gives no answer itself; the watch has to remember it and
            // tell it at the next report.
            EXPECT_TRUE(wait.again()) << "the wait goes on";
            EXPECT_TRUE(wait.again()) << "given up once, it stays given up until it ends";
        }
        EXPECT_EQ(shownWaitWindow(), nullptr);
        // The next wait starts afresh.
        ServerWait next(ado::ServerWaitKind::Statement);
        EXPECT_FALSE(next.until(1500));
        EXPECT_NE(shownWaitWindow(), nullptr);
    }
}

TEST_F(ServerWaitTest, ATimerTicksOnlyAfterTheWaitEnds)
{
    auto& f = Default<frmMain>();
    f.Show();
    int ticks = 0;
    f.Timer1.Tick = [&] { ++ticks; };
    {
        ServerWait wait(ado::ServerWaitKind::Statement);
        EXPECT_FALSE(wait.until(100));
        f.Timer1.setInterval(1);
        f.Timer1.setEnabled(true);
        // A timer started after the window's and due later: once it ran,
        // the window's timer was due as well.
        bool due = false;
        QTimer::singleShot(20, [&] { due = true; });
        // The flag turns only if a report lets Qt handle timers. Each round sleeps at least half a
        // millisecond, so the loop gives up after some 50 seconds at the earliest in place of
        // hanging; the time waited stays at 100, with the wait window not yet due.
        for (int reports = 0; !due && reports < 100000; ++reports) {
            QThread::usleep(500);
            EXPECT_FALSE(wait.again());
        }
        ASSERT_TRUE(due);
        // Goes on until the wait window is up, so the timer is held back both before and after it
        // shows.
        EXPECT_FALSE(wait.until(1500));
        EXPECT_EQ(ticks, 0) << "the timer ticked while the program waited on the server";
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 5000)) << "the tick is lost";
    // The handler holds a reference to the local `ticks`, so the timer must stop before the test
    // returns.
    f.Timer1.setEnabled(false);
}

TEST_F(ServerWaitTest, AWaitInsideAnotherSharesItsWindowAndNoneStacks)
{
    ServerWait outer(ado::ServerWaitKind::Statement);
    EXPECT_FALSE(outer.until(1500));
    QWidget* first = shownWaitWindow();
    ASSERT_NE(first, nullptr);

    // A wait that starts while the outer one lets the windows repaint.
    bool innerRan = false;
    // Runs only when a report of the outer wait handles events, so the inner wait starts and ends
    // inside outer.again().
    QTimer::singleShot(0, [&] {
        ServerWait inner(ado::ServerWaitKind::Statement);
        EXPECT_FALSE(inner.until(1500));
        EXPECT_EQ(waitWindows().size(), 1);
        EXPECT_EQ(shownWaitWindow(), first);
        inner.end();
        innerRan = true;
    });
    for (int reports = 0; !innerRan && reports < 1000; ++reports)
        EXPECT_FALSE(outer.again());
    ASSERT_TRUE(innerRan);
    EXPECT_FALSE(outer.until(2000));
    EXPECT_EQ(shownWaitWindow(), first) << "the outer wait lost its window";
    outer.end();
    EXPECT_EQ(shownWaitWindow(), nullptr);

    // A connect shows at its first report, so one call is enough to see that a wait after the
    // nested pair gets a window again.
    ServerWait next(ado::ServerWaitKind::Connect);
    EXPECT_FALSE(next.until(0));
    EXPECT_NE(shownWaitWindow(), nullptr);
    // A leftover hidden window beside a new one would make this two.
    EXPECT_EQ(waitWindows().size(), 1);
}

TEST_F(ServerWaitTest, TheMainWindowRepaintsWhileTheWaitWindowShows)
{
    auto& f = Default<frmMain>();
    f.Show();
    QWidget* main = qtWidget(f)->window();
    // A window not yet exposed gets no paint events, and the count would stay at zero for that
    // reason alone.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    PaintCount painted(qtWidget(f));

    ServerWait wait(ado::ServerWaitKind::Statement);
    EXPECT_FALSE(wait.until(1500));
    ASSERT_NE(shownWaitWindow(), nullptr);
    // Paints caused by showing the two windows are left out of the count.
    painted.paints = 0;
    // update() only queues a paint; the reports at 1500, 1550 and 1600 that follow are what must
    // deliver it.
    qtWidget(f)->update();
    EXPECT_FALSE(wait.until(1600));
    EXPECT_GT(painted.paints, 0);
}

TEST_F(ServerWaitTest, AWaitOffTheWindowsThreadShowsNothing)
{
    // Starts as true so that the check fails unless the worker really stored the watch's answer.
    bool gaveUp = true;
    std::thread worker([&] {
        ado::ServerWaitState state;
        state.server = kServer;
        // A connect would show its window at the first report on the windows' thread, so one
        // report is enough here.
        state.kind = ado::ServerWaitKind::Connect;
        gaveUp = ServerWait::watch().waiting(state);
        ServerWait::watch().ended();
    });
    // The join comes before `gaveUp` is read, so the two threads never touch it at once.
    worker.join();
    EXPECT_FALSE(gaveUp);
    EXPECT_EQ(shownWaitWindow(), nullptr);
}

TEST_F(ServerWaitTest, AWindowsCloseBoxIsRefusedWhileTheProgramWaits)
{
    auto& f = Default<frmMain>();
    f.Show();
    // Closing may destroy the widget; the QPointer then turns null, and the checks below can still
    // ask.
    QPointer<QWidget> window = qtWidget(f)->window();
    QWindow* main = window->windowHandle();
    ASSERT_NE(main, nullptr);
    {
        ServerWait wait(ado::ServerWaitKind::Statement);
        // At 500 milliseconds a statement's wait window is still hidden, so the refusal cannot
        // rest on a modal window being up.
        EXPECT_FALSE(wait.until(500));
        main->close();  // as the window manager asks it
        EXPECT_FALSE(wait.until(600));
        EXPECT_TRUE(window && window->isVisible()) << "a window closed in the middle of its save";
    }
    main->close();
    // Hidden or destroyed, either counts as closed.
    EXPECT_TRUE(!window || !window->isVisible()) << "the close box is refused after the wait";
}
