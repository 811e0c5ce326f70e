// Any text given to the layout parser either gives a layout or raises the
// run time's error naming the line; nothing else may happen.

#include "platform/reports/LayoutParser.h"
#include "platform/vb/Error.h"

#include <QString>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        reports::LayoutParser::parse(text, QStringLiteral("fuzz.rpt"));
    } catch (const vb::Error&) {
    }
    return 0;
}
