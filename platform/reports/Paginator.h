#pragma once

#include "platform/reports/Layout.h"
#include "platform/reports/Page.h"
#include "platform/reports/ReportData.h"
#include "platform/reports/SectionFormatter.h"

#include <functional>
#include <vector>

namespace reports {

// Lays a report out page by page: the report header on the first page, the
// page header and footer on each, group headers and footers where a group's
// value changes, the details once for each row (once in all for a report
// without data), the report footer at the end. A section that does not fit
// goes to the next page; "new page before/after" force a break, and so does
// a section whose paper lies the other way from its page's. Works a
// page at a time, so a preview can show the first page before the rest are
// laid out.
class Paginator {
public:
    using Hook = std::function<void(int section)>;

    Paginator(const Layout& layout, ReportData* data, SectionFormatter& formatter, Hook hook);

    // Lays out until one more page is finished; false when the report was
    // already complete.
    bool nextPage();
    bool done() const { return m_step == Step::Done; }
    std::vector<Page>& pages() { return m_pages; }
    // While the page footers of the report's last page are formatted.
    bool onLastPage() const { return m_lastPage; }

private:
    enum class Step { Start, Row, End, Done };

    // Where a row began (at the group headers it opened on the same page,
    // else at its details), so the row can follow a footer or the group's
    // last row to the next page.
    struct RowMark {
        int page = -1;
        size_t items = 0;
        double y = 0;
        int row = -1;
        int record = 0;
        int lastPlacedRow = -1;
        int lastPlacedRecord = 0;
        bool continuesGroup = false;  // not the first row of its group
        // The row opened the outermost group, which was `group` before it,
        // first printed on `groupFirstPage`.
        bool opensGroup = false;
        int group = -1;
        int groupFirstPage = 0;
        SectionFormatter::Totals totals;  // before the row was counted
    };

    void advance();
    void row();
    void startPage(bool landscape);
    void finishPage(bool lastPage = false);
    void breakPage(bool landscape);
    // The page as yet holds only its page headers: it is laid again the other way.
    void turnPage(bool landscape);
    bool landscapeOf(const Section& s) const;
    bool reportHeaderClosesPage() const;
    bool firstPageLandscape() const;
    bool printsOn(const Section& footer) const;
    void startGroupIfDue();
    void closeGroup(int lastPage);
    void markRowStart();
    // The row that comes along when `s` does not fit, or none.
    RowMark* rowKeptWith(const Section& s);
    void moveRowToNewPage(RowMark& mark);
    bool isLastOfGroup();
    void place(int section);  // at the cursor, no break
    void emitSection(int section);   // a body section, breaking the page as needed
    void emitAll(const std::vector<int>& sections);
    void moveTo(int row);
    bool hasBody() const;
    double bodyBottom() const;
    QStringList groupValues() const;

    const Layout& m_layout;
    ReportData* m_data;
    SectionFormatter& m_formatter;
    Hook m_hook;

    std::vector<int> m_reportHeaders, m_pageHeaders, m_details, m_pageFooters, m_reportFooters;
    QStringList m_groupFields;
    std::vector<std::vector<int>> m_groupHeaders, m_groupFooters;  // by level, outermost first

    std::vector<Page> m_pages;
    Page m_page;
    Step m_step = Step::Start;
    int m_rows = 0;
    int m_row = 0;
    int m_currentRow = -1;    // where the data stands
    int m_lastPlacedRow = -1; // the row of the last body section placed
    double m_y = 0;
    double m_bodyTop = 0;
    bool m_pendingBreak = false;
    bool m_reportHeaderOnPage = false;
    bool m_rowCounted = false;
    bool m_closedAtBottom = false;  // a footer at the bottom ended the page's body
    QStringList m_previousGroups;
    int m_record = 0;            // the record number of the current row
    int m_lastPlacedRecord = 0;  // and of the last body section placed

    // The outermost group: its number, its first page, and whether the
    // next section placed starts a new one.
    int m_group = -1;
    int m_groupFirstPage = 0;
    bool m_groupStarting = true;
    bool m_lastPage = false;
    bool m_groupLastPage = false;

    RowMark m_rowMark, m_previousRowMark;
    bool m_lastOfGroup = false;
};

}  // namespace reports
