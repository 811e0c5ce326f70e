/*
 * Holds a report's layout, data and format hooks, and turns them into pages on demand. Setters
 * edit the layout through object() and end in changed(), which drops the pages made so far. The
 * next request for a page builds a formatter and a paginator in ensurePaginator() and lays out
 * only as far as asked, while pageCount(), warnings() and exportPdf() run to the end. After each
 * step collectCuts() notes the values cut on the new pages, for cutSummary() and the log.
 */
#include "platform/reports/Report.h"

#include "platform/os/App.h"
#include "platform/reports/LayoutParser.h"
#include "platform/reports/PageRenderer.h"
#include "platform/reports/PdfFile.h"
#include "platform/reports/Paginator.h"
#include "platform/reports/RecordsetData.h"
#include "platform/reports/SectionFormatter.h"
#include "platform/reports/TextFit.h"
#include "platform/reports/TextMetrics.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "platform/vb/Picture.h"
#include "platform/vb/ScopedFlag.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>

#include <algorithm>

namespace reports {

namespace {

constexpr int NoSuchMember = 438;

// The layouts read so far, each with the text it was read from. A print
// window opens its layout for every print: the file is read each time and
// parsed again only when its text changed. A layout that reads pictures of
// its own is parsed each time, so a picture changed on the disk shows.
class KeptLayouts {
public:
    // Returns a copy, so a report can change its objects without touching the kept layout or
    // another report opened from the same path.
    static Layout read(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return LayoutParser::readFile(path);  // raises as a missing layout does
        const QByteArray text = file.readAll();
        static QMutex mutex;
        static QHash<QString, Kept> kept;
        {
            // The lock covers only the lookup, not the parsing below: two threads may parse the
            // same text at once, and the later insert then replaces the earlier with an equal
            // layout.
            QMutexLocker lock(&mutex);
            const auto it = kept.constFind(path);
            if (it != kept.constEnd() && it->text == text)
                return it->layout;
        }
        const QFileInfo info(path);
        Layout layout = LayoutParser::parse(QString::fromUtf8(text), info.fileName(), info.absolutePath());
        if (!readsPictures(layout)) {
            QMutexLocker lock(&mutex);
            kept.insert(path, Kept{text, layout});
        }
        return layout;
    }

private:
    struct Kept {
        QByteArray text;
        Layout layout;
    };

    // Only a picture object that names a file counts; one without a file does not stop the layout
    // from being kept.
    static bool readsPictures(const Layout& layout)
    {
        for (const Section& section : layout.sections)
            for (const ReportObject& object : section.objects)
                if (object.kind == ObjectKind::Picture && !object.file.isEmpty())
                    return true;
        return false;
    }
};

}  // namespace

Report::Report(Layout layout) : m_layout(std::move(layout)) {}

Report::~Report() = default;

std::unique_ptr<Report> Report::open(const QString& path)
{
    return std::make_unique<Report>(KeptLayouts::read(path));
}

// Looks the object up in the layout and raises when there is none, so callers need no check of
// their own. `found` also receives the reference, whose cell number textObject() needs.
ReportObject& Report::object(const QString& name, std::optional<ObjectRef>* found)
{
    const auto ref = m_layout.find(name);
    if (!ref) {
        vb::Raise(NoSuchMember, QStringLiteral("The report \"%1\" has no object named \"%2\"")
                                    .arg(m_layout.source, name));
    }
    if (found)
        *found = ref;
    return m_layout.object(*ref);
}

const ReportObject& Report::object(const QString& name) const
{
    // The cast is only to share the lookup, which changes nothing in the report.
    return const_cast<Report*>(this)->object(name);
}

// Tries `given` with the font and fitting rules of the object and tells whether all of it would
// show. The first kind that matches decides: character cells, then an amount on one line, then
// form lines, then plain text in a box.
bool Report::printsWhole(const QString& objectName, const QString& given) const
{
    // A copy, so the trial text and font set below never reach the report and its pages stay
    // valid.
    ReportObject obj = object(objectName);
    const QString text = obj.shown(given);
    // A char box prints a character a cell: whole while its cells hold them all.
    if (obj.kind == ObjectKind::CharBox)
        return obj.cellCharacters(text).size() <= obj.cellCount();
    obj.setText = text;
    obj.font = m_layout.valueFont(obj);
    // Text in a turned box runs along the other side: a box 10 wide and 40 high is measured as 40
    // by 10.
    const QSizeF box = obj.rotation ? obj.rect.size().transposed() : obj.rect.size();
    const std::optional<double> smallest = m_layout.smallestFor(obj.font);
    if (obj.isAmount() && !obj.wrap) {
        // An amount shrinks until every digit fits its box (never cut):
        // whole while that size is not below the layout's smallest.
        const auto fits = [&](const QString& part, double room) {
            // Without a smallest size there is no limit to the shrinking, so the part counts as
            // whole at whatever width.
            if (TextMetrics::width(obj.font, part) <= room || !smallest)
                return true;
            FontSetting least = obj.font;
            // The minimum keeps a font already under the limit at its own size: with a limit of 8,
            // a 12 point font is measured at 8, a 6 point font at 6.
            least.size = std::min(obj.font.size, *smallest);
            return TextMetrics::width(least, part) <= room;
        };
        // A form's baht and satang cells: the whole units end a millimetre
        // before the satang cell, the hundredths stand in it.
        const qsizetype point = obj.centsWidth > 0 ? text.lastIndexOf(QLatin1Char('.')) : -1;
        // No point means no hundredths to place, but their cell still takes its room from the
        // whole units.
        if (obj.centsWidth > 0 && point < 0)
            return fits(text, box.width() - obj.centsWidth - 1);
        // For "1,250.50" in a box 30 wide with a cents cell of 8, "1,250" has 30 - 8 - 1 = 21 and
        // "50" has 8; both must fit.
        if (point >= 0)
            return fits(text.left(point), box.width() - obj.centsWidth - 1) && fits(text.mid(point + 1), obj.centsWidth);
        return fits(text, box.width());
    }
    const FitRule rule = m_layout.fitRule(obj, obj.font);
    // Form lines count only for unturned text; a turned object falls through to fitText() with its
    // swapped box.
    if (obj.formLines > 0 && obj.rotation == 0 && obj.wrap)
        return !fitInCell(obj.font, text, box.width(), obj.formLines, rule).cut;
    if (obj.formLines > 0 && obj.rotation == 0)
        return !fitOnLines(obj.font, text, box.width(), obj.formLines, obj.indent, rule).cut;
    return !fitText(obj.font, text, box, obj.wrap, rule).cut;
}

// Finds an object that can take a text and reports through `cell` which of its cells the name
// means; the callers take a negative number to mean the object as a whole.
ReportObject& Report::textObject(const QString& name, int* cell)
{
    std::optional<ObjectRef> ref;
    ReportObject& obj = object(name, &ref);
    *cell = ref->cell;
    if (obj.kind != ObjectKind::Text && obj.kind != ObjectKind::CharBox) {
        vb::Raise(NoSuchMember, QStringLiteral("\"%1\" of the report \"%2\" is a %3: only text objects take a text")
                                    .arg(name, m_layout.source, kindName(obj.kind)));
    }
    return obj;
}

void Report::SetText(const QString& objectName, const vb::Variant& value)
{
    int cell = -1;
    ReportObject& obj = textObject(objectName, &cell);
    const QString text = vb::TextOf(value);
    if (cell >= 0)
        obj.cellTexts[cell] = text;
    else
        obj.setText = text;
    changed();
}

// A cell with no text set gives an empty string, while a whole object falls back to the text of
// its layout.
QString Report::text(const QString& objectName) const
{
    int cell = -1;
    const ReportObject& obj = const_cast<Report*>(this)->textObject(objectName, &cell);
    if (cell >= 0)
        return obj.cellTexts[cell].value_or(QString());
    return obj.setText.value_or(obj.text);
}

void Report::setSuppress(const QString& objectName, bool suppress)
{
    object(objectName).suppress = suppress;
    changed();
}

bool Report::isSuppressed(const QString& objectName) const
{
    return object(objectName).suppress;
}

void Report::setFontName(const QString& objectName, const QString& face)
{
    object(objectName).font.family = face;
    changed();
}

void Report::setFontSize(const QString& objectName, double points)
{
    // Checked before the lookup, so a size of 0 is the error reported even when the name is
    // unknown too.
    if (points <= 0)
        vb::Raise(380, QStringLiteral("A font size must be above 0"));
    object(objectName).font.size = points;
    changed();
}

void Report::setFontBold(const QString& objectName, bool bold)
{
    object(objectName).font.bold = bold;
    changed();
}

void Report::setFontItalic(const QString& objectName, bool italic)
{
    object(objectName).font.italic = italic;
    changed();
}

void Report::setFontUnderline(const QString& objectName, bool underline)
{
    object(objectName).font.underline = underline;
    changed();
}

void Report::setPicture(const QString& objectName, const QString& file)
{
    // Checked before the file is read, so an unknown name is the error reported.
    object(objectName);
    setPicture(objectName, vb::LoadPicture(file));
}

void Report::setPicture(const QString& objectName, const vb::Picture& picture)
{
    setPicture(objectName, picture.image());
}

void Report::setPicture(const QString& objectName, const QImage& image)
{
    ReportObject& obj = object(objectName);
    if (obj.kind != ObjectKind::Picture) {
        vb::Raise(NoSuchMember, QStringLiteral("\"%1\" of the report \"%2\" is not a picture")
                                    .arg(objectName, m_layout.source));
    }
    // Shared and constant, so copying the object, as printsWhole() does, does not copy the pixels.
    obj.picture = std::make_shared<const QImage>(image);
    changed();
}

void Report::setFormatHook(const QString& sectionName, FormatHook hook)
{
    const int index = m_layout.sectionIndex(sectionName);
    if (index < 0) {
        vb::Raise(9, QStringLiteral("The report \"%1\" has no section named \"%2\"")
                         .arg(m_layout.source, sectionName));
    }
    // Hooks are kept by section index, one for each section: a new one replaces the old, and an
    // empty one removes it.
    if (hook)
        m_hooks.insert(index, std::move(hook));
    else
        m_hooks.remove(index);
    changed();
}

void Report::SetDataSource(std::shared_ptr<ReportData> data)
{
    m_data = std::move(data);
    changed();
}

void Report::SetDataSource(std::shared_ptr<ado::Recordset> recordset)
{
    SetDataSource(std::make_shared<RecordsetData>(std::move(recordset)));
}

vb::Variant Report::fieldValue(const QString& field) const
{
    // Null stands for "no row to read". Otherwise the value comes from the row where the data
    // stands, which laying out pages moves.
    if (!m_data || m_data->rowCount() == 0)
        return vb::Variant(vb::Null);
    return m_data->value(field);
}

// Gathers the field names used by objects and groups that the data lacks, each once whatever its
// letter case. Without data, every field named is missing.
QStringList Report::missingFields() const
{
    QStringList missing;
    for (const Section& s : m_layout.sections) {
        for (const ReportObject& o : s.objects) {
            if (!o.source.isEmpty() && (!m_data || m_data->fieldIndex(o.source) < 0)
                && !missing.contains(o.source, Qt::CaseInsensitive))
                missing << o.source;
        }
        if (!s.groupField.isEmpty() && (!m_data || m_data->fieldIndex(s.groupField) < 0)
            && !missing.contains(s.groupField, Qt::CaseInsensitive))
            missing << s.groupField;
    }
    return missing;
}

void Report::setPageSetup(const PageSetup& setup)
{
    m_layout.page = setup;
    changed();
}

void Report::setPaperSize(int code)
{
    m_layout.page.setPaperCode(code);
    changed();
}

void Report::setShowNames(bool show)
{
    m_showNames = show;
    changed();
}

void Report::changed()
{
    // A format hook changes objects while its section is laid out: that
    // change belongs to the layout under way.
    if (!m_formatting)
        reset();
}

QStringList Report::warnings()
{
    // Warnings are read from the formatter once all pages are laid out, so asking for them may lay
    // out the whole report.
    pageCount();
    return m_formatter ? m_formatter->warnings() : QStringList();
}

void Report::reset()
{
    // The paginator goes first because it holds a reference to the formatter. Page references
    // handed out by page() end here as well.
    m_paginator.reset();
    m_formatter.reset();
    m_cuts.clear();
    m_pagesScanned = 0;
}

// A page laid out is final: its cuts are read and logged once, in every
// build, so a printed form that lost a value leaves a trace.
void Report::collectCuts()
{
    const auto& pages = m_paginator->pages();
    // One step may finish several pages, as when a row's headers and details each break, so this
    // catches up from the last page read: with 2 scanned and 4 ready, it reads indexes 2 and 3 and
    // reports them as pages 3 and 4.
    for (; m_pagesScanned < int(pages.size()); ++m_pagesScanned) {
        PageCuts cut{m_pagesScanned + 1, {}};
        for (const DrawItem& item : pages[m_pagesScanned].items) {
            if (item.cut && std::ranges::find(cut.values, *item.cut) == cut.values.end())
                cut.values.push_back(*item.cut);
        }
        if (cut.values.empty())
            continue;
        qCWarning(reportsLog, "%s: page %d: cut at its box: %s", qPrintable(m_layout.source), cut.page,
                  qPrintable(cut.objects().join(QStringLiteral(", "))));
        m_cuts.push_back(std::move(cut));
    }
}

// An object cut with two different values on the page is named once.
QStringList Report::PageCuts::objects() const
{
    QStringList names;
    for (const CutValue& value : values) {
        if (!names.contains(value.object))
            names << value.object;
    }
    return names;
}

// Covers only the pages laid out so far and lays out none itself; call pageCount() first for the
// whole report. Pages are parted by semicolons, the values of a page by commas.
QString Report::cutSummary() const
{
    QStringList pages;
    for (const PageCuts& cut : m_cuts) {
        QStringList values;
        for (const CutValue& value : cut.values) {
            const QString shown = value.forUser();
            if (!values.contains(shown))
                values << shown;
        }
        // The values go in last, so a percent sign in one of them is not taken for a place marker.
        pages << QStringLiteral("หน้า %1: %2").arg(cut.page).arg(values.join(QStringLiteral(", ")));
    }
    return pages.join(QStringLiteral("; "));
}

void Report::ensurePaginator()
{
    if (m_paginator)
        return;
    // Made before the paginator, which keeps a reference to it. Both work on this report's own
    // layout, so what a hook changes is seen by the layout under way.
    m_formatter = std::make_unique<SectionFormatter>(m_layout, m_data.get(), m_showNames);
    m_paginator = std::make_unique<Paginator>(m_layout, m_data.get(), *m_formatter, [this](int section) {
        const auto hook = m_hooks.constFind(section);
        if (hook == m_hooks.constEnd())
            return;
        // While the flag is set, changed() leaves the paginator alone; without it, a hook calling
        // a setter would destroy the paginator that is calling the hook.
        const vb::ScopedFlag formatting(m_formatting);
        (*hook)(*this);
    });
}

// Goes on until at least one more page is finished; false means the report was already complete.
bool Report::layoutNextPage()
{
    ensurePaginator();
    try {
        const bool more = m_paginator->nextPage();
        collectCuts();
        return more;
    } catch (...) {
        // A failed layout starts again from the top next time.
        reset();
        throw;
    }
}

bool Report::isLastPage() const
{
    // Already true when the hooks of the final page's footers run, so such a hook can ask for it.
    return m_paginator && m_paginator->onLastPage();
}

bool Report::complete() const
{
    return m_paginator && m_paginator->done();
}

int Report::pagesReady() const
{
    return m_paginator ? int(m_paginator->pages().size()) : 0;
}

int Report::pageCount()
{
    while (layoutNextPage()) {
    }
    return pagesReady();
}

// Lays out no further than needed: index 2 stops once three pages are ready. The reference holds
// only until more pages are laid out or the report changes, since the pages lie in a growing
// vector.
const Page& Report::page(int index)
{
    while (pagesReady() <= index && layoutNextPage()) {
    }
    // A negative index skips the loop above and raises without laying anything out.
    if (index < 0 || index >= pagesReady())
        vb::Raise(9, QStringLiteral("The report has no page %1").arg(index + 1));
    return m_paginator->pages()[index];
}

void Report::renderPage(QPainter& painter, int index)
{
    const Page& p = page(index);
    // The count passed is that of the pages ready now, which is the report's total only once the
    // layout is complete.
    PageRenderer(painter).render(p, pagesReady());
}

namespace {

QPageLayout paperLayout(const PageSetup& setup, bool landscape)
{
    // The size is given upright because QPageLayout swaps the sides itself for landscape. The
    // margins are zero since the items' positions already include the report's own.
    return QPageLayout(QPageSize(setup.pageSize(false), QPageSize::Millimeter),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                       QPageLayout::Millimeter);
}

}  // namespace

QPageLayout Report::pageLayout() const
{
    return paperLayout(m_layout.page, m_layout.page.landscape());
}

// Unlike the overload without an index, this may lay out pages, as the way a page lies is known
// only once it is made.
QPageLayout Report::pageLayout(int index)
{
    return paperLayout(m_layout.page, page(index).landscape);
}

QSizeF Report::pageSize(int index)
{
    return m_layout.page.pageSize(page(index).landscape);
}

void Report::exportPdf(const QString& path)
{
    // All pages are laid out before the first is painted, so renderPage() passes the final count
    // for each.
    const int pages = pageCount();
    // With no pages, the blank one takes the report's own paper, as page(0) would raise.
    writePdf(path, [this, pages](int i) { return i < pages ? pageLayout(i) : pageLayout(); },
             m_layout.title.isEmpty() ? m_layout.source : m_layout.title, pages,
             [this](QPainter& painter, int page) { renderPage(painter, page); });
}

}  // namespace reports
