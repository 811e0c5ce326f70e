#pragma once

#include <QString>

// One entry box of a master-data window with the label beside it, in twips
// within the window's frame. A window's layout is a list of these.
struct LabelledBox {
    int box;           // txtFieldData index; -1 for a label alone (a heading, a hint)
    int label;         // lblName index; -1 for a box without a label
    QString caption;
    QString tag;       // the message code of the label
    int left;          // the label's left edge; the box follows it
    int top;
    int labelWidth;
    int boxWidth;
    int boxHeight = 315;  // taller: several lines, with a vertical scroll bar
};
