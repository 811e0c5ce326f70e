#pragma once

#include "platform/reports/Layout.h"
#include "platform/reports/Page.h"
#include "platform/reports/ReportData.h"
#include "platform/reports/TextFit.h"
#include "platform/vb/Currency.h"

#include <QLoggingCategory>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

namespace reports {

// The report engine's log: what laying out a report found (see warnings()).
Q_DECLARE_LOGGING_CATEGORY(reportsLog)

// Turns one printing of a section into draw items: texts set by code,
// fields of the current row, running totals, char boxes, ticks and
// pictures, as they stand at that moment. Keeps the running totals.
class SectionFormatter {
public:
    // `data` may be null (a report without data); `showNames` prints object
    // names in place of values, for looking at a layout while writing it.
    SectionFormatter(const Layout& layout, ReportData* data, bool showNames);

    // The height the section takes now: its own, or more when a text that
    // can grow needs more room.
    double height(int section) const;
    // Adds the section's items at `top` millimetres from the paper's top.
    void format(int section, double top, double height, Page& page) const;

    void setPageNumber(int page) { m_page = page; }
    void setRecordNumber(int record) { m_record = record; }
    // The page within the outermost group ("{grouppage}") and the group's
    // number in the report, which marks its "{grouppages}" for filling in.
    void setGroupPage(int page, int group)
    {
        m_groupPage = page;
        m_group = group;
    }

    // The current row into every sum and count, or only into those that
    // start again at `scope` ("page").
    void accumulate(const QString& scope = {});
    // Totals that start again on each page, or at each change of `groupField`.
    void resetTotals(const QString& scope);

    // What formatting found so far, once an object (the first time shown)
    // and once a font: fonts that are not installed
    // (drawn in the default face), texts cut at their box, characters beyond
    // a char box's cells, amounts shrunk to fit. Debug builds also log them.
    const QStringList& warnings() const { return m_warnings; }

    // The text a field shows for a value.
    static QString display(const ReportObject& obj, const vb::Variant& value);

private:
    struct Total {
        vb::Currency sum;
        int count = 0;
    };

public:
    // The running totals as they stand, to take a row back out of a page.
    using Totals = std::vector<std::vector<Total>>;
    const Totals& totals() const { return m_totals; }
    void restoreTotals(const Totals& totals) { m_totals = totals; }

private:

    QString textOf(int section, int index) const;
    double grownHeight(const ReportObject& obj, const QString& text) const;
    vb::Variant valueOf(int section, int index) const;
    void addAmountInCells(const ReportObject& obj, const QRectF& rect, const QString& text, Page& page,
                          double widestChar) const;
    void addText(const ReportObject& obj, const QRectF& rect, const QString& text, Page& page,
                 double widestChar) const;
    void fitInBox(const ReportObject& obj, const QRectF& rect, double widestChar, DrawItem& item) const;
    void addOnLines(const ReportObject& obj, const QRectF& rect, const DrawItem& item, Page& page) const;
    void shrinkAmount(const ReportObject& obj, const QRectF& rect, double widestChar, DrawItem& item) const;
    double widestChar(int section, int index) const;
    void addCharBox(const ReportObject& obj, const QRectF& rect, int section, int index, Page& page) const;
    void addTick(const ReportObject& obj, const QRectF& rect, int section, int index, Page& page) const;
    void addPicture(const ReportObject& obj, const QRectF& rect, Page& page) const;

    void warnShrunk(const ReportObject& obj, const QString& text, const FittedText& fit, const QString& room) const;
    // Keeps the first message of each key (an object and its trouble).
    void warn(const QString& key, const QString& message) const;
    void checkFont(const FontSetting& font) const;

    const Layout& m_layout;
    ReportData* m_data;
    bool m_showNames;
    std::vector<std::vector<int>> m_fieldIndex;  // per section and object: -1 unbound
    Totals m_totals;
    // The widest character of each object's font, measured once a font.
    mutable std::vector<std::vector<std::pair<FontSetting, double>>> m_widestChar;
    mutable QStringList m_warnings;
    mutable QSet<QString> m_warned;
    mutable QSet<QString> m_fontsChecked;
    int m_page = 1;
    int m_record = 0;
    int m_groupPage = 1;
    int m_group = 0;
};

}  // namespace reports
