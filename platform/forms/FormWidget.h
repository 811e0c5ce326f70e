#pragma once

#include <QWidget>

class QMenuBar;
class QScrollArea;

namespace forms {

class Form;

// The Qt window of a Form: an optional menu bar over the inside area (the
// client) in which the controls sit. Turns the window's own close,
// activation, resize and key events into the Form's events.
class FormWidget : public QWidget {
public:
    explicit FormWidget(Form& form);

    QWidget* client() const { return m_client; }
    QMenuBar* menuBar();
    bool hasMenuBar() const { return m_menuBar != nullptr; }
    // Set while the run time itself closes the window, so the close is not
    // taken for the user's.
    void setClosingByCode(bool on) { m_closingByCode = on; }
    // Places the menu bar and the inside at once, also while hidden (Qt
    // delivers a hidden window's resize only when it is shown).
    void layoutParts();
    // Keeps the inside at least `minimum` big: in a smaller frame it
    // scrolls, and a control taking the focus is scrolled into view. An
    // empty size lets the inside follow the frame again.
    void setInsideMinimum(const QSize& minimum);
    // Whether the inside scrolls in a smaller frame (see setInsideMinimum).
    bool scrollsInside() const { return m_scroll != nullptr; }
    // Scrolls a scrolling inside back to its top left corner.
    void scrollInsideToStart();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool ownsFocus() const;
    bool onBackground(const QPoint& pos) const;

    Form& m_form;
    QWidget* m_client;
    QMenuBar* m_menuBar = nullptr;
    QScrollArea* m_scroll = nullptr;
    bool m_closingByCode = false;
};

}  // namespace forms
