#pragma once
// VoucherGachaSystem: the voucher draw. A draw picks one of six tiers by a fixed weight; each tier pays a
// fixed number of vouchers. There is no pity and no price here: the voucher tab and popup draw, grant at
// once, and hand the tiers to the result popup "VoucherGachaResult", which only shows them.
//
//   const auto tier = VoucherGachaSystem::DrawOne();
//   VoucherGachaSystem::Grant(*VoucherGachaSystem::RewardOf(tier), ResourceSource::FreeVoucherGacha);
//
// Rolls come from a GachaDice: the host's shared generator unless a test scripts them (UseDice).

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/Scripts/Analytics/ResourceSource.h"

namespace velmo {

class GachaDice;

class VoucherGachaSystem {
public:
    enum class VoucherRate { N = 0, R = 1, SR = 2, SSR = 3, UR = 4, HR = 5, NONE = 6 };

    // The tiers in table order with their weights (summing to 1), and with their vouchers.
    static const std::vector<std::pair<VoucherRate, float>>& RateTable();
    static const std::vector<std::pair<VoucherRate, int>>& RewardConfig();
    // The tier's vouchers; none for NONE and for a value outside the table.
    static std::optional<int> RewardOf(VoucherRate rate);
    // The tier's name ("SSR"); the number of a value outside the enumeration.
    static std::string Name(VoucherRate rate);

    // r uniform on [0, total], both ends possible: the first tier whose running sum is at least r, N when
    // none is (r past the last sum through rounding).
    static VoucherRate GetRandom();
    static VoucherRate DrawOne();
    // Ten independent draws in draw order.
    static std::vector<VoucherRate> DrawTen();

    // Adds the vouchers with the source's name and as much to the vouchers earned, saved together (and
    // with whatever the caller's SaveScope holds). False, with a line, for nothing to grant, no player
    // data, or a grant the currencies refuse; nothing is then added.
    static bool Grant(int vouchers, ResourceSource source);

    // The dice every draw rolls; none goes back to the shared generator. Not owned.
    static void UseDice(GachaDice* dice);
};

}  // namespace velmo
