#pragma once

#include "platform/reports/FontSetting.h"

#include <QString>
#include <QStringList>

namespace reports {

// Text measured in millimetres, the same for every target: at a fixed high
// resolution with the report fonts (hinting off).
class TextMetrics {
public:
    static double width(const FontSetting& font, const QString& text);
    // The height `text` takes when wrapped at `width` millimetres.
    static double wrappedHeight(const FontSetting& font, double width, const QString& text);
    // `text` broken into lines no wider than `width` millimetres: at word
    // boundaries (Thai words too), and inside a word only where a word is
    // wider than a line. Line breaks in the text are kept. The lines keep
    // their blanks (one for a line break), so joined they give the text.
    // The first line may be given a width of its own (`firstWidth` >= 0).
    static QStringList lines(const FontSetting& font, double width, const QString& text, double firstWidth = -1);
    // The widest character of the font: a text of n characters is at most
    // n times this wide, which spares measuring short texts.
    static double maxCharWidth(const FontSetting& font);
    static double lineHeight(const FontSetting& font);

    // The fonts whose metrics are kept at most (each keeps its font's
    // engines loaded), and how many are kept now.
    static constexpr int MaxFontsHeld = 32;
    static int fontsHeld();
};

}  // namespace reports
