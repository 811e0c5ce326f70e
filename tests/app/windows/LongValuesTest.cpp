// Every window of the main window's menus, a long name in each of its
// boxes: opened from the menu on a company database, a record added (or
// the one record edited), a 60-letter name typed into every one-line box
// that takes it, through the window system, and the box left; then the
// program shows the box's text again, as a record shown after its save
// does. Each box reads from the start of its text, and one too narrow for
// it holds it whole in its tooltip.
#include "MenuWalk.h"
#include "AdminLogin.h"
#include "ShellTestFolder.h"

#include "platform/forms/BringIntoView.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/WholeTextTip.h"
#include "platform/vb/MsgBox.h"
#include "shell/windows/frmMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <set>

using namespace menuwindows;

namespace {

const QString kLongName = QStringLiteral("บริษัท ทุนไทยพัฒนาอสังหาริมทรัพย์และการก่อสร้างแห่งชาติ จำกัด (มหาชน)");

// Thai typed character by character, as a keyboard types it.
void typeThai(QWidget* target, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

struct LongValues : MenuWalkTest {

    // Each one-line box of `w` that takes typing: the long name typed over
    // its text, the box left, its text shown again by the program.
    void checkBoxes(forms::Form& w)
    {
        std::vector<forms::TextBox*> boxes;
        for (forms::Control* c : w.Controls()) {
            if (auto* box = dynamic_cast<forms::TextBox*>(c))
                boxes.push_back(box);
        }
        for (forms::TextBox* box : boxes) {
            if (!box->Visible() || !box->Enabled() || box->Locked() || box->MultiLine() || box->FigureEntry()
                || !box->PasswordChar().isEmpty())
                continue;
            forms::ShowTabsHolding(*box);
            QApplication::processEvents();
            auto* edit = qobject_cast<QLineEdit*>(forms::qtWidget(*box));
            if (!edit || !edit->isVisible() || !edit->isEnabled())
                continue;
            const QString name = w.Name() + QStringLiteral(" › ")
                + (box->Index() < 0 ? box->Name() : QStringLiteral("%1(%2)").arg(box->Name()).arg(box->Index()));
            SCOPED_TRACE(name.toStdString());
            vb::ScriptedMsgBox answers;
            QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
            QApplication::processEvents();
            if (QApplication::focusWidget() != edit)
                continue;
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            typeThai(edit, kLongName);
            QTest::keyClick(edit, Qt::Key_Tab);
            QApplication::processEvents();
            if (edit->hasFocus() || !forms::qtWidget(w)->isVisible())
                continue;
            const QString text = box->Text();
            if (forms::wholeTextTip(text, edit->font(), forms::lineEditTextRoom(*edit)).isEmpty())
                continue;
            // Shown again as the record's, as after its save.
            box->setText(text);
            QApplication::processEvents();
            edit->grab();
            ++met;
            EXPECT_EQ(edit->cursorPosition(), 0) << "shows the tail of " << text.toStdString();
            EXPECT_LT(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), edit->width() / 4) << "scrolled";
            EXPECT_EQ(edit->toolTip(), text.trimmed());
        }
    }

    int met = 0;
};

}  // namespace

TEST_F(LongValues, EveryBoxOfEveryMenuWindowShowsALongTextFromItsStartAndWholeInItsTooltip)
{
    WalkMenuWindows(*main, [this](forms::Form& w) { checkBoxes(w); });
    EXPECT_GT(met, 0) << "no box met a long name";
}
