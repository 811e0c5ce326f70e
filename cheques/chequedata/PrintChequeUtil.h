#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

// One printed text element of a cheque: where the top-left corner of its
// text goes, in millimetres from the cheque's corner (X already moved the
// fixed 8 mm to the right of the template's value), and its font.
// FontType 0 is regular; any other value prints bold.
struct ChequeTextItem {
    float PosX = 0;
    float PosY = 0;
    QString Font;
    float FontSize = 0;
    float FontType = 0;

    bool operator==(const ChequeTextItem&) const = default;
};

// One cheque layout, a plain value. A layout never loaded is all zeros
// with empty font names.
struct ChequeLayout {
    ChequeTextItem DateItem;
    ChequeTextItem PayItem;
    ChequeTextItem AmtTextItem;
    ChequeTextItem AmtItem;
    ChequeTextItem BearerItem;  // the "///" striking out the bearer clause
    ChequeTextItem CrossItem;   // "A/C Payee Only" and the crossing lines
    ChequeTextItem CompanyItem;
    float LogoX = 0;  // template value + 8
    float LogoY = 0;
    float LogoWidth = 0;
    float LogoHeight = 0;

    bool operator==(const ChequeLayout&) const = default;
};

// The fixed offset, in millimetres, added to every X of a template.
inline constexpr float ChequeOffsetX = 8;
// Both cheque sizes are drawn (and outlined) 177 mm wide and 89 mm high.
inline constexpr double ChequeWidthMm = 177;
inline constexpr double ChequeHeightMm = 89;

// The two cheque sizes a template can have (Bank.ChequeSize).
enum class ChequeSize : qint16 { Small = 0, Large = 1 };

// Builds a layout from the template's values. The arguments come in the
// order Date, Pay, AmtText, Amt, Bearer, Company (X, Y, font, size, bold
// each), the logo's X, Y, width and height, then Cross. Every X and the
// logo's X get 8 mm added; nothing else changes.
ChequeLayout makeChequeLayout(float datePosX, float datePosY, const QString& dateFont, float dateFontSize,
                              float dateFontType,
                              float payPosX, float payPosY, const QString& payFont, float payFontSize,
                              float payFontType,
                              float amtTextPosX, float amtTextPosY, const QString& amtTextFont,
                              float amtTextFontSize, float amtTextFontType,
                              float amtPosX, float amtPosY, const QString& amtFont, float amtFontSize,
                              float amtFontType,
                              float bearerPosX, float bearerPosY, const QString& bearerFont, float bearerFontSize,
                              float bearerFontType,
                              float companyPosX, float companyPosY, const QString& companyFont,
                              float companyFontSize, float companyFontType,
                              float logoX, float logoY, float logoWidth, float logoHeight,
                              float crossPosX, float crossPosY, const QString& crossFont, float crossFontSize,
                              float crossFontType);

// Preview units per millimetre for a picture `pictureWidth` wide: the width
// over 177 for size 0 or 1, 0 for any other size.
double getChequeScale(qint16 size, double pictureWidth);

// A template value typed as a number (millimetres, points, a switch), or
// nothing when the text is empty or no number.
std::optional<double> chequeNumber(const QString& text);

// A template position or size as the editor takes it: whole millimetres
// from 0 to `limit` (the cheque's width for an X or a width, its height
// for a Y or the logo's height), digits only; nothing otherwise.
std::optional<int> chequeMillimetres(const QString& text, double limit);

// The 39 columns of table Bank that make a layout, in makeChequeLayout's
// argument order (DatePosX, DatePosY, DateFont, ..., CrossFontType).
const QStringList& chequeLayoutColumns();

// Reads a layout from the 39 values `valueOf` gives by column name: every
// number must convert (to single precision), every font is taken as text.
// When one does not convert, no layout is made and `badColumn` names the
// first that failed.
std::optional<ChequeLayout> readChequeLayout(const std::function<QString(const QString& column)>& valueOf,
                                             QString* badColumn = nullptr);

// The layout of the next cheque print or test print, its cheque size
// (Bank.ChequeSize: 0 small, 1 large), the full path of the company's
// cheque logo, and the test print's switches for the logo and the
// company name. Alive for the whole run, written and read on the UI thread
// (the cheques library keeps them; the core knows nothing of cheques).
extern ChequeLayout gChequeLayout;
extern qint16 gChequeSize;
extern QString gChequeLogoPath;
extern bool gChequeTestLogo;
extern bool gChequeTestCompany;
