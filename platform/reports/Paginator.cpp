#include "platform/reports/Paginator.h"

#include "platform/vb/Convert.h"

#include <algorithm>
#include <iterator>

namespace reports {

namespace {
constexpr double kEpsilon = 1e-6;
}  // namespace

Paginator::Paginator(const Layout& layout, ReportData* data, SectionFormatter& formatter, Hook hook)
    : m_layout(layout), m_data(data), m_formatter(formatter), m_hook(std::move(hook))
{
    m_groupFields = layout.groupFields();
    m_groupHeaders.resize(m_groupFields.size());
    m_groupFooters.resize(m_groupFields.size());
    for (int i = 0; i < int(layout.sections.size()); ++i) {
        const Section& s = layout.sections[i];
        switch (s.kind) {
        case SectionKind::ReportHeader: m_reportHeaders.push_back(i); break;
        case SectionKind::PageHeader: m_pageHeaders.push_back(i); break;
        case SectionKind::Details: m_details.push_back(i); break;
        case SectionKind::PageFooter: m_pageFooters.push_back(i); break;
        case SectionKind::ReportFooter: m_reportFooters.push_back(i); break;
        case SectionKind::GroupHeader:
        case SectionKind::GroupFooter: {
            int level = 0;
            while (m_groupFields[level].compare(s.groupField, Qt::CaseInsensitive) != 0)
                ++level;
            (s.kind == SectionKind::GroupHeader ? m_groupHeaders : m_groupFooters)[level].push_back(i);
            break;
        }
        }
    }
    m_rows = data ? data->rowCount() : 1;
}

bool Paginator::nextPage()
{
    const size_t before = m_pages.size();
    while (!done() && m_pages.size() == before)
        advance();
    return m_pages.size() > before;
}

void Paginator::advance()
{
    switch (m_step) {
    case Step::Start:
        if (m_data && m_rows > 0)
            moveTo(0);
        startPage(firstPageLandscape());
        m_step = m_rows > 0 ? Step::Row : Step::End;
        break;
    case Step::Row:
        row();
        if (++m_row == m_rows)
            m_step = Step::End;
        break;
    case Step::End:
        if (m_data && m_rows > 0)
            moveTo(m_rows - 1);
        for (int level = int(m_groupFields.size()) - 1; level >= 0 && m_rows > 0; --level)
            emitAll(m_groupFooters[level]);
        emitAll(m_reportFooters);
        finishPage(true);
        closeGroup(int(m_pages.size()) - 1);
        m_step = Step::Done;
        break;
    case Step::Done:
        break;
    }
}

void Paginator::row()
{
    moveTo(m_row);
    const QStringList values = groupValues();
    int changed = 0;  // the outermost level whose value changed
    if (m_row > 0) {
        changed = int(m_groupFields.size());
        for (int level = 0; level < m_groupFields.size(); ++level) {
            if (values[level] != m_previousGroups[level]) {
                changed = level;
                break;
            }
        }
        if (changed < m_groupFields.size()) {
            // The closing footers show the last row of their group.
            moveTo(m_row - 1);
            for (int level = int(m_groupFields.size()) - 1; level >= changed; --level)
                emitAll(m_groupFooters[level]);
            moveTo(m_row);
        }
    }
    if (m_row > 0 && changed == 0 && !m_groupFields.isEmpty())
        m_groupStarting = true;
    m_record = m_row + 1;
    m_formatter.setRecordNumber(m_record);
    m_previousRowMark = std::move(m_rowMark);
    m_rowMark = RowMark();
    // Rows keep together within a group; a report without groups breaks
    // where the page is full.
    m_rowMark.continuesGroup = m_row > 0 && !m_groupFields.isEmpty() && changed == int(m_groupFields.size());
    m_rowCounted = false;
    for (int level = changed; level < m_groupFields.size(); ++level) {
        m_formatter.resetTotals(m_groupFields[level]);
        emitAll(m_groupHeaders[level]);
    }
    m_lastOfGroup = isLastOfGroup();
    emitAll(m_details);
    if (!m_rowCounted)
        m_formatter.accumulate();
    m_previousGroups = values;
}

bool Paginator::reportHeaderClosesPage() const
{
    return std::any_of(m_reportHeaders.begin(), m_reportHeaders.end(), [this](int i) {
        return !m_layout.sections[i].suppress && m_layout.sections[i].newPageAfter;
    });
}

bool Paginator::landscapeOf(const Section& s) const
{
    switch (s.orientation) {
    case Orientation::Portrait: return false;
    case Orientation::Landscape: return true;
    case Orientation::Layout: break;
    }
    return m_layout.page.landscape();
}

// The first page lies as the first section it prints asks: the report
// header, else the first of the body.
bool Paginator::firstPageLandscape() const
{
    std::vector<int> order = m_reportHeaders;
    if (m_rows > 0) {
        for (const auto& headers : m_groupHeaders)
            order.insert(order.end(), headers.begin(), headers.end());
        order.insert(order.end(), m_details.begin(), m_details.end());
        for (auto level = m_groupFooters.rbegin(); level != m_groupFooters.rend(); ++level)
            order.insert(order.end(), level->begin(), level->end());
    }
    order.insert(order.end(), m_reportFooters.begin(), m_reportFooters.end());
    for (int i : order) {
        const Section& s = m_layout.sections[i];
        if (!s.suppress && s.height > 0)
            return landscapeOf(s);
    }
    return m_layout.page.landscape();
}

void Paginator::startPage(bool landscape)
{
    m_page = Page();
    m_page.landscape = landscape;
    m_reportHeaderOnPage = false;
    m_closedAtBottom = false;
    // Pages of a report look alike: room for as many items as the last one.
    m_page.items.reserve(m_pages.empty() ? 64 : m_pages.back().items.size());
    m_y = m_layout.page.margins().top();
    m_formatter.setPageNumber(int(m_pages.size()) + 1);
    m_formatter.resetTotals(QStringLiteral("page"));
    // A group that starts with the page owns it from its header on; the
    // page a report header keeps to itself (a cover) is no group's.
    if (!(m_pages.empty() && reportHeaderClosesPage()))
        startGroupIfDue();
    m_formatter.setGroupPage(int(m_pages.size()) - m_groupFirstPage + 1, m_group);
    if (m_pages.empty()) {
        for (int s : m_reportHeaders) {
            if (!m_layout.sections[s].suppress) {
                place(s);
                m_reportHeaderOnPage = true;
            }
        }
    }
    for (int s : m_pageHeaders) {
        if (!m_layout.sections[s].suppress)
            place(s);
    }
    m_bodyTop = m_y;
}

void Paginator::finishPage(bool lastPage)
{
    // The footers show the page's last row, though the data may already
    // stand on the row that did not fit.
    const int current = m_currentRow;
    if (m_lastPlacedRow >= 0)
        moveTo(m_lastPlacedRow);
    m_formatter.setRecordNumber(m_lastPlacedRecord);
    // The page's group ends here when the next section starts another.
    m_lastPage = lastPage;
    m_groupLastPage = lastPage || m_groupStarting;
    double y = bodyBottom();
    for (int s : m_pageFooters) {
        const Section& footer = m_layout.sections[s];
        if (footer.suppress)
            continue;
        // A footer for some pages keeps its room on the others, so the
        // footers below it stay in place.
        m_y = y;
        if (printsOn(footer))
            place(s);
        y += footer.height;
    }
    const bool landscape = m_page.landscape;
    m_pages.push_back(std::move(m_page));
    m_page = Page();
    m_page.landscape = landscape;
    m_formatter.setRecordNumber(m_record);
    if (current >= 0)
        moveTo(current);
}

bool Paginator::printsOn(const Section& footer) const
{
    switch (footer.pages) {
    case PageCondition::Every: return true;
    case PageCondition::Last: return m_lastPage;
    case PageCondition::NotLast: return !m_lastPage;
    case PageCondition::GroupLast: return m_groupLastPage;
    case PageCondition::NotGroupLast: return !m_groupLastPage;
    }
    return true;
}

void Paginator::startGroupIfDue()
{
    if (!m_groupStarting)
        return;
    m_groupStarting = false;
    // Started by a page: the group before ended on the page before;
    // started by a section: on the page under way.
    const bool freshPage = !hasBody();
    closeGroup(int(m_pages.size()) - (freshPage ? 1 : 0));
    ++m_group;
    m_groupFirstPage = int(m_pages.size());
    m_formatter.setGroupPage(1, m_group);
}

void Paginator::closeGroup(int lastPage)
{
    if (m_group < 0)
        return;
    const QString count = QString::number(lastPage - m_groupFirstPage + 1);
    auto fill = [&](Page& page) {
        for (DrawItem& item : page.items) {
            if (item.group == m_group) {
                item.text.replace(QLatin1String("{grouppages}"), count);
                item.group = -1;
            }
        }
    };
    for (int p = m_groupFirstPage; p <= lastPage && p < int(m_pages.size()); ++p)
        fill(m_pages[p]);
    if (lastPage == int(m_pages.size()))
        fill(m_page);
}

bool Paginator::isLastOfGroup()
{
    if (m_row + 1 >= m_rows)
        return true;
    if (m_groupFields.isEmpty() || !m_data)
        return false;
    const QStringList values = groupValues();
    moveTo(m_row + 1);
    const bool last = groupValues() != values;
    moveTo(m_row);
    return last;
}

void Paginator::markRowStart()
{
    m_rowMark = RowMark{.page = int(m_pages.size()), .items = m_page.items.size(), .y = m_y,
                        .lastPlacedRow = m_lastPlacedRow, .lastPlacedRecord = m_lastPlacedRecord,
                        .continuesGroup = m_rowMark.continuesGroup, .opensGroup = m_groupStarting,
                        .group = m_group, .groupFirstPage = m_groupFirstPage, .totals = {}};
}

Paginator::RowMark* Paginator::rowKeptWith(const Section& s)
{
    // A footer never starts a page without a row: the last row comes along
    // (with the group headers it opened), unless a footer at the bottom
    // already ended the page. The last row of a group does not stand alone
    // either: the row before comes along when it belongs to the same group.
    // Either only when something else stays on the page.
    RowMark* mark = nullptr;
    if ((s.kind == SectionKind::GroupFooter || s.kind == SectionKind::ReportFooter) && !m_closedAtBottom)
        mark = &m_rowMark;
    else if (s.kind == SectionKind::Details && !m_rowCounted && m_lastOfGroup && m_rowMark.continuesGroup
             && m_previousRowMark.continuesGroup)
        mark = &m_previousRowMark;
    if (mark && mark->page == int(m_pages.size()) && mark->y > m_bodyTop + kEpsilon)
        return mark;
    return nullptr;
}

void Paginator::moveRowToNewPage(RowMark& mark)
{
    const RowMark m = mark;
    std::vector<DrawItem> moved(std::make_move_iterator(m_page.items.begin() + qsizetype(m.items)),
                                std::make_move_iterator(m_page.items.end()));
    m_page.items.resize(m.items);
    const double height = m_y - m.y;
    const SectionFormatter::Totals now = m_formatter.totals();
    const int placedRow = m_lastPlacedRow;
    const int placedRecord = m_lastPlacedRecord;
    // The page ends as it stood before the row: its footers count without it.
    m_formatter.restoreTotals(m.totals);
    m_lastPlacedRow = m.lastPlacedRow;
    m_lastPlacedRecord = m.lastPlacedRecord;
    m_y = m.y;
    if (m.opensGroup) {
        // The group the row opened starts with the new page; the page left
        // is the last of the group before.
        m_group = m.group;
        m_groupFirstPage = m.groupFirstPage;
        m_groupStarting = true;
        m_formatter.setGroupPage(int(m_pages.size()) - m_groupFirstPage + 1, m_group);
    }
    breakPage(m_page.landscape);
    // Everything else counts it still; the new page's totals start with it.
    m_formatter.restoreTotals(now);
    m_formatter.resetTotals(QStringLiteral("page"));
    const int current = m_currentRow;
    moveTo(m.row);
    m_formatter.accumulate(QStringLiteral("page"));
    if (current >= 0)
        moveTo(current);
    const double dy = m_y - m.y;
    for (DrawItem& item : moved) {
        item.rect.translate(0, dy);
        item.line.translate(0, dy);
        m_page.items.push_back(std::move(item));
    }
    m_y += height;
    m_lastPlacedRow = placedRow;
    m_lastPlacedRecord = placedRecord;
    mark.page = int(m_pages.size());
    mark.y += dy;
    mark.items = m_page.items.size() - moved.size();
    mark.opensGroup = false;
}

void Paginator::breakPage(bool landscape)
{
    m_pendingBreak = false;
    finishPage();
    startPage(landscape);
}

void Paginator::turnPage(bool landscape)
{
    m_page.items.clear();
    m_page.landscape = landscape;
    m_y = m_layout.page.margins().top();
    for (int s : m_pageHeaders) {
        if (!m_layout.sections[s].suppress)
            place(s);
    }
    m_bodyTop = m_y;
}

void Paginator::place(int section)
{
    m_hook(section);
    const double h = m_formatter.height(section);
    m_formatter.format(section, m_y, h, m_page);
    m_y += h;
    if (m_layout.sections[section].newPageAfter)
        m_pendingBreak = true;
}

void Paginator::emitSection(int section)
{
    const Section& s = m_layout.sections[section];
    if (s.suppress)
        return;
    // A break asked for by the section before is taken only when something
    // follows that takes room, so the last page is never an empty one.
    const bool landscape = landscapeOf(s);
    if (m_pendingBreak && s.height > 0)
        breakPage(landscape);
    if (s.newPageBefore && hasBody())
        breakPage(landscape);
    // A section whose paper lies the other way opens a page of its own.
    if (landscape != m_page.landscape && s.height > 0) {
        if (hasBody() || m_reportHeaderOnPage)
            breakPage(landscape);
        else
            turnPage(landscape);
    }
    m_hook(section);
    const double h = m_formatter.height(section);
    if (m_y + h > bodyBottom() + kEpsilon && hasBody()) {
        if (RowMark* mark = rowKeptWith(s))
            moveRowToNewPage(*mark);
        else
            breakPage(landscape);
    }
    // A row starts at the first of its group headers on the page of its details.
    if ((s.kind == SectionKind::GroupHeader && m_rowMark.page < 0)
        || (s.kind == SectionKind::Details && !m_rowCounted && m_rowMark.page != int(m_pages.size())))
        markRowStart();
    startGroupIfDue();
    if (s.kind == SectionKind::Details && !m_rowCounted) {
        m_rowMark.row = m_currentRow;
        m_rowMark.record = m_record;
        // Only a row that may be moved keeps the totals before it: one
        // within its group, or the last before a footer.
        if (m_rowMark.continuesGroup || m_lastOfGroup)
            m_rowMark.totals = m_formatter.totals();
        // Counted once the row's page is known, so page totals hold it.
        m_formatter.accumulate();
        m_rowCounted = true;
    }
    // A footer at the bottom sits on the page footers; nothing follows it
    // on its page.
    const double top = s.atBottom ? std::max(m_y, bodyBottom() - h) : m_y;
    m_formatter.format(section, top, h, m_page);
    m_lastPlacedRow = m_currentRow;
    m_lastPlacedRecord = m_record;
    m_y = top + h;
    m_closedAtBottom = m_closedAtBottom || (s.atBottom && h > 0);
    if (s.newPageAfter)
        m_pendingBreak = true;
}

void Paginator::emitAll(const std::vector<int>& sections)
{
    for (int s : sections)
        emitSection(s);
}

void Paginator::moveTo(int row)
{
    // Always moved: code may move the data between two pages of a preview.
    if (m_data) {
        m_data->moveTo(row);
        m_currentRow = row;
    }
}

bool Paginator::hasBody() const
{
    return m_y > m_bodyTop + kEpsilon;
}

double Paginator::bodyBottom() const
{
    double footers = 0;
    for (int s : m_pageFooters) {
        if (!m_layout.sections[s].suppress)
            footers += m_layout.sections[s].height;
    }
    return m_layout.page.pageSize(m_page.landscape).height() - m_layout.page.margins().bottom() - footers;
}

QStringList Paginator::groupValues() const
{
    QStringList values;
    for (const QString& field : m_groupFields)
        values << (m_data ? vb::TextOf(m_data->value(field)) : QString());
    return values;
}

}  // namespace reports
