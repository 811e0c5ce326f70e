// The certificate's payee combo and PND3's signer combo inside the main
// window, by the mouse and the keyboard as the desktop gives them,
// offscreen and under a window manager (tools/under-window-manager): one
// press on the arrow opens the list; Tab from the payee walks the payee's
// boxes before the payment types; Enter in the empty payee opens its list
// and, once a payee is picked, moves on.

#include "DesktopKeys.h"
#include "PictureCheck.h"
#include "Pnd3TestSupport.h"

#include "platform/forms/MDIForm.h"
#include "platform/forms/QtBridge.h"
#include "withholding/certificates/CertificateRows.h"
#include "withholding/certificatewindows/frmBiNaTiJai5.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QWindow>

#include <functional>

namespace {

using desktopkeys::PressKey;

struct PayeeAndSignerCombos : pnd3test::Pnd3Fixture {
    // The main window, active, with `w` in front inside it.
    static void inFront(forms::Form& w)
    {
        forms::MDIForm& main = picturecheck::MainWindowAt1366();
        w.Show();
        ASSERT_TRUE(desktopkeys::MakeActive(forms::qtWidget(main)));
        ASSERT_EQ(main.ActiveForm(), &w);
    }
    static QComboBox* comboOf(forms::Control& c) { return static_cast<QComboBox*>(forms::qtWidget(c)); }
    static bool listOpen(forms::Control& c) { return comboOf(c)->view()->isVisible(); }
    // A left press on the combo's arrow, held a moment, then let go, as the
    // display gives them to the window.
    static void pressArrow(forms::Control& c)
    {
        QComboBox* box = comboOf(c);
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        option.subControls = QStyle::SC_All;
        const QPoint arrow =
            box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box).center();
        QWidget* window = box->window();
        const QPoint at = box->mapTo(window, arrow);
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        desktopkeys::Settle();
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at, 150);
        desktopkeys::Settle();
    }
    static void closeList(forms::Control& c)
    {
        comboOf(c)->hidePopup();
        desktopkeys::Settle();
    }
    // The control holding the focus, as "Name(index)".
    static QString focused(forms::Form& w)
    {
        forms::Control* c = w.ActiveControl();
        if (!c)
            return QStringLiteral("(none)");
        return c->Index() >= 0 ? QStringLiteral("%1(%2)").arg(c->Name()).arg(c->Index()) : c->Name();
    }
};

}  // namespace

TEST_F(PayeeAndSignerCombos, OnePressOnTheArrowOpensTheList)
{
    const struct {
        const char* what;
        std::function<forms::Control&()> open;  // the window in front adding, its combo
    } cases[] = {
        {"the certificate's payee",
         [this]() -> forms::Control& {
             frmBiNaTiJai5& w = window();
             inFront(w);
             certtest::click(w, QStringLiteral("Add"));
             return w.DataCombo2;
         }},
        {"PND3's signer",
         [this]() -> forms::Control& {
             frmPND3& w = pnd3();
             inFront(w);
             certtest::click(w, QStringLiteral("Add"));
             return w.DcboPayPerson;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        forms::Control& combo = c.open();
        ASSERT_TRUE(forms::qtWidget(combo)->isEnabled());
        ASSERT_FALSE(listOpen(combo));
        pressArrow(combo);
        EXPECT_TRUE(listOpen(combo)) << "one press opened the list";
        closeList(combo);
    }
}

TEST_F(PayeeAndSignerCombos, TabFromThePayeeWalksItsBoxesThenThePaymentTypes)
{
    frmBiNaTiJai5& w = window();
    ASSERT_NO_FATAL_FAILURE(inFront(w));
    certtest::click(w, QStringLiteral("Add"));
    // Into the payee by a click in its edit field.
    desktopkeys::Click(comboOf(w.DataCombo2)->lineEdit());
    ASSERT_EQ(focused(w), QStringLiteral("DataCombo2"));
    const QString box = QStringLiteral("txtFieldData(%1)");
    const QStringList expected = {
        QStringLiteral("cmdListCompType(%1)").arg(certificate::PayeeNameBox),
        box.arg(certificate::PayeeVatIdBox),
        box.arg(certificate::PayeeCardIdBox),
        box.arg(certificate::PayeeAddressBox),
        QStringLiteral("Option8"),
    };
    QStringList visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        ASSERT_TRUE(PressKey(Qt::Key_Tab));
        visited << focused(w);
    }
    EXPECT_EQ(visited, expected);
}

TEST_F(PayeeAndSignerCombos, EnterInTheEmptyPayeeOpensItsListAndWithAPayeeMovesOn)
{
    frmBiNaTiJai5& w = window();
    ASSERT_NO_FATAL_FAILURE(inFront(w));
    certtest::click(w, QStringLiteral("Add"));
    // Into the payee by a click in its edit field.
    desktopkeys::Click(comboOf(w.DataCombo2)->lineEdit());
    ASSERT_TRUE(w.DataCombo2.Text().isEmpty());
    ASSERT_TRUE(PressKey(Qt::Key_Return));
    ASSERT_TRUE(listOpen(w.DataCombo2)) << "Enter in the empty payee opened its list";
    // The first payee picked in the list by the keyboard.
    const QString first = w.DataCombo2.List(0);
    ASSERT_FALSE(first.isEmpty());
    ASSERT_TRUE(PressKey(Qt::Key_Home));
    ASSERT_TRUE(PressKey(Qt::Key_Return));
    EXPECT_FALSE(listOpen(w.DataCombo2));
    EXPECT_EQ(w.DataCombo2.Text(), first);
    EXPECT_EQ(focused(w), QStringLiteral("DataCombo2"));
    // With a payee, Enter moves on to the payee's next box.
    ASSERT_TRUE(PressKey(Qt::Key_Return));
    EXPECT_FALSE(listOpen(w.DataCombo2));
    EXPECT_EQ(focused(w), QStringLiteral("txtFieldData(%1)").arg(certificate::PayeeVatIdBox));
}
