// The per-line helpers of the print paths, beside a plain number-to-text loop.
#include "SmokeRun.h"

#include "core/text/Thai_baht.h"
#include "core/text/ThaiDate.h"

#include <QString>

#include <benchmark/benchmark.h>

namespace {

// A million values; ten thousand in a smoke run.
const int kCoreValues = bench::sized(1'000'000, 10'000);

void PlainNumberTextOfAMillion(benchmark::State& state)
{
    for (auto _ : state) {
        // The multiples of 1.25 are exact in a double, so i = 3 gives "3.75"; DoNotOptimize keeps
        // the unused text from being dropped.
        for (int i = 0; i < kCoreValues; ++i)
            benchmark::DoNotOptimize(QString::number(i * 1.25, 'f', 2));
    }
    state.SetItemsProcessed(state.iterations() * kCoreValues);
}
BENCHMARK(PlainNumberTextOfAMillion)->Unit(benchmark::kMillisecond);

void ThaiBahtTextOfAMillion(benchmark::State& state)
{
    for (auto _ : state) {
        // Takes the same amounts as the plain loop, so the two times compare directly.
        for (int i = 0; i < kCoreValues; ++i)
            benchmark::DoNotOptimize(ThaiBahtText(i * 1.25));
    }
    state.SetItemsProcessed(state.iterations() * kCoreValues);
}
BENCHMARK(ThaiBahtTextOfAMillion)->Unit(benchmark::kMillisecond);

void FormatDateTextOfAMillion(benchmark::State& state)
{
    for (auto _ : state) {
        for (int i = 0; i < kCoreValues; ++i) {
            // Days stay within 1 to 28, valid in any month: i = 30 gives "03-07-2566". Building
            // this text is timed too.
            QString date = QStringLiteral("%1-%2-2566").arg(i % 28 + 1, 2, 10, QLatin1Char('0')).arg(i % 12 + 1, 2, 10, QLatin1Char('0'));
            benchmark::DoNotOptimize(FormatDateText(date, 2));
        }
    }
    // Counts dates rather than rounds, so the rate stays per date whichever size kCoreValues
    // takes.
    state.SetItemsProcessed(state.iterations() * kCoreValues);
}
BENCHMARK(FormatDateTextOfAMillion)->Unit(benchmark::kMillisecond);

}  // namespace
