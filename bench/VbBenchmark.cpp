// The conversions every window runs on every amount it shows or reads.
#include "SmokeRun.h"

#include "platform/vb/Convert.h"
#include "platform/vb/Format.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A million values; ten thousand in a smoke run.
const int kVbValues = bench::sized(1'000'000, 10'000);

// The amounts run from -250,000.005 upwards in steps of 13.37 and turn positive at the 18,700th (i
// = 18,699), so a smoke run of 10,000 values formats negative amounts only.
std::vector<double> vbAmounts()
{
    std::vector<double> v;
    v.reserve(kVbValues);
    for (int i = 0; i < kVbValues; ++i)
        v.push_back(i * 13.37 - 250000.005);
    return v;
}

// Four shapes take turns, so that numbers and non-numbers are both tested: i = 0 gives "0", i =
// 1001 gives "1,251.25" with its grouping comma, i = 2 gives "ABC2" and i = 3 gives " -3.5 " with
// a sign and outer spaces.
std::vector<QString> texts()
{
    std::vector<QString> v;
    v.reserve(kVbValues);
    for (int i = 0; i < kVbValues; ++i) {
        switch (i % 4) {
        case 0: v.push_back(QString::number(i)); break;
        case 1: v.push_back(vb::FormatNumber(i * 1.25, QStringLiteral("#,##0.00"))); break;
        case 2: v.push_back(QStringLiteral("ABC%1").arg(i)); break;
        default: v.push_back(QStringLiteral(" -%1.5 ").arg(i)); break;
        }
    }
    return v;
}

void FormatAmountsOfAMillion(benchmark::State& state)
{
    // Built before the timed loop, so that only the formatting is measured.
    const std::vector<double> values = vbAmounts();
    const QString pattern = QStringLiteral("#,##0.00");
    for (auto _ : state) {
        for (double x : values)
            benchmark::DoNotOptimize(vb::Format(x, pattern));
    }
    state.SetItemsProcessed(state.iterations() * kVbValues);
}
BENCHMARK(FormatAmountsOfAMillion)->Unit(benchmark::kMillisecond);

void IsNumericOfAMillion(benchmark::State& state)
{
    const std::vector<QString> values = texts();
    for (auto _ : state) {
        for (const QString& s : values)
            benchmark::DoNotOptimize(vb::IsNumeric(s));
    }
    // One iteration checks the whole list, so the count is multiplied up to give a rate per text.
    state.SetItemsProcessed(state.iterations() * kVbValues);
}
BENCHMARK(IsNumericOfAMillion)->Unit(benchmark::kMillisecond);

}  // namespace
