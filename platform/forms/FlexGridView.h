#pragma once

#include <QTableView>

namespace forms {

class FlexGrid;

// The grid's Qt view: keys move the grid's own current cell; the mouse is
// handled by the grid (through its control's event routing), so the view
// only draws, scrolls and lets the user resize.
class FlexGridView : public QTableView {
public:
    explicit FlexGridView(QWidget* parent, FlexGrid& grid);

    // Brings the view's current cell and selection in line with the grid's.
    void syncSelection();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyboardSearch(const QString&) override {}
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    FlexGrid& m_grid;
};

}  // namespace forms
