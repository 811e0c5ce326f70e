#pragma once

// Helpers of the forms tests: driving controls as a user would.

#include "QStringPrinting.h"
#include "platform/forms/Control.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QtBridge.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

namespace formstest {

// The widget that takes keys for a control (a combo's edit field).
inline QWidget* keyTarget(forms::Control& c)
{
    QWidget* w = forms::qtWidget(c);
    return w->focusProxy() ? w->focusProxy() : w;
}

inline void activate(forms::Form& form)
{
    QWidget* w = forms::qtWidget(form)->window();
    QApplication::setActiveWindow(w);
    QApplication::processEvents();
}

inline void type(forms::Control& c, const QString& text)
{
    QTest::keyClicks(keyTarget(c), text);
}

inline void key(forms::Control& c, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(keyTarget(c), k, m);
}

inline void click(forms::Control& c, QPoint at = QPoint(3, 3))
{
    QTest::mouseClick(forms::qtWidget(c), Qt::LeftButton, Qt::NoModifier, at);
}

// Unloads every window the test left and deletes them.
struct FormsFixture : ::testing::Test {
    void TearDown() override { forms::FormRegistry::instance().clear(); }
};

}  // namespace formstest
