#include "platform/reports/Paginator.h"

#include "platform/vb/Convert.h"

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
        startPage();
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
        finishPage();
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
    m_formatter.setRecordNumber(m_row + 1);
    for (int level = changed; level < m_groupFields.size(); ++level) {
        m_formatter.resetTotals(m_groupFields[level]);
        emitAll(m_groupHeaders[level]);
    }
    m_rowCounted = false;
    emitAll(m_details);
    if (!m_rowCounted)
        m_formatter.accumulate();
    m_previousGroups = values;
}

void Paginator::startPage()
{
    m_page = Page();
    // Pages of a report look alike: room for as many items as the last one.
    m_page.items.reserve(m_pages.empty() ? 64 : m_pages.back().items.size());
    m_y = m_layout.page.margins().top();
    m_formatter.setPageNumber(int(m_pages.size()) + 1);
    m_formatter.resetTotals(QStringLiteral("page"));
    if (m_pages.empty()) {
        for (int s : m_reportHeaders) {
            if (!m_layout.sections[s].suppress)
                place(s);
        }
    }
    for (int s : m_pageHeaders) {
        if (!m_layout.sections[s].suppress)
            place(s);
    }
    m_bodyTop = m_y;
}

void Paginator::finishPage()
{
    // The footers show the page's last row, though the data may already
    // stand on the row that did not fit.
    const int current = m_currentRow;
    if (m_lastPlacedRow >= 0)
        moveTo(m_lastPlacedRow);
    double y = bodyBottom();
    for (int s : m_pageFooters) {
        if (m_layout.sections[s].suppress)
            continue;
        m_y = y;
        place(s);
        y += m_layout.sections[s].height;
    }
    m_pages.push_back(std::move(m_page));
    m_page = Page();
    if (current >= 0)
        moveTo(current);
}

void Paginator::breakPage()
{
    m_pendingBreak = false;
    finishPage();
    startPage();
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
    if (m_pendingBreak && s.height > 0)
        breakPage();
    if (s.newPageBefore && hasBody())
        breakPage();
    m_hook(section);
    const double h = m_formatter.height(section);
    if (m_y + h > bodyBottom() + kEpsilon && hasBody())
        breakPage();
    if (s.kind == SectionKind::Details && !m_rowCounted) {
        // Counted once the row's page is known, so page totals hold it.
        m_formatter.accumulate();
        m_rowCounted = true;
    }
    m_formatter.format(section, m_y, h, m_page);
    m_lastPlacedRow = m_currentRow;
    m_y += h;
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
    return m_layout.page.pageSize().height() - m_layout.page.margins().bottom() - footers;
}

QStringList Paginator::groupValues() const
{
    QStringList values;
    for (const QString& field : m_groupFields)
        values << (m_data ? vb::TextOf(m_data->value(field)) : QString());
    return values;
}

}  // namespace reports
