#pragma once

#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>

namespace os {

// The printer object's paper-size codes, as the windows store and compare them.
namespace PaperCode {
constexpr int Letter = 1;
constexpr int Legal = 5;
constexpr int A3 = 8;
constexpr int A4 = 9;
constexpr int A5 = 11;
constexpr int B5 = 13;
constexpr int FanfoldUS = 39;
constexpr int User = 256;
}  // namespace PaperCode

// The portrait size in millimetres of a paper-size code; nothing for a code
// that names no fixed size (User included).
std::optional<QSizeF> paperSizeOfCode(int code);

// Whether a code names a paper at all: the system's paper codes 1 to 118,
// User (256) and the printer drivers' own forms up to 1023.
bool isPaperCode(int code);

// The portrait size in millimetres of the paper the system's default
// printer is set to: what a code without a fixed size, a custom continuous
// form, prints on. The printer layer answers it once the program installs
// its lookup; A4 until then, and when the lookup reports no paper.
QSizeF defaultPrinterPaper();
void setDefaultPrinterPaper(std::function<QSizeF()> lookup);

// The code of a paper of this size (either way round, within half a
// millimetre); User when no code has that size.
int codeOfPaperSize(const QSizeF& millimetres);

}  // namespace os
