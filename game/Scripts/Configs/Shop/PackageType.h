/*
 * Gives the shop's pack kinds fixed numbers and a compile-time list that pairs each one with its
 * name.
 */
#pragma once
// PackageType: which pack a shop row is.

#include <array>

#include "kit/ConfigSystem/ConfigEnum.h"

namespace velmo {

enum class PackageType {
    None = 0,
    BeingerPack = 1,
    LimitedPack = 2,
    NovicePack = 3,
    // The values step from 3 to 5. Without the explicit number this pack would become 4 and
    // disagree with data that uses 5.
    SpecialEnergyPack = 5,
    ReturnPack = 6,
    HintPack1 = 7,
    HintPack2 = 8,
    HintPack3 = 9,
    HivePack1 = 10,
    HivePack2 = 11,
    HivePack3 = 12,
};

constexpr auto ConfigEnumNames(PackageType) {
    using E = PackageType;
    using N = EnumValueName<E>;
    // The array takes its size from this list, so a kind left out here still compiles but has no
    // name.
    return std::array{N{"None", E::None},
                      N{"BeingerPack", E::BeingerPack},
                      N{"LimitedPack", E::LimitedPack},
                      N{"NovicePack", E::NovicePack},
                      N{"SpecialEnergyPack", E::SpecialEnergyPack},
                      N{"ReturnPack", E::ReturnPack},
                      N{"HintPack1", E::HintPack1},
                      N{"HintPack2", E::HintPack2},
                      N{"HintPack3", E::HintPack3},
                      N{"HivePack1", E::HivePack1},
                      N{"HivePack2", E::HivePack2},
                      N{"HivePack3", E::HivePack3}};
}

}  // namespace velmo
