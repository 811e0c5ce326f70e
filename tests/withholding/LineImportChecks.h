#pragma once

// What the annual line-entry returns (PND1K, PND2K) show before they import
// the year's monthly lines.

#include "DesktopKeys.h"

#include "platform/forms/CommandButton.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/SSTab.h"
#include "platform/vb/MsgBox.h"

#include <QString>
#include <QTabBar>

#include <gtest/gtest.h>

namespace lineimporttest {

// A button on a tab page clicked as the user clicks it, on the shown
// window: the tabs clicked in turn until the button shows.
inline void clickOnPage(forms::SSTab& tabs, forms::CommandButton& button)
{
    QWidget* widget = forms::qtWidget(button);
    ASSERT_NE(widget, nullptr);
    auto* bar = forms::qtWidget(tabs)->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    for (int page = 0; page < tabs.Tabs() && !widget->isVisible(); ++page)
        desktopkeys::ClickAt(bar, bar->tabRect(page).center());
    ASSERT_TRUE(widget->isVisible() && widget->isEnabled()) << button.Name().toStdString() << " cannot be clicked";
    desktopkeys::Click(widget);
}

// The one box shown so far is the import's question: empty the grid first?
inline void expectImportQuestion(const vb::ScriptedMsgBox& msgs)
{
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("ต้องการลบข้อมูลในตารางก่อนหรือไม่ "));
    EXPECT_EQ(msgs.last().title, QStringLiteral("ข้อมูล")) << "titled in Thai, as the return window's other questions";
    EXPECT_EQ(msgs.last().buttons(), vb::vbYesNo);
    EXPECT_EQ(msgs.last().icon(), vb::vbQuestion);
}

}  // namespace lineimporttest
