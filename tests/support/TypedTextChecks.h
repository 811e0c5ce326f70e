#pragma once

// A text a window refuses where it is typed: typed into its box and the box
// left for another, as a user does in a shown window.

#include "platform/forms/Form.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/TextBox.h"
#include "platform/vb/MsgBox.h"

#include <QApplication>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

namespace typedtext {

// The window shown and active, for the focus.
inline void showActive(forms::Form& w)
{
    w.Show();
    QApplication::setActiveWindow(forms::qtWidget(w)->window());
    QApplication::processEvents();
}

inline void focus(forms::TextBox& box)
{
    box.SetFocus();
    QApplication::processEvents();
}

// `typed` typed into `box`, then `next` takes the focus. With a refusal it
// alone is shown, as a warning, and the box takes back `held`; without one
// nothing is said and the typing stays. The messages are cleared after.
inline void expectTypedAndLeft(vb::ScriptedMsgBox& msgs, forms::TextBox& box, forms::TextBox& next,
                               const QString& typed, const QString& refusal, const QString& held)
{
    focus(box);
    box.setText(typed);
    focus(next);
    if (!refusal.isEmpty()) {
        ASSERT_EQ(msgs.shown().size(), 1u);
        EXPECT_EQ(msgs.last().prompt, refusal);
        EXPECT_EQ(msgs.last().icon(), vb::vbExclamation);
        EXPECT_EQ(box.Text(), held) << "the box takes back what it held";
    } else {
        EXPECT_TRUE(msgs.shown().empty());
        EXPECT_EQ(box.Text(), typed);
    }
    msgs.clear();
}

// After a Save with `typed` in `box` that `refusal` refuses: the refusal
// alone is shown, and the typing stays for the user to mend.
inline void expectSaveRefused(const vb::ScriptedMsgBox& msgs, const forms::TextBox& box, const QString& typed,
                              const QString& refusal)
{
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.last().prompt, refusal);
    EXPECT_EQ(box.Text(), typed);
}

}  // namespace typedtext
