#pragma once

#include "platform/reports/FontSetting.h"
#include "platform/reports/Pen.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <optional>

namespace reports {

enum class ObjectKind { Text, Field, Special, Sum, Count, Line, Box, Ellipse, CharBox, Picture, Tick };

enum class TickMark { Check, Cross, Fill };

// One object of a layout section. Geometry is in millimetres, x from the
// left margin and y from the top of the section; a line keeps its two ends.
// The few members code changes at run time (the set text, the suppression,
// the font, the picture) live here too, so a report opened twice never
// shares them.
class ReportObject {
public:
    ObjectKind kind = ObjectKind::Text;
    QString name;  // empty for an object that code never addresses
    QRectF rect;
    QLineF line;
    int sourceLine = 0;

    // Texts, fields, specials, sums, counts, char boxes.
    QString text;    // static text; the template of a special
    QString source;  // the bound column
    QString format;  // number or date pattern
    // A value the user types: the caption of its box as the window shows
    // it, which names the value to the user when it is cut (empty: none).
    QString caption;
    // The form's own word printed just before the value's box ("อาคาร"):
    // a value that starts with it prints without it, the form's word
    // standing for it (`omit=`).
    QString omitLeading;
    bool numeric = false;  // a number column: numeric text prints through the format
    double centsWidth = 0;  // an amount in two cells: the width of the hundredths' cell at the right
    FontSetting font;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool wrap = false;
    bool canGrow = false;
    int rotation = 0;  // texts: 0, 90 (reading upward) or 270 (reading downward)
    QColor color = Qt::black;
    // The smallest fraction of its size a text too wide for its box shrinks
    // to (then it wraps where its box has room): the object's own, else
    // the layout's; neither, and a text keeps its size and line.
    std::optional<double> shrinkFloor;
    // The narrowest share of its width a text too wide for its box is
    // condensed to before it shrinks further or is cut: the object's own,
    // else the layout's; neither, and it keeps its width.
    std::optional<double> narrowest;
    // A text on a form's lines of dots: the box is that many lines high,
    // one line of the text to each equal band of it, the first line
    // starting `indent` mm in (beside the form's label); 0: not so.
    int formLines = 0;
    double indent = 0;

    // Lines, boxes, ellipses, char boxes, ticks.
    Pen pen;
    QColor fill;  // invalid: not filled
    double radius = 0;
    bool extend = false;  // reaches down to the bottom of a grown section

    // Char boxes: one character a cell, cells in groups with gaps between.
    QVector<int> groups;
    double gap = 0;
    bool groupDash = false;  // a short dash in each gap, as tax-id boxes have
    double dashLength = 0;   // its length in mm, centred in the gap (0: 0.6 of the gap)
    LineStyle divider = LineStyle::Solid;
    QStringList cellNames;
    bool skipBlanks = false;
    bool skipCommas = false;  // an amount's digits one a cell, its thousands separators left out

    // Ticks: a drawn mark, shown unless suppressed; bound to a column it
    // shows only when the value is `onValue`.
    TickMark mark = TickMark::Check;
    bool tickBox = false;
    QString onValue = QStringLiteral("1");

    // Pictures.
    QString file;
    bool keepAspect = false;
    std::shared_ptr<const QImage> picture;

    // Sums and counts start again at "report", "page" or a group's field.
    QString reset = QStringLiteral("report");

    // Run-time state.
    bool suppress = false;
    std::optional<QString> setText;
    QVector<std::optional<QString>> cellTexts;

    int cellCount() const;
    // What a char box puts into its cells, one element a cell from the
    // first: `text` cut into the characters a reader counts (a Thai
    // consonant with its marks is one), without the blanks or commas it
    // leaves out.
    QStringList cellCharacters(const QString& text) const;
    bool isTextual() const;  // draws a text in a font
    // An amount (a number column, a sum or count, a field with a number
    // format): on one line, it shrinks until every digit fits its box.
    bool isAmount() const;
    // What the data or the code fills in, not the form's own words: a
    // field, sum, count or special, a named text without words of its own
    // or with a text code set, a char box without fixed characters.
    bool isValue() const;
    // The value as the box prints it: without the form's own word it
    // starts with (omitLeading), when more follows it.
    QString shown(const QString& value) const;
};

QString kindName(ObjectKind kind);

}  // namespace reports
