#pragma once

// Where a picture of printed ink has its ink: the extent of its dark pixels.

#include <QImage>
#include <QRectF>

#include <algorithm>

namespace inkextent {

// The extent of the pixels darker than mid-grey, in millimetres from the
// image's corner at `dotsPerMm`; empty when there are none.
inline QRectF darkExtent(const QImage& image, double dotsPerMm)
{
    const bool grey = image.format() == QImage::Format_Grayscale8;
    const QImage pixels = grey ? image : image.convertToFormat(QImage::Format_ARGB32);
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < pixels.height(); ++y) {
        const uchar* bytes = pixels.constScanLine(y);
        const auto* rgb = reinterpret_cast<const QRgb*>(bytes);
        for (int x = 0; x < pixels.width(); ++x) {
            if ((grey ? bytes[x] : qGray(rgb[x])) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return {};
    return QRectF(left / dotsPerMm, top / dotsPerMm, (right - left + 1) / dotsPerMm, (bottom - top + 1) / dotsPerMm);
}

}  // namespace inkextent
