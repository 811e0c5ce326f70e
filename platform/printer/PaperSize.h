#pragma once

#include <QSizeF>

#include <optional>

namespace printer {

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

// The code of a paper of this size (either way round, within half a
// millimetre); User when no code has that size.
int codeOfPaperSize(const QSizeF& millimetres);

}  // namespace printer
