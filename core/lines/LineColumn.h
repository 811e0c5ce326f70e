#pragma once

#include <QString>

#include <functional>
#include <vector>

class Money;

// How a line table's column shows its cells.
enum class LineFormat {
    Text,    // as held
    Amount,  // "#,##0.00"; a text that is no number stays as it is
};

// What a click on a line's cell opens to change it in place. Grids whose
// lines are typed into boxes below them use None throughout.
enum class LineEditorKind {
    None,      // not editable in the cell
    Text,      // a one-line text box laid over the cell, free text
    Amount,    // a one-line text box laid over the cell, "#,##0.00"
    List,      // a drop-down list laid over the cell; its entries carry codes
    Calendar,  // the shared calendar dialog; the cell takes the picked date
    Tick,      // a click switches the row's tick mark
};

// An entry of a List column's drop-down: its text, and the code it carries.
struct LineListEntry {
    QString text;
    int code = 0;
};

// One column of a line table as it is declared: its caption in the header
// row, its width in twips, the alignment of its cells (a flex grid's
// flexAlign value), how its cells show and how they are edited.
struct LineColumn {
    QString caption;
    int width = 0;
    int alignment = 0;
    LineFormat format = LineFormat::Text;
    LineEditorKind editor = LineEditorKind::None;
    bool hidden = false;  // width 0 on screen, the cells still held
    // The width while the grid has more rows than the view's threshold
    // (header counted); -1: always `width`.
    int narrowWidth = -1;
    // The caption left-aligned in the header row (centred unless set).
    bool captionLeft = false;
    // A cell with text is drawn in this font (a tick column's marks in a
    // symbol font); the grid's own font when empty.
    QString cellFontName = {};
    double cellFontSize = 0;
    // A List column's entries, in the order its drop-down shows them.
    std::vector<LineListEntry> entries = {};
    // A List column's pick also writes the entry's code into this column
    // (-1: the code is not kept in the line).
    int codeColumn = -1;
    // An Amount column's refusal of a text that is no amount: the message
    // catalogue's code; empty, a message naming the caption.
    QString refusalCode = {};
    // An Amount column the forms print with no room for a sign: a negative
    // amount is refused with a message naming the caption, and the cell
    // keeps its last amount.
    bool refusesNegative = false;
    // An Amount column's check of an amount typed into its box (a form's
    // column too narrow for it): empty when the amount is taken, else the
    // Thai message shown (the cell keeps its last amount).
    std::function<QString(const Money&, const QString& typed)> amountRefusal = {};
    // A Text column's check of what is typed into its box: empty when the
    // text is taken, else the Thai message shown (the cell and the box keep
    // the last text taken). None: every text is taken.
    std::function<QString(const QString&)> textRefusal = {};
    // A Calendar column's date form: the FormatDateText mode the picked
    // "dd/mm/yyyy" date is written in (3: "dd/mm/yy", Buddhist year).
    qint16 dateMode = 3;
};

// The text a cell of `format` shows for `text`.
QString lineCellText(LineFormat format, const QString& text);
