/*
 * Turns the template's position texts into preview coordinates. Each side is converted on its own,
 * so a text that chequeMillimetres rejects leaves just that side unset.
 */
#include "cheques/chequedata/ChequePreviewPlaces.h"

#include "cheques/chequedata/PrintChequeUtil.h"

#include <cstddef>

using namespace chequebox;

ChequePreviewPlace chequePreviewPlace(const QString& x, const QString& y, const QString& width,
                                      const QString* height, double scale)
{
    const auto at = [scale](const QString& text, double limit) -> std::optional<int> {
        // The product is cut, not rounded: at a scale of 2.5, 3 mm gives 7.5 and so 7.
        if (const std::optional<int> mm = chequeMillimetres(text, limit))
            return int(*mm * scale);
        return std::nullopt;
    };
    ChequePreviewPlace place;
    place.left = at(x, ChequeWidthMm);
    place.top = at(y, ChequeHeightMm);
    place.width = at(width, ChequeWidthMm);
    if (height)
        place.height = at(*height, ChequeHeightMm);
    return place;
}

std::array<ChequePreviewPlace, 8> chequePreviewPlaces(const std::function<QString(int)>& field, double scale)
{
    std::array<ChequePreviewPlace, 8> places;
    for (std::size_t i = 0; i < kTextItems.size(); ++i) {
        const ItemBoxes& b = kTextItems[i];
        // Entry i of kTextItems lands at index i, so that table must keep ChequeItem order. The
        // null height marks a text item.
        places[i] = chequePreviewPlace(field(b.x), field(b.y), field(b.width), nullptr, scale);
    }
    const QString height = field(kLogoHeight);
    places[std::size_t(ChequeItem::Logo)] =
        chequePreviewPlace(field(kLogoX), field(kLogoY), field(kLogoWidth), &height, scale);
    return places;
}
