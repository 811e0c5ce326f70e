// Every window of the main window's menus, as a user types a figure into
// it: opened from the menu on a company database where each record window
// holds a record stored with every box filled (counts and placeholders
// included), that record edited, then every box that shows a figure or a
// placeholder ("---") clicked just after its last character and 7 typed,
// then clicked in its middle and 150 typed, through the window system, the
// box left each time. Each shows what was typed, or refuses it with a
// message (a message box, or a note at the box) and keeps its text whole. A
// box is found by what it shows ("0.00", "1,000.00", "3", "---") or because
// the forms layer says it is a figure box: a box that shows a figure and is
// no figure box fails, so a window whose figures were never declared does
// not pass unseen. The boxes met are printed as a table.
#include "MenuWalk.h"
#include "MenuWindowRows.h"
#include "StoredRecords.h"
#include "AdminLogin.h"
#include "ShellTestFolder.h"

#include "platform/forms/BoxNote.h"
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

#include <algorithm>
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

// A placeholder a box shows for a detail not given: "---".
bool showsPlaceholder(const QString& text)
{
    static const QRegularExpression dashes(QStringLiteral("^-+$"));
    return dashes.match(text.trimmed()).hasMatch();
}

// The point just after the last character a one-line box shows: the
// first place where a click puts the caret at the end is the middle of the
// last character, the end lies half a character on. A text running past
// the box is clicked at its right edge.
QPoint afterLastCharacter(QLineEdit& edit)
{
    const QString text = edit.displayText();
    const int y = edit.height() / 2;
    const int right = edit.width() - 3;
    if (edit.cursorPositionAt(QPoint(right, y)) < text.length())
        return {right, y};
    int low = 0;
    int high = right;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (edit.cursorPositionAt(QPoint(middle, y)) >= text.length())
            high = middle;
        else
            low = middle + 1;
    }
    const int halfLast = text.isEmpty() ? 0 : edit.fontMetrics().horizontalAdvance(text.right(1)) / 2;
    return {std::min(low + halfLast + 2, right), y};
}

// A figure typed into a box after a click at one place.
struct Typing {
    QString before;
    QString typed;
    QString shows;  // once typed
    QString left;   // once the box was left
    bool refused = false;
    QString message;

    // What was typed shows whole, or it was refused with a message and the
    // box keeps its old text whole (or what was typed, for the user to put
    // right).
    bool takenOrRefused() const
    {
        return shows == typed || (refused && (left == before || left == typed));
    }
    std::string said() const
    {
        return (typed + QStringLiteral(" typed into ") + before + QStringLiteral(" shows ") + shows + QStringLiteral(", left ") + left
                + (refused ? QStringLiteral(", refused: ") + message : QString()))
            .toStdString();
    }
};

struct Met {
    QString window;
    QString box;
    QString field;
    QString before;
    bool figureBox = false;
    Typing atEnd;     // clicked just after its last character, 7 typed
    Typing inMiddle;  // then clicked in its middle, 150 typed
};

struct FigureBoxes : MenuWalkTest {
    // A refusal by the catalogue's coded message window is taken as the
    // user's OK, and noted.
    void unscripted(const QString& what) override { dialogsShown << what; }

    // `typed` typed into `box` after a click at `at` on its editor, from
    // another control; the box left by Tab.
    Typing typeAt(forms::TextBox& box, QWidget* edit, const QPoint& at, const QString& typed)
    {
        Typing t;
        t.before = box.Text();
        t.typed = typed;
        vb::ScriptedMsgBox answers;
        dialogsShown.clear();
        forms::boxnote::hide();
        // Clicked from another control: Tab from the box before may
        // have brought the focus here already.
        if (edit->hasFocus()) {
            QTest::keyClick(edit, Qt::Key_Tab, Qt::ShiftModifier);
            QApplication::processEvents();
        }
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, at);
        QApplication::processEvents();
        if (QWidget* focus = QApplication::focusWidget())
            QTest::keyClicks(focus, typed);
        QApplication::processEvents();
        t.shows = box.Text();
        QString note = forms::boxnote::shown();
        // Left for the next box with what the window makes of it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        t.left = box.Text();
        if (note.isEmpty())
            note = forms::boxnote::shown();
        if (!answers.shown().empty())
            t.message = answers.shown().front().prompt.simplified();
        else if (!dialogsShown.isEmpty())
            t.message = dialogsShown.front();
        else
            t.message = note.simplified();
        t.refused = !t.message.isEmpty();
        // A refusal that keeps the focus in the box is put right, as a
        // user would, so that the window lets the focus go on.
        if (t.refused && QApplication::focusWidget() == edit) {
            vb::ScriptedMsgBox more;
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, showsFigure(t.before) ? t.before : QStringLiteral("0"));
            QTest::keyClick(edit, Qt::Key_Tab);
            QApplication::processEvents();
        }
        return t;
    }

    // Each box of `w` that shows a figure or a placeholder (or is a figure
    // box), clicked just after its last character and 7 typed, then
    // clicked in its middle and 150 typed.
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
            auto* edit = qobject_cast<QLineEdit*>(forms::qtWidget(*box));
            if (!edit || !edit->isVisible() || !edit->isEnabled())
                continue;
            Met met{w.Name(), BoxName(*box), box->DataField(), box->Text(), box->FigureEntry(), {}, {}};
            if (qEnvironmentVariableIsSet("FIGURE_SURVEY"))
                std::cout << "SURVEY " << qPrintable(met.window) << " | " << qPrintable(met.box) << " | "
                          << qPrintable(met.field) << " | " << qPrintable(met.before) << " | " << box->MaxLength() << "\n";
            // A code or number the record is known by, or a postcode, is no
            // figure.
            static const QRegularExpression numberColumn(QStringLiteral("(No|NUMBER|ID|POSTCODE)$"),
                                                         QRegularExpression::CaseInsensitiveOption);
            const bool figure = showsFigure(met.before) && !numberColumn.match(met.field).hasMatch();
            if (!met.figureBox && !figure && !showsPlaceholder(met.before))
                continue;
            met.atEnd = typeAt(*box, edit, afterLastCharacter(*edit), QStringLiteral("7"));
            // A placeholder is typed over whole once; what is typed over it
            // is the user's own text then, which a click places the caret in.
            if (met.figureBox || figure)
                met.inMiddle = typeAt(*box, edit, edit->rect().center(), QStringLiteral("150"));
            else
                met.inMiddle = met.atEnd;
            met.figureBox = box->FigureEntry();
            metBoxes.push_back(met);
        }
    }

    std::vector<Met> metBoxes;
    QStringList dialogsShown;
};

}  // namespace

TEST_F(FigureBoxes, EveryFigureBoxOfEveryMenuWindowTakesWhatIsTypedIntoItWhole)
{
    StoreFullRecords();
    WalkMenuWindows(*main, [this](forms::Form& w) { typeIntoFigures(w); }, Opening::StoredRecord);

    std::cout << "window | box | column | shown | figure box | clicked at its end, 7 typed | clicked in its middle, "
                 "150 typed\n";
    const auto typing = [](const Typing& t) {
        return t.shows + (t.left != t.shows ? QStringLiteral(" (left: %1)").arg(t.left) : QString())
               + (t.refused ? QStringLiteral(" refused: ") + t.message : QString());
    };
    for (const Met& m : metBoxes) {
        std::cout << qPrintable(m.window) << " | " << qPrintable(m.box) << " | " << qPrintable(m.field) << " | "
                  << qPrintable(m.before) << " | " << (m.figureBox ? "yes" : "NO") << " | "
                  << qPrintable(typing(m.atEnd)) << " | " << qPrintable(typing(m.inMiddle)) << "\n";
        SCOPED_TRACE((m.window + QStringLiteral(" › ") + m.box + QStringLiteral(" showing ") + m.before).toStdString());
        if (showsFigure(m.before)) {
            EXPECT_TRUE(m.figureBox) << "shows a figure but is no figure box";
        }
        EXPECT_TRUE(m.atEnd.takenOrRefused()) << "clicked after its last character: " << m.atEnd.said();
        EXPECT_TRUE(m.inMiddle.takenOrRefused()) << "clicked in its middle: " << m.inMiddle.said();
    }
    EXPECT_FALSE(metBoxes.empty());
    // The stored record's boxes were met: a count a new record leaves empty.
    EXPECT_TRUE(std::any_of(metBoxes.begin(), metBoxes.end(), [](const Met& m) {
        return m.window == QLatin1String("frmBiNaTiJai5") && m.field == QLatin1String("ORDER_IN_BI");
    })) << "the certificate's order in its book was not met";
}
