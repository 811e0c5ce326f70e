#pragma once

#include <QChar>
#include <QString>

// The certificate grid of a return window: row 0 the captions, then one
// row per income line above zero. A certificate's first row (its
// certificate row) carries the mark in column 0 and the payee's name and
// ids; its further rows (continuation rows) leave columns 0, 1, 2, 9, 10
// and 11 empty. Column 8 holds the certificate's ID on every row.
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

}  // namespace certgrid
