#pragma once

#include <QColor>

namespace reports {

enum class LineStyle { Solid, Dot, Dash, None };

// How a line or an outline is drawn: width in millimetres, style, colour.
struct Pen {
    double width = 0.2;
    LineStyle style = LineStyle::Solid;
    QColor color = Qt::black;

    bool operator==(const Pen&) const = default;
};

}  // namespace reports
