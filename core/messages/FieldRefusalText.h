#pragma once

#include <QString>

namespace vb {
class Error;
}

// The name of a box as its label captions it: the label's marks ("* "
// before a required box, ":" after) and line breaks are no part of it, nor
// are an option's number before it and the dots after it where an option
// names the box it asks for ("(2) ยื่นเพิ่มเติมครั้งที่..." names
// "ยื่นเพิ่มเติมครั้งที่").
QString BoxNameOf(const QString& label);

// The Thai sentence for a value the database's field cannot take (a text
// too long, an amount out of range, a text that is no number or date),
// naming the box by `label` (the box's own label, or the grid's column
// caption and row). The column's name is no part of it (the trace has
// it): without a label the sentence speaks of the value typed. Empty for
// any other error; an error raised by RaiseLabelledRefusal gives its own
// sentence.
QString FieldRefusalText(const vb::Error& error, const QString& label = {});

// Raises `error` again as the sentence above for `label` (same number) when
// it is a field's refusal; any other error is raised unchanged.
[[noreturn]] void RaiseLabelledRefusal(const vb::Error& error, const QString& label);
