#pragma once

#include "platform/reports/ReportObject.h"

#include <QString>

#include <optional>
#include <vector>

namespace reports {

enum class SectionKind {
    ReportHeader,
    PageHeader,
    GroupHeader,
    Details,
    GroupFooter,
    PageFooter,
    ReportFooter,
};

// The pages a page footer prints on: every page, only the report's last,
// every page but the last, or likewise for the last page of a group (the
// page on which the group of the page's last row ends).
enum class PageCondition { Every, Last, NotLast, GroupLast, NotGroupLast };

// How the paper lies for the pages a section opens: as the layout's `page`
// statement says, or turned one way whatever it says (a portrait cover
// before landscape detail pages in one file).
enum class Orientation { Layout, Portrait, Landscape };

// A band of the page: printed once, on every page, at each change of a
// group's field, or once for every row of the data.
class Section {
public:
    SectionKind kind = SectionKind::Details;
    QString name;  // "Section6": the name the format hooks use
    double height = 0;
    bool suppress = false;
    bool newPageBefore = false;
    bool newPageAfter = false;
    bool atBottom = false;  // group and report footers: at the bottom of the body
    PageCondition pages = PageCondition::Every;  // page footers
    Orientation orientation = Orientation::Layout;  // body sections only
    QString groupField;  // group headers and footers
    std::vector<ReportObject> objects;
    int sourceLine = 0;

    static std::optional<SectionKind> kindFromName(const QString& word);
};

QString sectionKindName(SectionKind kind);

}  // namespace reports
