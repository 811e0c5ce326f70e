/*
 * Offers two views of a page: the item helpers search its draw list for exact texts and kinds,
 * while renderToImage and inkOf measure what is really painted. For the second pair, the dpi must
 * be 25.4 times the dots per millimetre, or the extent is scaled wrongly.
 */
#pragma once

#include "InkExtent.h"
#include "platform/reports/Page.h"
#include "platform/reports/Report.h"

#include <QImage>
#include <QPainter>
#include <QRectF>

#include <QStringList>

#include <algorithm>
#include <optional>

// Reading a laid-out page back in tests: its texts and where they stand.
namespace pageprobe {

inline QStringList texts(const reports::Page& page)
{
    QStringList out;
    for (const auto& item : page.items) {
        if (item.kind == reports::DrawKind::Text)
            out << item.text;
    }
    return out;
}

// The whole text must match, and the first item in draw order wins; the result is a copy.
inline std::optional<reports::DrawItem> find(const reports::Page& page, const QString& text)
{
    for (const auto& item : page.items) {
        if (item.kind == reports::DrawKind::Text && item.text == text)
            return item;
    }
    return std::nullopt;
}

// Searches backwards, so of two equal texts the later drawn is returned.
inline std::optional<reports::DrawItem> findLast(const reports::Page& page, const QString& text)
{
    for (auto it = page.items.rbegin(); it != page.items.rend(); ++it) {
        if (it->kind == reports::DrawKind::Text && it->text == text)
            return *it;
    }
    return std::nullopt;
}

inline int count(const reports::Page& page, reports::DrawKind kind)
{
    int n = 0;
    for (const auto& item : page.items)
        n += item.kind == kind;
    return n;
}

// A page drawn on white at `dpi` dots an inch.
inline QImage renderToImage(reports::Report& report, int page, double dpi)
{
    const QSizeF mm = report.pageSize(page);
    // A4 portrait at 254 dpi gives 2100 by 2970 pixels.
    QImage image(qRound(mm.width() / 25.4 * dpi), qRound(mm.height() / 25.4 * dpi), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    // A new QImage holds uninitialised pixels, which could otherwise count as ink.
    image.fill(Qt::white);
    QPainter painter(&image);
    report.renderPage(painter, page);
    return image;
}

// The dark pixels' extent on a page, in millimetres.
inline QRectF inkOf(const QImage& image, double dotsPerMm)
{
    return inkextent::darkExtent(image, dotsPerMm);
}

}  // namespace pageprobe
