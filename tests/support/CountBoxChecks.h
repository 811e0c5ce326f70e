#pragma once

// A count kept as text (an additional filing's number, a count of sheets,
// an order) typed as a user types it: a click near the right end of the
// text the box shows, then keys or a paste where the focus is; what the
// box refuses is told in a note at the box.

#include "platform/forms/BoxNote.h"
#include "platform/forms/BringIntoView.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/TextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

namespace countbox {

// A left click near the right end of the text `box` shows (inside its last
// character), its tab brought into view first.
inline void clickNearTextEnd(forms::TextBox& box)
{
    forms::ShowTabsHolding(box);
    QApplication::processEvents();
    auto* edit = static_cast<QLineEdit*>(forms::qtWidget(box));
    constexpr int kMargin = 4;  // the frame and the edit's own margin
    const int advance = edit->fontMetrics().horizontalAdvance(edit->text());
    int x = kMargin + advance - 1;
    if (edit->alignment() & Qt::AlignRight)
        x = edit->width() - kMargin - 1;
    else if (edit->alignment() & Qt::AlignHCenter)
        x = (edit->width() + advance) / 2 - 1;
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(std::max(x, 1), edit->height() / 2));
    QApplication::processEvents();
}

// Keys typed into `target`, Thai letters as a Thai keyboard types them.
inline void typeInto(QWidget* target, const QString& keys)
{
    for (const QChar c : keys) {
        if (c.unicode() < 128)
            QTest::keyClick(target, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QApplication::processEvents();
}

// Keys typed where the focus is.
inline void typeKeys(const QString& keys)
{
    typeInto(QApplication::focusWidget(), keys);
}

// `text` pasted with Ctrl+V where the focus is.
inline void paste(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
}

// The note of a count box captioned `name` that holds at most `largest`.
inline QString note(const QString& name, int largest)
{
    return QStringLiteral("ช่อง %1 ใส่ได้เฉพาะตัวเลข ไม่เกิน %2").arg(name).arg(largest);
}

// In a count box open for typing: clicked near its end, a letter typed and
// "150.00" pasted are each refused with the note; the box keeps its count.
inline void expectLettersAndFiguresRefused(forms::TextBox& box, const QString& name, int largest)
{
    const QString before = box.Text();
    for (const bool pasted : {false, true}) {
        SCOPED_TRACE(pasted ? "150.00 pasted" : "a letter typed");
        forms::boxnote::hide();
        clickNearTextEnd(box);
        if (pasted)
            paste(QStringLiteral("150.00"));
        else
            typeKeys(QStringLiteral("ก"));
        EXPECT_EQ(box.Text(), before);
        EXPECT_EQ(forms::boxnote::shown(), note(name, largest));
    }
}

}  // namespace countbox
