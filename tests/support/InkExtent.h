#pragma once

// Where a picture of printed ink has its ink: the extent of its inked pixels.

#include <QImage>
#include <QRect>
#include <QRectF>

#include <algorithm>

namespace inkextent {

// The pixels of `image` that `inked` (given a pixel's QRgb) takes for ink,
// as the rectangle around them; empty when there are none.
template <class Inked>
QRect pixelsWhere(const QImage& image, Inked inked)
{
    const bool rgb = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
                     || image.format() == QImage::Format_ARGB32_Premultiplied;
    const QImage pixels = rgb ? image : image.convertToFormat(QImage::Format_ARGB32);
    int left = pixels.width(), right = -1, top = pixels.height(), bottom = -1;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if (!inked(row[x]))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The extent of the pixels darker than mid-grey, in millimetres from the
// image's corner at `dotsPerMm`; empty when there are none.
inline QRectF darkExtent(const QImage& image, double dotsPerMm)
{
    const QRect dark = pixelsWhere(image, [](QRgb pixel) { return qGray(pixel) < 128; });
    if (dark.isEmpty())
        return {};
    return QRectF(dark.left() / dotsPerMm, dark.top() / dotsPerMm, dark.width() / dotsPerMm,
                  dark.height() / dotsPerMm);
}

}  // namespace inkextent
