/*
 * Gives the three unlock kinds fixed values and a compile-time list pairing each with its name; a
 * new kind needs an entry in both places.
 */
#pragma once
// RoomTypeUnlockType: what opens a room type.

#include <array>

#include "kit/ConfigSystem/ConfigEnum.h"

namespace velmo {

enum class RoomTypeUnlockType {
    None = 0,
    PreviousType = 1,
    TotalCompletedRoom = 2,
};

constexpr auto ConfigEnumNames(RoomTypeUnlockType) {
    using E = RoomTypeUnlockType;
    using N = EnumValueName<E>;
    return std::array{N{"None", E::None}, N{"PreviousType", E::PreviousType},
                      N{"TotalCompletedRoom", E::TotalCompletedRoom}};
}

}  // namespace velmo
