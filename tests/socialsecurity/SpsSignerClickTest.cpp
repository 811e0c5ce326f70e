// The signer box of each social-security form (the "นายจ้าง" box) clicked
// with the mouse as the desktop delivers the click (to the widget under
// the point, offscreen and under a window manager): wherever it is
// clicked, on its text, in its middle or on its arrow, its list opens, and
// a click on a row picks that signer.

#include "Sps110WindowSupport.h"

#include "DesktopKeys.h"

#include "platform/forms/QtBridge.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

using namespace sstest;

namespace signerclick {

QComboBox* comboOf(SocialSecurityForm& w)
{
    return static_cast<QComboBox*>(forms::qtWidget(w.DcboPayPerson));
}

bool listOpen(SocialSecurityForm& w)
{
    return comboOf(w)->view()->isVisible();
}

// Until the list is shown (a window manager maps it in its own time).
bool waitOpen(SocialSecurityForm& w)
{
    for (int i = 0; i < 50 && !listOpen(w); ++i)
        QTest::qWait(10);
    desktopkeys::Settle();
    return listOpen(w);
}

struct SpsSignerClick : Sps110Fixture {};

TEST_F(SpsSignerClick, AClickAnywhereOnTheSignerBoxOpensItsListAndAClickOnARowPicks)
{
    const QString signer = QStringLiteral("นาง ผู้ลงนาม");
    for (const FormKind& f : formKinds()) {
        SCOPED_TRACE(f.name);
        forget();
        SocialSecurityForm& w = f.open(*this);
        QComboBox* combo = comboOf(w);
        ASSERT_TRUE(desktopkeys::MakeActive(combo));
        const QRect box = combo->rect();
        const struct {
            const char* where;
            QPoint at;
        } clicks[] = {
            {"on its text", QPoint(box.left() + 8, box.center().y())},
            {"in its middle", box.center()},
            {"on its arrow", QPoint(box.right() - 4, box.center().y())},
        };
        for (const auto& c : clicks) {
            SCOPED_TRACE(c.where);
            ASSERT_TRUE(desktopkeys::ClickAt(combo, c.at)) << "nothing of the window under the point";
            EXPECT_TRUE(waitOpen(w)) << "a click opens the list";
            EXPECT_TRUE(w.DcboPayPerson.HasFocus());
            ASSERT_TRUE(desktopkeys::PressKey(Qt::Key_Escape));
            EXPECT_FALSE(listOpen(w));
            EXPECT_EQ(w.txtFieldData(f.payName).Text(), QString()) << "opening and closing picks nobody";
        }

        // Opened by a click, the list takes a click on the signer's row.
        ASSERT_TRUE(desktopkeys::ClickAt(combo, box.center()));
        ASSERT_TRUE(waitOpen(w));
        QAbstractItemView* list = combo->view();
        const int row = combo->findText(signer, Qt::MatchExactly);
        ASSERT_GE(row, 0);
        const QRect rowRect = list->visualRect(list->model()->index(row, 0));
        ASSERT_TRUE(desktopkeys::ClickAt(list->viewport(), rowRect.center()));
        for (int i = 0; i < 50 && listOpen(w); ++i)
            QTest::qWait(10);
        EXPECT_FALSE(listOpen(w));
        EXPECT_EQ(w.DcboPayPerson.Text(), signer);
        EXPECT_EQ(w.txtFieldData(f.payName).Text(), signer);

        // Clicked again, it opens on the signer shown.
        ASSERT_TRUE(desktopkeys::ClickAt(combo, box.center()));
        ASSERT_TRUE(waitOpen(w));
        EXPECT_EQ(list->currentIndex().row(), row);
        ASSERT_TRUE(desktopkeys::PressKey(Qt::Key_Escape));
        EXPECT_EQ(w.DcboPayPerson.Text(), signer);
    }
}

}  // namespace signerclick
