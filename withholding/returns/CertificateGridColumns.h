#pragma once

#include "core/lines/LineColumn.h"

#include <QChar>
#include <QString>

#include <vector>

// The certificate grid of a return window: row 0 the captions, then one
// row per income line above zero (line n of its table in row n + 1). A
// certificate's first line (its certificate line) carries the mark in
// column 0 and the payee's name and ids; its further lines (continuation
// lines) leave columns 0, 1, 2, 9, 10 and 11 empty. Column 8 holds the
// certificate's ID on every line.
namespace certgrid {

enum Column {
    ColMark = 0,
    ColNumber = 1,
    ColPayee = 2,
    ColDate = 3,
    ColLabel = 4,
    ColRate = 5,
    ColAmount = 6,
    ColTax = 7,
    ColId = 8,
    ColVatId = 9,
    ColCardId = 10,
    ColAddress = 11,
    ColCondition = 12,
    ColumnCount = 13,
};

// The marks of a certificate row, drawn in "Wingdings": "q" an empty box,
// U+F8C7 a ticked one. Compared exactly, never by look.
inline QString Unticked()
{
    return QStringLiteral("q");
}
inline QString Ticked()
{
    return QString(QChar(0xF8C7));
}

inline const QString& MarkFont()
{
    static const QString font = QStringLiteral("Wingdings");
    return font;
}
constexpr double kMarkFontSize = 14;

// The grid's columns as its table declares them, the mark column
// `markWidth` wide: the rate, amount and tax hold amounts, the ID and the
// condition ("1" withheld at source, "2" and "3" borne) hold codes, the
// others texts (the date as the grid shows it).
std::vector<LineColumn> Columns(int markWidth);

}  // namespace certgrid
