/*
 * Turns layout font settings into ready fonts and scale factors, keeping each result for the life
 * of the process.
 */
#include "platform/reports/ReportFonts.h"

#include "platform/os/FontSubstitution.h"

#include <QHash>

namespace reports {

QFont ReportFonts::font(const FontSetting& spec)
{
    static QHash<FontSetting, QFont> cache;
    if (auto it = cache.constFind(spec); it != cache.constEnd())
        return *it;
    QFont f = os::FontSubstitution::font(spec.family, spec.size, spec.bold, spec.italic,
                                            spec.underline);
    // Set before the insert, so cached copies carry both settings too.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    cache.insert(spec, f);
    return f;
}

double ReportFonts::scale(const QString& family)
{
    // Keyed by family alone: size and style play no part in this lookup.
    static QHash<QString, double> cache;
    if (auto it = cache.constFind(family); it != cache.constEnd())
        return *it;
    const double s = os::FontSubstitution::lookup(family).scale;
    cache.insert(family, s);
    return s;
}

}  // namespace reports
