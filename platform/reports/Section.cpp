/*
 * Translates section kinds to their words and back. The words are spelled only in sectionKindName;
 * kindFromName compares against them.
 */
#include "platform/reports/Section.h"

#include <array>

namespace reports {

namespace {
// The kinds kindFromName can find: one left out here is never recognised, even with a name below.
constexpr std::array kinds{SectionKind::ReportHeader, SectionKind::PageHeader,
                           SectionKind::GroupHeader,  SectionKind::Details,
                           SectionKind::GroupFooter,  SectionKind::PageFooter,
                           SectionKind::ReportFooter};
}  // namespace

std::optional<SectionKind> Section::kindFromName(const QString& word)
{
    for (SectionKind k : kinds) {
        // "details" finds Details, but blanks are not trimmed, so "Details " gives nullopt.
        if (sectionKindName(k).compare(word, Qt::CaseInsensitive) == 0)
            return k;
    }
    return std::nullopt;
}

QString sectionKindName(SectionKind kind)
{
    switch (kind) {
    case SectionKind::ReportHeader: return QStringLiteral("ReportHeader");
    case SectionKind::PageHeader: return QStringLiteral("PageHeader");
    case SectionKind::GroupHeader: return QStringLiteral("GroupHeader");
    case SectionKind::Details: return QStringLiteral("Details");
    case SectionKind::GroupFooter: return QStringLiteral("GroupFooter");
    case SectionKind::PageFooter: return QStringLiteral("PageFooter");
    case SectionKind::ReportFooter: return QStringLiteral("ReportFooter");
    }
    // A kind listed above without a case here would get this empty name, and an empty word would
    // then match it.
    return {};
}

}  // namespace reports
