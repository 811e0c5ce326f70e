#pragma once

#include <QHashFunctions>
#include <QString>

namespace reports {

// A font as a layout names it: the original face name (mapped to an
// installed face only when drawing), the size in points and the styles.
struct FontSetting {
    QString family;
    double size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const FontSetting&) const = default;
};

inline size_t qHash(const FontSetting& f, size_t seed = 0)
{
    return qHashMulti(seed, f.family, f.size, f.bold, f.italic, f.underline);
}

}  // namespace reports
