#pragma once
// PowerType: what a shop row sells. There is no 0, so an empty cell reads as the lowest, Coin.

#include <array>

#include "kit/ConfigSystem/ConfigEnum.h"

namespace velmo {

enum class PowerType {
    Coin = 1,
    Gem = 2,
    Energy = 3,
    Hint = 4,
    Package = 5,
    Help = 7,
};

constexpr auto ConfigEnumNames(PowerType) {
    using E = PowerType;
    using N = EnumValueName<E>;
    return std::array{N{"Coin", E::Coin}, N{"Gem", E::Gem},         N{"Energy", E::Energy},
                      N{"Hint", E::Hint}, N{"Package", E::Package}, N{"Help", E::Help}};
}

}  // namespace velmo
