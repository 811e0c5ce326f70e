#pragma once

#include <QString>
#include <QStringList>

// What the printed certificate shows in the form's own blanks, besides
// its fields: each tax id in the box of its length, and the date of issue
// in the three parts of its dotted line.
namespace certificate {

// The two id boxes of one party: 13 cells (the tax id of 13 digits) and
// 10 cells (the tax id of the old form).
struct IdBoxes {
    QString thirteen;
    QString ten;
};

// A party's ids as typed (blanks and dashes are dropped): one of 13
// characters goes into the 13 cells, one of 10 into the 10 cells. An id
// of another length, or a second one of the same length, takes the box
// still free, the 13 cells first, where the print reports the characters
// its cells do not hold. An id given twice prints once.
IdBoxes PlaceIds(const QStringList& ids);

// The date of issue as printed ("15 กันยายน 2567"): the day, the month and
// the year. A text of another shape stands whole in the month's part.
struct DateParts {
    QString day;
    QString month;
    QString year;
};
DateParts SplitIssueDate(const QString& text);

}  // namespace certificate
