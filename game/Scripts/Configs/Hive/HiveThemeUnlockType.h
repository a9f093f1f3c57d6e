#pragma once
// HiveThemeUnlockType: what makes a decoration theme usable in the home.

#include <array>

#include "kit/ConfigSystem/ConfigEnum.h"

namespace velmo {

enum class HiveThemeUnlockType {
    None = 0,
    RoomTheme = 1,
    Findout = 2,
    Event = 3,
    ComingSoon = 4,
    Gacha = 5,
};

constexpr auto ConfigEnumNames(HiveThemeUnlockType) {
    using E = HiveThemeUnlockType;
    using N = EnumValueName<E>;
    return std::array{N{"None", E::None},   N{"RoomTheme", E::RoomTheme},   N{"Findout", E::Findout},
                      N{"Event", E::Event}, N{"ComingSoon", E::ComingSoon}, N{"Gacha", E::Gacha}};
}

}  // namespace velmo
