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

// The cells of a row of char boxes from its left edge: its groups of cells
// and the gap between groups, each cell as its left and right edge.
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

// One character of `chars` a cell, in order, each inside its cell of the
// row at `top`; a blank in `chars`, and the cells past its end, print
// nothing.
inline void expectOneCharACell(reports::Report& report, int page, const QString& chars,
                               const std::vector<std::pair<double, double>>& cells, double top, double height)
{
    for (size_t cell = 0; cell < cells.size(); ++cell) {
        SCOPED_TRACE(testing::Message() << "cell " << cell + 1);
        const auto [left, right] = cells[cell];
        EXPECT_EQ(textsWithin(report, page, QRectF(left, top, right - left, height)).join(QString()),
                  chars.mid(int(cell), 1).trimmed());
    }
}

// The form offers exactly these texts and pictures: each text takes what
// it is set to, each picture starts hidden and can be shown, and every
// other named object is a char box, whose cells carry the names.
inline void expectOffersExactly(reports::Report& form, const QStringList& texts, const std::vector<NamedSquare>& pictures)
{
    QStringList names = texts;
    for (const QString& name : texts) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_NO_THROW(form.SetText(name, vb::Variant(QStringLiteral("1"))));
        EXPECT_EQ(form.text(name), QStringLiteral("1"));
    }
    for (const NamedSquare& picture : pictures) {
        SCOPED_TRACE(picture.name.toStdString());
        names << picture.name;
        EXPECT_TRUE(form.isSuppressed(picture.name)) << "a picture must start hidden";
        EXPECT_NO_THROW(form.setSuppress(picture.name, false));
        EXPECT_FALSE(form.isSuppressed(picture.name));
    }
    for (const reports::Section& section : form.layout().sections) {
        for (const reports::ReportObject& obj : section.objects) {
            if (!obj.name.isEmpty() && obj.kind != reports::ObjectKind::CharBox) {
                EXPECT_TRUE(names.contains(obj.name)) << obj.name.toStdString();
            }
        }
    }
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

// A value and the box of the page it belongs in.
struct BoxedValue {
    QRectF box;
    QString value;
};

// Each value is drawn whole inside its box, and nothing on the page is cut.
inline void expectEachValueInItsBox(reports::Report& form, int page, const std::vector<BoxedValue>& values)
{
    for (const BoxedValue& v : values) {
        SCOPED_TRACE(v.value.toStdString());
        const QStringList drawn = textsWithin(form, page, v.box);
        EXPECT_TRUE(drawn.contains(v.value)) << drawn.join(u'|').toStdString();
    }
    EXPECT_TRUE(form.warnings().filter(QStringLiteral("cut")).isEmpty()) << form.warnings().join(u'\n').toStdString();
}

// A text a form is given by name and the blank's box or writing line it
// belongs in.
struct PlacedText {
    QString name;
    QString value;
    QRectF box;
};

// Each text set by name is drawn whole inside its own box, and nothing on
// the page is cut.
inline void expectEachTextInItsBox(reports::Report& form, const std::vector<PlacedText>& texts)
{
    std::vector<BoxedValue> values;
    for (const PlacedText& t : texts) {
        form.SetText(t.name, vb::Variant(t.value));
        values.push_back({t.box, t.value});
    }
    expectEachValueInItsBox(form, 0, values);
}

// Each picture, shown alone on a fresh form, is the one check mark drawn
// below `fromTop` and stands in its square.
inline void expectEachPictureInItsSquare(const std::function<std::unique_ptr<reports::Report>()>& open,
                                         const std::vector<NamedSquare>& pictures, double fromTop = 0)
{
    for (const NamedSquare& picture : pictures) {
        SCOPED_TRACE(picture.name.toStdString());
        auto form = open();
        form->setSuppress(picture.name, false);
        const std::vector<QRectF> ticks = ticksDrawn(*form, 0, fromTop);
        ASSERT_EQ(ticks.size(), 1u);
        EXPECT_TRUE(picture.square.contains(ticks.front().center()));
    }
}
