#pragma once

// What a test of a record window opened from the main window's menus does
// as the user does it: the menu entry chosen, a toolbar button clicked
// (through Qt), the window found loaded, the messages shown read.
#include "MenuAction.h"

#include "core/messagewindow/ErrorMessageDialog.h"
#include "core/record/DataEntryForm.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/vb/MsgBox.h"
#include "shell/windows/frmMain.h"

#include <QMenuBar>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace menuwindows {

// The menu entry chosen as the user chooses it; the texts of the coded
// error window, should it show, land in `coded`.
inline void chooseEntry(frmMain& main, const QString& caption, QStringList& coded)
{
    QAction* entry = menuAction(forms::qtWidget(main)->findChild<QMenuBar*>()->actions(), caption);
    ASSERT_NE(entry, nullptr) << caption.toStdString();
    forms::ScriptedDialogs errors;
    errors.modal(QStringLiteral("frmErrorMsg"),
                 [&](forms::Form& f) { coded << static_cast<ErrorMessageDialog&>(f).txtFielddata(0).Text(); });
    entry->trigger();
}

// A click of a toolbar button, through Qt.
inline void clickTool(DataEntryForm& w, const QString& key)
{
    auto* button = forms::qtWidget(w.Toolbar)->findChild<QToolButton*>(key);
    ASSERT_NE(button, nullptr) << key.toStdString();
    ASSERT_TRUE(button->isEnabled()) << key.toStdString() << " is disabled";
    button->click();
}

// The loaded window of this name; none when it is not kept.
inline DataEntryForm* loadedWindow(const QString& name)
{
    for (forms::Form* f : forms::FormRegistry::instance().loadedForms()) {
        if (f->Name() == name)
            return dynamic_cast<DataEntryForm*>(f);
    }
    return nullptr;
}

// The messages shown, one after the other.
inline QString promptsShown(const vb::ScriptedMsgBox& msgs)
{
    QStringList texts;
    for (const vb::MsgBoxRequest& r : msgs.shown())
        texts << r.prompt;
    return texts.join(QStringLiteral(" | "));
}

}  // namespace menuwindows
