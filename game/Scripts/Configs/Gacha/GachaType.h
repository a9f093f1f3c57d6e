#pragma once
// GachaType: the kind of a gacha box.

#include <array>

#include "kit/ConfigSystem/ConfigEnum.h"

namespace velmo {

enum class GachaType {
    AllInOne = 0,
    AdorableBox = 1,
    EventGacha = 2,
};

constexpr auto ConfigEnumNames(GachaType) {
    using E = GachaType;
    using N = EnumValueName<E>;
    return std::array{N{"AllInOne", E::AllInOne}, N{"AdorableBox", E::AdorableBox},
                      N{"EventGacha", E::EventGacha}};
}

}  // namespace velmo
