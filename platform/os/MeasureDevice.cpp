/*
 * Hands out one shared 1 x 1 image whose resolution, 1200 / 0.0254 rounded to 47244 dots a metre,
 * scales text measurements.
 */
#include "platform/os/MeasureDevice.h"

#include <QImage>

namespace os {

QPaintDevice* MeasureDevice::device()
{
    static QImage image = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        i.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
        i.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
        return i;
    }();
    return &image;
}

}  // namespace os
