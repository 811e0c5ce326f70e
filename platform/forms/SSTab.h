#pragma once

#include "platform/forms/Control.h"
#include "platform/forms/TabPage.h"

#include <memory>
#include <vector>

namespace forms {

// A tab control with a fixed number of pages. Controls are declared in a
// page: `forms::TextBox txtName{SSTab1.Page(0), "txtName"};`, positioned
// from the tab control's top-left corner as in the original layout.
// Click (with the tab that was current before) runs whenever the current
// tab changes, by the user or by code. Hidden tabs keep their controls.
class SSTab : public Control {
public:
    SSTab(Container& container, const QString& name, int tabs = 3);
    ~SSTab() override;
    QString TypeName() const override { return QStringLiteral("SSTab"); }

    int Tabs() const { return int(m_pages.size()); }
    TabPage& Page(int index);
    // The index of one of its pages.
    int PageIndex(const TabPage& page) const;
    int Tab() const { return m_tab; }
    void setTab(int index);
    QString TabCaption(int index) const;
    void setTabCaption(int index, const QString& caption);
    bool TabVisible(int index) const;
    void setTabVisible(int index, bool visible);
    bool TabEnabled(int index) const;
    void setTabEnabled(int index, bool enabled);
    // Height of the tabs' strip, twips.
    int TabHeight() const { return m_tabHeight; }
    void setTabHeight(int twips);

    void Move(int left, int top, int width = -1, int height = -1) override;

    // PreviousTab; hides the click of the base control.
    Event<int> Click;

private:
    void checkIndex(int index) const;
    void layoutPages();
    void showTab(int index);

    std::vector<std::unique_ptr<TabPage>> m_pages;
    std::vector<QWidget*> m_pageWidgets;
    int m_tab = 0;
    int m_tabHeight = 300;
    bool m_settingByCode = false;
};

}  // namespace forms
