#pragma once

#include "core/lines/LineValue.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class Money;

// How a line table's column holds and shows its cells.
enum class LineFormat {
    Text,    // a text, shown as held
    Amount,  // a Money as shown in its value's form (lineAmountText), held as shown (lineShownAmount)
    Code,    // a LineCode, shown as the text of its entry (`entries`)
    Date,    // a QDate, shown in the column's `dateMode`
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
    // A column of figures: it widens past its width to show its widest cell
    // whole, the room taken from the view's room column.
    bool widensForText = false;
    // The caption left-aligned in the header row (centred unless set).
    bool captionLeft = false;
    // A cell with text is drawn in this font (a tick column's marks in a
    // symbol font); the grid's own font when empty.
    QString cellFontName = {};
    double cellFontSize = 0;
    // A List column's entries, in the order its drop-down shows them.
    std::vector<LineListEntry> entries = {};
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
    // A date's form: the FormatDateText mode a Calendar column writes the
    // picked "dd/mm/yyyy" date in, and a Date column shows its dates in
    // (3: "dd/mm/yy", Buddhist year).
    qint16 dateMode = 3;
};

// The text a cell of `column` shows for `value` (an unreadable value as it
// was read; a code without an entry as its number).
QString lineCellText(const LineColumn& column, const LineValue& value);
// The value a cell of `column` holds for a stored or typed text: empty for
// an empty text; an amount, code or date where the text reads as one (a
// code by its number or its entry's text); otherwise, in such a column,
// the text held as unreadable.
LineValue lineCellValue(const LineColumn& column, const QString& text);

// What a text reads as, as lineCellValue reads it: an amount (Money's
// parse); a code (the text of one of the column's entries, or a number);
// a date ("dd/mm/yy" with a Buddhist year of the 26th century, or
// "dd/mm/yyyy" with a Christian year up to 2500 and a Buddhist one after).
std::optional<Money> lineAmountOf(const QString& text);
std::optional<int> lineCodeOf(const LineColumn& column, const QString& text);
std::optional<QDate> lineDateOf(const QString& text);
// An amount as an Amount column holds it: to the satang, or in whole baht
// for the WholeBaht form, halves away from zero (as "#,##0.00" and "#,##0"
// show it), so that sums over the column add what the grid shows.
Money lineShownAmount(const Money& amount, LineAmountForm form = LineAmountForm::Satang);
// An amount as a cell shows it in `form`: "#,##0.00" or "#,##0".
QString lineAmountText(const Money& amount, LineAmountForm form);
