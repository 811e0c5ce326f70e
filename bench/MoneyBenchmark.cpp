// Exact amounts against doubles: a million amounts summed, and summed and
// written "#,##0.00" each.
#include "SmokeRun.h"

#include "core/values/Money.h"
#include "platform/vb/Format.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A million values; ten thousand in a smoke run.
const int kMoneyValues = bench::sized(1'000'000, 10'000);

// Amounts with satang, both signs, up to a few hundred thousand baht.
qint64 satangAt(int i)
{
    // The remainder runs from 0 to 49,999,999, so amounts lie between -100,000.00 and 399,999.99
    // baht: i = 0 gives -10,000,000 satang, i = 7480 gives 10,000,760 - 10,000,000 = 760, or 7.60
    // baht. 1337 shares no factor with 50,000,000, so no amount repeats within the run.
    return qint64(i) * 1337 % 50'000'000 - 10'000'000;
}

// Holds the same amounts in the same order as moneyAmounts(), so the double and Money measures do
// like work.
std::vector<double> doubles()
{
    std::vector<double> v;
    v.reserve(kMoneyValues);
    for (int i = 0; i < kMoneyValues; ++i)
        v.push_back(double(satangAt(i)) / 100);
    return v;
}

std::vector<Money> moneyAmounts()
{
    std::vector<Money> v;
    v.reserve(kMoneyValues);
    // One satang is 100 scaled units: 760 satang becomes 76,000, with no double on the way.
    for (int i = 0; i < kMoneyValues; ++i)
        v.push_back(Money::fromScaled(satangAt(i) * 100));
    return v;
}

void DoubleSumOfAMillion(benchmark::State& state)
{
    // Built before the timed loop, so filling the vector is not measured.
    const std::vector<double> values = doubles();
    for (auto _ : state) {
        double sum = 0;
        for (const double v : values)
            sum += v;
        // Without this use of the sum the compiler could drop the whole addition loop.
        benchmark::DoNotOptimize(sum);
    }
    // Gives a rate per value, which stays comparable when a smoke run has only ten thousand of
    // them.
    state.SetItemsProcessed(state.iterations() * kMoneyValues);
}
BENCHMARK(DoubleSumOfAMillion)->Unit(benchmark::kMillisecond);

void MoneySumOfAMillion(benchmark::State& state)
{
    const std::vector<Money> values = moneyAmounts();
    for (auto _ : state) {
        Money sum;
        for (const Money v : values)
            sum += v;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kMoneyValues);
}
BENCHMARK(MoneySumOfAMillion)->Unit(benchmark::kMillisecond);

// The double path of the windows: Format's "#,##0.00".
void DoubleSumAndFormatOfAMillion(benchmark::State& state)
{
    const std::vector<double> values = doubles();
    const QString pattern = QStringLiteral("#,##0.00");
    for (auto _ : state) {
        double sum = 0;
        for (const double v : values) {
            sum += v;
            // Each text is kept alive here, because the sum does not depend on it.
            benchmark::DoNotOptimize(vb::FormatNumber(v, pattern));
        }
        // The total is written too, one text beyond the count of items reported below.
        benchmark::DoNotOptimize(vb::FormatNumber(sum, pattern));
    }
    state.SetItemsProcessed(state.iterations() * kMoneyValues);
}
BENCHMARK(DoubleSumAndFormatOfAMillion)->Unit(benchmark::kMillisecond);

// A double written by Qt's own conversion: two decimals, no grouping.
void DoubleSumAndPlainTextOfAMillion(benchmark::State& state)
{
    const std::vector<double> values = doubles();
    for (auto _ : state) {
        double sum = 0;
        for (const double v : values) {
            sum += v;
            benchmark::DoNotOptimize(QString::number(v, 'f', 2));
        }
        benchmark::DoNotOptimize(QString::number(sum, 'f', 2));
    }
    state.SetItemsProcessed(state.iterations() * kMoneyValues);
}
BENCHMARK(DoubleSumAndPlainTextOfAMillion)->Unit(benchmark::kMillisecond);

void MoneySumAndFormatOfAMillion(benchmark::State& state)
{
    const std::vector<Money> values = moneyAmounts();
    for (auto _ : state) {
        Money sum;
        for (const Money v : values) {
            sum += v;
            benchmark::DoNotOptimize(v.format());
        }
        benchmark::DoNotOptimize(sum.format());
    }
    state.SetItemsProcessed(state.iterations() * kMoneyValues);
}
BENCHMARK(MoneySumAndFormatOfAMillion)->Unit(benchmark::kMillisecond);

// Reading the stored texts back, summing them.
void MoneyParseAndSumOfAMillion(benchmark::State& state)
{
    // The texts are made outside the timing, so only parsing and adding are measured.
    std::vector<QString> texts;
    texts.reserve(kMoneyValues);
    // The temporary vector lives until this loop ends.
    for (const Money v : moneyAmounts())
        texts.push_back(v.format());
    for (auto _ : state) {
        Money sum;
        for (const QString& text : texts)
            sum += Money::parse(text);
        // Every parsed amount feeds the sum, so keeping the sum is enough.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kMoneyValues);
}
BENCHMARK(MoneyParseAndSumOfAMillion)->Unit(benchmark::kMillisecond);

}  // namespace
