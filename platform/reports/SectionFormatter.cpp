/*
 * Turns the objects of a layout's section, with the current row and the running totals, into draw
 * items appended to a page. height() gives the height that format() expects, and format() then
 * sends each object to the method for its kind. Texts pass through addText, which fits them in one
 * of three ways: on form lines, by shrinking an amount, or by shrinking, wrapping and cutting.
 * Both passes read their strings from textOf, so row, totals and page numbers must stay the same
 * between them, or the room measured is not the room needed. The formatting methods are const but
 * write to mutable caches and warnings without a lock.
 */
#include "platform/reports/SectionFormatter.h"

#include "platform/os/FontSubstitution.h"
#include "platform/reports/TextFit.h"
#include "platform/reports/TextMetrics.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Format.h"

#include <QLoggingCategory>
#include <QMutex>

#include <algorithm>

namespace reports {

Q_LOGGING_CATEGORY(reportsLog, "kestrova.reports")

namespace {

const QColor kNameColour(0x1f, 0x4e, 0xb4);
// Used for numeric objects and sums that name no format of their own. The point it puts before two
// digits is where addAmountInCells splits the text.
const QString kDefaultAmount = QStringLiteral("#,##0.00");

// An object as a warning names it: its name, else its column, else its
// kind and place.
QString describe(const ReportObject& obj)
{
    // The result is also part of the keys given to warn(), so two objects described alike share
    // one warning.
    if (!obj.name.isEmpty())
        return QStringLiteral("\"%1\"").arg(obj.name);
    if (!obj.source.isEmpty())
        return QStringLiteral("the %1 of %2").arg(kindName(obj.kind), obj.source);
    return QStringLiteral("the %1 at %2,%3 (line %4)")
        .arg(kindName(obj.kind))
        .arg(obj.rect.x())
        .arg(obj.rect.y())
        .arg(obj.sourceLine);
}

// A value cut at the box of `obj`: the object by its name, else its
// column (for the log), with the caption the user knows its box by.
CutValue cutOf(const ReportObject& obj, const QString& value)
{
    QString object = obj.name;
    if (object.isEmpty())
        object = obj.source.isEmpty() ? describe(obj) : obj.source;
    return {object, obj.caption, value};
}

// accumulate and resetTotals both ask this, so the totals kept for objects of other kinds stay at
// their default.
bool sumsInto(const ReportObject& obj)
{
    return obj.kind == ObjectKind::Sum || obj.kind == ObjectKind::Count;
}

}  // namespace

SectionFormatter::SectionFormatter(const Layout& layout, ReportData* data, bool showNames)
    : m_layout(layout), m_data(data), m_showNames(showNames)
{
    // Three tables are built in step with the layout, one entry per section and object, and every
    // method indexes them by the same pair of numbers. The layout is held by reference: it must
    // outlive the formatter, and its sections and objects must not be added, removed or reordered
    // afterwards.
    for (const Section& s : layout.sections) {
        std::vector<int> indexes;
        for (const ReportObject& o : s.objects)
            indexes.push_back(data && !o.source.isEmpty() ? data->fieldIndex(o.source) : -1);
        m_fieldIndex.push_back(std::move(indexes));
        m_totals.emplace_back(s.objects.size());
        // A width of -1 means not measured yet; widestChar fills it at first use.
        m_widestChar.emplace_back(s.objects.size(), std::make_pair(FontSetting(), -1.0));
    }
}

QString SectionFormatter::display(const ReportObject& obj, const vb::Variant& value)
{
    // A null or empty value becomes an empty text, not a zero, and addText draws nothing for it.
    // Otherwise the object's own format wins over the default for numbers: 1234.5 in a numeric
    // object without a format shows as 1,234.50.
    if (value.isNull() || value.isEmpty())
        return {};
    if (!obj.format.isEmpty())
        return vb::Format(value, obj.format);
    if (obj.numeric)
        return vb::Format(value, kDefaultAmount);
    return vb::TextOf(value);
}

vb::Variant SectionFormatter::valueOf(int section, int index) const
{
    const int field = m_fieldIndex[section][index];
    // An unbound object, a report without data and data without rows all read as Null, so callers
    // need no checks of their own.
    if (field < 0 || !m_data || m_data->rowCount() == 0)
        return vb::Variant(vb::Null);
    return m_data->value(field);
}

QString SectionFormatter::textOf(int section, int index) const
{
    const ReportObject& obj = m_layout.sections[section].objects[index];
    // Fields and sums show their name, or their column if they have none. Other kinds without a
    // name fall through to the switch and show their usual text.
    if (m_showNames && obj.kind != ObjectKind::Special) {
        if (obj.kind == ObjectKind::Field || obj.kind == ObjectKind::Sum)
            return obj.name.isEmpty() ? obj.source : obj.name;
        if (!obj.name.isEmpty())
            return obj.name;
    }
    switch (obj.kind) {
    case ObjectKind::Text:
        return obj.setText ? obj.shown(*obj.setText) : obj.text;
    case ObjectKind::Field:
        return obj.shown(display(obj, valueOf(section, index)));
    case ObjectKind::Special: {
        QString t = obj.text;
        // The closing brace is part of each token, so "{page}" does not match inside "{pages}". On
        // page 3 "{page} of {pages}" becomes "3 of {pages}"; addText marks what is left to be
        // filled in later.
        t.replace(QLatin1String("{page}"), QString::number(m_page));
        t.replace(QLatin1String("{record}"), QString::number(m_record));
        t.replace(QLatin1String("{grouppage}"), QString::number(m_groupPage));
        return t;
    }
    case ObjectKind::Sum: {
        // The layout's object is const, so the default format goes into a copy. A sum gets it even
        // when the object is not marked numeric.
        ReportObject shown = obj;
        if (shown.format.isEmpty())
            shown.format = kDefaultAmount;
        return display(shown, m_totals[section][index].sum);
    }
    case ObjectKind::Count:
        return display(obj, m_totals[section][index].count);
    case ObjectKind::CharBox:
        // Text set by code comes first, then the column, then the layout's own text. A bound box
        // whose value is null stays empty and does not fall back to that text.
        if (obj.setText)
            return *obj.setText;
        if (!obj.source.isEmpty())
            return display(obj, valueOf(section, index));
        return obj.text;
    default:
        return {};
    }
}

double SectionFormatter::height(int section) const
{
    const Section& s = m_layout.sections[section];
    double grown = s.height;
    for (int i = 0; i < int(s.objects.size()); ++i) {
        const ReportObject& obj = s.objects[i];
        if (!obj.canGrow || obj.suppress)
            continue;
        const QString text = textOf(section, i);
        if (text.isEmpty())
            continue;
        const double needed = grownHeight(obj, text);
        // The section grows by the largest single need, not by their sum. In a section 10 mm high,
        // a 5 mm box needing 8 gives 13 and a 4 mm box needing 6 gives 12, so the result is 13.
        if (needed > obj.rect.height())
            grown = std::max(grown, s.height + needed - obj.rect.height());
    }
    return grown;
}

// The height a text that can grow takes: its lines as fitInBox breaks
// them with all the room below it.
double SectionFormatter::grownHeight(const ReportObject& given, const QString& text) const
{
    // addText may draw a value in a larger font than the layout gives it, so the measuring has to
    // use that font too, or the box comes out too low.
    const FontSetting font = m_showNames ? given.font : m_layout.valueFont(given);
    const double painted = TextMetrics::wrappedHeight(font, given.rect.width(), text);
    if (m_showNames || !given.wrap || given.rotation)
        return painted;
    // With 1e6 as the height the text is in practice never too tall, so the fit yields all its
    // lines. Only a fit broken into lines carries a height; a text that fits as it stands uses the
    // painted one.
    const FittedText fit = fitText(font, text, QSizeF(given.rect.width(), 1e6), true, m_layout.fitRule(given, font));
    return fit.broken ? fit.height : painted;
}

void SectionFormatter::format(int section, double top, double height, Page& page) const
{
    const Section& s = m_layout.sections[section];
    const QPointF origin(m_layout.page.margins().left(), top);
    // How far the section has grown beyond its design: a height of 12 for a section of 10 gives 2.
    // Everything that extends or grows below moves by this one amount.
    const double growth = height - s.height;
    for (int i = 0; i < int(s.objects.size()); ++i) {
        const ReportObject& obj = s.objects[i];
        // A suppressed tick goes on, because its empty box is still drawn; addTick leaves out only
        // the mark.
        if (obj.suppress && !m_showNames && obj.kind != ObjectKind::Tick)
            continue;
        QRectF rect = obj.rect.translated(origin);
        if (obj.extend)
            rect.setBottom(rect.bottom() + growth);
        switch (obj.kind) {
        case ObjectKind::Text:
        case ObjectKind::Field:
        case ObjectKind::Special:
        case ObjectKind::Sum:
        case ObjectKind::Count: {
            // The box takes the section's whole growth, even when another object's text asked for
            // it.
            if (obj.canGrow && growth > 0)
                rect.setHeight(std::max(rect.height(), rect.height() + growth));
            // In show-names mode the text may be a name, and a name with a point in it must not be
            // split into units and hundredths.
            if (obj.centsWidth > 0 && !m_showNames)
                addAmountInCells(obj, rect, textOf(section, i), page, widestChar(section, i));
            else
                addText(obj, rect, textOf(section, i), page, widestChar(section, i));
            break;
        }
        case ObjectKind::Line: {
            DrawItem item;
            item.kind = DrawKind::Line;
            item.line = obj.line.translated(origin);
            if (obj.extend) {
                // The paper's y runs downwards, so the end with the larger y is the lower one.
                // That end moves, whichever way the line was drawn, and the upper end stays in
                // place.
                if (item.line.y1() > item.line.y2())
                    item.line.setP1(item.line.p1() + QPointF(0, growth));
                else
                    item.line.setP2(item.line.p2() + QPointF(0, growth));
            }
            item.pen = obj.pen;
            page.items.push_back(std::move(item));
            break;
        }
        case ObjectKind::Box:
        case ObjectKind::Ellipse: {
            DrawItem item;
            item.kind = obj.kind == ObjectKind::Box ? DrawKind::Rect : DrawKind::Ellipse;
            item.rect = rect;
            item.pen = obj.pen;
            item.fill = obj.fill;
            item.radius = obj.radius;
            page.items.push_back(std::move(item));
            break;
        }
        case ObjectKind::CharBox:
            addCharBox(obj, rect, section, i, page);
            break;
        case ObjectKind::Tick:
            addTick(obj, rect, section, i, page);
            break;
        case ObjectKind::Picture:
            addPicture(obj, rect, page);
            break;
        }
    }
}

double SectionFormatter::widestChar(int section, int index) const
{
    auto& [font, width] = m_widestChar[section][index];
    const FontSetting& wanted = m_layout.sections[section].objects[index].font;
    // Measured again if the object's font in the layout has changed since the last call. The
    // references point into the mutable table, so the new pair is kept for the next row.
    if (width < 0 || !(font == wanted)) {
        font = wanted;
        width = TextMetrics::maxCharWidth(wanted);
    }
    return width;
}

// An amount on a form with a cell for its hundredths: the whole units end a
// millimetre before that cell, the two digits stand in its middle, and the
// decimal point is the line between. A text that is no amount stays whole.
void SectionFormatter::addAmountInCells(const ReportObject& obj, const QRectF& rect, const QString& text,
                                        Page& page, double widestChar) const
{
    const qsizetype point = text.lastIndexOf(QLatin1Char('.'));
    // With a box 30 mm wide and a hundredths cell of 8, the units get 30 - 8 - 1 = 21 mm and the
    // cell starts at 22. "1,234.50" is drawn as "1,234" in the first and "50" in the second.
    const QRectF wholeCell = rect.adjusted(0, 0, -obj.centsWidth - 1, 0);
    if (point < 0) {
        addText(obj, wholeCell, text, page, widestChar);
        return;
    }
    addText(obj, wholeCell, text.left(point), page, widestChar);
    ReportObject cents = obj;
    // Only the horizontal alignment changes; the vertical bits are kept so that both parts stand
    // at the same height.
    cents.align = Qt::AlignHCenter | (obj.align & Qt::AlignVertical_Mask);
    addText(cents, QRectF(rect.right() - obj.centsWidth, rect.top(), obj.centsWidth, rect.height()),
            text.mid(point + 1), page, widestChar);
}

// Only a text that may be too large for its box is measured. A text of a
// layout that names a shrink floor shrinks, then wraps where its box has
// room (see fitText); what still does not fit is cut at the box, its start
// kept, so it never runs into the next column, and reported.
// (Names are shown whole: they say which object is where.)
void SectionFormatter::fitInBox(const ReportObject& obj, const QRectF& rect, double widest, DrawItem& item) const
{
    // A turned text runs along its box's height.
    const QSizeF box = obj.rotation ? rect.size().transposed() : rect.size();
    const QString text = item.text;
    // A cheap upper bound: ten characters of at most 2.5 mm take no more than 25 mm, so a box of
    // 30 needs no measuring. In a wrapped text a line break forces the measuring whatever the
    // width, since its lines may be too tall together.
    const bool mayNotFit = obj.wrap ? text.contains(u'\n') || text.size() * widest > box.width()
                                    : text.size() * widest > box.width();
    if (!mayNotFit)
        return;
    const FittedText fit = fitText(obj.font, text, box, obj.wrap, m_layout.fitRule(obj, obj.font));
    item.font.size = fit.size;
    item.stretch = fit.stretch;
    if (fit.broken) {
        item.text = fit.text;
        // The fitted text already holds its line breaks. Wrapping it again while drawing could
        // break a line once more and make the text taller than was measured.
        item.flags &= ~int(Qt::TextWordWrap);
    }
    // A text that is both shrunk and cut is reported as cut only.
    if ((fit.size < obj.font.size || fit.stretch < 1) && !fit.cut)
        warnShrunk(obj, text, fit, QStringLiteral("box"));
    if (!fit.cut)
        return;
    item.clip = true;
    item.cut = cutOf(obj, text);
    // Cut, a text keeps its start, whatever its alignment.
    item.flags = (item.flags & ~int(Qt::AlignHorizontal_Mask)) | Qt::AlignLeft;
    // The fit gives the needed size along the side that was too small, so the room reported beside
    // it must be of the same side.
    const double room = fit.tooTall ? box.height() : box.width();
    warn(QStringLiteral("cut ") + describe(obj),
         QStringLiteral("The text of %1 is cut at its box: \"%2\" needs %3 of %4 mm%5")
             .arg(describe(obj), text)
             .arg(fit.needed, 0, 'f', 2)
             .arg(room, 0, 'f', 2)
             .arg(fit.tooTall ? QStringLiteral(" in height") : QString()));
}

// A text on a form's lines of dots: each of its lines drawn in its own band
// of the box, the first beside the form's label; shrunk and cut as fitInBox.
// A table's cell of lines (`wrap`) shares its box among the lines it takes:
// one line has the whole box.
void SectionFormatter::addOnLines(const ReportObject& obj, const QRectF& rect, const DrawItem& item,
                                  Page& page) const
{
    const FitRule rule = m_layout.fitRule(obj, obj.font);
    // A wrapped cell may come back as one line drawn across the whole box; form lines are filled
    // from the first, which is shortened by the indent.
    const FittedText fit = obj.wrap ? fitInCell(obj.font, item.text, rect.width(), obj.formLines, rule)
                                    : fitOnLines(obj.font, item.text, rect.width(), obj.formLines, obj.indent, rule);
    if ((fit.size < obj.font.size || fit.stretch < 1) && !fit.cut)
        warnShrunk(obj, item.text, fit, QStringLiteral("lines"));
    if (fit.cut) {
        warn(QStringLiteral("cut ") + describe(obj),
             QStringLiteral("The text of %1 is cut at its box: \"%2\" needs %3 of %4 mm on its last line")
                 .arg(describe(obj), item.text)
                 .arg(fit.needed, 0, 'f', 2)
                 .arg(rect.width(), 0, 'f', 2));
    }
    const QStringList lines = fit.text.split(QLatin1Char('\n'));
    // A box of 12 mm with three form lines has bands of 4 mm, and a text of two lines leaves the
    // third band empty. A wrapped cell with two lines gives each 6 mm. Neither divisor is zero:
    // addText comes here only with formLines above 0, and split returns at least one piece.
    const double band = rect.height() / double(obj.wrap ? lines.size() : obj.formLines);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        DrawItem line = item;
        // Limiting the indent to the box's width keeps the first line's width from going negative.
        const double indent = i == 0 ? std::min(obj.indent, rect.width()) : 0;
        line.rect = QRectF(rect.left() + indent, rect.top() + double(i) * band, rect.width() - indent, band);
        line.text = lines[i];
        line.font.size = fit.size;
        line.stretch = fit.stretch;
        line.flags &= ~int(Qt::TextWordWrap);
        // The fit carries all the text that found no room on its last line, so only that line is
        // clipped. Its cut record holds the whole text, not just this line.
        if (fit.cut && i == lines.size() - 1) {
            line.clip = true;
            line.cut = cutOf(obj, item.text);
            line.flags = (line.flags & ~int(Qt::AlignHorizontal_Mask)) | Qt::AlignLeft;
        }
        page.items.push_back(std::move(line));
    }
}

// An amount is never cut: it shrinks until every digit fits its box.
void SectionFormatter::shrinkAmount(const ReportObject& obj, const QRectF& rect, double widestChar,
                                    DrawItem& item) const
{
    const double room = obj.rotation ? rect.height() : rect.width();
    const QString& text = item.text;
    // The cheap bound comes first and the exact width only if it fails; an amount that fits keeps
    // its size and gives no warning.
    if (text.size() * widestChar <= room)
        return;
    if (TextMetrics::width(obj.font, text) <= room)
        return;
    // The size is scaled by room over width, then stepped down while it still measures too wide:
    // 10 points taking 40 mm in a box of 30 start at 7.5. The layout's fit rule is not consulted
    // here.
    item.font.size = sizeForWidth(obj.font, text, room);
    warn(QStringLiteral("shrunk ") + describe(obj),
         QStringLiteral("The amount %1 (\"%2\") is shrunk from %3 to %4 points to fit its box")
             .arg(describe(obj), text)
             .arg(obj.font.size)
             .arg(item.font.size, 0, 'f', 1));
}

void SectionFormatter::addText(const ReportObject& given, const QRectF& rect, const QString& text,
                               Page& page, double widestChar) const
{
    if (text.isEmpty())
        return;
    // A value of a form that names its smallest size is drawn no smaller.
    std::optional<ReportObject> raised;
    // The object is copied only if its font really changes. The width passed in belongs to the
    // layout's font, so it is measured again for the larger one; kept as it was, it could let a
    // text that is too wide pass as fitting.
    if (!m_showNames && given.isValue() && !(m_layout.valueFont(given) == given.font)) {
        raised = given;
        raised->font = m_layout.valueFont(given);
        widestChar = TextMetrics::maxCharWidth(raised->font);
    }
    // From here on `obj` is the object as drawn; using `given` below would bring back the layout's
    // font.
    const ReportObject& obj = raised ? *raised : given;
    DrawItem item;
    item.value = obj.isValue();
    item.kind = DrawKind::Text;
    item.rect = rect;
    item.text = text;
    item.font = obj.font;
    item.flags = int(obj.align) | (obj.wrap ? Qt::TextWordWrap : 0);
    item.rotation = obj.rotation;
    item.color = m_showNames && !obj.name.isEmpty() ? kNameColour : obj.color;
    if (obj.kind == ObjectKind::Special && text.contains(QLatin1String("{pages}")))
        item.pageCount = true;
    if (obj.kind == ObjectKind::Special && text.contains(QLatin1String("{grouppages}"))) {
        // The item keeps the group and page of this moment, because both members change as later
        // pages are laid out.
        item.group = m_group;
        item.groupPage = m_groupPage;
    }
    checkFont(obj.font);
    // Turned texts and names do not go on form lines. The test for formLines above 0 also guards
    // the division in addOnLines.
    if (!m_showNames && obj.formLines > 0 && obj.rotation == 0) {
        addOnLines(obj, rect, item, page);
        return;
    }
    if (!m_showNames) {
        // A cut amount would still read as a number, but a wrong one, so an amount on one line
        // shrinks instead. A wrapped one is fitted like other text.
        if (obj.isAmount() && !obj.wrap)
            shrinkAmount(obj, rect, widestChar, item);
        else
            fitInBox(obj, rect, widestChar, item);
    }
    page.items.push_back(std::move(item));
}

void SectionFormatter::warnShrunk(const ReportObject& obj, const QString& text, const FittedText& fit,
                                  const QString& room) const
{
    warn(QStringLiteral("shrunk ") + describe(obj),
         QStringLiteral("The text of %1 (\"%2\") is shrunk from %3 to %4 points at %5 % of its width to fit its %6")
             .arg(describe(obj), text)
             .arg(obj.font.size)
             .arg(fit.size, 0, 'f', 1)
             .arg(fit.stretch * 100, 0, 'f', 0)
             .arg(room));
}

void SectionFormatter::warn(const QString& key, const QString& message) const
{
    // The key holds the object and its trouble but not the text, so a column cut on a hundred rows
    // gives one message, with the value of the first.
    if (m_warned.contains(key))
        return;
    m_warned.insert(key);
    m_warnings << message;
#ifndef NDEBUG
    qCWarning(reportsLog, "%s: %s", qPrintable(m_layout.source), qPrintable(message));
#endif
}

void SectionFormatter::checkFont(const FontSetting& font) const
{
    // One lookup per family for each formatter, since this runs for every text drawn.
    if (m_fontsChecked.contains(font.family))
        return;
    m_fontsChecked.insert(font.family);
    const auto entry = os::FontSubstitution::lookup(font.family);
    if (!entry.fallback)
        return;
    const QString message = QStringLiteral("The font \"%1\" is not installed: it prints in %2 at the size given")
                                .arg(font.family, entry.family);
    warn(QStringLiteral("font ") + font.family, message);
#ifdef NDEBUG
    // Release builds log each missing font once a run.
    static QMutex mutex;
    // Shared by all formatters of the process, unlike m_fontsChecked, and therefore under the
    // mutex. Debug builds do without it because warn() logs there.
    static QSet<QString> logged;
    QMutexLocker lock(&mutex);
    if (!logged.contains(font.family)) {
        logged.insert(font.family);
        qCWarning(reportsLog, "%s", qPrintable(message));
    }
#endif
}

void SectionFormatter::addCharBox(const ReportObject& obj, const QRectF& rect, int section, int index,
                                  Page& page) const
{
    const int cells = obj.cellCount();
    const double gaps = obj.gap * (obj.groups.size() - 1);
    // Cells share what the gaps leave. Groups of 3 and 2 with a gap of 4 in 54 mm give (54 - 4) /
    // 5 = 10 mm a cell, and the second group starts at 34. The cell count must be above zero and
    // equal the sum of the groups, as the cell rectangles are later indexed by it.
    const double cellWidth = (rect.width() - gaps) / cells;

    // The frame: one box a group, dividers between its cells, a dash in each gap.
    double x = rect.left();
    QVector<QRectF> cellRects;
    for (int g = 0; g < obj.groups.size(); ++g) {
        const int n = obj.groups[g];
        // Without a pen style neither frame nor fill is drawn, but the cells are still laid out
        // below for the characters.
        if (obj.pen.style != LineStyle::None) {
            DrawItem box;
            box.kind = DrawKind::Rect;
            box.rect = QRectF(x, rect.top(), cellWidth * n, rect.height());
            box.pen = obj.pen;
            box.fill = obj.fill;
            page.items.push_back(box);
        }
        for (int c = 0; c < n; ++c) {
            cellRects << QRectF(x + c * cellWidth, rect.top(), cellWidth, rect.height());
            // The first cell of a group needs no divider: its left edge is the group's frame.
            if (c > 0 && obj.divider != LineStyle::None) {
                DrawItem divider;
                divider.kind = DrawKind::Line;
                divider.line = QLineF(x + c * cellWidth, rect.top(), x + c * cellWidth, rect.bottom());
                divider.pen = obj.pen;
                divider.pen.style = obj.divider;
                page.items.push_back(divider);
            }
        }
        x += cellWidth * n;
        if (g + 1 < obj.groups.size()) {
            if (obj.groupDash) {
                DrawItem dash;
                dash.kind = DrawKind::Line;
                const double y = rect.center().y();
                // A dash is never longer than its gap and takes 60 % of it if no length is given.
                // In a gap of 4 mm that is 2.4, starting 0.8 in, so it stands in the middle.
                const double length = obj.dashLength > 0 ? std::min(obj.dashLength, obj.gap) : obj.gap * 0.6;
                const double start = x + (obj.gap - length) / 2;
                dash.line = QLineF(start, y, start + length, y);
                dash.pen = obj.pen;
                page.items.push_back(dash);
            }
            x += obj.gap;
        }
    }
    // The characters: the whole text from the left (or, aligned right, so
    // its last character takes the last cell), then the cells set one by one.
    QStringList chars;
    QString text;
    bool lost = false;
    if (m_showNames) {
        for (int c = 0; c < cells; ++c)
            chars << QString::number((c + 1) % 10);
    } else {
        text = textOf(section, index);
        chars = obj.cellCharacters(text);
        checkFont(obj.font);
        if (chars.size() > cells) {
            // Reported before the list is shortened, as the lost characters are read from its
            // tail. Seven characters in five cells keep the first five, even when aligned right.
            warn(QStringLiteral("cells ") + describe(obj),
                 QStringLiteral("%1 has %2 characters for its %3 cells: \"%4\" loses \"%5\"")
                     .arg(describe(obj))
                     .arg(chars.size())
                     .arg(cells)
                     .arg(text, chars.mid(cells).join(QString())));
            chars = chars.mid(0, cells);
            lost = true;
        }
        // Three characters in five cells get two empty ones in front, so the last character lands
        // in the last cell.
        if ((obj.align & Qt::AlignRight) && chars.size() < cells) {
            QStringList padded;
            for (qsizetype k = chars.size(); k < cells; ++k)
                padded << QString();
            chars = padded + chars;
        }
        // From here the list has exactly one entry per cell, which the loops below rely on when
        // they index it.
        while (chars.size() < cells)
            chars << QString();
        for (int c = 0; c < cells; ++c) {
            // Comes after the alignment, so `c` counts cells of the box and not characters of the
            // text. An empty text set here clears its cell.
            if (obj.cellTexts.value(c))
                chars[c] = *obj.cellTexts[c];
        }
    }
    // Frames, dividers and dashes are already on the page. If no character follows them, the last
    // item is not a cell's text and must not get the cut record.
    const qsizetype firstCellItem = qsizetype(page.items.size());
    for (int c = 0; c < cells; ++c) {
        if (chars[c].isEmpty())
            continue;
        DrawItem item;
        item.kind = DrawKind::Text;
        item.rect = cellRects[c];
        item.text = chars[c];
        item.font = m_showNames ? obj.font : m_layout.valueFont(obj);
        item.value = obj.isValue();
        // The alignment to left or right has already chosen the cells; within its cell each
        // character is centred.
        item.flags = Qt::AlignHCenter | (obj.align & Qt::AlignVertical_Mask);
        item.color = m_showNames ? kNameColour : obj.color;
        page.items.push_back(std::move(item));
    }
    // Characters lost beyond the cells: the last cell's text says so.
    if (lost && qsizetype(page.items.size()) > firstCellItem)
        page.items.back().cut = cutOf(obj, text);
}

void SectionFormatter::addTick(const ReportObject& obj, const QRectF& rect, int section, int index,
                               Page& page) const
{
    // The box is drawn whether or not the tick is set, suppressed or not.
    if (obj.tickBox) {
        DrawItem box;
        box.kind = DrawKind::Rect;
        box.rect = rect;
        box.pen = obj.pen;
        page.items.push_back(box);
    }
    bool shown = !obj.suppress;
    // A tick without a column shows unless it is suppressed. With one, the row's text must equal
    // onValue exactly: for "Y" a row holding "y" gets no mark.
    if (shown && !obj.source.isEmpty())
        shown = vb::TextOf(valueOf(section, index)) == obj.onValue;
    if (!shown && !m_showNames)
        return;
    DrawItem mark;
    mark.kind = DrawKind::Tick;
    mark.value = true;
    mark.rect = rect;
    mark.mark = obj.mark;
    mark.pen = obj.pen;
    // In show-names mode a mark that would not print is drawn too, told apart by the colour of
    // names.
    mark.pen.color = m_showNames && !shown ? kNameColour : obj.color;
    page.items.push_back(std::move(mark));
}

void SectionFormatter::addPicture(const ReportObject& obj, const QRectF& rect, Page& page) const
{
    if (obj.picture && !obj.picture->isNull()) {
        DrawItem item;
        item.kind = DrawKind::Image;
        item.rect = rect;
        item.image = obj.picture;
        item.keepAspect = obj.keepAspect;
        page.items.push_back(std::move(item));
        return;
    }
    if (!m_showNames)
        return;
    DrawItem frame;
    frame.kind = DrawKind::Rect;
    frame.rect = rect;
    frame.pen.color = kNameColour;
    frame.pen.style = LineStyle::Dash;
    page.items.push_back(frame);
    ReportObject label = obj;
    label.align = Qt::AlignCenter;
    label.wrap = true;
    // The width of 0 is never used: only show-names mode gets here, and there addText fits nothing
    // and leaves the wrapping to the flag set above.
    addText(label, rect, obj.name, page, 0);
}

void SectionFormatter::accumulate(const QString& scope)
{
    for (int s = 0; s < int(m_layout.sections.size()); ++s) {
        const auto& objects = m_layout.sections[s].objects;
        for (int i = 0; i < int(objects.size()); ++i) {
            if (!sumsInto(objects[i]))
                continue;
            // An empty scope takes in every sum and count. Each call adds the current row again,
            // so it must run once per row while that row is current.
            if (!scope.isEmpty() && objects[i].reset.compare(scope, Qt::CaseInsensitive) != 0)
                continue;
            Total& t = m_totals[s][i];
            if (objects[i].kind == ObjectKind::Count) {
                // Counts rows, not values: a row whose column is null counts as well.
                ++t.count;
                continue;
            }
            const vb::Variant v = valueOf(s, i);
            if (v.isString()) {
                // A text that does not parse as an amount leaves the sum as it is.
                if (const auto c = vb::Currency::parse(v.string()))
                    t.sum += *c;
            } else if (v.isNumeric()) {
                t.sum += vb::Currency::fromDouble(v.number());
            }
        }
    }
}

void SectionFormatter::resetTotals(const QString& scope)
{
    for (int s = 0; s < int(m_layout.sections.size()); ++s) {
        const auto& objects = m_layout.sections[s].objects;
        for (int i = 0; i < int(objects.size()); ++i) {
            // Unlike in accumulate, an empty scope does not mean all: it matches only the objects
            // whose own reset is empty.
            if (sumsInto(objects[i]) && objects[i].reset.compare(scope, Qt::CaseInsensitive) == 0)
                m_totals[s][i] = Total();
        }
    }
}

}  // namespace reports
