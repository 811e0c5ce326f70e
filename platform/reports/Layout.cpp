/*
 * Looks up a layout's sections and objects by name and works out the font and fitting rule for an
 * object's text. buildIndex fills the name tables and the page-count flag, so it has to run once
 * the sections are filled and again after they change; find and sectionIndex read only those
 * tables. groupFields and objectNames walk the sections themselves and need no index. valueFont
 * and fitRule both build on smallestFor.
 */
#include "platform/reports/Layout.h"

#include "platform/reports/ReportFonts.h"
#include "platform/vb/Error.h"

namespace reports {

namespace {

QString key(const QString& name)
{
    return name.toCaseFolded();
}

[[noreturn]] void duplicate(const QString& source, int line, const QString& what, const QString& name)
{
    vb::Raise(321, QStringLiteral("%1 line %2: the %3 name \"%4\" is used twice")
                       .arg(source).arg(line).arg(what, name));
}

}  // namespace

// Section and object names go into separate tables, so a section and an object may share a name.
// Old entries are cleared first; otherwise a second run would report names as used twice.
void Layout::buildIndex()
{
    m_names.clear();
    m_sections.clear();
    m_usesPageCount = false;
    for (int s = 0; s < int(sections.size()); ++s) {
        const Section& section = sections[s];
        if (m_sections.contains(key(section.name)))
            duplicate(source, section.sourceLine, QStringLiteral("section"), section.name);
        m_sections.insert(key(section.name), s);
        for (int o = 0; o < int(section.objects.size()); ++o) {
            const ReportObject& obj = section.objects[o];
            if (obj.kind == ObjectKind::Special
                && (obj.text.contains(QLatin1String("{pages}"))
                    || obj.text.contains(QLatin1String("{grouppages}"))))
                m_usesPageCount = true;
            // Objects without a name stay out of the index. A cell's name refers to its char box
            // plus the cell's place from 0; the object's own name carries cell -1.
            auto add = [&](const QString& name, int cell) {
                if (name.isEmpty())
                    return;
                if (m_names.contains(key(name)))
                    duplicate(source, obj.sourceLine, QStringLiteral("object"), name);
                m_names.insert(key(name), ObjectRef{s, o, cell});
            };
            add(obj.name, -1);
            for (int c = 0; c < obj.cellNames.size(); ++c)
                add(obj.cellNames.at(c), c);
        }
    }
}

std::optional<ObjectRef> Layout::find(const QString& objectName) const
{
    const auto it = m_names.constFind(key(objectName));
    if (it == m_names.constEnd())
        return std::nullopt;
    return *it;
}

int Layout::sectionIndex(const QString& sectionName) const
{
    return m_sections.value(key(sectionName), -1);
}

// A group's header and footer may name the same field; it is kept once, at its first place in
// section order.
QStringList Layout::groupFields() const
{
    QStringList fields;
    for (const Section& s : sections) {
        if ((s.kind == SectionKind::GroupHeader || s.kind == SectionKind::GroupFooter)
            && !fields.contains(s.groupField, Qt::CaseInsensitive))
            fields << s.groupField;
    }
    return fields;
}

QStringList Layout::objectNames() const
{
    QStringList names;
    for (const Section& s : sections) {
        for (const ReportObject& o : s.objects) {
            if (!o.name.isEmpty())
                names << o.name;
            names << o.cellNames;
        }
    }
    return names;
}

std::optional<double> Layout::smallestFor(const FontSetting& font) const
{
    if (!smallestSize)
        return std::nullopt;
    // A scale of 0.8, for instance, turns a smallest size of 8 on paper into 10 in the font's own
    // points.
    return *smallestSize / ReportFonts::scale(font.family);
}

FitRule Layout::fitRule(const ReportObject& obj, const FontSetting& font) const
{
    FitRule rule;
    rule.floor = obj.shrinkFloor ? obj.shrinkFloor : shrinkFloor;
    rule.narrowest = obj.narrowest ? obj.narrowest : narrowest;
    // The smallest size is the values' rule: the form's own words shrink
    // to their floor alone, as the blank prints them small where it must.
    if (obj.isValue() || obj.formLines > 0)
        rule.smallestSize = smallestFor(font);
    return rule;
}

FontSetting Layout::valueFont(const ReportObject& obj) const
{
    FontSetting font = obj.font;
    if (const auto least = smallestFor(font); least && obj.isValue() && font.size < *least)
        font.size = *least;
    return font;
}

}  // namespace reports
