#pragma once
// DemoAreaFace: the face kinds of area pieces and areas. A decoration's CanInFaces mask has bit n set for
// each face n that accepts it. The kit keeps faces as plain ints.

#include <array>

#include "kit/ConfigSystem/ConfigEnum.h"

namespace velmo {

enum class DemoAreaFace {
    None = 0,
    Tile = 1,
    Carpet = 2,
    Indoor = 3,
    AboveIndoor = 4,
    WallHang = 5,
    Floor = 6,
    Wallpaper = 7,
    ShortWallpaper = 8,
    CrossTile = 9,
};

constexpr auto ConfigEnumNames(DemoAreaFace) {
    using F = DemoAreaFace;
    using N = EnumValueName<F>;
    return std::array{N{"None", F::None},
                      N{"Tile", F::Tile},
                      N{"Carpet", F::Carpet},
                      N{"Indoor", F::Indoor},
                      N{"AboveIndoor", F::AboveIndoor},
                      N{"WallHang", F::WallHang},
                      N{"Floor", F::Floor},
                      N{"Wallpaper", F::Wallpaper},
                      N{"ShortWallpaper", F::ShortWallpaper},
                      N{"CrossTile", F::CrossTile}};
}

}  // namespace velmo
