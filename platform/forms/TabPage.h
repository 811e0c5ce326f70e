#pragma once

#include "platform/forms/Container.h"

namespace forms {

class SSTab;

// One page of a tab control: the controls on it sit in the tab control's
// coordinates (the tabs' strip included), shown only while the page is
// the current one.
class TabPage : public Container {
public:
    TabPage(SSTab& tab, QWidget* widget) : m_tab(tab), m_widget(widget) {}
    Form& form() override;
    // The tab control the page belongs to.
    SSTab& tab() const { return m_tab; }

private:
    QWidget* containerWidget() override { return m_widget; }
    SSTab& m_tab;
    QWidget* m_widget;
};

}  // namespace forms
