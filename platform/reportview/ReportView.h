#pragma once

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QScrollArea;
class QTimer;
class QToolButton;

namespace reports {

class Report;

// The widget of the report viewer: a tool bar (page moves, the page
// number, zoom, print, save as PDF) over one page at a time. The first page
// shows as soon as it is laid out; the others are laid out while the
// program waits for the user, a page at a time.
class ReportView : public QWidget {
public:
    // Zoom values that are no percentage.
    static constexpr int PageWidth = 1;
    static constexpr int WholePage = 2;

    explicit ReportView(QWidget* parent = nullptr);
    ~ReportView() override;

    void setReport(Report* report);
    // The report on show; none once it has been destroyed.
    Report* report() const;

    // Lays out and shows the first page; the rest follow in the background.
    void view();

    int zoom() const { return m_zoom; }
    // A percentage (10 to 400), PageWidth or WholePage.
    void setZoom(int zoom);

    int currentPage() const { return m_page + 1; }  // 0 before a report is shown
    int pagesLaidOut() const;
    bool allPagesLaidOut() const;
    // Moves to a page (from 1), laying pages out as far as needed; a page
    // past the last shows the last.
    void showPage(int page);
    void firstPage() { showPage(1); }
    void previousPage() { showPage(std::max(1, currentPage() - 1)); }
    void nextPage() { showPage(currentPage() + 1); }
    void lastPage();

    // What the print and save buttons do (set by the viewer control).
    std::function<void()> printRequested;
    std::function<void()> exportRequested;

    // The page image on show.
    QImage pageImage() const { return m_image; }
    // The line under the page that names the values cut at their box, by
    // page, of the pages laid out so far; empty (and hidden) when none is.
    QString cutLine() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void layoutInBackground();
    void render();
    // An image of `pixels` for the page to be drawn: the memory of the one
    // shown before, or of a viewer's before, when nothing else holds it.
    QImage reusablePageImage(const QSize& pixels);
    // The paper shows nothing; the page's memory is kept for the next page
    // of any viewer.
    void releasePageImage();
    void updateControls();
    double dotsPerInch() const;

    Report* m_report = nullptr;
    std::weak_ptr<const void> m_alive;
    int m_page = -1;
    int m_zoom = 100;
    QImage m_image;

    QToolButton* m_first;
    QToolButton* m_previous;
    QToolButton* m_next;
    QToolButton* m_last;
    QLabel* m_pageLabel;
    QComboBox* m_zoomBox;
    QToolButton* m_print;
    QToolButton* m_export;
    QScrollArea* m_scroll;
    QLabel* m_paper;
    QLabel* m_cuts;
    QTimer* m_background;
};

}  // namespace reports
