#pragma once

// Text typed into a widget character by character as a keyboard types it,
// Thai included (QTest::keyClicks takes Latin letters only).

#include <QString>
#include <QTest>
#include <QWidget>

namespace typedkeys {

inline void typeText(QWidget* target, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

}  // namespace typedkeys
