/*
 * Draws voucher tiers and credits the vouchers they pay. A draw walks the weights of RateTable
 * against one roll of the current dice and returns a tier only; RewardOf turns a tier into
 * vouchers, and Grant books them with PlayerProperty. Drawing changes no balance, so a caller has
 * to call Grant once for each result.
 */
#include "game/Scripts/UI/MainMenu/Gacha/VoucherGachaSystem.h"

#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/Controllers/PlayerProperty.h"
#include "game/Scripts/Network/SyncData/SaveScope.h"
#include "game/Scripts/UI/MainMenu/Gacha/GachaDice.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "host/core/Debug.h"

namespace velmo {

namespace {

using R = VoucherGachaSystem::VoucherRate;

GachaDice* scriptedDice = nullptr;

// scriptedDice is read at each roll, so UseDice takes effect at the next draw.
GachaDice& Dice() {
    static GachaDice shared;
    return scriptedDice ? *scriptedDice : shared;
}

}  // namespace

const std::vector<std::pair<R, float>>& VoucherGachaSystem::RateTable() {
    static const std::vector<std::pair<R, float>> table{{R::N, 0.5f},    {R::R, 0.3f},   {R::SR, 0.1f},
                                                        {R::SSR, 0.06f}, {R::UR, 0.03f}, {R::HR, 0.01f}};
    return table;
}

const std::vector<std::pair<R, int>>& VoucherGachaSystem::RewardConfig() {
    // NONE has no row here, which is why RewardOf gives no value for it.
    static const std::vector<std::pair<R, int>> table{{R::N, 6},     {R::R, 30},    {R::SR, 68},
                                                      {R::SSR, 198}, {R::UR, 328}, {R::HR, 648}};
    return table;
}

std::optional<int> VoucherGachaSystem::RewardOf(VoucherRate rate) {
    for (const auto& [tier, vouchers] : RewardConfig())
        if (tier == rate) return vouchers;
    return std::nullopt;
}

std::string VoucherGachaSystem::Name(VoucherRate rate) {
    // In the order of the enum values, which index it; a new tier has to be added at the same
    // place in both.
    static const char* const kNames[] = {"N", "R", "SR", "SSR", "UR", "HR", "NONE"};
    const int value = static_cast<int>(rate);
    if (value >= 0 && value <= static_cast<int>(R::NONE)) return kNames[value];
    return std::to_string(value);
}

VoucherGachaSystem::VoucherRate VoucherGachaSystem::GetRandom() {
    float total = 0;
    // The roll is scaled to this sum, so the weights need not add up to 1. With this table r =
    // 0.85 passes 0.5 and 0.8 and stops at 0.9, which is SR.
    for (const auto& entry : RateTable()) total += entry.second;
    const float r = Dice().Range(0.0f, total);
    float sum = 0;
    for (const auto& [tier, weight] : RateTable()) {
        sum += weight;
        if (sum >= r) return tier;
    }
    return RateTable().front().first;
}

VoucherGachaSystem::VoucherRate VoucherGachaSystem::DrawOne() { return GetRandom(); }

std::vector<VoucherGachaSystem::VoucherRate> VoucherGachaSystem::DrawTen() {
    std::vector<VoucherRate> tiers;
    tiers.reserve(10);
    for (int i = 0; i < 10; ++i) tiers.push_back(DrawOne());
    return tiers;
}

bool VoucherGachaSystem::Grant(int vouchers, ResourceSource source) {
    if (vouchers <= 0) {
        host::Debug::LogWarning("VoucherGacha: nothing to grant");
        return false;
    }
    if (!PlayerDatabase::IsInstanceValid()) {
        host::Debug::LogError("VoucherGacha: no player data; " + std::to_string(vouchers) + " vouchers not granted");
        return false;
    }
    PlayerProperty& properties = PlayerDatabase::Instance()->Properties();
    const std::string name = QLXUtil::EnumName(source);
    SaveScope one;  // the vouchers and their earned total land together
    // The balance goes first: if it is refused, the earned total is left alone.
    if (!properties.AddVoucher(vouchers, name, true)) {
        host::Debug::LogError("VoucherGacha: " + std::to_string(vouchers) + " vouchers refused");
        return false;
    }
    properties.AddVoucherEarned(vouchers, name, true);
    return true;
}

// The dice must live until another call replaces it.
void VoucherGachaSystem::UseDice(GachaDice* dice) { scriptedDice = dice; }

}  // namespace velmo
