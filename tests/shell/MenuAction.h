#pragma once

// The main window's menu entries as Qt shows them, for tests that choose an
// entry as the user does.

#include <QAction>
#include <QList>
#include <QMenu>
#include <QString>

// The menu entry with this caption, looked for through the submenus.
inline QAction* menuAction(const QList<QAction*>& actions, const QString& caption)
{
    for (QAction* a : actions) {
        if (a->text() == caption)
            return a;
        if (a->menu()) {
            if (QAction* found = menuAction(a->menu()->actions(), caption))
                return found;
        }
    }
    return nullptr;
}
