// Any text read as an amount or a factor either gives one or raises the
// run time's error (13 for no amount, 6 beyond the range); nothing else
// may happen. An amount read is written and read back unchanged (plainly,
// and as "#,##0.00" to the satang), and the roundings of what was read stay
// within range or raise 6.

#include "core/values/Money.h"
#include "platform/vb/Error.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

template <typename Body>
void tryRun(Body body)
{
    try {
        body();
    } catch (const vb::Error& e) {
        if (e.number() != 6 && e.number() != 11 && e.number() != 13) {
            std::fprintf(stderr, "unexpected error %d: %s\n", int(e.number()), qPrintable(e.description()));
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<Money> tried = Money::tryParse(text);
    std::optional<Money> read;
    tryRun([&] { read = Money::parse(text); });
    if (tried != read) {
        std::fprintf(stderr, "parse and tryParse disagree on \"%s\"\n", qPrintable(text));
        std::abort();
    }
    const std::optional<vb::Currency> factor = Money::tryParseFactor(text);
    tryRun([&] { Money::parseFactor(text); });
    if (read) {
        const QString plain = read->toPlainString();
        if (Money::tryParse(plain) != read) {
            std::fprintf(stderr, "\"%s\" read back from \"%s\" differs\n", qPrintable(plain), qPrintable(text));
            std::abort();
        }
        // "#,##0.00" reads back as the amount rounded to satang.
        const QString formatted = read->format();
        std::optional<Money> shown;
        tryRun([&] { shown = read->rounded(2, Money::Rounding::HalfAwayFromZero); });
        if (shown && Money::tryParse(formatted) != shown) {
            std::fprintf(stderr, "\"%s\" does not read back as %s\n", qPrintable(formatted),
                         qPrintable(shown->toPlainString()));
            std::abort();
        }
        for (int places = 0; places <= 4; ++places) {
            for (Money::Rounding rule :
                 {Money::Rounding::HalfAwayFromZero, Money::Rounding::HalfEven, Money::Rounding::Truncate}) {
                tryRun([&] { read->rounded(places, rule); });
                tryRun([&] { read->percent(7, rule, places); });
                tryRun([&] { read->dividedBy(3, rule, places); });
                if (factor) {
                    tryRun([&] { read->times(*factor, rule, places); });
                    tryRun([&] { read->percent(*factor, rule, places); });
                    tryRun([&] { read->dividedBy(*factor, rule, places); });
                }
            }
        }
        tryRun([&] { *read * 3; });
        tryRun([&] { -*read; });
    }
    return 0;
}
