// The game data's hot paths: a list's labels looked up per item while scrolling (10,000 GetString calls
// with one argument; target under 10 ms), and reward columns read and written (1,000 item-list texts of
// four items each way; target under 1 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/QLXItemUtils.h"

namespace {

using velmo::LingoLocalizationManager;
using velmo::LocalizationCategory;
using velmo::QLXItemList;
using velmo::QLXItemUtils;

// Times label lookups and the parsing and writing of item-list texts. The inputs are built before
// the timed loops, and one iteration covers the whole batch, so a reported time is for 10,000
// lookups or 1,000 lists. The lookups cycle through 500 terms (i = 500 asks for 100000 again) in a
// table that is installed statically and removed afterwards.
void BM_GetStringOneArgument_10000(benchmark::State& state) {
    std::string table = "Term\ten\tzh-CN\n";
    for (int i = 0; i < 500; ++i)
        table += "ConfigRoomName/" + std::to_string(100000 + i) + "\tRoom {0} of the set\t第{0}间\n";
    auto loaded = std::make_shared<host::LocalizationTable>();
    loaded->Load(table);
    LingoLocalizationManager::UseTable(loaded);
    std::vector<std::string> keys;
    for (int i = 0; i < 10000; ++i) keys.push_back(std::to_string(100000 + i % 500));
    for (auto _ : state)
        for (int i = 0; i < 10000; ++i)
            benchmark::DoNotOptimize(
                LingoLocalizationManager::GetString(keys[static_cast<std::size_t>(i)], LocalizationCategory::ConfigRoomName, i));
    LingoLocalizationManager::UseTable(nullptr);
}
BENCHMARK(BM_GetStringOneArgument_10000)->Unit(benchmark::kMillisecond);

// For i = 53 the text is 3_3;2_5;1000000_4_1;1_53000, four items of which the third has an extra
// field. Some second fields are 0, as in the first text, 3_0;2_5;1000000_0_1;1_0.
std::vector<std::string> RewardTexts() {
    std::vector<std::string> texts;
    for (int i = 0; i < 1000; ++i)
        texts.push_back("3_" + std::to_string(i % 50) + ";2_5;1000000_" + std::to_string(i % 7) + "_1;1_" +
                        std::to_string(1000 * i));
    return texts;
}

void BM_ReadItemLists_1000x4(benchmark::State& state) {
    const auto texts = RewardTexts();
    for (auto _ : state)
        for (const auto& text : texts) benchmark::DoNotOptimize(QLXItemUtils::ParseStringToListItem(text));
}
BENCHMARK(BM_ReadItemLists_1000x4)->Unit(benchmark::kMicrosecond);

void BM_WriteItemLists_1000x4(benchmark::State& state) {
    std::vector<QLXItemList> lists;
    // Each parse result is dereferenced at once, so every text from RewardTexts must parse. This
    // parsing stays outside the timing.
    for (const auto& text : RewardTexts()) lists.push_back(*QLXItemUtils::ParseStringToListItem(text));
    for (auto _ : state)
        for (const auto& list : lists) benchmark::DoNotOptimize(QLXItemUtils::ParseListItemToString(list));
}
BENCHMARK(BM_WriteItemLists_1000x4)->Unit(benchmark::kMicrosecond);

}  // namespace
