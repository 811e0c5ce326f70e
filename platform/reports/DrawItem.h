#pragma once

#include "platform/reports/CutValue.h"
#include "platform/reports/FontSetting.h"
#include "platform/reports/Pen.h"
#include "platform/reports/ReportObject.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>

namespace reports {

enum class DrawKind { Text, Line, Rect, Ellipse, Image, Tick };

// One thing to draw on a laid-out page, in millimetres from the paper's
// top-left corner. Texts are final except for the page count, which is
// only known once every page is laid out.
struct DrawItem {
    DrawKind kind = DrawKind::Text;
    QRectF rect;
    QLineF line;
    QString text;
    FontSetting font;
    int flags = 0;  // Qt alignment and word-wrap flags
    QColor color = Qt::black;
    Pen pen;
    QColor fill;
    double radius = 0;
    TickMark mark = TickMark::Check;
    std::shared_ptr<const QImage> image;
    bool keepAspect = false;
    bool value = false;       // filled in by data or code, not the form's own print
    bool clip = false;        // the text is wider than its box: cut at the box's sides
    std::optional<CutValue> cut;  // the value cut here, and whose it is
    int rotation = 0;         // a text turned a quarter: 90 reads upward, 270 downward
    double stretch = 1;       // a text condensed to fit: the share of its natural width it is drawn at
    bool pageCount = false;   // "{pages}" is filled in when drawn
    // "{grouppages}": filled in once the group `group` has ended; until then
    // (a preview of the first pages) it shows `groupPage`, the pages so far.
    int group = -1;
    int groupPage = 0;
};

}  // namespace reports
