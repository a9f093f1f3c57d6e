#pragma once
// DifficultyLevelType: how hard a room is; challenge and find-out rooms are drawn by it.

#include <array>

#include "kit/ConfigSystem/ConfigEnum.h"

namespace velmo {

enum class DifficultyLevelType {
    Easy = 0,
    Medium = 1,
    Hard = 2,
};

constexpr auto ConfigEnumNames(DifficultyLevelType) {
    using E = DifficultyLevelType;
    using N = EnumValueName<E>;
    return std::array{N{"Easy", E::Easy}, N{"Medium", E::Medium}, N{"Hard", E::Hard}};
}

}  // namespace velmo
