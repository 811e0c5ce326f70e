#pragma once

#include "cheques/chequedata/ChequeTemplateBoxes.h"

#include <QString>

#include <array>
#include <cstddef>
#include <functional>

namespace forms {
class Control;
}

// The template editor's preview: each item's sample box where the template
// puts it over the cheque's picture, at `scale` preview units (twips) a
// millimetre for the size chosen. A value that is no whole millimetre
// within the cheque leaves its side as it stands.
struct ChequePreview {
    // The sample boxes, in ChequeItem order.
    std::array<forms::Control*, 8> boxes;
    double scale = 0;

    forms::Control& box(ChequeItem item) const { return *boxes[std::size_t(item)]; }
    // Every item where the template's bound boxes put it; `field(i)` is the
    // text of bound box i.
    void placeAll(const std::function<QString(int)>& field) const;
    // One item at x, y and width, and at a height where one is given (the
    // logo's).
    void place(ChequeItem item, const QString& x, const QString& y, const QString& width,
               const QString* height) const;
};
