#pragma once

#include <QString>

namespace vb {
class Error;
}

// The Thai sentence for a value the database's field cannot take (a text
// too long, an amount out of range, a text that is no number or date),
// naming the box by `label` (the box's own label, or the grid's column
// caption and row), with the column's name after it for the administrator.
// Without a label the column alone is named. Empty for any other error;
// an error raised by RaiseLabelledRefusal gives its own sentence.
QString FieldRefusalText(const vb::Error& error, const QString& label = {});

// Raises `error` again as the sentence above for `label` (same number) when
// it is a field's refusal; any other error is raised unchanged.
[[noreturn]] void RaiseLabelledRefusal(const vb::Error& error, const QString& label);
