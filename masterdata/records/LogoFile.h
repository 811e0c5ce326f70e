#pragma once

#include <QString>

// A logo of the company: a picture file kept in the "images" folder of the
// program folder, named in the Company row by its bare file name. Every
// window that prints a logo loads it from there by that name.
class LogoFile {
public:
    // The size the printed forms leave for a logo, in pixels.
    static constexpr int LetterheadWidth = 365;
    static constexpr int LetterheadHeight = 120;

    // True for a name of a file directly inside the folder: not empty, no
    // folder or drive in it, not "." or "..".
    static bool IsBareName(const QString& name);
    // Where the file of that name lies. A name with a path in it is refused
    // with error 52, so that a stored name never reaches outside the folder.
    static QString PathOf(const QString& name);

    // True when height / width, rounded to three decimals, is the
    // letterhead's 120 / 365 (0.329); false for an empty picture.
    static bool HasLetterheadProportion(double widthPixels, double heightPixels);
    // "ขนาด 365 X 120": width and height rounded to one decimal.
    static QString SizeText(double widthPixels, double heightPixels);

    // True when `from` is the very file of that name in the folder.
    static bool IsInFolder(const QString& from, const QString& name);
    // Copies `from` into the folder under `name`, replacing a file of that
    // name. Raises 76 when the folder is missing, 70 when writing is not
    // allowed, 53 when `from` is gone, 52 for a name with a path in it.
    static void CopyIn(const QString& from, const QString& name);
};
