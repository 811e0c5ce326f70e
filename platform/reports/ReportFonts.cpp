#include "platform/reports/ReportFonts.h"

#include "platform/forms/FontSubstitution.h"

#include <QHash>

namespace reports {

QFont ReportFonts::font(const FontSetting& spec)
{
    static QHash<FontSetting, QFont> cache;
    if (auto it = cache.constFind(spec); it != cache.constEnd())
        return *it;
    QFont f = forms::FontSubstitution::font(spec.family, spec.size, spec.bold, spec.italic,
                                            spec.underline);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    cache.insert(spec, f);
    return f;
}

}  // namespace reports
