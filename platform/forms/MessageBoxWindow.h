#pragma once

#include <QMessageBox>

class QScrollArea;

namespace forms {

// A message box that never grows taller than its screen's free area: a
// text too long for it scrolls inside the box, and the buttons stay in
// sight below it. A text that fits is shown as QMessageBox shows it.
class MessageBoxWindow : public QMessageBox {
public:
    MessageBoxWindow(Icon icon, const QString& title, const QString& text, QWidget* parent = nullptr);

    // The room the box keeps free above and below itself for the window
    // manager's title bar and frame, in pixels.
    static constexpr int kFrameAllowance = 48;

    // The tallest the box may be on its screen now.
    int heightLimit() const;
    // The scroll area the text went into; none while the text fits.
    QScrollArea* textScroll() const { return m_scroll; }

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void fitScreen();
    void keepOnScreen();

    QScrollArea* m_scroll = nullptr;
};

}  // namespace forms
