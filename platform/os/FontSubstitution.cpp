#include "platform/os/FontSubstitution.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QList>
#include <QRegularExpression>

namespace os {

namespace {

// The TLWG family that plays each Windows font; scales as in fontconfig's
// TLWG "synthetic" rules for the UPC families.
struct Row {
    const char* original;
    const char* family;
    double scale;
};

constexpr Row kTable[] = {
    // Interface fonts: Loma was drawn as a Thai companion of Tahoma.
    {"tahoma", "Loma", 1.0},
    {"ms sans serif", "Loma", 1.0},
    {"microsoft sans serif", "Loma", 1.0},
    {"arial", "Loma", 1.0},
    {"verdana", "Loma", 1.0},
    {"segoe ui", "Loma", 1.0},
    {"system", "Loma", 1.0},
    {"ms shell dlg", "Loma", 1.0},
    {"ms shell dlg 2", "Loma", 1.0},
    // Serif and fixed-pitch.
    {"times new roman", "Norasi", 1.0},
    {"ms serif", "Norasi", 1.0},
    {"courier new", "Tlwg Mono", 1.0},
    {"courier", "Tlwg Mono", 1.0},
    // The Thai families of Windows, which draw large at a given size.
    {"angsanaupc", "Kinnari", 0.67},
    {"angsana new", "Kinnari", 0.67},
    {"browalliaupc", "Garuda", 0.68},
    {"browallia new", "Garuda", 0.68},
    {"cordiaupc", "Umpush", 0.65},
    {"cordia new", "Umpush", 0.65},
    {"eucrosiaupc", "Norasi", 0.67},
    {"freesiaupc", "Garuda", 0.68},
    {"irisupc", "Kinnari", 0.67},
    {"jasmineupc", "Kinnari", 0.67},
    {"kodchiangupc", "Norasi", 0.67},
    {"lilyupc", "Umpush", 0.65},
    {"dilleniaupc", "Kinnari", 0.67},
    // Laksaman is TH Sarabun's TLWG version; the TH faces draw it large
    // ("TH SarabunIT๙" too, any face starting "TH Sarabun": see lookup).
    // Sarabun, the face's later revision, draws at a Latin font's size,
    // a third larger than TH Sarabun New at the same points.
    {"th sarabun new", "Laksaman", 0.66},
    {"th sarabunpsk", "Laksaman", 0.66},
    {"th sarabun", "Laksaman", 0.66},
    {"th sarabunit๙", "Laksaman", 0.66},
    {"sarabun", "Laksaman", 0.88},
    // A symbol font: its text is mapped to Unicode pictures, drawn in a
    // font that has them.
    {"wingdings", "DejaVu Sans", 1.0},
};

constexpr const char* kDefaultFamily = "Loma";

QString normalised(const QString& name)
{
    QString n = name.simplified().toLower();
    static const QRegularExpression style(QStringLiteral("\\s+(bold|italic|regular)$"));
    n.remove(style);
    return n;
}

bool installedWithThai(const QString& family)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    return QFontDatabase::writingSystems(family).contains(QFontDatabase::Thai);
}

}  // namespace

FontSubstitution::Entry FontSubstitution::lookup(const QString& originalName)
{
    static QHash<QString, Entry> cache;
    const QString key = normalised(originalName);
    if (auto it = cache.constFind(key); it != cache.constEnd())
        return *it;
    Entry entry{QString::fromLatin1(kDefaultFamily), 1.0};
    bool found = false;
    for (const Row& row : kTable) {
        if (key == QString::fromUtf8(row.original)) {
            entry = {QString::fromLatin1(row.family), row.scale};
            found = true;
            break;
        }
    }
    if (!found && key.startsWith(QLatin1String("th sarabun"))) {
        entry = {QStringLiteral("Laksaman"), 0.66};
        found = true;
    }
    if (!found && !key.isEmpty()) {
        const QString asGiven = originalName.simplified();
        if (installedWithThai(asGiven))
            entry = {asGiven, 1.0};
        else
            entry.fallback = true;
    }
    // Only cache once the font database can be asked, so a lookup made
    // before the application exists does not stick.
    if (found || qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        cache.insert(key, entry);
    return entry;
}

QString FontSubstitution::family(const QString& originalName)
{
    return lookup(originalName).family;
}

QFont FontSubstitution::font(const QString& originalName, double pointSize, bool bold,
                             bool italic, bool underline)
{
    const Entry e = lookup(originalName);
    QFont f(e.family);
    if (pointSize > 0)
        f.setPointSizeF(pointSize * e.scale);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

QFont FontSubstitution::defaultFont()
{
    return font(defaultOriginalName(), defaultPointSize);
}

bool FontSubstitution::isSymbolFont(const QString& originalName)
{
    return normalised(originalName) == QLatin1String("wingdings");
}

QString FontSubstitution::WingdingsToUnicode(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'q':
        case u'o': out += QChar(0x2610); break;  // empty box
        case 0xF8C7:                              // byte 0xFE read as code page 874
        case 0x00FE: out += QChar(0x2611); break;  // ticked box
        case u'x':
        case 0x00FD: out += QChar(0x2612); break;  // crossed box
        case u'n': out += QChar(0x25A0); break;    // filled square
        default: out += c;
        }
    }
    return out;
}

}  // namespace os
