#pragma once
// LocalNotiType: the kinds of local notification; one pending notification per kind.

#include <array>

#include "kit/ConfigSystem/ConfigEnum.h"

namespace velmo {

enum class LocalNotiType { None = 0, FullEnergy = 1, WonderBegin = 10, WonderSoonClose = 11, Test = 999 };

constexpr auto ConfigEnumNames(LocalNotiType) {
    using L = LocalNotiType;
    using N = EnumValueName<L>;
    return std::array{N{"None", L::None}, N{"FullEnergy", L::FullEnergy}, N{"WonderBegin", L::WonderBegin},
                      N{"WonderSoonClose", L::WonderSoonClose}, N{"Test", L::Test}};
}

}  // namespace velmo
