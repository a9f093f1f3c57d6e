// The table-column parsers over a table's worth of cells: 10,000 texts of 10 entries each, read per row.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ui-framework/Utils/OxUtils.h"

namespace {

using tarn::utils::OxUtils;

// Builds one text per row from ids that run on without a gap from 100000 to 199999, so none
// repeats. Row 1 starts 100010,100011 as a list and 100010_1;100011_2 as pairs.
std::vector<std::string> Cells(bool pairs) {
    std::vector<std::string> cells;
    cells.reserve(10000);
    for (int row = 0; row < 10000; ++row) {
        std::string cell;
        for (int i = 0; i < 10; ++i) {
            if (i > 0) cell += pairs ? ";" : ",";
            cell += std::to_string(100000 + row * 10 + i);
            // The value starts again every 500 rows, so it stays between 0 and 508.
            if (pairs) cell += "_" + std::to_string(row % 500 + i);
        }
        cells.push_back(std::move(cell));
    }
    return cells;
}

void BM_ParseStringToListInt_10000x10(benchmark::State& state) {
    const auto cells = Cells(false);
    for (auto _ : state)
        for (const auto& cell : cells) benchmark::DoNotOptimize(OxUtils::ParseStringToListInt(cell, ','));
}
BENCHMARK(BM_ParseStringToListInt_10000x10)->Unit(benchmark::kMillisecond);

void BM_ParseStringToDicInt_10000x10(benchmark::State& state) {
    // The texts are made before the loop, so one iteration times 10,000 parses and none of the
    // building.
    const auto cells = Cells(true);
    for (auto _ : state)
        for (const auto& cell : cells) benchmark::DoNotOptimize(OxUtils::ParseStringToDicInt(cell));
}
BENCHMARK(BM_ParseStringToDicInt_10000x10)->Unit(benchmark::kMillisecond);

}  // namespace
