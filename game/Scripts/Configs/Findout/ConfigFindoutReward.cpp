/*
 * Looks rewards up by Id and draws them by weight from the table's own generator, which each draw
 * advances.
 */
#include "game/Scripts/Configs/Findout/ConfigFindoutReward.h"

#include <chrono>
#include <cstdint>

namespace velmo {

namespace {
std::uint32_t ClockSeed() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    // Folds the high half of the tick count into the low half, so all 64 bits affect the seed.
    return static_cast<std::uint32_t>(ticks) ^
           static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks) >> 32);
}
}  // namespace

ConfigFindoutReward::ConfigFindoutReward() : random_(ClockSeed()) {}

void ConfigFindoutReward::RebuildIndex() {
    RebuildIndexByField<int>("Id", false);
}

const ConfigFindoutRewardRecord* ConfigFindoutReward::GetById(int id) const {
    return GetRecordByIndex("Id", id);
}

const ConfigFindoutRewardRecord* ConfigFindoutReward::GetRandomRewardByRate() {
    const auto& rows = Records();
    runningSums_.clear();
    double total = 0.0;
    for (const ConfigFindoutRewardRecord& row : rows) {
        total += row.Rate;
        runningSums_.push_back(total);
    }
    // 32 random bits scaled into [0, 1).
    const double r = static_cast<double>(random_.NextUInt()) / 4294967296.0;
    const double target = total * r;
    // With rates 1, 3 and 6 the sums are 1, 4 and 10; r = 0.35 gives target 3.5 and so the second
    // row.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (runningSums_[i] >= target) return &rows[i];
    return nullptr;
}

}  // namespace velmo
