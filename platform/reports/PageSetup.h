#pragma once

#include <QMarginsF>
#include <QSizeF>

namespace reports {

// The paper of a report and its margins, in millimetres. Objects are placed
// from the left and top margins, so a form drawn with zero margins is
// measured straight from the paper's corner.
class PageSetup {
public:
    // Paper by the printer's size code (9 is A4); a code without a fixed
    // size (a custom continuous form) takes the default printer's paper, and
    // a printer the report is printed on keeps its own; raises 380 for a
    // number that is no paper code.
    void setPaperCode(int code);
    int paperCode() const { return m_code; }
    // Whether the paper is the printer's own (a code without a fixed size).
    bool printersPaper() const { return m_printersPaper; }
    // A paper of its own size (portrait width and height).
    void setPaperSize(const QSizeF& portraitMillimetres);

    void setLandscape(bool landscape) { m_landscape = landscape; }
    bool landscape() const { return m_landscape; }

    void setMargins(const QMarginsF& m) { m_margins = m; }
    const QMarginsF& margins() const { return m_margins; }

    // The paper as it lies: landscape swaps the sides.
    QSizeF pageSize() const { return pageSize(m_landscape); }
    // The same paper laid one way or the other (a page of its own).
    QSizeF pageSize(bool landscape) const;
    double bodyWidth() const;

private:
    QSizeF m_portrait{210, 297};
    int m_code = 9;
    bool m_landscape = false;
    bool m_printersPaper = false;
    QMarginsF m_margins;
};

}  // namespace reports
