#pragma once
// DemoSortingLayerName: the sorting layers of decorations and area pieces; a value's name is the layer's
// name. The kit keeps layer names as texts.
//
// "None" is deliberately not in the host's sorting-layer table: a sprite named on it draws at "Default"'s
// place, the host's rule for an unknown name.

#include <array>

#include "kit/ConfigSystem/ConfigEnum.h"

namespace velmo {

enum class DemoSortingLayerName {
    None = 0,
    Tile = 1,
    Carpet = 2,
    Indoor = 3,
};

constexpr auto ConfigEnumNames(DemoSortingLayerName) {
    using S = DemoSortingLayerName;
    using N = EnumValueName<S>;
    return std::array{N{"None", S::None}, N{"Tile", S::Tile}, N{"Carpet", S::Carpet}, N{"Indoor", S::Indoor}};
}

}  // namespace velmo
