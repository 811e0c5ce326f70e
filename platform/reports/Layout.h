#pragma once

#include "platform/reports/FontSetting.h"
#include "platform/reports/PageSetup.h"
#include "platform/reports/Section.h"
#include "platform/reports/TextFit.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace reports {

// Where a named object lives: its section, its place there, and for a
// named cell of a char box the cell.
struct ObjectRef {
    int section = -1;
    int object = -1;
    int cell = -1;
};

// A report layout as read from its file: the paper, the default font, the
// sections with their objects, and the index of object names. Names are
// found ignoring letter case, as the windows spell them either way.
class Layout {
public:
    QString title;
    QString source;  // the file or resource it was read from
    QString folder;  // pictures named by the layout are found from here
    PageSetup page;
    FontSetting font{QStringLiteral("AngsanaUPC"), 14};
    // The shrink floor of every text that names none (`shrink 70`).
    std::optional<double> shrinkFloor;
    // The size in points, as drawn on paper, no text shrinks below, whatever
    // its floor (`smallest 7`): an official form's values stay legible.
    // A value set smaller is drawn at it; the form's own words keep theirs.
    std::optional<double> smallestSize;
    // The narrowest share of its width a text too wide for its box is
    // condensed to, its height kept, of every text that names none
    // (`narrow 60`).
    std::optional<double> narrowest;
    std::vector<Section> sections;

    // Builds the index of object and section names; raises 321 naming a
    // name used twice.
    void buildIndex();

    std::optional<ObjectRef> find(const QString& objectName) const;
    ReportObject& object(const ObjectRef& ref) { return sections[ref.section].objects[ref.object]; }
    const ReportObject& object(const ObjectRef& ref) const
    {
        return sections[ref.section].objects[ref.object];
    }
    int sectionIndex(const QString& sectionName) const;  // -1 when absent

    // The size, in the points a layout names, at which `font` is drawn at
    // the smallest size on paper (none when the layout names none).
    std::optional<double> smallestFor(const FontSetting& font) const;
    // The font a value is drawn in: its own, raised to the smallest size.
    FontSetting valueFont(const ReportObject& obj) const;
    // How a text of `obj` in `font` (its own, or its value font) is fitted
    // to its box: the object's floor and narrowest share, else the
    // layout's, and for a value, or any text on a form's lines, the
    // smallest size.
    FitRule fitRule(const ReportObject& obj, const FontSetting& font) const;

    // The fields that group the rows, outermost first.
    QStringList groupFields() const;
    // Some text shows the page count, so every page must be laid out first.
    bool usesPageCount() const { return m_usesPageCount; }
    QStringList objectNames() const;

private:
    QHash<QString, ObjectRef> m_names;
    QHash<QString, int> m_sections;
    bool m_usesPageCount = false;
};

}  // namespace reports
