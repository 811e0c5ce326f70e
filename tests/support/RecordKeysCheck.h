#pragma once

// The record keys reach a data-entry window where the keyboard sends them,
// with no click first: F3 edits, F5 cancels, F2 adds, F5 cancels again;
// and the record toolbar's buttons clicked with the mouse.

#include "DesktopKeys.h"

#include "core/record/DataEntryForm.h"
#include "platform/forms/QtBridge.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace desktopkeys {

// A click on the record toolbar's button `key` ("Cancel", "Save", ...)
// with the mouse, as the user clicks it.
inline void ClickToolbarButton(DataEntryForm& w, const QString& key)
{
    auto* button = forms::qtWidget(w.Toolbar)->findChild<QToolButton*>(key);
    ASSERT_NE(button, nullptr) << key.toStdString();
    ASSERT_TRUE(button->isEnabled()) << key.toStdString() << " is disabled";
    Click(button);
}

inline void ExpectRecordKeysReach(DataEntryForm& w)
{
    const struct {
        Qt::Key key;
        RecordMode mode;
        const char* what;
    } steps[] = {
        {Qt::Key_F3, RecordMode::Editing, "F3 edits"},
        {Qt::Key_F5, RecordMode::Browse, "F5 cancels"},
        {Qt::Key_F2, RecordMode::Adding, "F2 adds"},
        {Qt::Key_F5, RecordMode::Browse, "F5 cancels"},
    };
    for (const auto& step : steps) {
        ASSERT_TRUE(PressKey(step.key)) << "nothing has the keyboard for " << step.what;
        EXPECT_EQ(w.PrimaryCLS->mode(), step.mode) << step.what << " with no click first";
    }
}

}  // namespace desktopkeys
