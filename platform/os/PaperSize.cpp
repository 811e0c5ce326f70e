/*
 * Translates paper-size codes to millimetre sizes and back through one table. From code to size, a
 * second name is first folded onto the code that has a row; from size to code, the rows are
 * searched in order and the first match wins. The default printer's paper comes from a replaceable
 * callback instead.
 */
#include "platform/os/PaperSize.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace os {

namespace {

struct Paper {
    int code;
    double width;   // mm, portrait
    double height;
};

constexpr double inch = 25.4;

constexpr std::array papers{
    Paper{1, 8.5 * inch, 11 * inch},      // Letter
    Paper{3, 11 * inch, 17 * inch},       // Tabloid
    Paper{5, 8.5 * inch, 14 * inch},      // Legal
    Paper{6, 5.5 * inch, 8.5 * inch},     // Statement
    Paper{7, 7.25 * inch, 10.5 * inch},   // Executive
    Paper{8, 297, 420},                   // A3
    Paper{9, 210, 297},                   // A4
    Paper{11, 148, 210},                  // A5
    Paper{12, 250, 354},                  // B4
    Paper{13, 182, 257},                  // B5
    Paper{14, 8.5 * inch, 13 * inch},     // Folio
    Paper{15, 215, 275},                  // Quarto
    Paper{16, 10 * inch, 14 * inch},
    Paper{20, 4.125 * inch, 9.5 * inch},  // envelope #10
    Paper{39, 14.875 * inch, 11 * inch},  // US standard fanfold
    Paper{40, 8.5 * inch, 12 * inch},     // German standard fanfold
    Paper{41, 8.5 * inch, 13 * inch},     // German legal fanfold
};

// Codes that are another code's paper under a second name.
int canonical(int code)
{
    switch (code) {
    case 2: return 1;    // Letter small
    case 4: return 3;    // Ledger
    case 10: return 9;   // A4 small
    case 17: return 3;   // 11 x 17
    case 18: return 1;   // Note
    default: return code;
    }
}

bool near(double a, double b)
{
    return std::abs(a - b) <= 0.5;
}

// Held inside a function so that it is constructed on first use, even by another file's static
// initialiser.
std::function<QSizeF()>& defaultPaperLookup()
{
    static std::function<QSizeF()> lookup;
    return lookup;
}

}  // namespace

std::optional<QSizeF> paperSizeOfCode(int code)
{
    const int c = canonical(code);
    for (const Paper& p : papers) {
        if (p.code == c)
            return QSizeF(p.width, p.height);
    }
    return std::nullopt;
}

bool isPaperCode(int code)
{
    // Passing here does not promise a size: 256 passes, yet paperSizeOfCode returns nothing for
    // it.
    return (code >= 1 && code <= 118) || (code >= PaperCode::User && code <= 1023);
}

QSizeF defaultPrinterPaper()
{
    // QSizeF() is -1 x -1 and so invalid, which sends a missing callback down the same A4 path as
    // one that reports no paper.
    const QSizeF size = defaultPaperLookup() ? defaultPaperLookup()() : QSizeF();
    return size.isValid() ? size : QSizeF(210, 297);
}

void setDefaultPrinterPaper(std::function<QSizeF()> lookup)
{
    defaultPaperLookup() = std::move(lookup);
}

int codeOfPaperSize(const QSizeF& mm)
{
    const double w = std::min(mm.width(), mm.height());
    const double h = std::max(mm.width(), mm.height());
    // Row order decides between equal sizes: 14 and 41 are both 8.5 x 13 inches, so the size of
    // code 41 comes back as 14.
    for (const Paper& p : papers) {
        const double pw = std::min(p.width, p.height);
        const double ph = std::max(p.width, p.height);
        if (near(w, pw) && near(h, ph))
            return p.code;
    }
    return PaperCode::User;
}

}  // namespace os
