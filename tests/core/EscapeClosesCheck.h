#pragma once

// Escape where the keyboard sends it closes a window that only shows
// something, whichever of its parts holds the focus: the window is shown
// inside the main window, the focus put in each part that takes it in
// turn, Escape pressed; with Ctrl, Alt or Shift it stays.

#include "PictureCheck.h"

#include "platform/forms/Form.h"
#include "platform/forms/MDIForm.h"
#include "platform/forms/QtBridge.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace escapecheck {

// `show` makes and shows a new window each time it is called.
inline void ExpectEscapeCloses(const std::function<forms::Form&()>& show)
{
    QWidget* mainWidget = forms::qtWidget(picturecheck::MainWindowAt1366());
    const auto shownAndActive = [&]() -> forms::Form& {
        forms::Form& w = show();
        QApplication::setActiveWindow(mainWidget->window());
        QApplication::processEvents();
        return w;
    };
    // The parts that take the focus, the window itself first.
    int parts = 0;
    {
        forms::Form& w = shownAndActive();
        QWidget* inside = forms::qtWidget(w);
        for (QWidget* part : inside->findChildren<QWidget*>()) {
            if (part->isVisible() && part->isEnabled() && (part->focusPolicy() & Qt::TabFocus))
                ++parts;
        }
        forms::Unload(w);
    }
    ASSERT_GT(parts, 0);
    for (int part = -1; part < parts; ++part) {
        SCOPED_TRACE(part < 0 ? std::string("the window itself") : "part " + std::to_string(part));
        for (const Qt::KeyboardModifiers held :
             {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::AltModifier),
              Qt::KeyboardModifiers(Qt::ShiftModifier), Qt::KeyboardModifiers(Qt::NoModifier)}) {
            forms::Form& w = shownAndActive();
            QWidget* inside = forms::qtWidget(w);
            QWidget* target = inside;
            int k = 0;
            for (QWidget* candidate : inside->findChildren<QWidget*>()) {
                if (candidate->isVisible() && candidate->isEnabled() && (candidate->focusPolicy() & Qt::TabFocus)
                    && k++ == part)
                    target = candidate;
            }
            target->setFocus(Qt::OtherFocusReason);
            QWidget* focus = QApplication::focusWidget();
            ASSERT_TRUE(focus == target) << "the focus is where it was put";
            QTest::keyClick(focus, Qt::Key_Escape, held);
            QApplication::processEvents();
            if (held == Qt::NoModifier) {
                EXPECT_FALSE(w.IsLoaded()) << "Escape closes the window";
            } else {
                EXPECT_TRUE(w.IsLoaded()) << "Escape with " << int(held) << " is another key";
                forms::Unload(w);
            }
        }
    }
}

}  // namespace escapecheck
