#pragma once

// What an official form filled with real values must hold on paper, read
// off its laid-out pages: every value printed whole, drawn at 7 points or
// more (the installed face's size, as the PDF carries it) and at 60 % of
// its width or wider, and its ink off
// the ink of the form's own print (its words, rules, dotted leaders, boxes
// and cells). A value is what the data or the code filled in
// (DrawItem::value); a tick's mark stands in its box and is not measured.

#include "platform/reports/DrawItem.h"
#include "platform/reports/PageRenderer.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportFonts.h"

#include <QImage>
#include <QPainter>
#include <QString>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace formonpaper {

// The narrowest share of its width a value may be drawn at.
constexpr double kNarrowest = 0.6;
// Dots a millimetre the ink is measured at.
constexpr double kDots = 10;
// Room around a value's box for the marks above and below its line.
constexpr double kMarksRoom = 4;

struct Fault {
    int page = 0;  // from 1
    QString value;
    QString what;
    QRectF at;  // the value's box, mm from the paper's corner
};

inline bool dark(const QImage& image, int x, int y)
{
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < 128;
}

// The items drawn into an image of `area` (mm of the paper) at kDots.
inline QImage inkOf(const reports::Page& page, const QRectF& area, int pageCount)
{
    QImage image(qMax(1, qRound(area.width() * kDots)), qMax(1, qRound(area.height() * kDots)),
                 QImage::Format_Grayscale8);
    image.setDotsPerMeterX(qRound(kDots * 1000));
    image.setDotsPerMeterY(qRound(kDots * 1000));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(-area.left() * kDots, -area.top() * kDots);
    reports::PageRenderer(painter).render(page, pageCount);
    return image;
}

// The faults of one laid-out page.
inline std::vector<Fault> pageFaults(reports::Report& report, int pageIndex, double smallest = 7)
{
    std::vector<Fault> faults;
    const reports::Page& page = report.page(pageIndex);
    const QSizeF paper = report.pageSize(pageIndex);
    const int pages = report.pageCount();
    reports::Page form;
    form.landscape = page.landscape;
    for (const reports::DrawItem& item : page.items) {
        if (!item.value && item.kind != reports::DrawKind::Image)
            form.items.push_back(item);
    }
    const QImage formInk = inkOf(form, QRectF(QPointF(0, 0), paper), pages);
    for (const reports::DrawItem& item : page.items) {
        if (!item.value || item.kind != reports::DrawKind::Text || item.text.trimmed().isEmpty())
            continue;
        const auto fault = [&](const QString& what) { faults.push_back({pageIndex + 1, item.text, what, item.rect}); };
        if (item.clip || item.cut)
            fault(QStringLiteral("cut"));
        const double drawn = reports::ReportFonts::drawnSize(item.font);
        if (drawn < smallest - 0.01)
            fault(QStringLiteral("drawn at %1 pt").arg(drawn, 0, 'f', 1));
        if (item.stretch < kNarrowest - 0.001)
            fault(QStringLiteral("drawn at %1 % of its width").arg(item.stretch * 100, 0, 'f', 0));
        reports::Page alone;
        alone.landscape = page.landscape;
        alone.items.push_back(item);
        const QRectF area = item.rect.adjusted(-kMarksRoom, -kMarksRoom, kMarksRoom, kMarksRoom);
        const QImage ink = inkOf(alone, area, pages);
        const int left = qRound(area.left() * kDots);
        const int top = qRound(area.top() * kDots);
        int touching = 0;
        for (int y = 0; y < ink.height(); ++y) {
            const uchar* row = ink.constScanLine(y);
            for (int x = 0; x < ink.width(); ++x) {
                if (row[x] < 128 && dark(formInk, left + x, top + y))
                    ++touching;
            }
        }
        if (touching > 0)
            fault(QStringLiteral("ink on the form's print (%1 dots)").arg(touching));
    }
    return faults;
}

// The faults of every page of a report.
inline std::vector<Fault> faults(reports::Report& report, double smallest = 7)
{
    std::vector<Fault> all;
    for (int p = 0; p < report.pageCount(); ++p) {
        std::vector<Fault> f = pageFaults(report, p, smallest);
        all.insert(all.end(), f.begin(), f.end());
    }
    return all;
}

inline std::string describe(const std::vector<Fault>& faults)
{
    std::ostringstream out;
    for (const Fault& f : faults) {
        out << "page " << f.page << " \"" << f.value.toStdString() << "\" at " << f.at.x() << "," << f.at.y()
            << ": " << f.what.toStdString() << "\n";
    }
    return out.str();
}

// The report holds on paper: no fault on any of its pages.
inline void expectWholeAndClear(reports::Report& report, const std::string& form)
{
    SCOPED_TRACE(form);
    const std::vector<Fault> found = faults(report);
    EXPECT_TRUE(found.empty()) << form << ":\n" << describe(found);
}

}  // namespace formonpaper
