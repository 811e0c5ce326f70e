#pragma once

#include <QString>

namespace forms {

// What a figure box takes of the characters typed or pasted into it:
// figures only (digits, the point, the thousands comma, the minus sign),
// and a count box (a filing's number, a count of sheets, an order in a
// return) digits only, up to its largest. Control characters (Backspace,
// Enter, Ctrl+A, C, X and V) are no part of it: they work as in any box.
class FigureKeys {
public:
    // A count box, named `name` on its window, that holds at most
    // `largest`; 0: a figure of any kind.
    void setCount(int largest, const QString& name);
    int countLargest() const { return m_largest; }

    // The note refusing `typed` put in place of `length` characters of
    // `text` from `start`; empty when it is taken.
    QString refusal(const QString& text, int start, int length, const QString& typed) const;

private:
    QString countNote() const;

    int m_largest = 0;
    QString m_name;
};

}  // namespace forms
