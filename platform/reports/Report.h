#pragma once

#include "platform/reports/CutValue.h"
#include "platform/reports/Layout.h"
#include "platform/reports/Page.h"
#include "platform/reports/ReportData.h"
#include "platform/vb/Variant.h"

#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace ado {
class Recordset;
}
namespace vb {
class Picture;
}

namespace reports {

class Paginator;
class SectionFormatter;

// A report: a layout, the data of its detail section, and what code set on
// its objects. Code addresses objects by name (letter case ignored); an
// unknown name raises 438 naming it. Pages are laid out when first asked
// for, one at a time, and drawn with any painter.
class Report {
public:
    using FormatHook = std::function<void(Report&)>;

    explicit Report(Layout layout);
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    // A layout file of the Report folder, or a layout held in the program
    // (":/..."). Raises 53 when missing, 321 when it is no layout.
    static std::unique_ptr<Report> open(const QString& path);

    const Layout& layout() const { return m_layout; }

    // Text objects: a text, a number (its text) or Null (empty). A named
    // cell of a char box takes one character.
    void SetText(const QString& objectName, const vb::Variant& value);
    // A window's text box: the box's text (any control with a Text(), so
    // the engine needs no forms).
    template <typename Box>
        requires requires(const Box& box) {
            { box.Text() } -> std::convertible_to<QString>;
        }
    void SetText(const QString& objectName, const Box& box)
    {
        SetText(objectName, vb::Variant(QString(box.Text())));
    }
    // The text an object shows now: what code set, else the layout's.
    QString text(const QString& objectName) const;
    // Whether `text` prints whole in the box of the text or field
    // `objectName`: neither cut nor shrunk below what the layout allows
    // (see fitText); an amount, which shrinks without being cut, prints
    // whole while it is not shrunk below the layout's smallest size (an
    // amount in baht and satang cells: each part in its own cell); a char
    // box, while its cells hold every character it puts in them.
    // Raises 438 for a name the layout has not.
    bool printsWhole(const QString& objectName, const QString& text) const;
    void setSuppress(const QString& objectName, bool suppress);
    bool isSuppressed(const QString& objectName) const;

    void setFontName(const QString& objectName, const QString& face);
    void setFontSize(const QString& objectName, double points);
    void setFontBold(const QString& objectName, bool bold);
    void setFontItalic(const QString& objectName, bool italic);
    void setFontUnderline(const QString& objectName, bool underline);

    // The picture a picture object shows. Raises 53 or 481 for a file that
    // is missing or no picture; the object keeps what it showed.
    void setPicture(const QString& objectName, const QString& file);
    void setPicture(const QString& objectName, const vb::Picture& picture);
    void setPicture(const QString& objectName, const QImage& image);

    // Runs each time the section is formatted, before it is measured and
    // drawn; what it sets holds from that printing of the section on.
    // Raises 9 for a section the layout lacks.
    void setFormatHook(const QString& sectionName, FormatHook hook);

    // The rows of the detail section; none prints the details once.
    void SetDataSource(std::shared_ptr<ReportData> data);
    // A recordset: the windows' print and attachment-page recordsets.
    void SetDataSource(std::shared_ptr<ado::Recordset> recordset);
    const std::shared_ptr<ReportData>& dataSource() const { return m_data; }
    // The current row's value while a format hook runs.
    vb::Variant fieldValue(const QString& field) const;
    // While a format hook runs: the page being laid out is the report's
    // last. Known once the page footers of that page are formatted (a
    // "carried forward" text leaves itself out); false before.
    bool isLastPage() const;
    // Columns that objects are bound to and the data lacks (they print empty).
    QStringList missingFields() const;

    const PageSetup& pageSetup() const { return m_layout.page; }
    void setPageSetup(const PageSetup& setup);
    // By the printer's paper-size code (see PageSetup::setPaperCode).
    void setPaperSize(int code);
    int paperSize() const { return m_layout.page.paperCode(); }

    // Object names print in place of values: for looking at a layout.
    void setShowNames(bool show);

    // Laying out and drawing.
    bool layoutNextPage();  // false when every page is laid out
    bool complete() const;
    int pagesReady() const;
    int pageCount();  // lays out every page
    const Page& page(int index);  // from 0; raises 9 past the last page
    // Draws a page; a page count printed on it is the count laid out so
    // far (the final one once pageCount() has run, as printing does).
    void renderPage(QPainter& painter, int index);
    // The paper as a page layout without margins (the layout's margins are
    // inside the drawing).
    QPageLayout pageLayout() const;
    // The paper of one page as it lies (from 0; laid out up to it): a
    // section may turn its pages the other way from the layout's paper.
    QPageLayout pageLayout(int index);
    QSizeF pageSize(int index);
    // Printing on a printer is the viewer side's: platform/reportview/ReportPrinting.h.
    void exportPdf(const QString& path);

    // What laying out every page found, each once: fonts not installed,
    // texts cut at their box, characters beyond a char box's cells, amounts
    // shrunk to fit.
    QStringList warnings();

    // The values cut at their box (see SectionFormatter) on one page, in
    // the order they print, each once.
    struct PageCuts {
        int page = 0;  // from 1
        std::vector<CutValue> values;
        // The objects that printed them, by name, each once: for developers.
        QStringList objects() const;
    };
    // Those of the pages laid out so far; each page's are logged, by the
    // objects' names, once it is laid out.
    const std::vector<PageCuts>& cuts() const { return m_cuts; }
    // The same in one line for the user, each value by its box's caption
    // and the value itself ("หน้า 1: ชื่อบริษัท «บริษัท ...», «...»; หน้า 3:
    // ..."; see CutValue::forUser); empty when nothing is cut.
    QString cutSummary() const;

    // Forgets the laid-out pages: they are laid out afresh when next asked for.
    void reset();

    // Expires when the report is destroyed, so a viewer that still shows
    // it (its window released the report at unload) lets it go.
    std::weak_ptr<const void> lifetime() const { return m_lifetime; }

private:
    ReportObject& object(const QString& name, std::optional<ObjectRef>* ref = nullptr);
    const ReportObject& object(const QString& name) const;
    ReportObject& textObject(const QString& name, int* cell);
    void changed();
    void ensurePaginator();
    void collectCuts();

    Layout m_layout;
    std::shared_ptr<ReportData> m_data;
    QHash<int, FormatHook> m_hooks;
    bool m_showNames = false;
    bool m_formatting = false;
    std::unique_ptr<SectionFormatter> m_formatter;
    std::unique_ptr<Paginator> m_paginator;
    std::vector<PageCuts> m_cuts;
    int m_pagesScanned = 0;
    std::shared_ptr<const int> m_lifetime = std::make_shared<const int>(0);
};

}  // namespace reports
