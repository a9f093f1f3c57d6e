// Cost of the money labels: 100,000 numbers through the "###,###,##0" pattern, directly and through a
// composite format, as integers and as the floats a counting tween produces.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "host/text/Format.h"
#include "host/text/NumberFormat.h"

namespace {

constexpr int kNumbers = 100'000;

// Values spread over every length from 1 to 10 digits.
std::int64_t Value(int i) {
    return (static_cast<std::int64_t>(i) * 2'654'435'761LL) % 4'000'000'000LL;
}

void BM_Money100kIntegers(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < kNumbers; ++i)
            benchmark::DoNotOptimize(host::NumberFormat::Custom(Value(i), "###,###,##0"));
    }
    state.SetItemsProcessed(state.iterations() * kNumbers);
}
BENCHMARK(BM_Money100kIntegers)->Unit(benchmark::kMillisecond);

void BM_Money100kFloats(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < kNumbers; ++i)
            benchmark::DoNotOptimize(
                host::NumberFormat::Custom(static_cast<float>(Value(i)) / 7.0f, "###,###,##0"));
    }
    state.SetItemsProcessed(state.iterations() * kNumbers);
}
BENCHMARK(BM_Money100kFloats)->Unit(benchmark::kMillisecond);

void BM_Money100kComposite(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < kNumbers; ++i)
            benchmark::DoNotOptimize(host::Format("{0:###,###,##0}", Value(i)));
    }
    state.SetItemsProcessed(state.iterations() * kNumbers);
}
BENCHMARK(BM_Money100kComposite)->Unit(benchmark::kMillisecond);

}  // namespace
