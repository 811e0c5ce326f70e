#pragma once

#include "platform/forms/AlignedControl.h"
#include "platform/forms/Control.h"
#include "platform/forms/StatusBarPanel.h"

#include <memory>
#include <vector>

class QTimer;

namespace forms {

// A status bar of panels, reached by position (from 1) or key; a spring
// panel takes what the others leave; date and time panels keep
// themselves current.
class StatusBar : public Control, public AlignedControl {
public:
    StatusBar(Container& container, const QString& name);
    ~StatusBar() override;
    QString TypeName() const override { return QStringLiteral("StatusBar"); }

    // Panels.Add: a new panel at the end.
    StatusBarPanel& AddPanel(const QString& key = {}, const QString& text = {},
                             int style = StatusBarPanel::sbrText);
    int PanelCount() const { return int(m_panels.size()); }
    // A missing panel raises 35600 (position) or 35601 (key).
    StatusBarPanel& Panels(int index);
    StatusBarPanel& Panels(const QString& key);

    int Align() const override { return m_align; }
    void setAlign(int align);

    void Move(int left, int top, int width = -1, int height = -1) override;

    Event<StatusBarPanel&> PanelClick;

protected:
    bool onMouseRelease(int button, int shift, float x, float y) override;

private:
    friend class StatusBarPanel;
    void layoutPanels();
    void tick();

    std::vector<std::unique_ptr<StatusBarPanel>> m_panels;
    QTimer* m_clock;
    int m_align = vbAlignBottom;
};

}  // namespace forms
