#pragma once

#include <QWidget>

class QMenuBar;
class QScrollArea;

namespace forms {

class Form;

// The Qt window of a Form: an optional menu bar over the inside area (the
// client) in which the controls sit; a scrolling inside keeps the bars
// docked at its edges outside what scrolls. Turns the window's own close,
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

    // The bars docked at the window's top and bottom edges (toolbars,
    // status bars) lie on the inside. Where the inside scrolls they lie on
    // the window itself instead, outside the scrolled part, and stay in
    // sight however far it is scrolled: edgeBarHolder() is the widget they
    // belong on, edgeBarRoom() the room they share on it, in its pixels.
    QWidget* edgeBarHolder();
    QRect edgeBarRoom() const;
    // The bars along the top take `top` pixels and those along the bottom
    // `bottom`: a scrolling inside shows what lies between them, the
    // inside's bands under the bars staying out of sight.
    void setEdgeBars(int top, int bottom);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ownsFocus() const;
    bool onBackground(const QPoint& pos) const;
    int menuBarBottom() const;
    // The scrolled part's least size: the inside's, less the edge bars.
    void applyInsideMinimum();
    // The inside in the scrolled part, its edge bars' bands beyond it.
    void placeClient();

    Form& m_form;
    QWidget* m_client;
    QMenuBar* m_menuBar = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_scrolled = nullptr;  // what the scroll area shows: the inside, bands cut off
    QSize m_insideMinimum;
    int m_topBars = 0;
    int m_bottomBars = 0;
    bool m_closingByCode = false;
};

}  // namespace forms
