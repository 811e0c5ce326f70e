// Every window of the main window's menus, as a user types a figure into
// it: opened from the menu on a company database, a record added (or the
// one record edited), then every box that holds a figure clicked in its
// middle and 150 typed, through the window system. Each shows 150, or
// refuses it with a message. A box is found as a figure box by what the
// forms layer says of it, or because it shows a figure ("0.00",
// "1,000.00", "0") when the record is open: a box that shows one and is no
// figure box fails, so a window whose figures were never declared does not
// pass unseen. The boxes met are printed as a table.
#include "MenuWalk.h"
#include "MenuWindowRows.h"
#include "AdminLogin.h"
#include "ShellTestFolder.h"

#include "platform/forms/BringIntoView.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/forms/TextBox.h"
#include "platform/vb/MsgBox.h"
#include "shell/windows/frmMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <memory>
#include <set>

using namespace menuwindows;

namespace {

// The menus' windows are registered by the program's own step, once for
// the test program (ThaiWindowsTest.cpp).

// A figure as a box shows one: "0", "0.00", "1,000.00", "-5.50", or a
// whole number such as a rate or a limit ("7", "15000"); a code or number
// written with leading noughts ("0001", "000001") or longer than a figure
// of this kind ("0105551234567") is none.
bool showsFigure(const QString& text)
{
    static const QRegularExpression figure(
        QStringLiteral("^-?(0|[1-9]\\d{0,5}|\\d{1,3}(,\\d{3})*\\.\\d+|\\d+\\.\\d+)$"));
    return figure.match(text.trimmed()).hasMatch();
}

struct Met {
    QString window;
    QString box;
    QString field;
    QString before;
    QString after;
    bool figureBox = false;
    bool refused = false;
    QString message;
};

struct FigureBoxes : MenuWalkTest {
    // A refusal by the catalogue's coded message window is taken as the
    // user's OK, and noted.
    void unscripted(const QString& what) override { dialogsShown << what; }


    // Each figure box of `w`, clicked in its middle, 150 typed.
    void typeIntoFigures(forms::Form& w)
    {
        std::vector<forms::TextBox*> boxes;
        for (forms::Control* c : w.Controls()) {
            auto* box = dynamic_cast<forms::TextBox*>(c);
            if (box && box->Name() != QLatin1String("txtRecords"))
                boxes.push_back(box);
        }
        for (forms::TextBox* box : boxes) {
            if (!box->Visible() || !box->Enabled() || box->Locked() || box->MultiLine())
                continue;
            forms::ShowTabsHolding(*box);
            QApplication::processEvents();
            QWidget* edit = forms::qtWidget(*box);
            if (!edit->isVisible() || !edit->isEnabled())
                continue;
            Met met{w.Name(), BoxName(*box), box->DataField(), box->Text(), {}, box->FigureEntry(), false, {}};
            if (qEnvironmentVariableIsSet("FIGURE_SURVEY"))
                std::cout << "SURVEY " << qPrintable(met.window) << " | " << qPrintable(met.box) << " | "
                          << qPrintable(met.field) << " | " << qPrintable(met.before) << " | " << box->MaxLength() << "\n";
            // A code or number the record is known by is no figure.
            static const QRegularExpression numberColumn(QStringLiteral("(No|NUMBER|ID)$"),
                                                         QRegularExpression::CaseInsensitiveOption);
            if (!met.figureBox && (!showsFigure(met.before) || numberColumn.match(met.field).hasMatch()))
                continue;
            vb::ScriptedMsgBox answers;
            dialogsShown.clear();
            // Clicked from another control: Tab from the box before may
            // have brought the focus here already.
            if (edit->hasFocus()) {
                QTest::keyClick(edit, Qt::Key_Tab, Qt::ShiftModifier);
                QApplication::processEvents();
            }
            QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
            QApplication::processEvents();
            if (QWidget* focus = QApplication::focusWidget())
                QTest::keyClicks(focus, QStringLiteral("150"));
            QApplication::processEvents();
            met.after = box->Text();
            met.refused = !answers.shown().empty();
            met.figureBox = box->FigureEntry();
            // Left for the next box with what the window makes of it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QApplication::processEvents();
            met.refused = met.refused || !answers.shown().empty() || !dialogsShown.isEmpty();
            if (!answers.shown().empty())
                met.message = answers.shown().front().prompt.simplified();
            else if (!dialogsShown.isEmpty())
                met.message = dialogsShown.front();
            metBoxes.push_back(met);
            // A refused figure is put right, as a user would, so that the
            // window lets the focus go on.
            if (met.refused && box->Enabled() && edit->isVisible()) {
                vb::ScriptedMsgBox more;
                QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
                QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(edit, QStringLiteral("0"));
                QTest::keyClick(edit, Qt::Key_Tab);
                QApplication::processEvents();
            }
        }
    }

    std::vector<Met> metBoxes;
    QStringList dialogsShown;
};

}  // namespace

TEST_F(FigureBoxes, EveryFigureBoxOfEveryMenuWindowTakesWhatIsTypedIntoItWhole)
{
    WalkMenuWindows(*main, [this](forms::Form& w) { typeIntoFigures(w); });

    std::cout << "window | box | column | shown | figure box | after 150 typed | refused\n";
    for (const Met& m : metBoxes) {
        std::cout << qPrintable(m.window) << " | " << qPrintable(m.box) << " | " << qPrintable(m.field) << " | "
                  << qPrintable(m.before) << " | " << (m.figureBox ? "yes" : "NO") << " | " << qPrintable(m.after)
                  << " | " << (m.refused ? "refused: " : "") << qPrintable(m.message) << "\n";
        SCOPED_TRACE((m.window + QStringLiteral(" › ") + m.box).toStdString());
        EXPECT_TRUE(m.figureBox) << "shows a figure but is no figure box";
        EXPECT_TRUE(m.after == QLatin1String("150") || m.refused) << "150 typed shows " << m.after.toStdString();
    }
    EXPECT_FALSE(metBoxes.empty());
}
