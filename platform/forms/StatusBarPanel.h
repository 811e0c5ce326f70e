/*
 * Declares a panel that its status bar creates and owns; the panel keeps the settings, while the
 * bar turns them into pixel positions.
 */
#pragma once

#include <QString>

class QLabel;

namespace forms {

class StatusBar;

// One panel of a status bar (Panels(i), counted from 1).
class StatusBarPanel {
public:
    // Style
    enum { sbrText = 0, sbrCaps = 1, sbrNum = 2, sbrIns = 3, sbrScrl = 4, sbrTime = 5, sbrDate = 6 };
    // AutoSize
    enum { sbrNoAutoSize = 0, sbrSpring = 1, sbrContents = 2 };

    int Index() const { return m_index; }
    const QString& Key() const { return m_key; }
    // A date or time panel reads what it shows.
    QString Text() const;
    void setText(const QString& text);
    const QString& ToolTipText() const { return m_toolTip; }
    void setToolTipText(const QString& text);
    int Style() const { return m_style; }
    void setStyle(int style);
    int AutoSize() const { return m_autoSize; }
    void setAutoSize(int mode);
    // Twips.
    int Width() const { return m_width; }
    // Used as it stands only without auto-sizing: springs and content-sized panels go by MinWidth
    // instead.
    void setWidth(int twips);
    int MinWidth() const { return m_minWidth; }
    void setMinWidth(int twips);
    // 0 left, 1 centre, 2 right.
    int Alignment() const { return m_alignment; }
    void setAlignment(int alignment);
    bool Visible() const { return m_visible; }
    void setVisible(bool visible);
    QString Tag;

private:
    friend class StatusBar;
    StatusBarPanel(StatusBar& bar, int index, const QString& key);
    // Writes Text() to the label; whether the panel is seen is up to m_visible and the bar's
    // layout.
    void show();

    StatusBar& m_bar;
    int m_index;
    QString m_key;
    QString m_text;
    QString m_toolTip;
    int m_style = sbrText;
    int m_autoSize = sbrNoAutoSize;
    // One inch, at 1440 twips to the inch.
    int m_width = 1440;
    int m_minWidth = 0;
    int m_alignment = 0;
    bool m_visible = true;
    // Null until AddPanel() sets it, hence the checks before use; the bar's widget owns the label
    // as its Qt parent.
    QLabel* m_label = nullptr;
};

}  // namespace forms
