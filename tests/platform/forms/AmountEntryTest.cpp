// An amount box as a user types into it: what is typed replaces the figure
// it shows however the box was reached, a drag does not undo that, and a
// paste passes the box's own key filter as typing does.
#include "FormsTestSupport.h"

#include "platform/forms/BoxNote.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/UpDown.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>

#include <functional>

using namespace forms;
using formstest::FormsFixture;

namespace amountentrytest {

class frmAmounts : public Form {
public:
    frmAmounts() : Form(QStringLiteral("frmAmounts"))
    {
        Move(0, 0, 6000, 3000);
        txtAmount.Move(120, 120, 2400, 315);
        txtPlain.Move(120, 600, 2400, 315);
        cmdOther.Move(120, 1200, 1200, 375);
        txtAmount.setFigureEntry(true);
        // Digits, the point and Backspace, and the box's own Ctrl keys.
        for (TextBox* box : {&txtAmount, &txtPlain}) {
            box->KeyPress = [this](int& KeyAscii) {
                keys << KeyAscii;
                const bool kept = (KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == '.' || KeyAscii == 8
                                  || KeyAscii == 1 || KeyAscii == 3 || KeyAscii == 22 || KeyAscii == 24;
                if (!kept)
                    KeyAscii = 0;
            };
        }
    }

    TextBox txtAmount{*this, QStringLiteral("txtAmount")};
    TextBox txtPlain{*this, QStringLiteral("txtPlain")};
    CommandButton cmdOther{*this, QStringLiteral("cmdOther")};
    QList<int> keys;
};

void clickAt(TextBox& box, int x)
{
    QTest::mouseClick(forms::qtWidget(box), Qt::LeftButton, Qt::NoModifier, QPoint(x, 5));
    QApplication::processEvents();
}

// A press, the hand moving a little with the button held, the release.
void shakyClick(TextBox& box, int x)
{
    QWidget* w = forms::qtWidget(box);
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(x, 5));
    for (const int dx : {6, 14}) {
        const QPointF at(x + dx, 5);
        QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(x + 14, 5));
    QApplication::processEvents();
}

TEST_F(FormsFixture, WhatIsTypedReplacesTheFigureHoweverTheAmountBoxWasReached)
{
    auto& f = Default<frmAmounts>();
    f.Show();
    formstest::activate(f);
    struct Way {
        const char* how;
        bool fromElsewhere;  // else the box holds the focus, typed into
        std::function<void()> reach;
    };
    const Way ways[] = {
        {"a click from another control", true, [&] { clickAt(f.txtAmount, 30); }},
        {"a click held and moved", true, [&] { shakyClick(f.txtAmount, 30); }},
        {"Tab", true, [&] { formstest::key(f.cmdOther, Qt::Key_Tab); }},
        {"code", true, [&] { f.txtAmount.SetFocus(); }},
        {"a click on a figure the program put in", false, [&] { shakyClick(f.txtAmount, 20); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.how);
        if (way.fromElsewhere)
            f.cmdOther.SetFocus();
        QApplication::processEvents();
        f.txtAmount.setText(QStringLiteral("1,234.00"));
        way.reach();
        ASSERT_TRUE(f.txtAmount.HasFocus());
        EXPECT_EQ(f.txtAmount.SelLength(), 8);
        formstest::type(f.txtAmount, QStringLiteral("150"));
        EXPECT_EQ(f.txtAmount.Text(), QStringLiteral("150"));
    }

    // Once the user typed, a click places the caret as in any box.
    clickAt(f.txtAmount, 1);
    EXPECT_EQ(f.txtAmount.SelLength(), 0);
    formstest::type(f.txtAmount, QStringLiteral("2"));
    EXPECT_EQ(f.txtAmount.Text(), QStringLiteral("2150"));

    SCOPED_TRACE("a plain box keeps its caret where the click lands");
    f.txtPlain.setText(QStringLiteral("0.00"));
    clickAt(f.txtPlain, 1);
    formstest::type(f.txtPlain, QStringLiteral("1"));
    EXPECT_EQ(f.txtPlain.Text(), QStringLiteral("10.00"));
}

TEST_F(FormsFixture, APasteIsTypedThroughTheAmountBoxsOwnFilter)
{
    auto& f = Default<frmAmounts>();
    f.Show();
    formstest::activate(f);
    QClipboard* clipboard = QGuiApplication::clipboard();
    struct Paste {
        const char* how;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    for (const Paste& p : {Paste{"Ctrl+V", Qt::Key_V, Qt::ControlModifier},
                           Paste{"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier}}) {
        SCOPED_TRACE(p.how);
        f.cmdOther.SetFocus();
        f.txtAmount.setText(QStringLiteral("0.00"));
        f.txtAmount.SetFocus();
        QApplication::processEvents();
        clipboard->setText(QStringLiteral("1,5a0.75\r\n"));
        f.keys.clear();
        formstest::key(f.txtAmount, p.key, p.modifiers);
        EXPECT_EQ(f.txtAmount.Text(), QStringLiteral("150.75"));
        // Each character reached the filter as a key; the line break none.
        EXPECT_TRUE(f.keys.contains(int('a')));
        EXPECT_FALSE(f.keys.contains(13));
    }

    SCOPED_TRACE("select all and copy");
    f.txtAmount.setText(QStringLiteral("42.50"));
    f.txtAmount.setSelStart(2);
    formstest::key(f.txtAmount, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(f.txtAmount.SelLength(), 5);
    clipboard->clear();
    formstest::key(f.txtAmount, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), QStringLiteral("42.50"));
    formstest::key(f.txtAmount, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(f.txtAmount.Text(), QString());

    SCOPED_TRACE("a plain box pastes as before");
    clipboard->setText(QStringLiteral("a1"));
    f.txtPlain.setText(QString());
    f.txtPlain.SetFocus();
    QApplication::processEvents();
    formstest::key(f.txtPlain, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.txtPlain.Text(), QStringLiteral("a1"));
}

// A figure box is one by what it holds, with no line of its window: a
// number format, or an up-down's buddy. Its Ctrl keys work whatever its
// filter keeps (this one keeps digits only), and a paste past its length is
// typed up to it and told of once.
class frmFigures : public Form {
public:
    frmFigures() : Form(QStringLiteral("frmFigures"))
    {
        Move(0, 0, 6000, 3000);
        txtFormatted.Move(120, 120, 2400, 315);
        txtFormatted.setDataFormat(QStringLiteral("#,##0.00"));
        txtFormatted.setMaxLength(6);
        txtBuddy.Move(120, 600, 2400, 315);
        updBuddy.setBuddyControl(&txtBuddy);
        txtDate.Move(120, 1080, 2400, 315);
        txtDate.setDataFormat(QStringLiteral("dd/MM/yyyy"));
        txtFormatted.KeyPress = [](int& KeyAscii) {
            if (!(KeyAscii >= '0' && KeyAscii <= '9') && KeyAscii != 8)
                KeyAscii = 0;
        };
    }

    TextBox txtFormatted{*this, QStringLiteral("txtFormatted")};
    TextBox txtBuddy{*this, QStringLiteral("txtBuddy")};
    UpDown updBuddy{*this, QStringLiteral("updBuddy")};
    TextBox txtDate{*this, QStringLiteral("txtDate")};
};

TEST_F(FormsFixture, AFigureBoxIsOneByWhatItHoldsAndKeepsItsCtrlKeysWhateverItsFilter)
{
    auto& f = Default<frmFigures>();
    f.Show();
    formstest::activate(f);
    EXPECT_TRUE(f.txtFormatted.FigureEntry());
    EXPECT_TRUE(f.txtBuddy.FigureEntry());
    EXPECT_FALSE(f.txtDate.FigureEntry()) << "a date is no figure";

    QClipboard* clipboard = QGuiApplication::clipboard();
    f.txtFormatted.setText(QStringLiteral("4250"));
    f.txtFormatted.SetFocus();
    QApplication::processEvents();
    f.txtFormatted.setSelStart(1);
    formstest::key(f.txtFormatted, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(f.txtFormatted.SelLength(), 4);
    clipboard->clear();
    formstest::key(f.txtFormatted, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), QStringLiteral("4250"));
    formstest::key(f.txtFormatted, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(f.txtFormatted.Text(), QString());

    // Ten characters pasted: the filter drops the letter, the length the
    // last three digits, and the note says so once.
    boxnote::hide();
    clipboard->setText(QStringLiteral("12a34567890"));
    formstest::key(f.txtFormatted, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.txtFormatted.Text(), QStringLiteral("123456"));
    EXPECT_EQ(boxnote::shown(), QStringLiteral("ช่องนี้ใส่ได้ไม่เกิน 6 ตัวอักษร: ไม่ได้ใส่ 4 ตัวอักษรที่เกิน"));
}

}  // namespace amountentrytest
