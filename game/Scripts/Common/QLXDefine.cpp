/*
 * Answers shop prices, ad rewards and remote-config defaults from fixed tables. The price getters
 * pair up: one direction goes from amount to price through PriceOf, the other from price back to
 * amount through AmountAt, both over the same table. The two ad getters share one reward table but
 * read different columns and admit different placements.
 */
#include "game/Scripts/Common/QLXDefine.h"

#include <span>

namespace velmo {

namespace {

using Price = std::pair<int, int>;  // amount, price

constexpr std::array<Price, 3> kEnergyForGems{{{5, 10}, {20, 40}, {50, 80}}};
constexpr std::array<Price, 3> kCoinsForGems{{{1000, 25}, {10000, 250}, {25000, 500}}};
constexpr std::array<Price, 6> kGemsForVouchers{{{5, 6}, {40, 48}, {110, 128}, {230, 256}, {500, 488}, {1500, 1288}}};
constexpr std::array<Price, 3> kHintsForGems{{{2, 40}, {5, 100}, {12, 200}}};

// Matches exactly, without rounding or interpolation: in the coin table 10000 gives 250, while
// 5000 gives 0. A result of 0 means the amount is not listed, not that it is free.
int PriceOf(std::span<const Price> table, int amount) {
    for (const auto& [a, price] : table)
        if (a == amount) return price;
    return 0;
}

// The way back works because no price occurs twice within a table; with a repeated price the first
// row would win. A gem price of 40 gives 20 energy or 2 hints, depending on the table passed.
int AmountAt(std::span<const Price> table, int price) {
    for (const auto& [amount, p] : table)
        if (p == price) return amount;
    return 0;
}

// GetRewardAds pays the local amount and GetVeySDKRewardAds the channel amount, so Free_Coin gives
// 400 through the first and 1000 through the second.
struct AdReward {
    AdsType type;
    int local;
    int channel;
};

// Placements absent here pay nothing.
constexpr std::array kAdRewards{AdReward{AdsType::Free_Coin, 400, 1000}, AdReward{AdsType::Free_Gem, 2, 5},
                                AdReward{AdsType::Free_Energy, 4, 5},    AdReward{AdsType::Free_Hint, 1, 2},
                                AdReward{AdsType::Ingame_Hint, 1, 1},    AdReward{AdsType::End_Game, 0, 1},
                                AdReward{AdsType::Bonus_Time, 30, 30},   AdReward{AdsType::End_Game_Replay, 0, 1},
                                AdReward{AdsType::Free_Gacha, 1, 1},     AdReward{AdsType::Booster, 1, 1},
                                AdReward{AdsType::Draw_Card, 0, 1},      AdReward{AdsType::Free_Decor_Item, 0, 1}};

// The pointer leads into the constant table, so it stays valid and must not be freed; null means
// the placement has no row.
const AdReward* RewardOf(AdsType type) {
    for (const auto& reward : kAdRewards)
        if (reward.type == type) return &reward;
    return nullptr;
}

}  // namespace

int QLXDefine::GetGemCostForEnergy(int amount) { return PriceOf(kEnergyForGems, amount); }
int QLXDefine::GetGemCostForCoin(int amount) { return PriceOf(kCoinsForGems, amount); }
int QLXDefine::GetVoucherCostForGem(int amount) { return PriceOf(kGemsForVouchers, amount); }
int QLXDefine::GetGemCostForHint(int amount) { return PriceOf(kHintsForGems, amount); }
int QLXDefine::GetEnergyAmountFromGemCost(int price) { return AmountAt(kEnergyForGems, price); }
int QLXDefine::GetCoinAmountFromGemCost(int price) { return AmountAt(kCoinsForGems, price); }
int QLXDefine::GetGemAmountFromVoucherCost(int price) { return AmountAt(kGemsForVouchers, price); }

int QLXDefine::GetVeySDKRewardAds(AdsType type) {
    const int placement = static_cast<int>(type);
    if (placement < 1 || placement > 30) return 0;
    const AdReward* reward = RewardOf(type);
    return reward ? reward->channel : 0;
}

int QLXDefine::GetRewardAds(AdsType type) {
    const int placement = static_cast<int>(type);
    // Above 7 only the two named placements get through, so a new row with a higher number pays
    // nothing here until it is named too. Passing is no promise of a reward: End_Game has a local
    // amount of 0.
    if (placement < 1 || (placement > 7 && type != AdsType::Free_Gacha && type != AdsType::Booster)) return 0;
    const AdReward* reward = RewardOf(type);
    return reward ? reward->local : 0;
}

const std::map<RemoteConfigKey, QLXDefine::RemoteValue>& QLXDefine::DefaultRemoteConfigKey() {
    using K = RemoteConfigKey;
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const std::map<RemoteConfigKey, RemoteValue> defaults{
        {K::decor_coin_factor, 5},
        {K::delay_show_normal_reward_button, 1.5f},
        {K::end_game_ads_factor, 3},
        {K::energy_consume, 5},
        {K::gacha_coin_factor, 5},
        {K::inters_ads_rewards, 50},
        {K::level_show_end_room_inters, 3},
        {K::level_show_start_room_inters, 5},
        {K::more_game, true},
        {K::pubscale_endlevel, 1},
        {K::pubscale_gameplay, 1},
        {K::pubscale_main, 1},
        {K::replay_interstitial, true},
        {K::show_middle_game_inters, true},
        {K::turn_off_shadow, false},
    };
    return defaults;
}

}  // namespace velmo
