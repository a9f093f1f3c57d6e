#pragma once
// HiveShopPriceType: how the home shop hands out a decoration: for coins or gems, or from the gacha or
// find-out.

#include <array>

#include "kit/ConfigSystem/ConfigEnum.h"

namespace velmo {

enum class HiveShopPriceType {
    Coin = 0,
    Gem = 1,
    Gacha = 2,
    Findout = 3,
};

constexpr auto ConfigEnumNames(HiveShopPriceType) {
    using E = HiveShopPriceType;
    using N = EnumValueName<E>;
    return std::array{N{"Coin", E::Coin}, N{"Gem", E::Gem}, N{"Gacha", E::Gacha}, N{"Findout", E::Findout}};
}

}  // namespace velmo
