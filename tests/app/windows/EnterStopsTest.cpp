// Every window of the main window's menus, as a user moves through it with
// Enter: opened from the menu on a company database, a record added (or
// the one record edited), then each box that a "..." button follows in tab
// order (the pick list or calendar beside it) clicked and Enter pressed
// through the window system. Enter never leaves the focus on such a button:
// it goes on to the next box, or stays where the window keeps it; Tab still
// stops on the button. The boxes met are printed as a table.
#include "MenuWalk.h"
#include "MenuWindowRows.h"
#include "AdminLogin.h"
#include "ShellTestFolder.h"

#include "platform/forms/BringIntoView.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/forms/TextBox.h"
#include "platform/vb/MsgBox.h"
#include "shell/windows/frmMain.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <set>

using namespace menuwindows;

namespace {

bool isDotsButton(const QWidget* w)
{
    const auto* button = qobject_cast<const QPushButton*>(w);
    return button && (button->text().trimmed() == QLatin1String("...") || button->text().trimmed() == QStringLiteral("\u2026"));
}

// The widget Tab moves to from `w`: the next in the focus chain of its
// window that takes the focus by Tab, shown and enabled.
QWidget* nextTabStop(QWidget* w)
{
    for (QWidget* next = w->nextInFocusChain(); next && next != w; next = next->nextInFocusChain()) {
        if (next->window() == w->window() && (next->focusPolicy() & Qt::TabFocus) && next->isVisible()
            && next->isEnabled())
            return next;
    }
    return nullptr;
}

struct EnterMet {
    QString window;
    QString box;
    QString landed;
    bool onDots = false;
    bool tabReachesDots = false;
};

struct EnterStops : MenuWalkTest {

    static QString describe(const QWidget* w)
    {
        if (!w)
            return QStringLiteral("nothing");
        if (const auto* button = qobject_cast<const QPushButton*>(w))
            return QStringLiteral("button \"%1\"").arg(button->text());
        return QString::fromLatin1(w->metaObject()->className());
    }

    // Each box of `w` followed by a "..." button, clicked, Enter pressed;
    // then clicked again and Tab pressed.
    void pressEnterBeforeDots(forms::Form& w)
    {
        std::vector<forms::TextBox*> boxes;
        for (forms::Control* c : w.Controls()) {
            if (auto* box = dynamic_cast<forms::TextBox*>(c))
                boxes.push_back(box);
        }
        for (forms::TextBox* box : boxes) {
            if (!box->Visible() || !box->Enabled() || box->Locked() || box->MultiLine())
                continue;
            forms::ShowTabsHolding(*box);
            QApplication::processEvents();
            QWidget* edit = forms::qtWidget(*box);
            if (!edit->isVisible() || !edit->isEnabled() || !isDotsButton(nextTabStop(edit)))
                continue;
            EnterMet met{w.Name(), BoxName(*box), {}, false, false};
            vb::ScriptedMsgBox answers;
            QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
            QApplication::processEvents();
            if (QApplication::focusWidget() != edit)
                continue;  // the window keeps the box from the focus now
            QTest::keyClick(edit, Qt::Key_Return);
            QApplication::processEvents();
            met.landed = describe(QApplication::focusWidget());
            met.onDots = isDotsButton(QApplication::focusWidget());
            if (edit->isVisible() && edit->isEnabled()) {
                QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
                QApplication::processEvents();
                if (QApplication::focusWidget() == edit) {
                    QTest::keyClick(edit, Qt::Key_Tab);
                    QApplication::processEvents();
                    met.tabReachesDots = isDotsButton(QApplication::focusWidget());
                }
            }
            metBoxes.push_back(met);
        }
    }

    std::vector<EnterMet> metBoxes;
};

}  // namespace

TEST_F(EnterStops, EnterInABoxOfEveryMenuWindowPassesTheDotsButtonBesideIt)
{
    WalkMenuWindows(*main, [this](forms::Form& w) { pressEnterBeforeDots(w); });

    std::cout << "window | box | Enter lands on | Tab stops on the \"...\" button\n";
    for (const EnterMet& m : metBoxes) {
        std::cout << qPrintable(m.window) << " | " << qPrintable(m.box) << " | " << qPrintable(m.landed) << " | "
                  << (m.tabReachesDots ? "yes" : "no") << "\n";
        SCOPED_TRACE((m.window + QStringLiteral(" › ") + m.box).toStdString());
        EXPECT_FALSE(m.onDots) << "Enter left the focus on the \"...\" button";
    }
    // The cheque window's payee box is one of them.
    EXPECT_TRUE(std::any_of(metBoxes.begin(), metBoxes.end(), [](const EnterMet& m) {
        return m.window == QLatin1String("frmCheque") && m.box == QLatin1String("txtFieldData(2)");
    }));
}
