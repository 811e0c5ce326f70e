#pragma once

// What the official-form layout tests read off a laid-out page: the texts
// drawn inside a rectangle and how much of a blank form's line the page
// draws, both in millimetres from the paper's corner.
#include "platform/reports/Report.h"
#include "platform/vb/Variant.h"

#include <QDir>
#include <QLineF>
#include <QRectF>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A layout of the program folder's Report directory, by its file name.
inline std::unique_ptr<reports::Report> openShippedLayout(const char* file)
{
    return reports::Report::open(QDir(QStringLiteral(KESTROVA_SOURCE_DIR))
                                     .filePath(QStringLiteral("appdir/Report/") + QString::fromLatin1(file)));
}

// The texts drawn on a page inside a rectangle.
inline QStringList textsWithin(reports::Report& report, int page, const QRectF& area)
{
    QStringList texts;
    for (const reports::DrawItem& item : report.page(page).items) {
        if (item.kind == reports::DrawKind::Text && !item.text.isEmpty() && area.contains(item.rect.center()))
            texts << item.text;
    }
    return texts;
}

// The layout binds no data and prints one portrait A4 page.
inline void expectOneUnboundPortraitA4Page(reports::Report& report)
{
    for (const reports::Section& section : report.layout().sections) {
        for (const reports::ReportObject& obj : section.objects)
            EXPECT_TRUE(obj.source.isEmpty()) << obj.source.toStdString();
    }
    ASSERT_EQ(report.pageCount(), 1);
    EXPECT_FALSE(report.page(0).landscape);
    EXPECT_EQ(report.pageSize(0), QSizeF(210, 297));
}

// The columns a layout's objects print, in lower case.
inline QStringList boundColumns(reports::Report& report)
{
    QStringList bound;
    for (const reports::Section& section : report.layout().sections) {
        for (const reports::ReportObject& obj : section.objects) {
            if (!obj.source.isEmpty())
                bound << obj.source.toLower();
        }
    }
    return bound;
}

// The layout prints each of the columns (named in lower case), finds every
// column it prints in its data, and lays them out on one portrait A4 page.
inline void expectBoundOnOnePortraitA4Page(reports::Report& report, const QStringList& columns)
{
    EXPECT_TRUE(report.missingFields().isEmpty()) << report.missingFields().join(u',').toStdString();
    const QStringList bound = boundColumns(report);
    for (const QString& column : columns)
        EXPECT_TRUE(bound.contains(column)) << column.toStdString();
    ASSERT_EQ(report.pageCount(), 1);
    EXPECT_FALSE(report.page(0).landscape);
    EXPECT_EQ(report.pageSize(0), QSizeF(210, 297));
}

// A mark or cell of a blank form by the name the layout gives it, and
// where the blank has it.
struct NamedSquare {
    QString name;
    QRectF square;
};

// A line of a blank form, measured on the blank rendered at 300 dots an
// inch: from (x1, y1) to (x2, y2), level or upright.
struct FormLine {
    double x1, y1, x2, y2;
};

// The page's lines of a style (and the edges of its outlined boxes for a
// solid rule) lying on a form's line within `tolerance`: the share of the
// form's line they cover, 0 to 1.
inline double covered(reports::Report& report, int page, const FormLine& f, bool dotted, double tolerance = 0.3)
{
    const bool level = std::abs(f.y1 - f.y2) < 0.01;
    std::vector<QLineF> lines;
    for (const reports::DrawItem& item : report.page(page).items) {
        if (item.pen.style == reports::LineStyle::None)
            continue;
        const bool dots = item.pen.style == reports::LineStyle::Dot;
        if (item.kind == reports::DrawKind::Line && dots == dotted)
            lines.push_back(item.line);
        if (item.kind == reports::DrawKind::Rect && !dotted) {
            const QRectF& r = item.rect;
            lines.insert(lines.end(), {QLineF(r.topLeft(), r.topRight()), QLineF(r.bottomLeft(), r.bottomRight()),
                                       QLineF(r.topLeft(), r.bottomLeft()), QLineF(r.topRight(), r.bottomRight())});
        }
    }
    const double from = level ? std::min(f.x1, f.x2) : std::min(f.y1, f.y2);
    const double to = level ? std::max(f.x1, f.x2) : std::max(f.y1, f.y2);
    std::vector<std::pair<double, double>> spans;
    for (const QLineF& l : lines) {
        const bool same = level ? std::abs(l.y1() - f.y1) <= tolerance && std::abs(l.y2() - f.y1) <= tolerance
                                : std::abs(l.x1() - f.x1) <= tolerance && std::abs(l.x2() - f.x1) <= tolerance;
        if (!same)
            continue;
        const double a = std::max(level ? std::min(l.x1(), l.x2()) : std::min(l.y1(), l.y2()), from);
        const double b = std::min(level ? std::max(l.x1(), l.x2()) : std::max(l.y1(), l.y2()), to);
        if (b > a)
            spans.emplace_back(a, b);
    }
    std::sort(spans.begin(), spans.end());
    double sum = 0;
    double reach = from;
    for (const auto& [a, b] : spans) {
        sum += std::max(0.0, b - std::max(a, reach));
        reach = std::max(reach, b);
    }
    return sum / (to - from);
}

// Each of a blank's lines of one style is drawn on the page: 90 % of it at
// least, within 0.3 mm.
inline void expectOnBlank(reports::Report& report, int page, const std::vector<FormLine>& lines, bool dotted)
{
    for (const FormLine& f : lines) {
        SCOPED_TRACE(testing::Message() << (dotted ? "dots " : "rule ") << f.x1 << "," << f.y1 << " to " << f.x2 << ","
                                        << f.y2);
        EXPECT_GE(covered(report, page, f, dotted), 0.9);
    }
}

// A run of a blank form's digit cells of equal width, from the left edge
// of its first cell to the right edge of its last.
struct CellGroup {
    double left, right;
    int cells;
};

// Each cell's left and right edge, the groups' cells in order.
inline std::vector<std::pair<double, double>> cellEdges(const std::vector<CellGroup>& groups)
{
    std::vector<std::pair<double, double>> edges;
    for (const CellGroup& g : groups) {
        const double width = (g.right - g.left) / g.cells;
        for (int i = 0; i < g.cells; ++i)
            edges.emplace_back(g.left + i * width, g.left + (i + 1) * width);
    }
    return edges;
}

// One character a cell: cell k of the row (from `top`, `height` high)
// shows character k of `text`; a cell beyond it, or at a space of it,
// shows nothing.
inline void expectOneCharacterACell(reports::Report& report, int page, const std::vector<CellGroup>& groups, double top,
                                    double height, const QString& text)
{
    const auto edges = cellEdges(groups);
    for (size_t cell = 0; cell < edges.size(); ++cell) {
        SCOPED_TRACE(testing::Message() << "cell " << cell + 1);
        const QRectF area(edges[cell].first, top, edges[cell].second - edges[cell].first, height);
        EXPECT_EQ(textsWithin(report, page, area).join(QString()), text.mid(int(cell), 1).trimmed());
    }
}

// A value and the blank's box or writing line it belongs in.
struct PlacedValue {
    QString value;
    QRectF box;
};

// Each value is drawn inside its own box.
inline void expectEachInItsBox(reports::Report& report, int page, const std::vector<PlacedValue>& placed)
{
    for (const PlacedValue& p : placed) {
        SCOPED_TRACE(p.value.toStdString());
        const QStringList drawn = textsWithin(report, page, p.box);
        EXPECT_TRUE(drawn.contains(p.value)) << drawn.join(u'|').toStdString();
    }
}

// A cover's names are exactly the texts and pictures its print step sets
// and shows: each text takes a value, each picture starts hidden and can
// be shown, and the form names nothing else (a char box's own name aside:
// its cells carry the names).
inline void expectOffersExactly(reports::Report& form, const QStringList& texts, const std::vector<NamedSquare>& marks)
{
    for (const QString& name : texts) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_NO_THROW(form.SetText(name, vb::Variant(QStringLiteral("1"))));
        EXPECT_EQ(form.text(name), QStringLiteral("1"));
    }
    QStringList pictures;
    for (const NamedSquare& mark : marks) {
        SCOPED_TRACE(mark.name.toStdString());
        pictures << mark.name;
        EXPECT_TRUE(form.isSuppressed(mark.name)) << "a picture must start hidden";
        EXPECT_NO_THROW(form.setSuppress(mark.name, false));
        EXPECT_FALSE(form.isSuppressed(mark.name));
    }
    for (const reports::Section& section : form.layout().sections) {
        for (const reports::ReportObject& obj : section.objects) {
            if (obj.name.isEmpty() || obj.kind == reports::ObjectKind::CharBox)
                continue;
            SCOPED_TRACE(obj.name.toStdString());
            EXPECT_TRUE(texts.contains(obj.name) || pictures.contains(obj.name));
        }
    }
}

// Each picture shown alone on a fresh form stands in its own square, and
// it is the only mark drawn below `fromTop`.
inline void expectEachMarkShownInItsSquare(const std::function<std::unique_ptr<reports::Report>()>& open,
                                           const std::vector<NamedSquare>& marks, double fromTop = 0)
{
    for (const NamedSquare& mark : marks) {
        SCOPED_TRACE(mark.name.toStdString());
        auto form = open();
        form->setSuppress(mark.name, false);
        std::vector<QRectF> drawn;
        for (const reports::DrawItem& item : form->page(0).items) {
            if (item.kind == reports::DrawKind::Tick && item.rect.top() >= fromTop)
                drawn.push_back(item.rect);
        }
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_TRUE(mark.square.contains(drawn.front().center()));
    }
}

// Cells of a blank in a row: their left and right edges, their top and
// height.
struct CellRow {
    std::vector<std::pair<double, double>> edges;
    double top;
    double height;
};

// The text drawn in each cell of the row is the character of `expected`
// at the cell's place, or nothing where that is blank or past its end.
inline void expectCells(reports::Report& report, int page, const CellRow& cells, const QString& expected)
{
    for (size_t cell = 0; cell < cells.edges.size(); ++cell) {
        SCOPED_TRACE(testing::Message() << expected.toStdString() << ", cell " << cell + 1);
        const auto [left, right] = cells.edges[cell];
        const QRectF area(left, cells.top, right - left, cells.height);
        EXPECT_EQ(textsWithin(report, page, area).join(QString()), expected.mid(int(cell), 1).trimmed());
    }
}

// The left and right edges of a row of char-box cells from its left edge:
// its groups of cells and the gap between groups.
inline std::vector<std::pair<double, double>> cellsOf(double left, double width, const std::vector<int>& groups,
                                                      double gap)
{
    int count = 0;
    for (int g : groups)
        count += g;
    const double cell = (width - gap * double(groups.size() - 1)) / count;
    std::vector<std::pair<double, double>> cells;
    double x = left;
    for (int g : groups) {
        for (int i = 0; i < g; ++i, x += cell)
            cells.emplace_back(x, x + cell);
        x += gap;
    }
    return cells;
}

// The check marks drawn on a page below `fromTop`.
inline std::vector<QRectF> ticksDrawn(reports::Report& report, int page, double fromTop = 0)
{
    std::vector<QRectF> ticks;
    for (const reports::DrawItem& item : report.page(page).items) {
        if (item.kind == reports::DrawKind::Tick && item.rect.top() >= fromTop)
            ticks.push_back(item.rect);
    }
    return ticks;
}

// Each of the blank's squares is drawn as the outline of a box whose edges
// lie within `tolerance` mm of the square's.
inline void expectSquaresOnBlank(reports::Report& report, int page, const std::vector<NamedSquare>& squares,
                                 double tolerance = 0.1)
{
    for (const NamedSquare& s : squares) {
        SCOPED_TRACE(s.name.toStdString());
        double nearest = 1e9;
        for (const reports::DrawItem& item : report.page(page).items) {
            if (item.kind != reports::DrawKind::Rect || item.pen.style == reports::LineStyle::None)
                continue;
            const QRectF& r = item.rect;
            nearest = std::min(nearest, std::max({std::abs(r.left() - s.square.left()),
                                                  std::abs(r.top() - s.square.top()),
                                                  std::abs(r.right() - s.square.right()),
                                                  std::abs(r.bottom() - s.square.bottom())}));
        }
        EXPECT_LE(nearest, tolerance);
    }
}
