#pragma once
// ContentType: what a select-content log names: the screen or list the player picked something from.

#include <array>

#include "kit/ConfigSystem/ConfigEnum.h"

namespace velmo {

enum class ContentType {
    Menu = 1,
    UICurrency = 2,
    RoomTypeList = 3,
    RoomList = 4,
    RoomThemeList = 5,
    ShopView = 6,
    WonderView = 7,
};

constexpr auto ConfigEnumNames(ContentType) {
    using E = ContentType;
    using N = EnumValueName<E>;
    return std::array{
        N{"Menu", E::Menu},
        N{"UICurrency", E::UICurrency},
        N{"RoomTypeList", E::RoomTypeList},
        N{"RoomList", E::RoomList},
        N{"RoomThemeList", E::RoomThemeList},
        N{"ShopView", E::ShopView},
        N{"WonderView", E::WonderView}};
}

}  // namespace velmo
