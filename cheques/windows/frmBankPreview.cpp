/*
 * Positions the preview's sample boxes, one or all, by turning field texts into places at the
 * preview's scale and applying the sides those places hold.
 */
#include "cheques/windows/frmBankPreview.h"

#include "cheques/chequedata/ChequePreviewPlaces.h"
#include "platform/forms/Control.h"

#include <cstddef>

namespace {

// Moves and sizes `box` to the sides `place` gives; the others stay.
void applyPreviewPlace(forms::Control& box, const ChequePreviewPlace& place)
{
    // Tests presence, not value: a left of 0 is still applied.
    if (place.left)
        box.setLeft(*place.left);
    if (place.top)
        box.setTop(*place.top);
    if (place.width)
        box.setWidth(*place.width);
    if (place.height)
        box.setHeight(*place.height);
}

}  // namespace

void ChequePreview::place(ChequeItem item, const QString& x, const QString& y, const QString& width,
                          const QString* height) const
{
    applyPreviewPlace(box(item), chequePreviewPlace(x, y, width, height, scale));
}

void ChequePreview::placeAll(const std::function<QString(int)>& field) const
{
    const std::array<ChequePreviewPlace, 8> places = chequePreviewPlaces(field, scale);
    // Places and boxes pair by index, so both must keep the same item order and the first eight
    // pointers must be non-null.
    for (std::size_t i = 0; i < places.size(); ++i)
        applyPreviewPlace(*boxes[i], places[i]);
}
