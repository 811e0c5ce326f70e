// The signer of the returns whose lines are typed into a grid (PND1,
// PND1K, PND2, PND2K) is one of the employees, picked from its list by the
// keyboard: typing into the box is not taken, so the save never finds the
// signer empty after a name was shown in the box.

#include "LineEntryWindowsTestSupport.h"

#include "platform/forms/QtBridge.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

namespace linesigner {

struct LineEntrySigner : windowtest::OnBothEngines<pnd1test::LineEntryWindowsFixture> {};

void keyAtFocus(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, k, modifiers);
    QApplication::processEvents();
}

TEST_P(LineEntrySigner, TypingIsNotTakenAndTheListPicksTheSigner)
{
    for (const auto& [name, open] : windows()) {
        SCOPED_TRACE(name);
        forget();
        LineEntryReturnEditor& w = open();
        certtest::click(w, QStringLiteral("Add"));
        auto* combo = static_cast<QComboBox*>(forms::qtWidget(w.DcboPayPerson()));
        combo->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(w.DcboPayPerson().HasFocus());
        const QString before = w.DcboPayPerson().Text();
        for (const QChar c : QStringLiteral("นายประเสริฐ มั่งมี")) {
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
        }
        QApplication::processEvents();
        EXPECT_EQ(w.DcboPayPerson().Text(), before);
        EXPECT_EQ(w.txtFieldData(lineentry::BoxPayName).Text(), before);

        keyAtFocus(Qt::Key_Down, Qt::AltModifier);
        ASSERT_TRUE(combo->view()->isVisible());
        const QString first = combo->itemText(0);
        combo->view()->setCurrentIndex(combo->model()->index(0, 0));
        QTest::keyClick(combo->view(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(w.DcboPayPerson().Text(), first);
        EXPECT_EQ(w.txtFieldData(lineentry::BoxPayName).Text(), first);
        certtest::click(w, QStringLiteral("Cancel"));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, LineEntrySigner, bothEngines(), engineCaseName);

}  // namespace linesigner
