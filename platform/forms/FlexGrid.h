#pragma once

#include "platform/forms/Control.h"

#include <functional>
#include <memory>
#include <vector>

namespace forms {

class FlexGridModel;
class FlexGridView;

// The flex grid: a table of texts with one fixed header row (FixedRows 1,
// row 0; FixedRows 0 has none) and no fixed column. Every cell holds text;
// rows and columns are counted from 0, the header row included.
//
// The current cell (Row, Col) and the selection (to RowSel, ColSel) are
// the grid's own: setting Row or Col makes that cell current and the whole
// selection. The Cell... properties read and write the current cell.
// Whenever the current cell changes, by the user or by code, LeaveCell
// runs while the old cell is still current, then EnterCell, RowColChange
// and SelChange with the new one.
//
// Mouse: a left press on a cell first makes it current (scrolled whole
// into view), then MouseDown runs; MouseRow and MouseCol tell the cell
// under the mouse (row 0 for the header). The release raises MouseUp, then
// Click. The arrow keys, Home, End, Page Up and Page Down move the current
// cell after KeyDown; Alt+Up and Alt+Down move nothing (they are the keys
// that open a drop-down laid over the cell).
//
// Tab: with TabBehavior flexTabControls (the default) Tab and Shift+Tab
// move the focus to the next control. With flexTabCells they move the
// current cell instead, to the next (previous) of the tab columns along
// its row, then to the first (last) of the next (previous) row; at the
// grid's last (first) such cell it stays, and the focus stays in the grid.
// The same holds for Tab pressed in a control laid over the grid as the
// editor of its current cell (addCellEditor): the grid takes the focus
// back and moves on. Such a grid keeps Enter from the window's default
// button: Enter is its own KeyDown and KeyPress.
//
// Widths and heights are twips; ColWidth 0 hides a column. Cells whose
// font is "Wingdings" show the tick texts "q" (empty box) and U+F8C7
// (ticked box) as box pictures; their text stays as set.
class FlexGrid : public Control {
public:
    // Alignment values (ColAlignment, CellAlignment).
    enum Alignment {
        flexAlignLeftTop = 0,
        flexAlignLeftCenter = 1,
        flexAlignLeftBottom = 2,
        flexAlignCenterTop = 3,
        flexAlignCenterCenter = 4,
        flexAlignCenterBottom = 5,
        flexAlignRightTop = 6,
        flexAlignRightCenter = 7,
        flexAlignRightBottom = 8,
        flexAlignGeneral = 9,  // text left, numbers right
    };
    // AllowUserResizing
    enum { flexResizeNone = 0, flexResizeColumns = 1, flexResizeRows = 2, flexResizeBoth = 3 };
    // TabBehavior
    enum { flexTabControls = 0, flexTabCells = 1 };

    FlexGrid(Container& container, const QString& name);
    ~FlexGrid() override;
    QString TypeName() const override { return QStringLiteral("MSHFlexGrid"); }

    int Rows() const { return m_rows; }
    void setRows(int rows);
    int Cols() const { return m_cols; }
    void setCols(int cols);
    int FixedRows() const { return m_fixedRows; }
    void setFixedRows(int rows);  // 0 or 1
    int FixedCols() const { return 0; }

    // Out of range raises 30009 (row) or 30010 (column).
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    QString Text() const { return TextMatrix(m_row, m_col); }
    void setText(const QString& text) { setTextMatrix(m_row, m_col, text); }
    // Rows added with AddItem take the tab-separated texts.
    void AddItem(const QString& tabbedTexts, int index = -1);
    // Raises 30015 when it would remove the last row below the header.
    void RemoveItem(int row);
    // Empties every cell's text, keeping shape and formats.
    void Clear();

    // What a bulk write gives each cell of one column.
    struct ColumnCells {
        int alignment = -1;  // the cells' CellAlignment; -1 keeps theirs
        // The font of a cell whose new text is not empty (size in points);
        // no name: every cell keeps its font.
        QString fontName;
        double fontSize = 0;
    };
    // Writes whole rows from `firstRow` on, which the grid must hold: each
    // cell takes its text (a row's missing texts are empty) and its
    // column's formats, as making it current and setting CellAlignment,
    // CellFontName and CellFontSize (a non-empty text) and Text would, but
    // the current cell stays, no cell event runs and the view repaints
    // once. With Keep, other formats of the cells stay as they were; with
    // Fresh, each cell first drops every format it had (colours, font,
    // alignment), as a row newly added would have none. The texts move
    // into their cells.
    enum class OtherFormats { Keep, Fresh };
    void setRowTexts(int firstRow, std::vector<std::vector<QString>> rows,
                     const std::vector<ColumnCells>& columns, OtherFormats others = OtherFormats::Keep);
    // The same for `rowCount` rows whose texts `textOf(row, column)` gives
    // (rows counted from 0, every column asked): for a writer that holds
    // its rows otherwise, with no row of texts made on the way.
    using CellTextOf = std::function<QString(int row, int column)>;
    void setRowTexts(int firstRow, int rowCount, const CellTextOf& textOf, const std::vector<ColumnCells>& columns,
                     OtherFormats others = OtherFormats::Keep);

    int Row() const { return m_row; }
    void setRow(int row);
    int Col() const { return m_col; }
    void setCol(int col);
    int RowSel() const { return m_rowSel; }
    void setRowSel(int row);
    int ColSel() const { return m_colSel; }
    void setColSel(int col);
    int MouseRow() const { return m_mouseRow; }
    int MouseCol() const { return m_mouseCol; }
    // The first data row in view; setting it scrolls.
    int TopRow() const;
    void setTopRow(int row);

    int ColWidth(int col) const;
    void setColWidth(int col, int twips);  // -1: the default width
    // The width in twips a cell needs to show `text` whole on one line in
    // the grid's own font, the margins the cell keeps beside it included.
    int CellTextWidth(const QString& text) const;
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);
    int RowHeightMin() const { return m_rowHeightMin; }
    void setRowHeightMin(int twips);
    int ColAlignment(int col) const;
    void setColAlignment(int col, int alignment);

    // The current cell's formats.
    int CellAlignment() const;
    void setCellAlignment(int alignment);
    qint32 CellBackColor() const;
    void setCellBackColor(qint32 oleColor);
    qint32 CellForeColor() const;
    void setCellForeColor(qint32 oleColor);
    QString CellFontName() const;
    void setCellFontName(const QString& name);
    double CellFontSize() const;
    void setCellFontSize(double points);
    bool CellFontBold() const;
    void setCellFontBold(bool bold);
    // The current cell's place in the grid, twips from the grid's corner.
    int CellLeft() const;
    int CellTop() const;
    int CellWidth() const;
    int CellHeight() const;
    // True when the current cell, a cell below the fixed row, lies whole in
    // the grid's scrolled part (no scroll bar, header or edge over it).
    bool CellInView() const;

    int TabBehavior() const { return m_tabBehavior; }
    void setTabBehavior(int behavior);
    // The columns Tab visits under flexTabCells, left to right; none named:
    // every column shown (width above 0).
    void setTabColumns(std::vector<int> columns);
    // The current cell moves as Tab (forward) or Shift+Tab moves it under
    // flexTabCells, scrolled into view; false when it was the last (first)
    // cell already and stayed.
    bool moveToTabCell(bool forward);
    // `editor` edits the current cell, laid over it: under flexTabCells Tab
    // in it returns to the grid (see above).
    void addCellEditor(Control& editor);

    int AllowUserResizing() const { return m_allowResizing; }
    void setAllowUserResizing(int mode);
    qint32 BackColorFixed() const { return m_backColorFixed; }
    void setBackColorFixed(qint32 oleColor);
    bool Redraw() const { return m_redraw; }
    void setRedraw(bool on);

    Event<> LeaveCell;
    Event<> EnterCell;
    Event<> RowColChange;
    Event<> SelChange;
    Event<> Scroll;

protected:
    bool keepTab(bool forward) override;
    bool wantsEnterKey() const override { return m_tabBehavior == flexTabCells; }
    bool onMousePress(int button, int shift, float x, float y) override;
    bool onMouseRelease(int button, int shift, float x, float y) override;

private:
    friend class FlexGridModel;
    friend class FlexGridView;

    // Formats of one cell beyond its text; -1 / 0 mean "the grid's".
    struct Cell {
        QString text;
        qint32 back = 0;
        qint32 fore = 0;
        qint8 alignment = -1;
        bool hasBack = false;
        bool hasFore = false;
        quint8 font = 0;  // index into m_fonts; 0 the grid's font
    };
    struct CellFont {
        QString name;
        double size = 0;
        bool bold = false;
    };

    Cell& cell(int row, int col);
    const Cell& cell(int row, int col) const;
    void checkRow(int row) const;
    void checkCol(int col) const;
    void moveCurrent(int row, int col);
    void resetSelection(int row, int col);
    void moveBy(int rows, int cols);
    void changed();  // a repaint at the next turn of the event loop
    void cellAt(float x, float y, int& row, int& col) const;
    quint8 fontIndex(const CellFont& font);
    const CellFont& fontOf(const Cell& c) const;
    int headerHeightPx() const;
    void applyRowHeights();

    FlexGridModel* m_model;
    FlexGridView* m_view;
    std::vector<Cell> m_cells;  // row by row
    std::vector<int> m_colWidths;      // twips; -1 default
    std::vector<int> m_colAlignments;  // -1 general
    std::vector<int> m_rowHeights;     // twips; -1 default
    std::vector<CellFont> m_fonts;
    int m_rows = 2;
    int m_cols = 2;
    int m_fixedRows = 1;
    int m_row = 1;
    int m_col = 0;
    int m_rowSel = 1;
    int m_colSel = 0;
    int m_mouseRow = 0;
    int m_mouseCol = 0;
    int m_rowHeightMin = 0;
    int m_allowResizing = flexResizeNone;
    int m_tabBehavior = flexTabControls;
    std::vector<int> m_tabColumns;
    qint32 m_backColorFixed = vbButtonFace;
    bool m_redraw = true;
    bool m_repaintPending = false;
    bool m_syncing = false;
};

}  // namespace forms
