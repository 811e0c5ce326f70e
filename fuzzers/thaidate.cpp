// The readers of Thai date texts ("dd/mm/yyyy" with a Buddhist-era year,
// "dd/mm/yy", a year alone): any text either gives a result or raises the
// run time's error; nothing else may happen. The input's first byte picks
// the running-number era; the rest is the text.

#include "core/text/ThaiDate.h"
#include "platform/vb/Date.h"
#include "platform/vb/Error.h"

#include <QString>

#include <cstdint>

namespace {

template <typename Body>
void tryRun(Body body)
{
    try {
        body();
    } catch (const vb::Error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const qint16 era = qint16(data[0] % 3);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    for (qint16 mode = 0; mode <= 9; ++mode) {
        QString date = text;
        tryRun([&] { FormatDateText(date, mode); });
    }
    tryRun([&] { ExpandBuddhistYear(text); });
    tryRun([&] { ToBuddhistYear(text); });
    QString date = text;
    tryRun([&] { GetBuddhistYear(date); });
    GetThaiMonthName(text);
    vb::parseDate(text);
    bool ok = false;
    const int year = text.toInt(&ok);
    if (ok && year >= -32768 && year <= 32767)
        DocYearDigits(qint16(year), era);
    return 0;
}
