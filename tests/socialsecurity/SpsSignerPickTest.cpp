// The signer of each social-security form (the "นายจ้าง" box) is one of the
// employees, picked from its list with real key presses: what is typed
// into the box is not taken, whether or not it names an employee; F4,
// Alt+Down, Enter, the space bar and a click open the list on the signer
// shown, Escape closes it picking nothing, Down moves in it and Enter
// picks; the pick is the signer, with the position, that the form saves.

#include "Sps110WindowSupport.h"

#include "DesktopKeys.h"

#include "platform/forms/QtBridge.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QTest>


using namespace sstest;

namespace signerpick {

const QString kSigner = QStringLiteral("นาง ผู้ลงนาม");

QComboBox* comboOf(SocialSecurityForm& w)
{
    return static_cast<QComboBox*>(forms::qtWidget(w.DcboPayPerson));
}

bool listOpen(SocialSecurityForm& w)
{
    return comboOf(w)->view()->isVisible();
}

// A key where the focus is.
void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, k, modifiers);
    QApplication::processEvents();
}

// Each character typed where the focus is, as a keyboard types Thai.
void typeText(const QString& text)
{
    for (const QChar c : text) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QApplication::processEvents();
}

struct SignerPick : Sps110Fixture {
    // The signer box holds the keyboard's focus.
    static void focusSigner(SocialSecurityForm& w)
    {
        comboOf(w)->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(w.DcboPayPerson.HasFocus());
    }
};

TEST_F(SignerPick, TypingIsNotTakenTheListOpensFromTheKeyboardAndThePickIsSaved)
{
    for (const FormKind& f : formKinds()) {
        SCOPED_TRACE(f.name);
        forget();
        SocialSecurityForm& w = f.open(*this);
        ASSERT_NO_FATAL_FAILURE(focusSigner(w));
        QComboBox* combo = comboOf(w);
        const int signerRow = combo->findText(kSigner, Qt::MatchExactly);
        ASSERT_GE(signerRow, 0);

        // Typing, a stranger's name or an employee's, shows nothing and
        // picks nobody.
        for (const QString& typed : {QStringLiteral("นายประเสริฐ มั่งมี"), kSigner}) {
            SCOPED_TRACE(typed.toStdString());
            typeText(typed);
            EXPECT_EQ(w.DcboPayPerson.Text(), QString());
            EXPECT_EQ(w.txtFieldData(f.payName).Text(), QString());
            EXPECT_FALSE(listOpen(w));
        }

        // Each of these keys opens the list; Escape closes it picking
        // nothing.
        const std::pair<Qt::Key, Qt::KeyboardModifiers> opening[] = {
            {Qt::Key_Down, Qt::AltModifier}, {Qt::Key_F4, Qt::NoModifier},
            {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Space, Qt::NoModifier}};
        for (const auto& [k, modifiers] : opening) {
            SCOPED_TRACE(QKeySequence(int(k) | int(modifiers)).toString().toStdString());
            ASSERT_NO_FATAL_FAILURE(focusSigner(w));
            key(k, modifiers);
            EXPECT_TRUE(listOpen(w)) << "the key opens the list";
            key(Qt::Key_Escape);
            EXPECT_FALSE(listOpen(w));
            EXPECT_EQ(w.DcboPayPerson.Text(), QString());
            EXPECT_EQ(w.txtFieldData(f.payName).Text(), QString());
        }
        // So does a click in the box, where the desktop delivers it.
        ASSERT_TRUE(desktopkeys::ClickAt(combo, combo->rect().center()));
        EXPECT_TRUE(listOpen(w)) << "a click in the box opens the list";
        key(Qt::Key_Escape);
        ASSERT_NO_FATAL_FAILURE(focusSigner(w));

        // Opened, Down moves to the signer and Enter picks.
        key(Qt::Key_F4);
        ASSERT_TRUE(listOpen(w)) << "F4 opens the list";
        for (int i = 0; i <= combo->count() && combo->view()->currentIndex().row() != signerRow; ++i)
            key(Qt::Key_Down);
        ASSERT_EQ(combo->view()->currentIndex().row(), signerRow);
        EXPECT_EQ(w.txtFieldData(f.payName).Text(), QString()) << "moving in the list picks nothing";
        key(Qt::Key_Return);
        EXPECT_FALSE(listOpen(w));
        EXPECT_EQ(w.DcboPayPerson.Text(), kSigner);
        EXPECT_EQ(w.txtFieldData(f.payName).Text(), kSigner);
        EXPECT_EQ(w.txtFieldData(f.payPosition).Text(), QStringLiteral("กรรมการผู้จัดการ"));

        // Typed after the pick, nothing changes it; the list opens on it.
        typeText(QStringLiteral("x"));
        EXPECT_EQ(w.DcboPayPerson.Text(), kSigner);
        key(Qt::Key_F4);
        ASSERT_TRUE(listOpen(w));
        EXPECT_EQ(combo->view()->currentIndex().row(), signerRow) << "the list opens on the signer shown";
        key(Qt::Key_Escape);
        EXPECT_EQ(w.txtFieldData(f.payName).Text(), kSigner);

        msgs.answer(vb::vbNo);
        click(w, QStringLiteral("Save"));
        EXPECT_EQ(scalar(QStringLiteral("SELECT PAY_NAME & '|' & PAY_POSITION FROM %1").arg(f.table)),
                  kSigner + QStringLiteral("|กรรมการผู้จัดการ"))
            << prompts(msgs).join(u'|').toStdString();
    }
}

}  // namespace signerpick
