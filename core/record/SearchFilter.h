#pragma once

#include <QString>

#include <vector>

// The recordset filter of a record search, built from what the user typed
// into the entry boxes. Every typed text reaches the filter as a quoted
// value, so an apostrophe, "%" or "*" is searched for as text:
//   variable Unicode and long text (202, 203)  the text anywhere in the value
//   other text (200, 129)                      the whole value
//   date and date-time (7, 135)                that day, from 00:00 to before
//                                              the next day's 00:00
//   numbers (2, 3, 4, 5, 6, 20)                that number
//   anything else                              the value's text exactly
// Letter case never matters. Conditions are joined with AND; no criterion
// gives the empty filter (every record).
class SearchFilter {
public:
    struct Criterion {
        QString column;  // the column's name in the record source
        int type = 0;    // the field type code
        QString text;    // as typed; empty text is no criterion
    };

    // Raises a vb::Error naming the column when a date or number column
    // was given a text that is no date or number.
    static QString Build(const std::vector<Criterion>& criteria);
    // One condition (the text is not empty).
    static QString Condition(const Criterion& criterion);
};
