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
    QString groupField;  // group headers and footers
    std::vector<ReportObject> objects;
    int sourceLine = 0;

    static std::optional<SectionKind> kindFromName(const QString& word);
};

QString sectionKindName(SectionKind kind);

}  // namespace reports
