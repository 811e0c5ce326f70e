/*
 * Turns a cheque template's texts into a checked ChequeLayout and holds the layout shared by
 * printing. The column list fixes one order that readChequeLayout follows twice, first when it
 * fetches and converts each value, then when it hands them by position to makeChequeLayout, which
 * adds the 8 mm offset. The number and millimetre parsers report bad text as an empty optional.
 * Reading a layout doesn't touch the globals, so whoever wants it printed must store it there.
 */
#include "cheques/chequedata/PrintChequeUtil.h"

#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <QStringList>

#include <cmath>
#include <limits>

// DoPrintReal reads gChequeLayout and gChequeSize together, the size choosing which margin pair is
// added to the layout's positions, so change both as a pair.
ChequeLayout gChequeLayout;
qint16 gChequeSize = 0;
QString gChequeLogoPath;
bool gChequeTestLogo = false;
bool gChequeTestCompany = false;

namespace {

// The single place where text items get their offset: a template X of 20 is stored as 28. Passing
// an X that already has it would shift the text twice.
ChequeTextItem item(float posX, float posY, const QString& font, float fontSize, float fontType)
{
    return ChequeTextItem{posX + ChequeOffsetX, posY, font, fontSize, fontType};
}

}  // namespace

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
                              float crossFontType)
{
    ChequeLayout layout;
    layout.DateItem = item(datePosX, datePosY, dateFont, dateFontSize, dateFontType);
    layout.PayItem = item(payPosX, payPosY, payFont, payFontSize, payFontType);
    layout.AmtTextItem = item(amtTextPosX, amtTextPosY, amtTextFont, amtTextFontSize, amtTextFontType);
    layout.AmtItem = item(amtPosX, amtPosY, amtFont, amtFontSize, amtFontType);
    layout.BearerItem = item(bearerPosX, bearerPosY, bearerFont, bearerFontSize, bearerFontType);
    layout.CompanyItem = item(companyPosX, companyPosY, companyFont, companyFontSize, companyFontType);
    // The logo is no ChequeTextItem, so it bypasses item() and needs the offset added here.
    layout.LogoX = logoX + ChequeOffsetX;
    layout.LogoY = logoY;
    layout.LogoWidth = logoWidth;
    layout.LogoHeight = logoHeight;
    layout.CrossItem = item(crossPosX, crossPosY, crossFont, crossFontSize, crossFontType);
    return layout;
}

double getChequeScale(qint16 size, double pictureWidth)
{
    // Both sizes share one width, so a picture 354 units wide gives 2 units per millimetre for
    // either.
    if (size == 0 || size == 1)
        return pictureWidth / ChequeWidthMm;
    return 0;
}

std::optional<double> chequeNumber(const QString& text)
{
    if (text.trimmed().isEmpty() || !vb::IsNumeric(text))
        return std::nullopt;
    // A text can pass IsNumeric and still make CDbl raise, so that error also becomes "no number"
    // and callers need only test the optional.
    try {
        return vb::CDbl(vb::Variant(text));
    } catch (const vb::Error&) {
        return std::nullopt;
    }
}

std::optional<int> chequeMillimetres(const QString& text, double limit)
{
    const QString digits = text.trimmed();
    // Three digits reach past either side of a cheque; more never convert.
    if (digits.isEmpty() || digits.size() > 3)
        return std::nullopt;
    // Comparing with '0' to '9' refuses signs, decimal points and digits of other scripts, so "-5"
    // and "1.5" give nothing and toInt below can't fail.
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    const int mm = digits.toInt();
    // The limit itself is allowed: with 177, "177" passes and "178" doesn't.
    if (mm > limit)
        return std::nullopt;
    return mm;
}

const QStringList& chequeLayoutColumns()
{
    // Built once, on the first call; the returned reference stays valid for the rest of the run.
    static const QStringList columns = [] {
        QStringList names;
        // AmtText comes before Amt, as in makeChequeLayout. Six items of five columns fill indexes
        // 0 to 29, the logo 30 to 33 and Cross 34 to 38; moving a name here means renumbering
        // readChequeLayout's call.
        for (const char* prefix : {"Date", "Pay", "AmtText", "Amt", "Bearer", "Company"}) {
            for (const char* suffix : {"PosX", "PosY", "Font", "FontSize", "FontType"})
                names << QLatin1String(prefix) + QLatin1String(suffix);
        }
        names << QStringLiteral("LogoPosX") << QStringLiteral("LogoPosY") << QStringLiteral("LogoWidth")
              << QStringLiteral("LogoHeight");
        for (const char* suffix : {"PosX", "PosY", "Font", "FontSize", "FontType"})
            names << QStringLiteral("Cross") + QLatin1String(suffix);
        return names;
    }();
    return columns;
}

std::optional<ChequeLayout> readChequeLayout(const std::function<QString(const QString& column)>& valueOf,
                                             QString* badColumn)
{
    const QStringList& columns = chequeLayoutColumns();
    // One slot per column, fonts included: their slots stay 0 and unread, which keeps a number's
    // index equal to its column's.
    std::vector<float> numbers(columns.size(), 0);
    QStringList fonts;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const QString& column = columns[i];
        const QString value = valueOf(column);
        // Matches only the font names, since "FontSize" and "FontType" end differently.
        if (column.endsWith(QLatin1String("Font"))) {
            fonts << value;
            continue;
        }
        const std::optional<double> number = chequeNumber(value);
        // The range is checked before narrowing, because converting a double beyond float's range
        // is undefined.
        if (!number || std::abs(*number) > std::numeric_limits<float>::max()) {
            if (badColumn)
                *badColumn = column;
            return std::nullopt;
        }
        numbers[i] = float(*number);
    }
    // Five values an item, the font third: the numbers by position.
    auto n = [&](int i) { return numbers[i]; };
    // Indexes skip each font's slot, such as 2, 7 and 36, while fonts counts separately from 0 to
    // 6.
    return makeChequeLayout(n(0), n(1), fonts[0], n(3), n(4),
                            n(5), n(6), fonts[1], n(8), n(9),
                            n(10), n(11), fonts[2], n(13), n(14),
                            n(15), n(16), fonts[3], n(18), n(19),
                            n(20), n(21), fonts[4], n(23), n(24),
                            n(25), n(26), fonts[5], n(28), n(29),
                            n(30), n(31), n(32), n(33),
                            n(34), n(35), fonts[6], n(37), n(38));
}
