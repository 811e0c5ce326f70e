#pragma once

// Where a picture of printed ink has its ink: the extent of its inked pixels.

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRectF>
#include <QString>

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

// The ink of a line of text drawn in `font`, relative to the start of its
// baseline; empty for a text without ink. Drawn and scanned, because the
// fonts' metrics leave out the Thai marks above and below the letters;
// kept, as the look checks ask for the same texts again and again.
inline QRect textInk(const QFont& font, const QString& text)
{
    static QHash<QString, QRect> measured;
    const QString key = font.key() + QChar(0x1F) + text;
    if (const auto found = measured.constFind(key); found != measured.constEnd())
        return *found;
    const QFontMetrics fm(font);
    const int pad = fm.height();
    QImage image(fm.horizontalAdvance(text) + 2 * pad, 3 * fm.height(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(pad, pad + fm.ascent()), text);
    }
    const QRect ink = pixelsWhere(image, [](QRgb pixel) { return qAlpha(pixel) != 0; });
    const QRect relative = ink.isEmpty() ? QRect() : ink.translated(-pad, -pad - fm.ascent());
    measured.insert(key, relative);
    return relative;
}

// The width a one-line text takes in `font`: its advance, or its ink's
// right edge where the ink runs past it.
inline int textWidth(const QFont& font, const QString& text)
{
    const int advance = QFontMetrics(font).horizontalAdvance(text);
    const QRect ink = textInk(font, text);
    return ink.isEmpty() ? advance : std::max(advance, ink.right() + 1);
}

}  // namespace inkextent
