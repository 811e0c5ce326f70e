/*
 * Moves the preview's boxes to where the template editor's texts put them, scaling millimetres to
 * preview units. placeAll fetches each item's texts by box number and place applies them one by
 * one.
 */
#include "cheques/frmBankPreview.h"

#include "cheques/ChequeTemplateBoxes.h"
#include "cheques/PrintChequeUtil.h"
#include "platform/forms/Control.h"

#include <optional>

using namespace chequebox;

void ChequePreview::place(ChequeItem item, const QString& x, const QString& y, const QString& width,
                          const QString* height) const
{
    // Fractions are cut off: 35 mm at scale 2.5 gives 87. A refused text gives nothing, so that
    // side of the box keeps its last value.
    const auto at = [this](const QString& text, double limit) -> std::optional<int> {
        if (const std::optional<int> mm = chequeMillimetres(text, limit))
            return int(*mm * scale);
        return std::nullopt;
    };
    forms::Control& c = box(item);
    if (const auto v = at(x, ChequeWidthMm))
        c.setLeft(*v);
    if (const auto v = at(y, ChequeHeightMm))
        c.setTop(*v);
    if (const auto v = at(width, ChequeWidthMm))
        c.setWidth(*v);
    if (height) {
        if (const auto v = at(*height, ChequeHeightMm))
            c.setHeight(*v);
    }
}

void ChequePreview::placeAll(const std::function<QString(int)>& field) const
{
    // The index doubles as the ChequeItem, so kTextItems must keep the enum's order.
    for (int i = 0; i < int(kTextItems.size()); ++i) {
        const ItemBoxes& b = kTextItems[std::size_t(i)];
        place(ChequeItem(i), field(b.x), field(b.y), field(b.width), nullptr);
    }
    const QString height = field(kLogoHeight);
    place(ChequeItem::Logo, field(kLogoX), field(kLogoY), field(kLogoWidth), &height);
}
