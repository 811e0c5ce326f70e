/*
 * Sorts a party's typed tax ids into two boxes by length and splits a date text into day, month
 * and year; both functions work on strings alone.
 */
#include "withholding/certificates/CertificateFormTexts.h"

#include <QRegularExpression>

namespace certificate {

namespace {

constexpr int kIdCells = 13;
constexpr int kOldIdCells = 10;

QString cleanedId(const QString& typed)
{
    QString id = typed;
    id.remove(QLatin1Char(' '));
    id.remove(QLatin1Char('-'));
    return id;
}

}  // namespace

IdBoxes PlaceIds(const QStringList& ids)
{
    IdBoxes boxes;
    QStringList others;
    // This pass hands out exact lengths only, so an id of 12 characters typed first cannot take
    // the box that a later id of 13 fits.
    for (const QString& typed : ids) {
        const QString id = cleanedId(typed);
        if (id.isEmpty() || id == boxes.thirteen || id == boxes.ten)
            continue;
        if (id.size() == kIdCells && boxes.thirteen.isEmpty())
            boxes.thirteen = id;
        else if (id.size() == kOldIdCells && boxes.ten.isEmpty())
            boxes.ten = id;
        else
            others << id;
    }
    for (const QString& id : others) {
        // An odd-length id typed twice is in the list twice; the second is dropped here, once the
        // first has its box.
        if (id == boxes.thirteen || id == boxes.ten)
            continue;
        if (boxes.thirteen.isEmpty())
            boxes.thirteen = id;
        else if (boxes.ten.isEmpty())
            boxes.ten = id;
    }
    return boxes;
}

DateParts SplitIssueDate(const QString& text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList parts = text.simplified().split(blanks, Qt::SkipEmptyParts);
    if (parts.size() == 3)
        return {parts[0], parts[1], parts[2]};
    return {QString(), text.simplified(), QString()};
}

}  // namespace certificate
