#pragma once
// DemoColliderLayer: the object layers a decoration's box collider is put on, so touch ray casts can filter
// by kind. The kit keeps them as plain ints.

#include <array>

#include "kit/ConfigSystem/ConfigEnum.h"

namespace velmo {

enum class DemoColliderLayer {
    None = 0,
    Tile = 9,
    Carpet = 10,
    Wallpaper = 12,
    Indoor = 13,
};

constexpr auto ConfigEnumNames(DemoColliderLayer) {
    using L = DemoColliderLayer;
    using N = EnumValueName<L>;
    return std::array{N{"None", L::None}, N{"Tile", L::Tile}, N{"Carpet", L::Carpet},
                      N{"Wallpaper", L::Wallpaper}, N{"Indoor", L::Indoor}};
}

}  // namespace velmo
