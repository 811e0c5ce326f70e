#pragma once

#include "cheques/chequedata/ChequeTemplateBoxes.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

// Where the template editor's preview puts each item's sample box over the
// cheque's picture, at `scale` preview units (twips) a millimetre for the
// size chosen. A value that is no whole millimetre within the cheque gives
// its side none: the box keeps that side as it stands.
struct ChequePreviewPlace {
    std::optional<int> left;
    std::optional<int> top;
    std::optional<int> width;
    std::optional<int> height;  // the logo's only

    bool operator==(const ChequePreviewPlace&) const = default;
};

// One item at x, y and width, and at a height where one is given (the
// logo's).
ChequePreviewPlace chequePreviewPlace(const QString& x, const QString& y, const QString& width,
                                      const QString* height, double scale);

// Every item, in ChequeItem order, where the template's bound boxes put it;
// `field(i)` is the text of bound box i.
std::array<ChequePreviewPlace, 8> chequePreviewPlaces(const std::function<QString(int)>& field, double scale);
