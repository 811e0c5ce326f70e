// Child windows in the main window's area: where they open, how a window
// taller than the area scrolls (its edge bars staying in sight), and Ctrl+F4.

#include "FormsTestSupport.h"
#include "PictureCheck.h"

#include "platform/forms/ChildPlacement.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/MDIForm.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Toolbar.h"

#include <QAbstractScrollArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>

using namespace forms;
using formstest::FormsFixture;

namespace {

// A main window whose area for children is 600 x 400 pixels.
class frmSmallMain : public MDIForm {
public:
    frmSmallMain() : MDIForm(QStringLiteral("frmMain")) { Move(0, 0, (600 + 8) * 15, (400 + 30) * 15); }
};

// A child laid out at fixed places, 9000 twips (600 px) tall: its foot
// button lies below the main window's area.
class frmTall : public Form {
public:
    explicit frmTall(const QString& name = QStringLiteral("frmTall")) : Form(name)
    {
        setMDIChild(true);
        Move(0, 0, 6000, 9000);
        txtTop.Move(120, 120, 1500, 315);
        cmdFoot.Move(120, 8000, 1200, 375);
        cmdFoot.setCaption(QStringLiteral("ส่งออก"));
        QueryUnload = [this](int& cancel, int mode) {
            asked << mode;
            cancel = refuseClose ? 1 : 0;
        };
    }
    TextBox txtTop{*this, QStringLiteral("txtTop")};
    CommandButton cmdFoot{*this, QStringLiteral("cmdFoot")};
    QList<int> asked;
    bool refuseClose = false;
};

class frmTall2 : public frmTall {
public:
    frmTall2() : frmTall(QStringLiteral("frmTall2")) {}
};

// A tall child laid out at fixed places with a toolbar along its top and a
// status bar along its foot, as the record windows have them; its first
// box just below the toolbar, its foot button just above the status bar.
class frmTallWithBars : public Form {
public:
    frmTallWithBars() : Form(QStringLiteral("frmTallWithBars"))
    {
        setMDIChild(true);
        Move(0, 0, 6000, 9000);
        Toolbar1.AddButton(QStringLiteral("Save"), QStringLiteral("บันทึก"));
        StatusBar1.AddPanel({}, QStringLiteral("พร้อม"));
        txtTop.Move(120, Toolbar1.Height() + 60, 1500, 315);
        cmdFoot.Move(120, ScaleHeight() - StatusBar1.Height() - 435, 1200, 375);
        cmdFoot.setCaption(QStringLiteral("ส่งออก"));
    }
    Toolbar Toolbar1{*this, QStringLiteral("Toolbar1")};
    TextBox txtTop{*this, QStringLiteral("txtTop")};
    CommandButton cmdFoot{*this, QStringLiteral("cmdFoot")};
    StatusBar StatusBar1{*this, QStringLiteral("StatusBar1")};
};

// A viewer that lays itself out to its size at each Resize.
class frmViewerLike : public Form {
public:
    frmViewerLike() : Form(QStringLiteral("frmViewerLike"))
    {
        setMDIChild(true);
        Move(0, 0, 7500, 5250);  // 500 x 350 px
        Resize = [this] { txtPage.Move(0, 0, ScaleWidth(), ScaleHeight()); };
    }
    TextBox txtPage{*this, QStringLiteral("txtPage")};
};

QMdiSubWindow* frameOf(Form& child)
{
    return qobject_cast<QMdiSubWindow*>(qtWidget(child)->parentWidget());
}

// Where a widget lies in its window's inside, in the inside's pixels.
QRect placeIn(QWidget* w, Form& window)
{
    return {w->mapTo(qtWidget(window), QPoint(0, 0)), w->size()};
}

QRect areaOf(MDIForm& main)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(qtWidget(main)->findChild<QWidget*>(QStringLiteral("MDIClient")));
    return area ? area->viewport()->rect() : QRect();
}

struct MainWindowChildren : FormsFixture {
    void SetUp() override { main.Show(); }
    MDIForm& main = Default<frmSmallMain>();
};

}  // namespace

TEST(ChildPlacement, ChildrenLieInsideTheAreaAndCascadeByACaption)
{
    const QSize area(600, 400);
    struct Case {
        const char* what;
        QRect wanted;
        bool placedByCode;
        std::optional<QRect> previous;
        QRect expected;
    };
    const Case cases[] = {
        {"the first child at the corner", {300, 200, 200, 100}, false, std::nullopt, {0, 0, 200, 100}},
        {"the next one a step down and right of the one before", {0, 0, 200, 100}, false,
         QRect(20, 20, 200, 100), {40, 40, 200, 100}},
        {"a child taller than the area is as tall as the area", {0, 0, 300, 600}, false, std::nullopt,
         {0, 0, 300, 400}},
        {"a cascaded child made smaller to end at the area's edge", {0, 0, 300, 400}, false, QRect(0, 0, 300, 400),
         {20, 20, 300, 380}},
        {"a cascade too far down starts at the corner again", {0, 0, 300, 300}, false, QRect(200, 250, 300, 150),
         {0, 0, 300, 300}},
        {"a child placed by code keeps its place", {100, 50, 200, 100}, true, QRect(0, 0, 10, 10),
         {100, 50, 200, 100}},
        {"one placed past the right edge moves back inside", {673, 10, 400, 300}, true, std::nullopt,
         {200, 10, 400, 300}},
        {"one placed above and left of the area moves into it", {-50, -20, 200, 100}, true, std::nullopt,
         {0, 0, 200, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect placed = PlaceChild(area, c.wanted, c.placedByCode, c.previous, 20);
        EXPECT_EQ(placed, c.expected);
        EXPECT_TRUE(QRect(QPoint(0, 0), area).contains(placed));
    }
}

TEST_F(MainWindowChildren, ATallFixedWindowFitsTheAreaAndScrollsToItsFoot)
{
    auto& tall = Default<frmTall>();
    tall.Show();
    QApplication::processEvents();
    QMdiSubWindow* frame = frameOf(tall);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(areaOf(main).contains(frame->geometry()))
        << frame->geometry().height() << " px tall in " << areaOf(main).height();
    // The inside keeps its layout and scrolls.
    EXPECT_EQ(tall.ScaleHeight(), 9000 - 30 * 15);
    auto* inside = qtWidget(tall)->findChild<QScrollArea*>(QStringLiteral("inside"));
    ASSERT_NE(inside, nullptr);
    EXPECT_TRUE(inside->verticalScrollBar()->isVisible());
    EXPECT_EQ(inside->verticalScrollBar()->value(), 0);
    // The frame is wider by the scroll bar: nothing to scroll sideways, also once cascaded.
    EXPECT_FALSE(inside->horizontalScrollBar()->isVisible());
    Default<frmTall2>().Show();
    main.Arrange(vbCascade);
    QApplication::processEvents();
    EXPECT_FALSE(inside->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(areaOf(main).contains(frame->geometry()));
    tall.SetFocus();
    // The foot button taking the focus comes into view.
    qtWidget(tall.cmdFoot)->setFocus();
    QApplication::processEvents();
    const QRect shown(inside->viewport()->mapTo(qtWidget(tall), QPoint(0, 0)), inside->viewport()->size());
    const QRect button(qtWidget(tall.cmdFoot)->mapTo(qtWidget(tall), QPoint(0, 0)),
                       qtWidget(tall.cmdFoot)->size());
    EXPECT_TRUE(shown.contains(button));
}

TEST_F(MainWindowChildren, ATallWindowKeepsItsEdgeBarsInSightWhereverItsInsideIsScrolled)
{
    auto& tall = Default<frmTallWithBars>();
    const int designHeight = tall.ScaleHeight();
    tall.Show();
    QApplication::processEvents();
    auto* inside = qtWidget(tall)->findChild<QScrollArea*>(QStringLiteral("inside"));
    ASSERT_NE(inside, nullptr);
    ASSERT_GT(inside->verticalScrollBar()->maximum(), 0);
    // The inside keeps its layout, the bars' room counted.
    EXPECT_EQ(tall.ScaleHeight(), designHeight);
    struct Case {
        const char* where;
        bool toEnd;
        Control* end;  // the control at that end of the inside
    };
    const Case cases[] = {{"at its top", false, &tall.txtTop}, {"scrolled to its foot", true, &tall.cmdFoot}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        if (c.toEnd) {
            ASSERT_TRUE(picturecheck::ScrollInsideToEnd(tall));
        }
        EXPECT_TRUE(picturecheck::InSight(tall.Toolbar1));
        EXPECT_TRUE(picturecheck::InSight(tall.StatusBar1));
        EXPECT_TRUE(picturecheck::InSight(*c.end));
        // The scrolled part lies between the bars, none of it under them.
        const QRect shown = placeIn(inside->viewport(), tall);
        EXPECT_FALSE(shown.intersects(placeIn(qtWidget(tall.Toolbar1), tall)));
        EXPECT_FALSE(shown.intersects(placeIn(qtWidget(tall.StatusBar1), tall)));
        EXPECT_TRUE(shown.contains(placeIn(qtWidget(*c.end), tall)));
        EXPECT_EQ(picturecheck::PictureFaults(tall), QStringList());
    }
}

TEST_F(MainWindowChildren, ATallWindowOpensAtItsTopWithItsFirstBoxCurrent)
{
    // The first box current, even behind the foot button in tab order; with
    // the box off (a window browsing), the window itself, never the foot
    // button below the area. A window of buttons alone starts on its first.
    enum Current { Box, Window, Button };
    struct Case {
        const char* name;
        bool topBoxOn;
        bool topBoxShown;
        bool buttonFirst;  // the foot button first in tab order
        Current current;
    } cases[] = {
        {"the box first", true, true, false, Box},
        {"the button first", true, true, true, Box},
        {"the box off", false, true, false, Window},
        {"no box", true, false, false, Button},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& tall = New<frmTall>();
        tall.txtTop.setEnabled(c.topBoxOn);
        tall.txtTop.setVisible(c.topBoxShown);
        if (c.buttonFirst) {
            tall.cmdFoot.setTabIndex(0);
            tall.txtTop.setTabIndex(1);
        }
        tall.Show();
        QApplication::setActiveWindow(qtWidget(main));
        QApplication::processEvents();
        auto* inside = qtWidget(tall)->findChild<QScrollArea*>(QStringLiteral("inside"));
        ASSERT_NE(inside, nullptr);
        EXPECT_GT(inside->verticalScrollBar()->maximum(), 0);
        EXPECT_EQ(inside->verticalScrollBar()->value(), 0);
        QWidget* const expected[] = {qtWidget(tall.txtTop), qtWidget(tall), qtWidget(tall.cmdFoot)};
        EXPECT_EQ(QApplication::focusWidget(), expected[c.current]);
        Unload(tall);
    }
}

TEST_F(MainWindowChildren, AWindowThatLaysItselfOutTakesTheSizeItGetsAndDoesNotScroll)
{
    auto& first = Default<frmViewerLike>();
    first.Show();
    auto& tall = Default<frmTall>();
    tall.Show();
    first.Move(0, 0, 7500, 9000);
    QApplication::processEvents();
    EXPECT_TRUE(areaOf(main).contains(frameOf(first)->geometry()));
    EXPECT_EQ(qtWidget(first)->findChild<QScrollArea*>(QStringLiteral("inside")), nullptr);
    EXPECT_EQ(first.txtPage.Height(), first.ScaleHeight());
}

TEST_F(MainWindowChildren, NewChildrenAndArrangeCascadeInsideTheAreaEachCaptionInSight)
{
    auto& a = Default<frmTall>();
    auto& b = Default<frmTall2>();
    auto& c = Default<frmViewerLike>();
    a.Show();
    b.Show();
    c.Show();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "as they opened" : "arranged in a cascade");
        QApplication::processEvents();
        const QRect ra = frameOf(a)->geometry();
        const QRect rb = frameOf(b)->geometry();
        const QRect rc = frameOf(c)->geometry();
        for (const QRect& r : {ra, rb, rc})
            EXPECT_TRUE(areaOf(main).contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        // Each one a caption lower and to the right of the one before.
        EXPECT_GT(rb.top(), ra.top());
        EXPECT_GT(rb.left(), ra.left());
        EXPECT_GT(rc.top(), rb.top());
        EXPECT_GT(rc.left(), rb.left());
        main.Arrange(vbCascade);
    }
}

TEST_F(MainWindowChildren, CtrlF4ClosesTheActiveChildThroughItsOwnQuestion)
{
    auto& a = Default<frmTall>();
    auto& b = Default<frmTall2>();
    a.Show();
    b.Show();
    ASSERT_EQ(main.ActiveForm(), &b);
    formstest::activate(main);
    b.refuseClose = true;
    formstest::key(b.txtTop, Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(b.asked, QList<int>{vbFormControlMenu});
    EXPECT_TRUE(b.IsLoaded());
    b.refuseClose = false;
    formstest::key(b.txtTop, Qt::Key_F4, Qt::ControlModifier);
    EXPECT_FALSE(b.IsLoaded());
    EXPECT_TRUE(a.IsLoaded());
    EXPECT_TRUE(a.asked.isEmpty());
}
