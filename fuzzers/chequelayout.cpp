// A cheque template's 39 values, one a line (blank lines and missing lines
// read as empty), either give a layout or name the first column that is no
// number; nothing else may happen, and every number of a layout made is a
// finite single-precision value.

#include "cheques/chequedata/PrintChequeUtil.h"

#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

bool finite(const ChequeTextItem& item)
{
    return std::isfinite(item.PosX) && std::isfinite(item.PosY) && std::isfinite(item.FontSize)
        && std::isfinite(item.FontType);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QStringList& columns = chequeLayoutColumns();
    QString bad;
    const std::optional<ChequeLayout> layout = readChequeLayout(
        [&](const QString& column) { return lines.value(columns.indexOf(column)); }, &bad);
    if (!layout) {
        if (!columns.contains(bad))
            std::abort();
        return 0;
    }
    for (const ChequeTextItem* item : {&layout->DateItem, &layout->PayItem, &layout->AmtTextItem, &layout->AmtItem,
                                       &layout->BearerItem, &layout->CrossItem, &layout->CompanyItem}) {
        if (!finite(*item)) {
            std::fprintf(stderr, "a layout with a number that is not finite\n");
            std::abort();
        }
    }
    if (!std::isfinite(layout->LogoX) || !std::isfinite(layout->LogoY) || !std::isfinite(layout->LogoWidth)
        || !std::isfinite(layout->LogoHeight))
        std::abort();
    for (qint16 chequeSize : {qint16(0), qint16(1), qint16(2)})
        getChequeScale(chequeSize, layout->LogoWidth);
    return 0;
}
