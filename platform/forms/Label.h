#pragma once

#include "platform/forms/Control.h"

namespace forms {

// A caption. Click runs on a left click (labels serve as links). With
// AutoSize the label takes the size of its caption, keeping its left edge,
// or its right edge when right-aligned, or its centre when centred.
class Label : public Control {
public:
    Label(Container& container, const QString& name);
    QString TypeName() const override { return QStringLiteral("Label"); }

    QString Caption() const;
    void setCaption(const QString& caption);
    // vbLeftJustify, vbRightJustify, vbCenter.
    int Alignment() const { return m_alignment; }
    void setAlignment(int alignment);
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    // 0 none, 1 fixed single.
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);
    // 0 transparent, 1 opaque (BackColor painted).
    int BackStyle() const { return m_backStyle; }
    void setBackStyle(int style);
    bool WordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on);

protected:
    bool onMouseRelease(int button, int shift, float x, float y) override;
    void applyColors() override;

private:
    void fitToCaption();
    void applyAlignment();

    int m_alignment = 0;
    int m_borderStyle = 0;
    int m_backStyle = 1;
    bool m_autoSize = false;
    bool m_wordWrap = false;
};

}  // namespace forms
