#pragma once

#include <QFont>
#include <QString>

namespace os {

// The windows, layouts and stored settings name Windows fonts (Tahoma,
// "MS Sans Serif", AngsanaUPC, Wingdings, ...). Linux has none of them, so
// every font the program draws with goes through this one table, which
// picks an installed font with Thai coverage (the TLWG fonts).
//
// The Thai "UPC" families (Angsana, Browallia, Cordia) draw much larger
// than Latin fonts at the same point size; their substitutes are scaled
// down by the same factors fontconfig's TLWG rules use, so a 14-point
// AngsanaUPC line takes about the room it took on Windows.
//
// Wingdings is a symbol font: its letters are pictures. Text set in it is
// kept as stored (the windows compare "q" and U+F8C7 exactly); draw it
// through WingdingsToUnicode with the family this table gives.
class FontSubstitution {
public:
    struct Entry {
        QString family;  // installed family to draw with
        double scale;    // point size factor
        // The name is neither in the table nor installed: the default font
        // draws it, at the size asked, which may be far from the original's.
        bool fallback = false;
    };

    // The substitute for an original font name. Letter case, blanks around
    // the name (stored settings carry "AngsanaUPC ") and a "Bold"/"Italic"
    // suffix do not matter. A name not in the table is used as it stands
    // when that font is installed and covers Thai, else the default.
    static Entry lookup(const QString& originalName);

    // The family alone (what a report layout or a style sheet needs).
    static QString family(const QString& originalName);

    // A font for an original name and point size.
    static QFont font(const QString& originalName, double pointSize, bool bold = false,
                      bool italic = false, bool underline = false);

    // The windows' default font: "MS Sans Serif" 8.25.
    static QFont defaultFont();
    static QString defaultOriginalName() { return QStringLiteral("MS Sans Serif"); }
    static constexpr double defaultPointSize = 8.25;

    static bool isSymbolFont(const QString& originalName);

    // Wingdings letters drawn as Unicode pictures: "q" an empty box, the
    // code-page-874 byte 0xFE (U+F8C7 once read) and its Latin-1 twin a
    // ticked box, "x"/"ý" a crossed box, "o" an empty box, "n" a filled one.
    // Other characters pass unchanged.
    static QString WingdingsToUnicode(const QString& text);
};

}  // namespace os
