#pragma once
// RoomThemeStickerType: the sticker on a room theme's card.

#include <array>

#include "kit/ConfigSystem/ConfigEnum.h"

namespace velmo {

enum class RoomThemeStickerType {
    None = 0,
    Special = 1,
    Event = 2,
};

constexpr auto ConfigEnumNames(RoomThemeStickerType) {
    using E = RoomThemeStickerType;
    using N = EnumValueName<E>;
    return std::array{N{"None", E::None}, N{"Special", E::Special}, N{"Event", E::Event}};
}

}  // namespace velmo
